// What the two-dimensional lateral analysis leaves behind in the output
// passes: the pile's results and envelope rows after a converged loading, or
// its equivalent stiffnesses in a stiffness-estimation run.
// Reads: CURRENT_LOADING_INDEXES, NUMERIC_CONSTANTS, PILE_GEOM, STATION_AXIAL_POS; writes: EQUIV_STIFFNESS_RESULTS.
#pragma once

#include "pile/analyze_pile_lateral_2d.h"
#include "pile/lateral_pile_work.h"

// EQUIV_STIFFNESS_RESULTS of pile PILE from the closed plane P: the axial
// force Q, the axial secant Q / UL(1) (for a displacement of 1e-14 or less
// the initial slope of the pile's axial curve), the spacing h, and per
// station its distance from the head and p / y.
void STORE_EQUIV_STIFFNESS_2D(int PILE, int n, double h, double Q, const HeadDisp2D& UL, const LateralPlane& P);

// Bending stress at a station: abs(M) D / 2Iz for a circular section (shape
// code below 2), abs(M) d_z / 2Iz otherwise, plus abs(Q) / A; a section
// without inertia or area adds nothing for it.
double STATION_STRESS(int PILE, double X, double M, double Q);

// Moment and shear capacity ratios of a station: abs(M) / Mn / BENDING_RF and
// abs(V) / Vn / SHEAR_RF in a load combination where the capacity is above
// 1e-14 and the factor is not 0; 0 otherwise (always 0 in a load case).
void CAPACITY_RATIOS(int PILE, double X, double M, double V, double& RM, double& RV);

// The pile-top rows and the along-pile quantities of pile PILE after the
// closure of plane W.plane1 (head forces V, M for the factored axial force Q).
void STORE_LATERAL_RESULTS_2D(int PILE, int n, double Q, double V, double M, const HeadDisp2D& UL,
                              const HeadTransform2D& T, const AXIAL_PROFILE_ARRAY& AXMOVE,
                              const AXIAL_PROFILE_ARRAY& AXLOAD, bool MOVEMENT, const LateralPileWork& W);
