// The end of a group solution that is a run of a foundation stiffness
// estimation: the flexibility records of a level run of one cap degree of
// freedom, and the target comparison and equivalent-stiffness output of a
// point by load levels or target deflection. Shared by both solutions, which
// pass their cap vectors as NDOF (3 or 6) values.
// Reads: CURRENT_LOADING_CONTROL, NUMERIC_CONSTANTS, STIFFNESS_POINTS, STIFFNESS_POINT_REACH; writes: PRINT_EVERY_COPY, SOLVER_STATUS_WORDS, STIFFNESS_POINT_REACH.
#pragma once

#include <functional>

#include "base/farray.h"
#include "model/target_deflection_state.h"

// A level run of the cap flexibility that has a solution: P is the level's
// force in the loaded degree of freedom, FACTOR the converged load factor
// and U the cap displacement at it. Writes the records of both scratch files
// for the force P x FACTOR and "    1 ANALYSIS COMPLETED", or, when the run
// converged at part of its force, marks the level so and writes the partial
// status line "    2 SOLUTION AT ... % OF THE TOTAL LOAD".
void END_FLEXIBILITY_RUN(const double& P, const double& FACTOR, const double* U, const int& NDOF);

// The records of a level run without solution (written with the status lines
// 3, 6 and 7 of a flexibility run).
void WRITE_FLEXIBILITY_FAILURE(const int& NDOF);

// A run that ends without tables: when a level run of the cap flexibility,
// its failure records; when an estimation point runs (TARGET's
// ESTIMATION_ACTIVE 1), TARGET's SEARCH_STATUS -1.
void MARK_ESTIMATION_FAILURE(const int& NDOF, TargetDeflectionState& TARGET);

// What follows the comparison of an estimation run with its target.
enum class EstimationEnd {
    NORMAL,   // no comparison asked: the normal end of the loading follows
    RETRY,    // the target was missed: "    10 ANALYSIS COMPLETED" written, return
    ACCEPTED  // accepted: the matrix is on the equivalent-stiffness file; the
              // output pass with PASS_MODE 2 and FINISH_ESTIMATION_OUTPUT follow
};

// Step of an estimation point (TARGET's ESTIMATION_ACTIVE 1) at the end of a
// run with a solution: CAP_LOAD and CAP_DISP take LOAD0 times the converged
// FACTOR and U; with TARGET's SEARCH_STATUS above 0 the run is compared with
// its target (COMPUTED_DISP set, SEARCH_STATUS 0 when accepted) and, when
// accepted, KCOPY (the tangent before symmetrising, NDOF by NDOF in a 6 by 6
// or 3 by 3 array of leading dimension LD, column by column) is written to the
// equivalent-stiffness file.
EstimationEnd ESTIMATION_RUN_END(const double* LOAD0, const double& FACTOR, const double* U, const double* KCOPY,
                                 const int& LD, const int& NDOF, FArray<double, 6>& CAP_LOAD,
                                 FArray<double, 6>& CAP_DISP, TargetDeflectionState& TARGET);

// After the output pass of an accepted estimation run: the print words copied,
// the equivalent stiffness tables of the piles (DIM 2 or 3), PASS_MODE 0 and
// "    1 ANALYSIS COMPLETED", or, when STIFFNESS_POINT_REACH says the run
// converged at part of its load, "    2 SOLUTION AT ... % OF THE TOTAL LOAD"
// with the converged FACTOR.
void FINISH_ESTIMATION_OUTPUT(const int& DIM, const double& FACTOR);

// STIFFNESS_POINT_REACH of an accepted estimation run: the load LOAD0 it
// asked (NDOF values) and its converged FACTOR, partial when FACTOR is below 1
// by more than 1e-14.
void NOTE_POINT_REACH(const double* LOAD0, const double& FACTOR, const int& NDOF);

// The target displacement's component of a normal end: TARGET's
// COMPUTED_DISP = U of its target degree of freedom when one is set within
// the NDOF components.
void NOTE_COMPUTED_DISP(const double* U, const int& NDOF, TargetDeflectionState& TARGET);

// The end of a run of a foundation stiffness estimation, for both solutions:
// true when the run ends here, false when the normal end of the loading
// follows. LOAD0 and U are the cap vectors (NDOF values) of the loading and of
// the converged FACTOR; KCOPY and TARGET as for ESTIMATION_RUN_END. Every run
// of a point notes how far it got (NOTE_POINT_REACH); an accepted one runs
// OUTPUT_PASS (the pile pass at U) with PASS_MODE 2 at the converged factor,
// then FINISH_ESTIMATION_OUTPUT.
bool END_ESTIMATION_RUN(const double* LOAD0, const double& FACTOR, const double* U, const double* KCOPY,
                        const int& NDOF, FArray<double, 6>& CAP_LOAD, FArray<double, 6>& CAP_DISP,
                        TargetDeflectionState& TARGET, const std::function<void(int&)>& OUTPUT_PASS, int& STATUS);
