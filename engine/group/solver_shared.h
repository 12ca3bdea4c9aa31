// Pieces the group solutions share (the rigid caps and the plate of a
// flexible cap): the start of a loading's solution, the scratch files of the
// passes, the failure counters, the items of the progress messages and the
// endings of a loading without tables.
// Reads: CURRENT_LOADING_CONTROL, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE, NUMERIC_CONSTANTS, RUN_FILE_NAMES, SOLVER_STATUS_WORDS, STIFFNESS_POINTS, TCUR; writes: CAP_PY_ACTIVE, SOLVER_STATUS_WORDS.
#pragma once

#include "group/cap_convergence.h"
#include "group/load_stepping.h"
#include "group/solver_messages_2d.h"
#include "model/target_deflection_state.h"

// The start of a loading's solution: the passes in the iteration mode, the
// failure counters and the warning pass cleared, the embedded cap's p-y
// switch off, and the p-y curves the threads kept made stale (they belong to
// the loading before).
void BEGIN_LOADING_SOLUTION();

// Opens the scratch file of UNIT afresh (the warnings of a residual pass, the
// results of an output pass).
void OPEN_PASS_SCRATCH(const int& UNIT);

// The bearing, pull-out and torsion counters of the residual pass set to 0.
void CLEAR_FAIL_COUNTERS();

// The items of a progress message of the loading: its number and series,
// the threads, the estimation point, the step S.STEP, TCUR and ITER.
IterationProgress LOADING_PROGRESS_ITEMS(const int& KIND, const LoadStepping& S, const int& ITER);

// The endings of a loading that get no tables: a lateral pile analysis that
// did not close (status line 6), a singular cap system (7), or no converged
// step (3). Writes the line and returns 1 for these, 0 otherwise. A level
// run of the cap flexibility also leaves its failure records and an
// estimation point its failure mark in TARGET (NDOF cap components).
int END_LOADING_WITHOUT_TABLES(const LoadStepping& S, const int& NDOF, TargetDeflectionState& TARGET);

// The tolerances of the loading's cap convergence tests.
CapTolerances LOADING_CAP_TOLERANCES();

// The pile failures of the last residual pass of a loading: SUMMARY_WRITTEN
// 1 (the failure summary was written) marks them in PILE_STATUS; with pile
// failures the FAILED_PILES warnings of the pass are copied and an
// estimation point's run is marked as not converged in TARGET.
void NOTE_STEPPING_FAILURES(const int& SUMMARY_WRITTEN, const int& FAILED_PILES, TargetDeflectionState& TARGET);

// The loading's status line at the converged FACTOR: a partial load (below
// 1 by more than 1e-14) with its warning, else completed.
void WRITE_CONVERGED_STATUS_LINE(const double& FACTOR);
