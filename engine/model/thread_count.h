// The number of threads of a parallel loop over piles.
// Reads: none; writes: none.
#pragma once

// Chooses n from the requested count (0 = automatic: processors less two,
// less one for two or three processors), at most the work count, at most 2
// when RESTRICT is 1; raises THREADS_USED and THREADS_USED_MAX to n and
// returns the thread count of the next parallel region (never below 1). The
// caller hands it to that region (num_threads), so the host's own threading
// state is never changed. AVAILABLE_THREADS is passed along and not read.
int CHOOSE_THREAD_COUNT(const int& REQUESTED_THREADS, const int& AVAILABLE_THREADS, int& THREADS_USED,
                        int& THREADS_USED_MAX, const int& NWORK, const int& RESTRICT);
// The count the rule chooses, without side effects.
int THREAD_COUNT_RULE(int requested, int procs, int nwork, int restrict_two);
// The thread count of a region outside the pile loops (the report writers'
// helpers, the clearing of the envelopes) for NWORK items, by the rule on
// this machine's processors; at least 1, and the thread words of the
// loading stay as they are.
int REGION_THREAD_COUNT(int REQUESTED_THREADS, int NWORK);
