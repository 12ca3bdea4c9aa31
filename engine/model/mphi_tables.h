// The moment-curvature sets that the nonlinear bending stiffness of the piles
// reads, numbered as the pile sections refer to them: the user sets first, in
// input order, then the sets of the nonlinear cross sections (one per bending
// direction). Moments in internal force x length, curvatures in radians per
// internal length.
// Reads: none; writes: none. Holds: MPHI_TABLES.
#pragma once

#include "base/farray.h"
#include "model/section_mphi_input.h"
#include "model/user_mphi_curves.h"

// Room for every set the input can hold: all user sets, and two sets (both
// bending directions) for each cross section.
constexpr int MAX_MPHI_TABLE_SETS = MAX_MPHI_SETS + 2 * MAX_SEC_MPHI_SETS;

struct MphiTables {
    int MPHI_USER_SET_COUNT = 0;                                    // sets 1..U are the user sets
    FArray<int, MAX_MPHI_TABLE_SETS> MPHI_NLEVELS;                  // axial-load levels of set t
    FArray<double, MAX_MPHI_TABLE_SETS, MAX_MPHI_LEVELS> MPHI_AXIAL_LOAD;  // axial load of level g
    FArray<int, MAX_MPHI_TABLE_SETS, MAX_MPHI_LEVELS> MPHI_NPTS;           // points of level g
    // Point k of level g: the moment in MPHI_A, the curvature in MPHI_B.
    FArray<double, MAX_MPHI_TABLE_SETS, MAX_MPHI_LEVELS, MAX_MPHI_POINTS> MPHI_A;
    FArray<double, MAX_MPHI_TABLE_SETS, MAX_MPHI_LEVELS, MAX_MPHI_POINTS> MPHI_B;
};

extern MphiTables& MPHI_TABLES;
