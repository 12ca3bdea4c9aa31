// The worker threads of the process and the board on which a parallel loop
// hands its items to them.
//
// A loop's calling thread posts the loop (its items, its work, a new
// generation number) and takes items itself at once; workers that are
// running, or that the system schedules while items are left, take items
// too. The loop ends when every item is done, not when every thread has come
// by: a worker the system has not scheduled (the machine busy with other
// work) holds no loop up, and a late worker that comes by after the loop
// ended finds its generation gone and touches nothing of it.
// Reads: none; writes: none.
#pragma once

#include <cstddef>

// The work of one loop: FIRST(CONTEXT) once, on the calling thread, before
// it takes items; ITEMS(CONTEXT, BEGIN, END) for the items BEGIN to END - 1,
// on any thread. Neither may throw (an exception ends the process).
struct TeamLoopJob {
    void (*FIRST)(void* CONTEXT) noexcept = nullptr;
    void (*ITEMS)(void* CONTEXT, int BEGIN, int END) noexcept = nullptr;
    void* CONTEXT = nullptr;
};

// The run of items a thread takes when LEFT items of a loop on THREADS
// threads are left: a share of twice the threads, at least one item.
inline int TEAM_LOOP_RUN(int LEFT, int THREADS) {
    const int run = LEFT / (2 * (THREADS > 1 ? THREADS : 1));
    return run > 1 ? run : 1;
}

// Runs JOB's items FIRST to LAST on at most THREADS threads: the calling
// thread and up to THREADS - 1 workers of the process. The calling thread
// takes every item that no worker has taken; the call returns when every
// item is done. Items go out in runs of (items left) / (2 x THREADS), at
// least one, from a counter that carries the loop's generation. A loop
// posted while another runs (from one of its items, or another thread) runs
// on its calling thread alone.
void RUN_ON_TEAM(int FIRST, int LAST, int THREADS, const TeamLoopJob& JOB);

// The thread count of the loop whose items the calling thread runs: the
// loop's THREADS, however many threads other work on the machine left to
// take part; 1 outside a loop.
int TEAM_LOOP_THREADS();

// Starts workers until the process has COUNT - 1 of them (the calling
// thread makes the COUNT-th), each on a stack of STACK_BYTES; returns the
// threads the process then has for its loops, the calling thread counted
// (fewer than COUNT when the system refuses a thread). Workers live as long
// as the process (a forked child starts its own); outside a run (no thread
// limit set) a loop starts the workers it lacks itself.
int START_TEAM_WORKERS(int COUNT, std::size_t STACK_BYTES);

// For a run that starts on a full machine: starts no worker now, and lets
// the run's loops start the process's workers themselves, up to COUNT - 1,
// each on a stack of STACK_BYTES, as far as a loop finds processors idle
// and the address space holds THREAD_BYTES for each (a thread refused then
// leaves the loops to the workers there are). A run beside other work so
// starts no thread until that work leaves processors idle. Ends with the
// next START_TEAM_WORKERS or DEFER_TEAM_WORKERS.
void DEFER_TEAM_WORKERS(int COUNT, std::size_t STACK_BYTES, std::size_t THREAD_BYTES);

// The workers the process has (0 in a forked child before its first start).
int TEAM_WORKERS();

// How long an idle worker watches for the next loop before it sleeps, in
// microseconds: the loops of a small model follow each other within it, so
// its workers are awake for the next one; a worker that came to a loop and
// found no item left (the calling thread had taken them: the machine is
// busy, or the loop small) watches half as long the next time, down to
// none, so that workers beside other work give their processors back.
inline constexpr int TEAM_WORKER_WATCH_US = 1000;
