// The pile-head torque-rotation curves generated from the soil profile for
// the entries of the torsion generation list (three-dimensional runs), ordered
// like the axial curves from the largest negative rotation (radians) through
// zero. A pile refers to generated curve e by the curve reference -e. Filled
// once by the input echo; read-only afterwards.
// Reads: none; writes: none. Holds: GEN_TR_TABLE.
#pragma once

#include "base/farray.h"
#include "model/curve_gen_lists.h"
#include "model/gen_ls_table.h"

constexpr int MAX_GEN_TR_CURVES = 50;

struct GenTrTable {
    int NUM_GEN_TR = 0;
    FArray<int, MAX_GEN_TR_CURVES> GEN_TR_NPTS;
    FArray<double, MAX_GEN_TR_CURVES, MAX_GEN_CURVE_POINTS> GEN_TR_ROT;
    FArray<double, MAX_GEN_TR_CURVES, MAX_GEN_CURVE_POINTS> GEN_TR_TORQUE;
    // The pile whose property and position define generated curve e (a copy
    // of the generation list).
    FArray<int, MAX_GEN_LIST_ENTRIES> TR_GEN_PILE_COPY;
};

extern GenTrTable GEN_TR_TABLE;
