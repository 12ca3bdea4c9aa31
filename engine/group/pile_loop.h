// What a pile of a parallel loop over the piles may write while the others
// run, and the status of the loop.
//
// Results do not depend on the thread count: a loop that sums over the piles
// stores each pile's contribution in the pile's own slot inside the loop and
// adds the slots in pile order after it, as one thread would.
// Reads: none; writes: none.
#pragma once

#include <vector>

#include "threads/team_loop.h"
#include "fileio/units.h"

// What each pile of a loop left behind: the lines it wrote to the run files,
// kept aside, and its own status word.
struct PileLoopOutcome {
    UnitCapture lines;
    int status = 0;
};

// The status of a loop whose piles started with ENTRY: the word of the
// lowest-numbered pile that no longer holds ENTRY, or ENTRY when none.
int PILE_LOOP_STATUS(const std::vector<PileLoopOutcome>& OUTCOMES, int ENTRY);

// Writes the piles' kept lines in pile order and sets STATUS to
// PILE_LOOP_STATUS of the outcomes with STATUS's value on entry.
void FINISH_PILE_LOOP(std::vector<PileLoopOutcome>& OUTCOMES, int& STATUS);

// Runs BODY(p, status) for the piles p = 1 to NPILE on NTHREADS threads,
// each thread taking the next run of piles as it comes free (RUN_TEAM_LOOP).
// Each pile analyses with a
// status word of its own that starts at ENTRY, so no pile sees another
// pile's failure, and whatever it writes to the run files (warnings,
// messages) is kept aside in OUTCOMES (sized here) for the caller to write
// in pile order.
template <class Body>
void RUN_PILE_LOOP_KEEPING(int NPILE, int NTHREADS, int ENTRY, std::vector<PileLoopOutcome>& OUTCOMES, Body&& BODY) {
    OUTCOMES.assign(std::size_t(NPILE > 0 ? NPILE : 0), PileLoopOutcome{});
    for (PileLoopOutcome& o : OUTCOMES) o.status = ENTRY;
    RUN_TEAM_LOOP(1, NPILE, NTHREADS, [&](int p) {
        PileLoopOutcome& o = OUTCOMES[std::size_t(p - 1)];
        const UnitCaptureScope capture(o.lines);
        BODY(p, o.status);
    });
}

// RUN_PILE_LOOP_KEEPING with STATUS's value as the piles' start, then
// FINISH_PILE_LOOP: every file and the status are so the same for any
// thread count, those of one thread running the piles in order, each with
// the status of the loop's start.
template <class Body>
void RUN_PILE_LOOP(int NPILE, int NTHREADS, int& STATUS, Body&& BODY) {
    std::vector<PileLoopOutcome> outcomes;
    RUN_PILE_LOOP_KEEPING(NPILE, NTHREADS, STATUS, outcomes, BODY);
    FINISH_PILE_LOOP(outcomes, STATUS);
}
