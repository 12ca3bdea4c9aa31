// Words of the group solution that the soil curves read: the load factor of
// the current step, the horizontal displacement of the cap, and whether the
// embedded cap's pseudo-pile is being evaluated.
// Reads: none; writes: none. Holds: CAP_PASSIVE_STATE, CAP_PY_ACTIVE, TCUR.
#pragma once

// Load factor of the current load step. The group solution sets it together
// with the soil movement in force (SOILMOVE_Y and SOILMOVE_Z = the input
// movements times TCUR), so the movement the piles see is scaled once.
extern double TCUR;

// The passive resistance of the soil in front of an embedded cap, as the
// latest evaluation left it.
struct CapPassiveState {
    double MEAN_GROUND_OFFSET = 0.0;   // mean over the piles of PILE_GROUND_OFFSET
    double MEAN_CAP_RESISTANCE = 0.0;  // mean over the piles of PY_CAP_RESISTANCE
    double CAP_HORIZ_DISP = 0.0;       // resultant horizontal displacement of the cap
    // For the passive-resistance table: the force in Y and in Z (in two
    // dimensions only the horizontal one, in Y) and the depth coordinate of
    // its point of action.
    double PASSIVE_FORCE_Y = 0.0;
    double PASSIVE_FORCE_Z = 0.0;
    double PASSIVE_POSITION = 0.0;
};
extern CapPassiveState CAP_PASSIVE_STATE;

// 1 while the embedded cap's pseudo-pile (slot NPILE+1) is evaluated, 0 otherwise.
extern int CAP_PY_ACTIVE;
