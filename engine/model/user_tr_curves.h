// The user torque-rotation curves as the input data file gives them.
// Reads: none; writes: none. Holds: USER_TR_CURVES.
#pragma once

#include "base/farray.h"
#include "model/user_ls_curves.h"

struct UserTrCurves {
    int NUM_USER_TR = 0;
    FArray<int, MAX_USER_CURVES> UTR_ITEM_1;  // label of the curve, not interpreted
    FArray<int, MAX_USER_CURVES> UTR_NPTS;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> UTR_TORQUE;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> UTR_ROT;  // radians
};

extern UserTrCurves USER_TR_CURVES;
