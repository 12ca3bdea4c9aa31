// The soil layers as the input data file gives them (values as read, before
// the soil profile is built from them).
// Reads: none; writes: none. Holds: SOIL_LAYER_INPUT.
#pragma once

#include "base/farray.h"

constexpr int MAX_SOIL_LAYERS_IN = 20;
// Value rows of a layer: 1 the top only, 2 the top and the bottom.
constexpr int MAX_LAYER_ROWS = 2;
// Values per layer row.
constexpr int MAX_LAYER_VALUES = 10;
// Columns of LAYER_DATA: the two depths and two rows of values, interleaved.
constexpr int LAYER_DATA_COLUMNS = 2 + MAX_LAYER_ROWS * MAX_LAYER_VALUES;

struct SoilLayerInput {
    int NUM_SOIL_LAYERS_IN = 0;
    FArray<int, MAX_SOIL_LAYERS_IN> LAYER_ITEM_1;      // label of the layer, not interpreted
    FArray<int, MAX_SOIL_LAYERS_IN> LAYER_SOIL_MODEL;  // soil model code
    FArray<int, MAX_SOIL_LAYERS_IN> LAYER_NROWS;       // value rows given (1 top, 2 top and bottom)
    FArray<int, MAX_SOIL_LAYERS_IN> LAYER_NVALS;       // values per row
    // (i, 1) top depth, (i, 2) bottom depth; value k of row r in column
    // 2 + r + 2(k - 1): row 1 in the odd columns 3 to 21, row 2 in the even
    // columns 4 to 22. Values 1 to 9: effective unit weight, strength,
    // friction angle (degrees), subgrade modulus k, modulus of weak rock,
    // e50 (krm of weak rock), J (RQD of weak rock), maximum unit side
    // friction, maximum unit tip resistance.
    FArray<double, MAX_SOIL_LAYERS_IN, LAYER_DATA_COLUMNS> LAYER_DATA;
};

extern SoilLayerInput SOIL_LAYER_INPUT;

// The depth columns of LAYER_DATA.
constexpr int LAYER_TOP_COLUMN = 1;
constexpr int LAYER_BOTTOM_COLUMN = 2;
// The values k of a layer row (see layer_value_column).
constexpr int LAYER_VALUE_GAMMA = 1;
constexpr int LAYER_VALUE_STRENGTH = 2;
constexpr int LAYER_VALUE_PHI = 3;
constexpr int LAYER_VALUE_K = 4;
constexpr int LAYER_VALUE_ROCK_MODULUS = 5;
constexpr int LAYER_VALUE_E50 = 6;
constexpr int LAYER_VALUE_J = 7;
constexpr int LAYER_VALUE_SIDE_MAX = 8;
constexpr int LAYER_VALUE_TIP_MAX = 9;

// Column of LAYER_DATA that holds value k of row r.
constexpr int layer_value_column(int r, int k) { return 2 + r + 2 * (k - 1); }
