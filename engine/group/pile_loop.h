// What a pile of a parallel loop over the piles may write while the others
// run, and the status of the loop.
//
// Results do not depend on the thread count: a loop that sums over the piles
// stores each pile's contribution in the pile's own slot inside the loop and
// adds the slots in pile order after it, as one thread would.
// Reads: none; writes: none.
#pragma once

#include <vector>

#include "fileio/units.h"

// What each pile of a loop left behind: the lines it wrote to the run files,
// kept aside, and its own status word.
struct PileLoopOutcome {
    UnitCapture lines;
    int status = 0;
};

// Writes the piles' kept lines in pile order and sets STATUS to the word of
// the lowest-numbered pile whose word is no longer STATUS's value on entry
// (STATUS is left alone when no pile changed its word).
void FINISH_PILE_LOOP(std::vector<PileLoopOutcome>& OUTCOMES, int& STATUS);

// Runs BODY(p, status) for the piles p = 1 to NPILE on NTHREADS threads,
// divided statically. Each pile analyses with a status word of its own that
// starts at STATUS's value, so no pile sees another pile's failure, and
// whatever it writes to the run files (warnings, messages) is kept aside;
// FINISH_PILE_LOOP then writes the lines and sets the loop's status. Every
// file and the status are so the same for any thread count: those of one
// thread running the piles in order, each with the status of the loop's
// start.
template <class Body>
void RUN_PILE_LOOP(int NPILE, int NTHREADS, int& STATUS, Body&& BODY) {
    std::vector<PileLoopOutcome> outcomes(std::size_t(NPILE > 0 ? NPILE : 0));
    for (PileLoopOutcome& o : outcomes) o.status = STATUS;
#pragma omp parallel for num_threads(NTHREADS) schedule(static)
    for (int p = 1; p <= NPILE; ++p) {
        PileLoopOutcome& o = outcomes[std::size_t(p - 1)];
        const UnitCaptureScope capture(o.lines);
        BODY(p, o.status);
    }
    FINISH_PILE_LOOP(outcomes, STATUS);
}
