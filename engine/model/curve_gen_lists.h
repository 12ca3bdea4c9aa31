// The piles whose data define the generated load-settlement curves and the
// generated torque-rotation curves: entry e names the pile (group row) of
// generated curve e.
// Reads: none; writes: none. Holds: CURVE_GEN_LISTS.
#pragma once

#include "base/farray.h"

constexpr int MAX_GEN_LIST_ENTRIES = 2501;

struct CurveGenLists {
    int NUM_LS_GEN = 0;
    int NUM_TR_GEN = 0;
    FArray<int, MAX_GEN_LIST_ENTRIES> LS_GEN_PILE;
    FArray<int, MAX_GEN_LIST_ENTRIES> TR_GEN_PILE;
};

extern CurveGenLists CURVE_GEN_LISTS;
