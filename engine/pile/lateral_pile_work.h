// Working storage of the lateral pile analyses: one set per thread, sized for
// the largest pile and reused by every pile the thread analyses, so that no
// pile analysis allocates.
// Reads: CURRENT_LOADING_CONTROL, PILE_GEOM; writes: none.
#pragma once

#include "pile/lateral_plane.h"
#include "soil/axial/axial_distribution.h"
#include "soil/lateral/eval_py_curves.h"

struct LateralPileWork {
    LateralPlane plane1;  // bending plane 1 (the plane of the two-dimensional model)
    LateralPlane plane2;  // bending plane 2 (three dimensions)
    // Station vectors of the soil springs, station s at (s).
    PyStationVector Y;       // deflection handed to the p-y evaluation
    PyStationVector ES;      // secant soil modulus
    PyStationVector ESMOVE;  // modulus times soil movement
    PyStationVector PR;      // soil reaction of the p-y evaluation
    PyStationVector MOVE1;   // free-field soil movement, components 1 and 2
    PyStationVector MOVE2;
    PyStationVector LOAD1;   // applied distributed load, directions 1 and 2
    PyStationVector LOAD2;
    // Iterations (spring updates and solves) of every lateral analysis this
    // thread has made: read by the benchmark to give the time of one.
    long long ITERATIONS = 0;
};

// The calling thread's working storage.
extern thread_local LateralPileWork LATERAL_PILE_WORK;

// The station vectors of W set to 0 for stations 1 .. n + 2.
void CLEAR_PILE_WORK_VECTORS(LateralPileWork& W, int n);

// Axial force Q(s) of the plane for stations 0 .. n + 3: the head force Q,
// or with the axial load variation of a pile on a generated axial curve the
// load profile AXLOAD (station s at s + 3; the head value above the head,
// the tip value below the tip).
void SET_PLANE_AXIAL_FORCE(int PILE, int n, double Q, const AXIAL_PROFILE_ARRAY& AXLOAD, LateralPlane& P);

// True when the loading asks for the axial load variation and the pile uses
// a generated axial curve: the axial profiles then hold the distribution.
bool PILE_AXIAL_PROFILES_USED(int PILE);
