// Words of the group solution that the soil curves read: the load factor of
// the current step, the horizontal displacement of the cap, and whether the
// embedded cap's pseudo-pile is being evaluated.
#pragma once

// Load factor of the current load step. The group solution sets it together
// with the soil movement in force (SOILMOVE_Y and SOILMOVE_Z = the input
// movements times TCUR), so the movement the piles see is scaled once.
extern double TCUR;

struct CapPassiveState {
    double CAP_HORIZ_DISP = 0.0;  // resultant horizontal displacement of the cap
};
extern CapPassiveState CAP_PASSIVE_STATE;

// 1 while the embedded cap's pseudo-pile (slot NPILE+1) is evaluated, 0 otherwise.
extern int CAP_PY_ACTIVE;
