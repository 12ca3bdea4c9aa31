// Lateral analysis of one pile of the two-dimensional model: the pile as a
// beam-column on nonlinear soil springs, solved by finite differences for a
// prescribed lateral displacement and rotation of its head.
//
// Runs on the threads of the pile loops, one pile per thread at a time: no
// allocation, no lock and no formatted output on the normal path; the same
// pile analysed from several threads gives the same results.
// Reads: CURRENT_LOADING_CONTROL, INPUT_CONTROL_RECORD, PILE_CONNECTION, PILE_GEOM, PILE_HAS_DIST_LOAD, PILE_SECTIONS, SOIL_MOVEMENT_INPUT, SOLVER_STATUS_WORDS, STATION_AXIAL_POS, STATION_DEPTH; writes: none.
#pragma once

#include "base/farray.h"
#include "soil/axial/axial_distribution.h"

// Local head displacement of a two-dimensional pile: axial, lateral, rotation.
using HeadDisp2D = FArray<double, 3>;
// Transformation of the head forces (axial, lateral, moment) from pile axes
// to cap axes.
using HeadTransform2D = FArray<double, 3, 3>;

// Pile PILE with the head deflection YT and rotation THETA under the axial
// force Q (the factored head force):
//   V, M      the lateral force and the moment at the head (out); both 0
//             when the iteration does not close or a status stops it;
//   STATUS    the run status: a code stored by the station set-up or the p-y
//             evaluation makes the routine return at once;
//   UL        the local head displacement (for the stored results);
//   T         the head transformation (for the stored results);
//   AXMOVE, AXLOAD  the axial movement and load profiles of the axial
//             analysis, station s at (s + 3).
// By PASS_MODE it also stores the pile's results (1) or its equivalent
// stiffnesses (2). A pile that does not close within MAX_PILE_ITER solves
// writes the no-closure warning and sets PILE_STATUS to 1.
void ANALYZE_PILE_LATERAL_2D(const int& PILE, const double& YT, const double& THETA, const double& Q,
                             double& V, double& M, int& STATUS, const HeadDisp2D& UL,
                             const HeadTransform2D& T, const AXIAL_PROFILE_ARRAY& AXMOVE,
                             const AXIAL_PROFILE_ARRAY& AXLOAD);

// PILE_STATUS of a pile whose lateral analysis does not close.
constexpr int PILE_STATUS_NO_CLOSURE = 1;

// Values of PASS_MODE that make the pile analyses store results.
constexpr int PASS_MODE_OUTPUT = 1;     // results of a converged loading
constexpr int PASS_MODE_STIFFNESS = 2;  // equivalent stiffnesses of an estimation run

// A pile that did not close within MAX_PILE_ITER solves: the warning on the
// results file and the runtime log, and PILE_STATUS = 1.
void LATERAL_NO_CLOSURE(int PILE);
