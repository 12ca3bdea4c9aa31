// How far the accepted run of the current equivalent-stiffness point (load
// levels or target deflection) got: a run whose load steps stopped short of
// its whole load still gives a matrix, that of the load reached, and the
// report says so under it.
// Reads: none; writes: none. Holds: STIFFNESS_POINT_REACH.
#pragma once

#include "base/farray.h"

struct StiffnessPointReach {
    // 1 when the accepted run converged at part of its load only.
    int PARTIAL = 0;
    // The converged load factor of that run, and the load it asked (the cap
    // vector, 3 or 6 values, internal units): the load reached is
    // LOAD_ASKED times FACTOR.
    double FACTOR = 1.0;
    FArray<double, 6> LOAD_ASKED;
};

extern StiffnessPointReach STIFFNESS_POINT_REACH;
