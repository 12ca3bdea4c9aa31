// Pieces the two group solutions share: a part of the solution that this
// build does not have, the scratch files of the passes, the failure counters,
// the items of the progress messages and the endings of a loading without
// tables.
// Reads: CASE_COUNT_DONE, CURRENT_LOADING_CONTROL, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE, NUMERIC_CONSTANTS, RUN_FILE_NAMES, SOLVER_STATUS_WORDS, STIFFNESS_POINTS, TCUR; writes: CASE_COUNT_DONE, PRINT_EVERY_COPY, SOLVER_STATUS_WORDS.
#pragma once

#include "group/cap_convergence.h"
#include "group/load_stepping.h"
#include "group/solver_messages_2d.h"
#include "model/target_deflection_state.h"

// The run stops with ZORVA_STATUS_NOT_BUILT, the runtime log naming the part
// WHAT and the loading (KIND 0 load case, 1 combination).
void SOLVER_NOT_BUILT(const char* WHAT, const int& KIND, int& STATUS);

// The end of a converged loading's output pass: the print words copied for
// the results writer, the writer called (WHAT names it when the driver has
// installed none), and the loading counted in CASE_COUNT_DONE outside an
// estimation run.
void WRITE_LOADING_RESULTS(void (*WRITER)(int& STATUS), const char* WHAT, const int& KIND, int& STATUS);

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
