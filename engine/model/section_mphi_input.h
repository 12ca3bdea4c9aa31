// The moment-curvature data of the cross sections as the input data file
// gives them: set i belongs to cross section i, with a set for bending
// direction 1 and, in three-dimensional models, one for direction 2.
// Reads: none; writes: none. Holds: SECTION_MPHI_INPUT.
#pragma once

#include "base/farray.h"
#include "model/user_mphi_curves.h"

constexpr int MAX_SEC_MPHI_SETS = 100;

using SecMphiItems = FArray<int, MAX_SEC_MPHI_SETS>;
// (i, 0) number of levels; (i, k) number of points of level k.
using SecMphiCounts = FArrayX<int, Ext<1, MAX_SEC_MPHI_SETS>, Ext<0, MAX_MPHI_LEVELS>>;
using SecMphiAxial = FArray<double, MAX_SEC_MPHI_SETS, MAX_MPHI_LEVELS>;
// (i, k, 0): a second value of level k; (i, k, p): point p.
using SecMphiPoints =
    FArrayX<double, Ext<1, MAX_SEC_MPHI_SETS>, Ext<1, MAX_MPHI_LEVELS>, Ext<0, MAX_MPHI_POINTS>>;

struct SectionMphiInput {
    int NUM_SEC_MPHI = 0;
    // Bending direction 1.
    SecMphiItems SMPHI_ITEM_1;  // label, not interpreted
    SecMphiCounts SMPHI_NPTS1;
    SecMphiAxial SMPHI_AXIAL1;  // axial load of each level
    SecMphiPoints SMPHI_A1;     // first value of each point (moment)
    SecMphiPoints SMPHI_B1;     // second value (curvature)
    // Bending direction 2 (three-dimensional models only; label and level
    // count 0 otherwise).
    SecMphiItems SMPHI_ITEM_2;
    SecMphiCounts SMPHI_NPTS2;
    SecMphiAxial SMPHI_AXIAL2;
    SecMphiPoints SMPHI_A2;
    SecMphiPoints SMPHI_B2;
};

extern SectionMphiInput& SECTION_MPHI_INPUT;
