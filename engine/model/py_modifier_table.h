// Sets of p-y modification factors along the depth, as the input gives them.
// Reads: none; writes: none. Holds: PY_MODIFIER_TABLE.
#pragma once

#include "base/farray.h"

constexpr int MAX_PYMOD_SETS = 100;
constexpr int MAX_PYMOD_ROWS = 50;

struct PyModifierTable {
    int NUM_PYMOD_SETS = 0;
    FArray<int, MAX_PYMOD_SETS> PYMOD_ITEM_1;  // label of the set, not interpreted
    FArray<int, MAX_PYMOD_SETS> PYMOD_NROWS;
    FArray<double, MAX_PYMOD_SETS, MAX_PYMOD_ROWS> PYMOD_DEPTH;
    FArray<double, MAX_PYMOD_SETS, MAX_PYMOD_ROWS> PYMOD_PMULT;
    FArray<double, MAX_PYMOD_SETS, MAX_PYMOD_ROWS> PYMOD_YMULT;
};

extern PyModifierTable& PY_MODIFIER_TABLE;
