// How the plate analysis of a loading ended, and what its final pass over
// the piles leaves for the loading's reports.
#pragma once

#include <vector>

#include "base/farray.h"
#include "fileio/units.h"

struct PlateLoadingOutcome {
    int CONVERGED_STEPS = 0;      // load steps that converged
    double FACTOR = 0.0;          // load factor of the last converged step
    int BELOW_MIN_INCREMENT = 0;  // 1 when the stepping ended with the increment below its minimum
    // The pile condition of the last failed iteration: PILE_NO_CLOSURE or
    // PY_TOO_SHORT, 0 when it failed by not converging.
    int PILE_FAILURE = 0;
    // 1 when the final pass analysed every pile of the group at the plate's
    // displacement of its head in the output mode: the piles' results and
    // their envelope rows are stored as after a rigid cap's output pass.
    int PILES_STORED = 0;
    // The plate's displacement at the cap origin in cap axes (set with
    // PILES_STORED).
    FArray<double, 6> ORIGIN_DISP;
    // What the piles of the final pass wrote (their warnings), pile by pile,
    // kept to be written after the loading's cap tables as a rigid cap's
    // output pass writes them.
    std::vector<UnitCapture> PILE_LINES;
};
