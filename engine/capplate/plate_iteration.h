// One Newton iteration of a plate load step.
// Reads: PLATE_FE_ARRAYS, PLATE_FE_CONTROL; writes: PLATE_FE_ARRAYS.
#pragma once

// The norms of an iteration: of the assembled right-hand side (translations
// RHS, rotations RRHS), of the correction (D, R) and of the step's increment
// after it (U, RU).
struct PlateIterationNorms {
    double RHS = 0.0, RRHS = 0.0;
    double D = 0.0, R = 0.0;
    double U = 0.0, RU = 0.0;
};

// The element pass at ASDIS + TSDIS (tangent matrices, the unbalanced
// internal forces, springs), the loads at the load factor of PLATE_TCUR, the
// frontal solution for the correction DSDIS with the reactions left in
// NODAL_RHS, TSDIS += DSDIS, and the norms, with the iteration's trace. A DOF
// of restraint code 1 is handed to the solver as the correction f v - (ASDIS +
// TSDIS) that brings it to f times its prescribed value v, so that every
// iteration after the first of a step prescribes 0 there. A failure sets
// STATUS (52, 53, 57).
void PLATE_NEWTON_ITERATION(PlateIterationNorms& N, int& STATUS);

// Test seam: the iteration the driver makes, PLATE_NEWTON_ITERATION unless a
// test puts one of its own in its place to steer the convergence of a step.
using PlateIterationFn = void (*)(PlateIterationNorms& N, int& STATUS);
extern PlateIterationFn PLATE_ITERATION;
