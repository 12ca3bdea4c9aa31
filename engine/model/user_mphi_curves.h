// The user moment-curvature sets as the input data file gives them: per set
// a curve for each of several axial-load levels.
// Reads: none; writes: none. Holds: USER_MPHI_CURVES.
#pragma once

#include "base/farray.h"

constexpr int MAX_MPHI_SETS = 150;
// Limits shared with the moment-curvature data of the cross sections.
constexpr int MAX_MPHI_LEVELS = 25;   // axial-load levels per set
constexpr int MAX_MPHI_POINTS = 199;  // points per level
constexpr int UMPHI_LEVEL_COUNT = 0;  // column of UMPHI_NPTS: the number of levels of the set
constexpr int UMPHI_AXIAL_SLOT = 0;   // point slot of UMPHI_A: the axial load of the level

struct UserMphiCurves {
    int NUM_USER_MPHI = 0;
    FArray<int, MAX_MPHI_SETS> UMPHI_ITEM_1;  // label of the set, not interpreted
    // (i, 0) number of levels of set i; (i, k) number of points of level k.
    FArrayX<int, Ext<1, MAX_MPHI_SETS>, Ext<0, MAX_MPHI_LEVELS>> UMPHI_NPTS;
    // (i, k, 0) of UMPHI_A: axial load of level k; (i, k, p): point p, its
    // first value (moment) in UMPHI_A and second value (curvature) in UMPHI_B.
    FArrayX<double, Ext<1, MAX_MPHI_SETS>, Ext<1, MAX_MPHI_LEVELS>, Ext<0, MAX_MPHI_POINTS>> UMPHI_A;
    FArrayX<double, Ext<1, MAX_MPHI_SETS>, Ext<1, MAX_MPHI_LEVELS>, Ext<0, MAX_MPHI_POINTS>> UMPHI_B;
};

extern UserMphiCurves& USER_MPHI_CURVES;
