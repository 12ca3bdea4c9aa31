// The rules of every parallel loop over the piles: the thread count of the
// loop, and the static division of the piles into contiguous blocks.
//
// Results do not depend on the thread count: a loop that sums over the piles
// stores each pile's contribution in the pile's own slot inside the loop and
// adds the slots in pile order after it, as one thread would.
// Reads: CURRENT_LOADING_CONTROL, PILE_GEOM; writes: CURRENT_LOADING_CONTROL.
#pragma once

// Chooses the loop's thread count from the loading's REQUESTED_THREADS, the
// processors and NPILE (at most 2 when RESTRICT_TWO is 1), raises
// THREADS_USED and THREADS_USED_MAX to it and returns it (at least 1). The
// caller hands the count to its parallel loop (num_threads), so the loop runs
// with the count of this loading whatever the runtime's default and whatever
// the counts of earlier loadings.
int CHOOSE_PILE_LOOP_THREADS(const int& RESTRICT_TWO);
