#include "model/thread_count.h"

#include "fileio/clock.h"

int THREAD_COUNT_RULE(int requested, int procs, int nwork, int restrict_two) {
    int n;
    if (requested != 0) {
        n = requested < procs ? requested : procs;
    } else if (procs > 3) {
        n = procs - 2;
    } else if (procs > 1) {
        n = procs - 1;
    } else {
        n = procs;
    }
    if (nwork < n) n = nwork;
    if (restrict_two == 1 && n > 2) n = 2;
    return n;
}

int CHOOSE_THREAD_COUNT(const int& REQUESTED_THREADS, const int& /*AVAILABLE_THREADS*/, int& THREADS_USED,
                        int& THREADS_USED_MAX, const int& NWORK, const int& RESTRICT) {
    const int n = THREAD_COUNT_RULE(REQUESTED_THREADS, NUM_PROCS(), NWORK, RESTRICT);
    if (THREADS_USED < n) THREADS_USED = n;
    if (THREADS_USED_MAX < n) THREADS_USED_MAX = n;
    // A negative request or an empty loop would give a count below 1; one
    // thread is the least a region can run.
    return n < 1 ? 1 : n;
}

int REGION_THREAD_COUNT(int REQUESTED_THREADS, int NWORK) {
    const int n = THREAD_COUNT_RULE(REQUESTED_THREADS, NUM_PROCS(), NWORK, 0);
    return n < 1 ? 1 : n;
}
