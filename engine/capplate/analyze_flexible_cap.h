// The flexible cap's handling of one loading of a three-dimensional model:
// the generated decks, and either nothing more (option 2) or the plate
// analysis of the numeric deck with the piles coupled under it, ended by the
// loading's status line.
#pragma once

#include <string>

#include "base/farray.h"

// How the plate analysis of a loading ended, as its driver leaves it.
struct PlateLoadingOutcome {
    int CONVERGED_STEPS = 0;    // load steps that converged
    double FACTOR = 0.0;        // load factor of the last converged step
    int BELOW_MIN_INCREMENT = 0;  // 1 when the stepping ended with the increment below its minimum
    // The pile condition of the last failed iteration: PILE_NO_CLOSURE or
    // PY_TOO_SHORT, else 0.
    int PILE_FAILURE = 0;
};

// The plate analysis of the numeric deck at DECK_PATH for the current
// loading (the plate driver); fills OUTCOME, a plate error in STATUS.
using CapPlateAnalysisFn = void (*)(const std::string& DECK_PATH, PlateLoadingOutcome& OUTCOME, int& STATUS);
// The plate driver in use; without one an analysing option stops the run
// with ZORVA_STATUS_NOT_BUILT after the decks are written.
extern CapPlateAnalysisFn CAP_PLATE_ANALYSIS;

// ANALYZE_FLEXIBLE_CAP: the decks <base>.pdk and <base>.pkw for the cap load
// LOAD; option 2 then writes "     9 ANALYSIS NOT PERFORMED" to the loading
// status file and stops there; any other option writes the results headers,
// analyses the numeric deck and writes the loading's status line. KIND is 0
// for a load case, 1 for a combination. A plate or pile error sets STATUS.
void ANALYZE_FLEXIBLE_CAP(const int& KIND, FArray<double, 6>& LOAD, int& STATUS);

// The loading status line of a plate loading that ended without error or
// stop, with the warnings that go with it.
void WRITE_PLATE_LOADING_STATUS(const PlateLoadingOutcome& OUTCOME);
