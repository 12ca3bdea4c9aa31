// The user axial load-displacement curves as the input data file gives them.
// Reads: none; writes: none. Holds: USER_LS_CURVES.
#pragma once

#include "base/farray.h"

// Limits shared by the user axial and the user torsion curves.
constexpr int MAX_USER_CURVES = 50;
constexpr int MAX_USER_CURVE_POINTS = 50;

struct UserLsCurves {
    int NUM_USER_LS = 0;
    FArray<int, MAX_USER_CURVES> ULS_ITEM_1;  // label of the curve, not interpreted
    FArray<int, MAX_USER_CURVES> ULS_NPTS;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> ULS_LOAD;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> ULS_DISP;
};

extern UserLsCurves USER_LS_CURVES;
