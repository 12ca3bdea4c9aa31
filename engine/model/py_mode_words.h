// Mode words of the p-y evaluation, set by its callers, and the state of the
// last curve generated for the curve file, shared between the p-y generators
// and the curve-file writers.
//
// During the loadings every word here is read-only (analysis mode: all 0);
// the output modes that write them run on the driver's thread only.
// Reads: none; writes: none. Holds: CURVE_OUTPUT_STATE, CURVE_STORE_FLAG, PLOT_CURVE_BUFFER, PY_REQUEST_STATE.
#pragma once

#include "base/farray.h"
#include "base/numeric.h"

// Points of one generated curve: the limit of the requested deflection lists
// and of the curve buffer.
constexpr int MAX_CURVE_POINTS = 25;
// Points of the default deflection list of every p-y model.
constexpr int DEFAULT_CURVE_POINTS = 17;
// A point lies below the ground surface when its depth below it is at least
// this much.
constexpr double BELOW_GROUND_MIN = sp(1.0e-6f);

struct PyRequestState {
    // 0 analysis: one point per station at the station's own deflection.
    // Any other value: the generators produce the points of a curve, printed
    // (CURVE_STORE_FLAG 0) or kept for the curve file (CURVE_STORE_FLAG 1).
    int PY_PRINT_MODE = 0;
    // The printed curve being generated: its row of PY_REQUESTS.
    int CURRENT_REQUEST = 0;
    // Points per curve in the output modes: 0 the model's default list of
    // 17 deflections, a negative count no point.
    int CURRENT_POINT_COUNT = 0;
};
extern PyRequestState PY_REQUEST_STATE;

// 1 while the curve file is written: the generators keep the points of the
// curve in PLOT_CURVE_BUFFER instead of printing them.
extern int CURVE_STORE_FLAG;

// State of the last curve generated for the curve file.
struct CurveOutputState {
    double CURVE_STEP_DEPTH = 0.0;  // depth step of the curve-file nodes
    int LAST_CURVE_BELOW_GROUND = 0;  // 1 when the curve's point lies below the ground surface
    int PREV_CURVE_BELOW_GROUND = 0;  // the same for the curve before it
    double LAST_CURVE_DEPTH_BELOW_GROUND = 0.0;  // depth of the curve's point below the ground surface
    int LAST_CURVE_MODEL_ID = 0;  // model id of the generator that made the curve
};
extern CurveOutputState CURVE_OUTPUT_STATE;

// The points of the last curve generated for the curve file, and the working
// curves of the curve-file writer (each as y and p of up to 25 points).
struct PlotCurveBuffer {
    FArray<double, MAX_CURVE_POINTS> PLOT_Y;  // deflections
    FArray<double, MAX_CURVE_POINTS> PLOT_P;  // soil reactions per unit length
    FArray<double, MAX_CURVE_POINTS> NODE_Y;  // the spring of the node being written
    FArray<double, MAX_CURVE_POINTS> NODE_P;
    FArray<double, MAX_CURVE_POINTS> HALF_Y;  // the half step above the node, as a force
    FArray<double, MAX_CURVE_POINTS> HALF_P;
    FArray<double, MAX_CURVE_POINTS> SCRATCH_Y;  // the sum of two half steps while it is formed
    FArray<double, MAX_CURVE_POINTS> SCRATCH_P;
};
extern PlotCurveBuffer PLOT_CURVE_BUFFER;
