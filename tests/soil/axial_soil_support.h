// Test support for the axial rules: a soil profile of one layer whose values
// are the same at its top and bottom, so that every lookup inside the layer
// (the unit-weight average included) returns the layer's value.
#pragma once

#include "model/soil_lookups_support.h"
#include "model/soil_profile.h"

namespace axial_test {

struct Soil {
    double gamma, c, phi, e50, tip, side;  // phi in radians
};

inline void SET_LAYER(double top, double bottom, int code, const Soil& s) {
    SoilProfile& p = SOIL_PROFILE;
    NUM_SOIL_LAYERS = 1;
    SOIL_MODEL_CODE(1) = code;
    LAYER_TOP_DEPTH(1) = top;
    LAYER_BOTTOM_DEPTH(1) = bottom;
    for (int i = 1; i <= 2; ++i) {
        p.PROFILE_DEPTH(i) = p.PROFILE_DEPTH_UW(i) = i == 1 ? top : bottom;
        p.PROFILE_GAMMA(i) = s.gamma;
        p.PROFILE_STRENGTH(i) = s.c;
        p.PROFILE_PHI(i) = s.phi;
        p.PROFILE_E50(i) = s.e50;
        p.PROFILE_TIP_MAX(i) = s.tip;
        p.PROFILE_SIDE_MAX(i) = s.side;
    }
    p.PROFILE_NPOINTS = p.PROFILE_NPOINTS_UW = 2;
}

// The unit-weight profile ends at `bottom`, above the other profiles, so that
// only the unit-weight average fails below it.
inline void SHORTEN_UNIT_WEIGHT_PROFILE(double bottom) { SOIL_PROFILE.PROFILE_DEPTH_UW(2) = bottom; }

}  // namespace axial_test
