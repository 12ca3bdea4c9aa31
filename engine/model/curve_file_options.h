// The options of the curve file given by the input.
// Reads: none; writes: none. Holds: CURVE_FILE_OPTIONS.
#pragma once

#include "base/farray.h"

constexpr int MAX_CURVE_FILE_Y = 25;

struct CurveFileOptions {
    int CURVE_FILE_PARAM = 0;       // depth steps per pile (curves at PARAM + 1 depths)
    int CURVE_FILE_YLIST_FLAG = 0;  // 1 = a list of deflections is given
    int CURVE_FILE_LIST2_FLAG = 0;  // 1 = a second list is given (kept, not used)
    int CURVE_FILE_NY = 0;
    int CURVE_FILE_N2 = 0;
    FArray<double, MAX_CURVE_FILE_Y> CURVE_FILE_Y;
    FArray<double, MAX_CURVE_FILE_Y> CURVE_FILE_LIST2;
};

extern CurveFileOptions CURVE_FILE_OPTIONS;
