// The user torque-rotation curves as the pile analyses read them: curve q
// has USER_TR_NPTS(q) points, rotation (radians) and torque. Filled once by
// the input echo of a three-dimensional run; read-only afterwards.
// Reads: none; writes: none. Holds: USER_TR_TABLE.
#pragma once

#include "base/farray.h"
#include "model/user_ls_curves.h"

struct UserTrTable {
    int USER_TR_COUNT = 0;
    FArray<int, MAX_USER_CURVES> USER_TR_NPTS;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> USER_TR_ROT;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> USER_TR_TORQUE;
};

extern UserTrTable USER_TR_TABLE;
