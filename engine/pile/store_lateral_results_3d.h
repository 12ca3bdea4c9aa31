// Results and equivalent stiffnesses of a three-dimensional lateral pile
// analysis, stored in the output passes from the planes of its last solve.
// Reads: NUMERIC_CONSTANTS, PILE_GEOM, STATION_AXIAL_POS; writes: EQUIV_STIFFNESS_RESULTS.
#pragma once

#include "base/farray.h"
#include "pile/analyze_pile_axial.h"
#include "pile/lateral_pile_work.h"
#include "soil/axial/axial_distribution.h"

// The head values of one pile in its own axes: the factored axial force Q,
// the torque T, and per plane the lateral force and the moment (before the
// reversal of sign into forces on the cap).
struct Lateral3DHead {
    double Q = 0.0, T = 0.0;
    double V1 = 0.0, V2 = 0.0;
    double M1 = 0.0, M2 = 0.0;
};

// Total stress at axial position X for the moments M1, M2 of the two planes
// and the axial force Q.
double STATION_STRESS_3D(int PILE, double X, double M1, double M2, double Q);

// Stiffness-estimation output pass: the axial force and secant, the
// torsional secant (the initial slopes of the curves for a zero head
// displacement), the spacing, and per station the secant modulus of each
// plane.
void STORE_EQUIV_STIFFNESS_3D(int PILE, int n, double h, double Q, double T, const HeadDisp3D& UL,
                              const LateralPileWork& W);

// Output pass of a converged loading: the 26 pile-top rows and the 25
// quantities along the pile. TR is the pile-to-cap rotation.
void STORE_LATERAL_RESULTS_3D(int PILE, int n, const Lateral3DHead& HEAD, const HeadDisp3D& UL,
                              const FArray<double, 6, 6>& TR, const AXIAL_PROFILE_ARRAY& AXMOVE,
                              const AXIAL_PROFILE_ARRAY& AXLOAD, bool MOVEMENT, const LateralPileWork& W);
