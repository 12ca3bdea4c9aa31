// The user axial load-displacement curves as the pile analyses read them:
// curve q has USER_LS_NPTS(q) points, displacement and load (internal units).
// Filled once by the input echo; read-only afterwards.
// Reads: none; writes: none. Holds: USER_LS_TABLE.
#pragma once

#include "base/farray.h"
#include "model/user_ls_curves.h"

struct UserLsTable {
    int USER_LS_COUNT = 0;
    FArray<int, MAX_USER_CURVES> USER_LS_NPTS;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> USER_LS_DISP;
    FArray<double, MAX_USER_CURVES, MAX_USER_CURVE_POINTS> USER_LS_LOAD;
};

extern UserLsTable USER_LS_TABLE;
