// What the group solution writes about a loading outside its tables: the
// global-iteration log on the runtime log, the warnings of the stepping, the
// summary of the pile failures with the copy of the pile warnings, the
// partial-load warning and the line of the loading status file, with the
// summary's line of a loading that ends without a solution.
// Reads: RUN_FILE_NAMES, STIFFNESS_POINTS; writes: none.
#pragma once

#include "group/cap_convergence.h"

// (/,"     GLOBAL ITERATIONS") to the runtime log, flushed.
void WRITE_GLOBAL_ITERATIONS_HEADING();
// The step line with the step number, TCUR and DTCUR, flushed.
void WRITE_LOAD_STEP_LINE(const int& STEP, const double& FACTOR, const double& DTCUR);
// The ITERATION line and the translation and rotation lines (and the line of
// the largest components when ALT_TOL_FLAG is 1); the runtime log is flushed
// after the ITERATION line when FLUSH_AFTER_FIRST is 1 (three dimensions),
// otherwise after the last line.
void WRITE_ITERATION_LINES(const int& ITER, const CapConvergence& C, const int& ALT_TOL_FLAG,
                           const int& FLUSH_AFTER_FIRST);
// The warning that ends the stepping after the increment fell below its
// minimum, chosen by PILE_STATUS (none for a singular system), to the
// results file and the runtime log.
void WRITE_STEPPING_END_WARNING(const int& PILE_STATUS, const int& MAX_CAP_ITER);
// The singular-system warning, at every occurrence.
void WRITE_SINGULAR_WARNING();
// (/,10X,"NUMBER OF GLOBAL ITERATIONS = ",I4,/) to the runtime log, flushed.
void WRITE_GLOBAL_ITERATION_COUNT(const int& ITER);

// Two dimensions: the summary warnings of the bearing and pull-out failures
// counted in the last residual pass. Returns 1 when any was written.
int WRITE_FAILURE_SUMMARY_2D(const int& BEARING, const int& PULLOUT);
// Copies 3 * COUNT lines of the pile warnings scratch file, 256 characters
// each, to the results file and then the runtime log (each line to both).
void COPY_PILE_WARNINGS(const int& COUNT);

// The warning of a loading solved for part of its load, to the results file
// and then the summary file (FACTOR the converged factor).
void WRITE_PARTIAL_LOAD_WARNING(const double& FACTOR);

// Lines of the loading status file.
enum class LoadingOutcome {
    COMPLETED,           // "    1 ANALYSIS COMPLETED"
    PARTIAL,             // "    2 SOLUTION AT ... % OF THE TOTAL LOAD"
    NO_CAP_CONVERGENCE,  // "    3 NO CONVERGENCE ON PILE CAP"
    NO_PILE_CONVERGENCE, // "    6 NO CONVERGENCE ON PILES   "
    SINGULAR,            // "    7 SINGULAR STIFFNESS MATRIX "
    TARGET_MISSED,       // "    10 ANALYSIS COMPLETED"
};
// Writes the line of the outcome; FACTOR is read for PARTIAL only. An
// outcome without a solution (3, 6 and 7) at the loading's last point also
// puts its text, in one line, in the summary file and the summary tables
// where the loading's tables would stand.
void WRITE_LOADING_STATUS_LINE(LoadingOutcome OUTCOME, const double& FACTOR);
