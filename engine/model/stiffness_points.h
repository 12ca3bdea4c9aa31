// The points of the loading being analysed: a loading without a stiffness
// estimation is one point with one run; a load case that asks for one runs
// its estimation points before the last point, its total load. The number
// of level values of the case is LEVEL_COUNT of CURRENT_LOADING_CONTROL.
// Reads: none; writes: none. Holds: STIFFNESS_POINTS.
#pragma once

#include "base/farray.h"
#include "model/load_case_table.h"

// Mode of the current run: 0 every run but those of the cap flexibility.
constexpr int ESTIMATION_FLEXIBILITY = 2;

struct StiffnessPoints {
    // The case's level values (and, for a stiffness option above 10, the
    // twelve parameters after the levels).
    FArray<double, MAX_STIFF_LEVELS> LEVEL;
    int ESTIMATION_MODE = 0;
    int CURRENT_POINT = 0;      // the point being run, 1 to NPOINTS
    int CURRENT_ITERATION = 0;  // the run within the point
    int NPOINTS = 0;            // points of the current loading
};

extern StiffnessPoints STIFFNESS_POINTS;
