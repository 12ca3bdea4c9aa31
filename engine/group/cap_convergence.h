// Convergence of the cap iteration: the measures of one Newton increment and
// the translation and rotation tests, for both group solutions.
// Reads: none; writes: none.
#pragma once

#include "group/vector_routines.h"

struct CapConvergence {
    double IncDsp = 0.0, IncRot = 0.0;  // norms of the increment
    double TotDsp = 0.0, TotRot = 0.0;  // norms of the step's sum of increments
    double MaxDsp = 0.0, MaxRot = 0.0;  // largest components of the increment
    double ErrDsp = 0.0, ErrRot = 0.0;  // increment relative to the step's sum
};

// The tolerances of the loading (CURRENT_LOADING_CONTROL) that the tests read.
struct CapTolerances {
    double TOL_CAP_MOVEMENT = 0.0;
    int ALT_TOL_FLAG = 0;
    double ALT_TOL_DISP = 0.0;
    double ALT_TOL_ROT = 0.0;
};

// Measures of the increment DU and the step sum DUSTEP.
void CAP_MEASURES_2D(const CapVector3& DU, const CapVector3& DUSTEP, CapConvergence& C);
void CAP_MEASURES_3D(const CapVector6& DU, const CapVector6& DUSTEP, CapConvergence& C);

// 1 when the step has converged in iteration ITER: never in iteration 1;
// otherwise both the translation and the rotation test pass. The two-
// dimensional tests take increments and sums of 1e-10 or less as converged;
// the three-dimensional ones 1e-12, and 1e-8 after iteration 40.
int CAP_STEP_CONVERGED_2D(const CapConvergence& C, const int& ITER, const CapTolerances& T);
int CAP_STEP_CONVERGED_3D(const CapConvergence& C, const int& ITER, const CapTolerances& T);
