// The user p-y curves as the input data file gives them: sets of curves, each
// curve at one depth.
// Reads: none; writes: none. Holds: INPUT_PY_CURVES.
#pragma once

#include "base/farray.h"

constexpr int MAX_PY_SETS = 50;
constexpr int MAX_PY_DEPTHS = 20;  // curves per set
constexpr int MAX_PY_POINTS = 49;  // points per curve
constexpr int PYSET_CURVE_COUNT = 0;  // column of PYSET_NCURVE: the number of curves of the set
constexpr int PYSET_DEPTH_SLOT = 0;   // point slot of PYSET_P: the depth of the curve

struct InputPyCurves {
    int NUM_PY_SETS = 0;
    FArray<int, MAX_PY_SETS> PYSET_ITEM_1;  // label of the set, not interpreted
    // (i, 0) number of curves of set i; (i, j) number of points of curve j.
    FArrayX<int, Ext<1, MAX_PY_SETS>, Ext<0, MAX_PY_DEPTHS>> PYSET_NCURVE;
    // (i, j, 0) of PYSET_P: depth of curve j; (i, j, k): point k, the soil
    // reaction p in PYSET_P and the deflection y in PYSET_Y.
    FArrayX<double, Ext<1, MAX_PY_SETS>, Ext<1, MAX_PY_DEPTHS>, Ext<0, MAX_PY_POINTS>> PYSET_P;
    FArrayX<double, Ext<1, MAX_PY_SETS>, Ext<1, MAX_PY_DEPTHS>, Ext<0, MAX_PY_POINTS>> PYSET_Y;
};

extern InputPyCurves& INPUT_PY_CURVES;
