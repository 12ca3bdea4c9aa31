// The flexible cap's handling of one loading of a three-dimensional model:
// the generated decks, and either nothing more (option 2) or the plate
// analysis of the numeric deck with the piles coupled under it, ended by the
// loading's status line.
// Reads: CURRENT_LOADING_CONTROL, CURRENT_LOADING_INDEXES, INPUT_CONTROL_RECORD, NUMERIC_CONSTANTS, PILE_GEOM; writes: SOLVER_STATUS_WORDS.
#pragma once

#include "base/farray.h"
#include "capplate/run_cap_plate_fe.h"

// The plate analysis of a loading: RUN_CAP_PLATE_FE unless a test puts a
// model of its own in its place.
using CapPlateAnalysisFn = void (*)(const PlateRunFiles& FILES, const int& KIND, const int& LOADING,
                                    PlateLoadingOutcome& OUTCOME, int& STATUS);
extern CapPlateAnalysisFn CAP_PLATE_ANALYSIS;

// ANALYZE_FLEXIBLE_CAP: the decks <base>.pdk and <base>.pkw for the cap load
// LOAD; option 2 then writes "     9 ANALYSIS NOT PERFORMED" to the loading
// status file and stops there; any other option writes the results headings,
// analyses the numeric deck and writes the loading's status line. KIND is 0
// for a load case, 1 for a combination. A plate or pile error sets STATUS.
void ANALYZE_FLEXIBLE_CAP(const int& KIND, FArray<double, 6>& LOAD, int& STATUS);

// The loading status line of a plate loading that ended without error or
// stop, with the warnings that go with it.
void WRITE_PLATE_LOADING_STATUS(const PlateLoadingOutcome& OUTCOME);
