// Parallel loops over numbered items (piles) on the worker threads of the
// process, the items handed out by a counter that carries the loop's
// generation (RUN_ON_TEAM).
//
// The loop's calling thread takes every item that no worker has taken, and
// the loop ends when its items are done, not when every thread has come by:
// on a machine busy with other work a worker that the system has not
// scheduled holds up no loop, and workers join a loop only where other work
// leaves processors idle. The loops use neither the threading runtime nor
// the allocator: once the process's workers have started, a loop allocates
// nothing.
// Reads: none; writes: none.
#pragma once

#include <algorithm>

#include "threads/team_workers.h"

// Runs BODY(i) for i = FIRST to LAST on at most THREADS threads (never more
// than the items), the calling thread among them, each thread taking the
// next run of items as it comes free: runs of the items left divided by
// twice the threads, at least one item, so that neighbouring items (whose
// words share cache lines) mostly stay on one thread. FIRST_WORK() runs
// once, on the calling thread, before it takes items. Neither may throw.
// The items' order among the threads varies from run to run: BODY writes
// each item's results to the item's own place.
template <class FirstWork, class Body>
void RUN_TEAM_LOOP(int FIRST, int LAST, int THREADS, FirstWork&& FIRST_WORK, Body&& BODY) {
    const int items = LAST >= FIRST ? LAST - FIRST + 1 : 0;
    const int threads = std::clamp(THREADS, 1, std::max(items, 1));
    if (threads == 1) {
        FIRST_WORK();
        for (int i = FIRST; i <= LAST; ++i) BODY(i);
        return;
    }
    struct Work {
        FirstWork& first;
        Body& body;
    } work{FIRST_WORK, BODY};
    TeamLoopJob job;
    job.FIRST = [](void* c) noexcept { static_cast<Work*>(c)->first(); };
    job.ITEMS = [](void* c, int begin, int end) noexcept {
        for (int i = begin; i < end; ++i) static_cast<Work*>(c)->body(i);
    };
    job.CONTEXT = &work;
    RUN_ON_TEAM(FIRST, LAST, threads, job);
}

// RUN_TEAM_LOOP with no first work.
template <class Body>
void RUN_TEAM_LOOP(int FIRST, int LAST, int THREADS, Body&& BODY) {
    RUN_TEAM_LOOP(FIRST, LAST, THREADS, [] {}, BODY);
}
