// Per pile and soil layer: the integral of the ultimate soil resistance over
// the layer's stations and the equivalent depth of the layer's top in layered
// soil. Each pile's columns are written only by the thread that evaluates
// that pile.
// Reads: PY_LAYER_INTEGRALS; writes: PY_LAYER_INTEGRALS. Holds: PY_LAYER_INTEGRALS.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"
#include "model/soil_profile.h"

struct PyLayerIntegrals {
    // (p, L): integral of the ultimate resistance over the stations of layer
    // L evaluated so far in the current evaluation of pile p; the layers
    // below read it for their equivalent depth.
    FArray<double, PILE_ARRAY_DIM, MAX_SOIL_LAYERS> PU_INTEGRAL;
    // (p, L): depth below the ground surface of the top of layer L in the
    // equivalent uniform soil; computed once (while below 1e-6) and kept.
    FArray<double, PILE_ARRAY_DIM, MAX_SOIL_LAYERS> EQUIV_DEPTH;
};

extern PyLayerIntegrals& PY_LAYER_INTEGRALS;

// PU_INTEGRAL(p, L) stored (into the evaluating thread's copy while it
// evaluates pile p, the shared slot at the evaluation's end, see
// PY_EVALUATION_BEGIN; otherwise the shared slot, relaxed atomic) and read
// back (the thread's copy while it evaluates pile p, otherwise the shared
// slot).
void STORE_PU_INTEGRAL(int p, int L, double v);
double LOAD_PU_INTEGRAL(int p, int L);
