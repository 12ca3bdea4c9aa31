// Parallel loops over numbered items (piles) on the run's team of threads,
// the items handed out by the loop's own counter.
//
// The threading runtime allocates memory when a region's team differs in
// size from the calling thread's team before (threads taken into the team
// or given back), for each region that runs on one thread, and at the start
// of each loop it hands out itself (dynamic and guided schedules); and a
// failed allocation inside the runtime ends the process. So every loop here
// runs on a team of the size the run started (RUN_THREAD_LIMIT), only the
// loop's own threads taking items, the others going straight to the region's
// end; a loop of one thread runs on the calling thread without the runtime;
// and the items go out through an atomic counter. Once the run's team has
// started, the runtime allocates nothing.
// Reads: none; writes: none.
#pragma once

#include <omp.h>

#include <algorithm>
#include <atomic>

#include "threads/processors.h"

// The items FIRST to LAST of a loop on THREADS threads, handed out in runs
// that shrink as the loop nears its end: each run is the items left divided
// by twice the threads, at least one item. Neighbouring items (whose words
// share cache lines) mostly stay on one thread, and a thread slowed by other
// work on the machine holds up no other.
class TeamLoopItems {
public:
    TeamLoopItems(int FIRST, int LAST, int THREADS) : next_(FIRST), last_(LAST), share_(2 * std::max(THREADS, 1)) {}

    // Takes the next run of items, BEGIN to END - 1; false when none is left.
    bool take(int& BEGIN, int& END) {
        int begin = next_.load(std::memory_order_relaxed);
        for (;;) {
            if (begin > last_) return false;
            const int run = std::max(1, (last_ - begin + 1) / share_);
            if (next_.compare_exchange_weak(begin, begin + run, std::memory_order_relaxed)) {
                BEGIN = begin;
                END = begin + run;
                return true;
            }
        }
    }

private:
    alignas(64) std::atomic<int> next_;
    int last_;
    int share_;
};

// Runs BODY(i) for i = FIRST to LAST on THREADS threads (never more than
// the items), each thread taking the next run of items as it comes free
// (TeamLoopItems); FIRST_WORK() runs once, on one of those threads, before
// that thread takes items. Neither may throw. The items' order among the
// threads varies from run to run: BODY writes each item's results to the
// item's own place.
template <class FirstWork, class Body>
void RUN_TEAM_LOOP(int FIRST, int LAST, int THREADS, FirstWork&& FIRST_WORK, Body&& BODY) {
    const int items = LAST >= FIRST ? LAST - FIRST + 1 : 0;
    const int threads = std::clamp(THREADS, 1, std::max(items, 1));
    if (threads == 1) {
        FIRST_WORK();
        for (int i = FIRST; i <= LAST; ++i) BODY(i);
        return;
    }
    // Outside a run (no team started) the team is the loop's own.
    const int team = std::max(RUN_THREAD_LIMIT(), threads);
    TeamLoopItems handout(FIRST, LAST, threads);
    std::atomic<bool> first_taken{false};
#pragma omp parallel num_threads(team)
    {
        if (omp_get_thread_num() < threads) {
            if (!first_taken.exchange(true, std::memory_order_relaxed)) FIRST_WORK();
            int begin = 0;
            int end = 0;
            while (handout.take(begin, end)) {
                for (int i = begin; i < end; ++i) BODY(i);
            }
        }
    }
}

// RUN_TEAM_LOOP with no first work.
template <class Body>
void RUN_TEAM_LOOP(int FIRST, int LAST, int THREADS, Body&& BODY) {
    RUN_TEAM_LOOP(FIRST, LAST, THREADS, [] {}, BODY);
}
