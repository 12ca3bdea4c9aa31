// The free-field soil movement profile: per point a depth and the movement
// in Y and in Z.
// Reads: none; writes: none. Holds: SOIL_MOVEMENT_INPUT.
#pragma once

#include "base/farray.h"

constexpr int MAX_SOILMOVE_POINTS = 25;

struct SoilMovementInput {
    int NUM_SOILMOVE_POINTS = 0;  // 0 = no soil movement
    FArray<double, MAX_SOILMOVE_POINTS> SOILMOVE_DEPTH;
    // The movements of the current load step: the group solutions store the
    // input movements times the load factor here.
    FArray<double, MAX_SOILMOVE_POINTS> SOILMOVE_Y;
    FArray<double, MAX_SOILMOVE_POINTS> SOILMOVE_Z;
    // The movements as read.
    FArray<double, MAX_SOILMOVE_POINTS> SOILMOVE_Y_INPUT;
    FArray<double, MAX_SOILMOVE_POINTS> SOILMOVE_Z_INPUT;
};

extern SoilMovementInput SOIL_MOVEMENT_INPUT;
