// The soil model every computation after the echo reads: the soil layers
// (count, soil model code and depth range of each) and SOIL_PROFILE, the
// depth profiles of the soil values with two points per layer, from which the
// soil-profile lookups interpolate a value at any depth.
//
// Profile point 2L-1 is the top of layer L and point 2L its bottom, so where
// two layers meet the depth occurs twice, each layer's own value on either
// side. Built once by BUILD_SOIL_PROFILE; read-only afterwards (the lookups
// read it from every thread at once).
// Reads: none; writes: none. Holds: LAYER_BOTTOM_DEPTH, LAYER_TOP_DEPTH, NUM_SOIL_LAYERS, SOIL_MODEL_CODE, SOIL_PROFILE.
#pragma once

#include "base/farray.h"

// Slots of the per-layer arrays (the input holds at most 20 layers; the spare
// slots let the station set-up read the slot after the last layer).
constexpr int MAX_SOIL_LAYERS = 40;
// Points of each profile: two per layer.
constexpr int MAX_PROFILE_POINTS = 80;

// Number of soil layers N.
extern int NUM_SOIL_LAYERS;
// Soil model code of each layer (1 to 14 name the p-y models; any other value
// is kept as given).
extern FArray<int, MAX_SOIL_LAYERS> SOIL_MODEL_CODE;
// Vertical coordinates (depths, positive downward) of the top and the bottom
// of each layer. LAYER_TOP_DEPTH(1) is the soil surface.
extern FArray<double, MAX_SOIL_LAYERS> LAYER_TOP_DEPTH;
extern FArray<double, MAX_SOIL_LAYERS> LAYER_BOTTOM_DEPTH;

// Values at the profile points, in internal units. Fields in storage order.
struct SoilProfile {
    FArray<double, MAX_PROFILE_POINTS> PROFILE_K;             // p-y subgrade modulus k
    FArray<double, MAX_PROFILE_POINTS> PROFILE_ROCK_MODULUS;  // Young's modulus of weak rock
    FArray<double, MAX_PROFILE_POINTS> PROFILE_GAMMA;         // effective unit weight
    FArray<double, MAX_PROFILE_POINTS> PROFILE_DEPTH;         // depth of the point
    // Undrained strength; uniaxial compressive strength of rock; maximum
    // stress transfer of an elastic subgrade.
    FArray<double, MAX_PROFILE_POINTS> PROFILE_STRENGTH;
    FArray<double, MAX_PROFILE_POINTS> PROFILE_PHI;  // friction angle (radians)
    // Strain at 50 % stress; krm of weak rock; fixed for vuggy limestone.
    FArray<double, MAX_PROFILE_POINTS> PROFILE_E50;
    // Depth of the point, the copy that the unit-weight average reads.
    FArray<double, MAX_PROFILE_POINTS> PROFILE_DEPTH_UW;
    FArray<double, MAX_PROFILE_POINTS> PROFILE_TIP_MAX;   // maximum unit tip resistance
    FArray<double, MAX_PROFILE_POINTS> PROFILE_J;         // J factor; RQD (percent) of weak rock
    FArray<double, MAX_PROFILE_POINTS> PROFILE_SIDE_MAX;  // maximum unit side friction
    int PROFILE_NPOINTS = 0;     // 2N
    int PROFILE_NPOINTS_UW = 0;  // 2N, the copy that the unit-weight average reads
};

extern SoilProfile SOIL_PROFILE;
