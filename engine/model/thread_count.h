// The number of threads of every parallel loop of the engine: one rule.
// Reads: CURRENT_LOADING_CONTROL; writes: CURRENT_LOADING_CONTROL.
#pragma once

// The count the rule chooses from the requested count (0 = automatic:
// processors less two, less one for two or three processors), the
// processors and the work count, at most 2 when RESTRICT_TWO is 1; no side
// effects.
int THREAD_COUNT_RULE(int requested, int procs, int nwork, int restrict_two);

// The thread count of a parallel loop over NWORK items (piles) of the
// current loading: the rule on the loading's REQUESTED_THREADS and this
// machine's processors, never below 1 nor above the run's team
// (RUN_THREAD_LIMIT). With RECORD the count is the
// loading's (the pile loops and the results writer): THREADS_USED and
// THREADS_USED_MAX are raised to it. Loops outside a loading's work (the
// clearing of the envelopes, the summaries' helpers, the cap stiffness
// loop) leave those words alone.
int CHOOSE_THREAD_COUNT(int NWORK, bool RECORD);
