// The flexible cap's handling of one loading of a three-dimensional model:
// the generated decks, and either nothing more (option 2) or the plate
// analysis of the numeric deck with the piles coupled under it, ended as a
// rigid cap's loading ends: the cap tables, the status line, and the piles'
// results stored for the results writer.
#pragma once

#include "base/farray.h"
#include "capplate/run_cap_plate_fe.h"

// The plate analysis of a loading: RUN_CAP_PLATE_FE unless a test puts a
// model of its own in its place.
using CapPlateAnalysisFn = void (*)(const PlateRunFiles& FILES, const int& KIND, const int& LOADING,
                                    PlateLoadingOutcome& OUTCOME, int& STATUS);
extern CapPlateAnalysisFn CAP_PLATE_ANALYSIS;

// ANALYZE_FLEXIBLE_CAP: the start of the loading's solution and the decks
// <base>.pdk and <base>.pkw for the cap load LOAD; option 2 then writes
// "     9 ANALYSIS NOT PERFORMED" to the loading status file and stops there;
// any other option analyses the numeric deck and ends the loading
// (END_PLATE_LOADING). KIND is 0 for a load case, 1 for a combination. A
// plate or pile error sets STATUS (the loading then gets no table and no
// status line). Returns 1 when the piles have stored their results at the
// plate's last converged displacement: the caller then writes them with the
// rigid cap's results writer (ENVEWR); 0 otherwise.
int ANALYZE_FLEXIBLE_CAP(const int& KIND, FArray<double, 6>& LOAD, int& STATUS);

// The end of a plate loading that ended without error or stop, in the order
// of a rigid cap's: the warning of a stepping that ended below its minimum
// increment; when a step converged and the piles stored their results, the
// cap tables (TABLE L with the loading's load LOAD at the last converged
// factor and the plate's displacement at the origin, and the line naming the
// plate's reports of FILES) and the cap rows of the envelopes; the partial
// load warning and the status line; then the TABLE M heading (print option
// above 0) and the lines the piles wrote in the final pass. Returns 1 when
// the piles' results are to be written.
int END_PLATE_LOADING(const FArray<double, 6>& LOAD, const PlateRunFiles& FILES, PlateLoadingOutcome& OUTCOME);
