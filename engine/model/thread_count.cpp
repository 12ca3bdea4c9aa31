#include "model/thread_count.h"

#include "threads/processors.h"
#include "model/current_loading_control.h"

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

int CHOOSE_THREAD_COUNT(int NWORK, bool RECORD) {
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    int n = THREAD_COUNT_RULE(c.REQUESTED_THREADS, NUM_PROCS(), NWORK, 0);
    // Never more than the run's team, which was sized to the loops the run
    // has and whose workers are the only ones the run starts.
    const int team = RUN_THREAD_LIMIT();
    if (team > 0 && n > team) n = team;
    if (RECORD) {
        if (c.THREADS_USED < n) c.THREADS_USED = n;
        if (c.THREADS_USED_MAX < n) c.THREADS_USED_MAX = n;
    }
    // A negative request or an empty loop would give a count below 1; one
    // thread is the least a region can run.
    return n < 1 ? 1 : n;
}
