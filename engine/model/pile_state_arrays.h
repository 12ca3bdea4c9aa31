// The state of every pile after the accepted run of a stiffness-estimation
// point, re-read from the equivalent-stiffness file: the secant soil spring
// of each node, and the secant axial and torsional stiffnesses and the axial
// force of the head. The pile-head stiffnesses of the estimation are rebuilt
// from it.
// Reads: none; writes: none. Holds: PILE_STATE_ARRAYS.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"
#include "model/station_arrays.h"

struct PileStateArrays {
    // (p, j): secant soil spring of node j (1 head .. n + 1 tip) of pile p: the
    // equivalent soil modulus of the station times the node's tributary length.
    FArray<double, PILE_ARRAY_DIM, MAX_STATIONS> NODE_SPRING;
    FArray<double, PILE_ARRAY_DIM> STATE_AXIAL_SPRING;    // secant axial stiffness of the head
    FArray<double, PILE_ARRAY_DIM> STATE_TORSION_SPRING;  // secant torsional stiffness (3D)
    FArray<double, PILE_ARRAY_DIM> STATE_AXIAL_FORCE;     // axial head force, compression positive
};

extern PileStateArrays& PILE_STATE_ARRAYS;
