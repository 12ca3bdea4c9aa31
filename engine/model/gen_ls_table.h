// The pile-head axial load-settlement curves generated from the soil profile
// for the entries of the generation list. Point k of curve e is a head
// displacement (settlement positive, uplift negative) and the axial load that
// produces it; the points run from the largest uplift through the origin to
// the largest compression. A pile refers to generated curve e by the curve
// reference -e. Filled once by the input echo; read-only afterwards.
// Reads: none; writes: none. Holds: GEN_LS_TABLE.
#pragma once

#include "base/farray.h"
#include "model/curve_gen_lists.h"

constexpr int MAX_GEN_LS_CURVES = MAX_GEN_LIST_ENTRIES;
constexpr int MAX_GEN_CURVE_POINTS = 50;

struct GenLsTable {
    int NUM_GEN_LS = 0;
    FArray<int, MAX_GEN_LS_CURVES> GEN_LS_NPTS;
    FArray<double, MAX_GEN_LS_CURVES, MAX_GEN_CURVE_POINTS> GEN_LS_DISP;
    FArray<double, MAX_GEN_LS_CURVES, MAX_GEN_CURVE_POINTS> GEN_LS_LOAD;
    // The pile whose property and position define generated curve e (a copy
    // of the generation list).
    FArray<int, MAX_GEN_LIST_ENTRIES> LS_GEN_PILE_COPY;
};

extern GenLsTable& GEN_LS_TABLE;
