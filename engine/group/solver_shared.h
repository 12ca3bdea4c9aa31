// Pieces the group solutions share (the rigid caps and the plate of a
// flexible cap): the start of a loading's solution, the scratch files of the
// passes, the failure counters, the items of the progress messages and the
// endings of a loading without tables.
#pragma once

#include "group/load_stepping.h"
#include "group/solver_messages_2d.h"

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
// estimation point its failure mark (NDOF cap components).
int END_LOADING_WITHOUT_TABLES(const LoadStepping& S, const int& NDOF);
