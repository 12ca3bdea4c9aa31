// The rules of every parallel loop over the piles: the thread count of the
// loop, and the static division of the piles into contiguous blocks.
//
// Results do not depend on the thread count: a loop that sums over the piles
// stores each pile's contribution in the pile's own slot inside the loop and
// adds the slots in pile order after it, as one thread would.
#pragma once

// Chooses the loop's thread count from the loading's REQUESTED_THREADS, the
// processors and NPILE (at most 2 when RESTRICT_TWO is 1), raises
// THREADS_USED and THREADS_USED_MAX to it and sets the runtime's count for the
// following parallel regions. Returns the count.
int CHOOSE_PILE_LOOP_THREADS(const int& RESTRICT_TWO);
