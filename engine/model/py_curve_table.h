// User p-y curves as the analyses read them: per set, per curve, the depth
// and the points (plane 1 the deflection y, plane 2 the soil reaction p).
// Reads: none; writes: none. Holds: PY_CURVE_TABLE.
#pragma once

#include "base/farray.h"

constexpr int PYC_MAX_SETS = 50;
constexpr int PYC_MAX_CURVES = 20;
constexpr int PYC_MAX_POINTS = 49;
// Planes of PYC_POINTS, and the point slot that holds a curve's depth.
constexpr int PYC_DEFLECTION = 1;  // deflection y of the point
constexpr int PYC_REACTION = 2;    // soil reaction p of the point
constexpr int PYC_DEPTH_SLOT = 0;  // point 0, plane PYC_DEFLECTION: the depth of the curve

struct PyCurveTable {
    int PYC_NSETS = 0;
    FArray<int, PYC_MAX_SETS> PYC_NCURVES;
    FArray<int, PYC_MAX_SETS, PYC_MAX_CURVES> PYC_NPTS;
    // (s, h, PYC_DEPTH_SLOT, PYC_DEFLECTION) holds the depth of curve h;
    // (s, h, k, PYC_DEFLECTION..PYC_REACTION) point k.
    FArrayX<double, Ext<1, PYC_MAX_SETS>, Ext<1, PYC_MAX_CURVES>, Ext<0, PYC_MAX_POINTS>, Ext<1, 2>> PYC_POINTS;
};

extern PyCurveTable& PY_CURVE_TABLE;
