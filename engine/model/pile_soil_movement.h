// The free-field soil movement profile of every pile, in the pile's own
// lateral directions, rebuilt by SET_PILE_SOIL_MOVEMENT for each pile
// analysis. Each pile's columns are written only by the thread that analyses
// that pile.
// Reads: none; writes: none. Holds: PILE_SOIL_MOVEMENT.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"
#include "model/soil_movement_input.h"

// The movement profile of every pile, rebuilt by SET_PILE_SOIL_MOVEMENT.
struct PileSoilMovement {
    // (p, k): depth of profile point k below the head of pile p
    // (SOILMOVE_DEPTH(k) - PILE_COORD_X(p)).
    FArray<double, PILE_ARRAY_DIM, MAX_SOILMOVE_POINTS> PILE_MOVE_DEPTH;
    // (p, k): movement of point k along the pile's first lateral direction.
    FArray<double, PILE_ARRAY_DIM, MAX_SOILMOVE_POINTS> PILE_MOVE_1;
    // (p, k): movement along the second lateral direction (three-dimensional
    // models; 0 in two-dimensional ones).
    FArray<double, PILE_ARRAY_DIM, MAX_SOILMOVE_POINTS> PILE_MOVE_2;
};

extern PileSoilMovement& PILE_SOIL_MOVEMENT;
