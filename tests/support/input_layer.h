// One soil layer of the input as the reader leaves it, for tests that build
// the soil profile from the input layers without reading an input file.
#pragma once

#include <initializer_list>

#include "model/soil_layer_input.h"

// Value K (1 to 9) of the layer's top row and of its bottom row.
struct LayerValue {
    int k;
    double top, bottom;
};

// Input layer L: soil model CODE from TOP to BOTTOM, two rows of nine values
// of which VALUES sets the ones named; the others keep what they hold.
inline void SET_INPUT_LAYER(int L, int code, double top, double bottom, std::initializer_list<LayerValue> values) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.LAYER_SOIL_MODEL(L) = code;
    in.LAYER_NROWS(L) = 2;
    in.LAYER_NVALS(L) = 9;
    in.LAYER_DATA(L, 1) = top;
    in.LAYER_DATA(L, 2) = bottom;
    for (const LayerValue& v : values) {
        in.LAYER_DATA(L, layer_value_column(1, v.k)) = v.top;
        in.LAYER_DATA(L, layer_value_column(2, v.k)) = v.bottom;
    }
}
