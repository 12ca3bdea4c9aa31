// The engine's own worker threads, which run every parallel region of a run.
//
// The caller of a region is thread 0 of its team; the workers are started
// when a region first needs them and kept for the life of the process, so a
// thread keeps its thread-local storage (the pile analyses' work arrays and
// kept curves) from one region to the next. Between regions a worker spins
// for at most TEAM_SPIN_MICROSECONDS and then sleeps until the next region
// wakes it: on a machine that other work shares, an idle worker gives its
// core back at once instead of holding it.
#pragma once

#include <utility>

// How long an idle worker (or the caller waiting for its team) polls before
// it sleeps, in microseconds. A setting of the benchmarks that compare idle
// strategies; the engine never changes it.
extern int TEAM_SPIN_MICROSECONDS;

// Calls body(context, thread, team) on a team of NTHREADS threads (thread 0
// the caller) and returns when all have returned. The team is smaller when
// fewer workers could be started, and 1 inside a region (no nesting) or
// while another host thread runs a region. An exception thrown in a worker is
// caught there and rethrown on the caller after the region.
using TeamBody = void (*)(void* context, int thread, int team);
void RUN_TEAM(int NTHREADS, TeamBody body, void* context);

// The size of the team of the region the calling thread runs in (1 outside
// a region).
int TEAM_SIZE();

// The block of items FIRST..LAST that thread THREAD of a team of TEAM takes
// under a static division into contiguous blocks in order (the first
// (count mod TEAM) threads one item more): sets LO..HI (empty when HI < LO).
void TEAM_BLOCK(int FIRST, int LAST, int THREAD, int TEAM, int& LO, int& HI);

// Calls f(i) for i = FIRST..LAST on NTHREADS threads, the items divided
// statically into contiguous blocks (TEAM_BLOCK), so that every region over
// the same items gives a thread the same items.
template <class F>
void PARALLEL_FOR(int NTHREADS, int FIRST, int LAST, F&& f) {
    if (NTHREADS <= 1 || LAST <= FIRST) {
        for (int i = FIRST; i <= LAST; ++i) f(i);
        return;
    }
    struct Loop {
        int first, last;
        F* f;
    } loop{FIRST, LAST, &f};
    RUN_TEAM(
        NTHREADS,
        [](void* c, int thread, int team) {
            const Loop& l = *static_cast<Loop*>(c);
            int lo = 0, hi = -1;
            TEAM_BLOCK(l.first, l.last, thread, team, lo, hi);
            for (int i = lo; i <= hi; ++i) (*l.f)(i);
        },
        &loop);
}

// Calls f(thread, team) on every thread of a team of NTHREADS.
template <class F>
void PARALLEL_TEAM(int NTHREADS, F&& f) {
    RUN_TEAM(
        NTHREADS, [](void* c, int thread, int team) { (*static_cast<F*>(c))(thread, team); },
        const_cast<void*>(static_cast<const void*>(&f)));
}
