// The worker threads of a run: the process's workers (START_TEAM_WORKERS), started once
// the run has its storage and its files, sized to the room the process has
// left.
// Reads: none; writes: none.
#pragma once

#include <cstddef>

// What START_WORKER_THREADS found.
struct WorkerStart {
    // 0 when the runtime could be used; else the run's status for what the
    // runtime's start would lack: 41 (file descriptors) or 48 (memory),
    // with NEEDED the descriptors or bytes it needs free. ENGINE_THREAD:
    // the 48 is for the engine's own thread, which the address space left
    // could not hold (ENGINE_THREAD_MISSING).
    int REFUSAL = 0;
    std::size_t NEEDED = 0;
    bool ENGINE_THREAD = false;
    // For a 41 that is no lack of descriptors: the system's error number
    // with which it refused to open one (a filter of system calls).
    int SYSTEM_ERROR = 0;
    // The processors the run takes (the limit of the thread rule, set by
    // LIMIT_RUN_PROCESSORS), and those it would take with room for the
    // threads it uses on all of them.
    int PROCESSORS = 1;
    int PROCESSORS_WANTED = 1;
    // The threads of the run's team (set by LIMIT_RUN_THREADS): what the
    // run's loops use on its PROCESSORS, never more.
    int TEAM = 1;
    // True when the system refused threads that the address space held
    // (a limit on the process's threads, or no thread for the engine
    // itself): PROCESSORS are those whose team it gave.
    bool THREADS_REFUSED = false;
    // The address space each further thread takes: its stack as the runtime
    // sizes it and the storage its first allocation reserves.
    std::size_t BYTES_PER_THREAD = 0;
};

// Starts the threading runtime for a run. Before the runtime's first use in
// the process (also the first in a forked child) it checks that the
// process can open the descriptor and map the storage the runtime's start
// takes, which the runtime would otherwise end the process for; a refusal
// touches the runtime not at all. Then it chooses the processors the run
// takes (LIMIT_RUN_PROCESSORS): the most, up to the machine's or the
// request, whose team (TEAM_ON(processors) threads, the most the run's loops
// use on them; null: as many as the processors) fits in the address space
// left beside what the run still allocates (the workers an earlier call of
// the process made are there already) and in the threads the system lets
// the process start (a limit on its processes or threads: the workers it
// gives); and it starts the process's workers for a team of that size
// (START_TEAM_WORKERS, LIMIT_RUN_THREADS) at once, so that no thread is ever
// asked for later; on a machine that other work fills (machine_load.h) it
// starts none, and the run's loops start them once processors are idle
// (DEFER_TEAM_WORKERS). A thread's stack is at least WORKER_STACK_BYTES unless
// the user gave its size. On the calling thread of a call that the engine's
// own thread could not take (ENGINE_THREAD_MISSING) it starts nothing: the
// run ends 48 when the address space held no stack for that thread, else it
// takes one processor without workers.
WorkerStart START_WORKER_THREADS(int (*TEAM_ON)(int PROCESSORS) = nullptr);

// What the last START_WORKER_THREADS of the process found (a WorkerStart of
// one processor before the first, and after END_WORKER_THREADS).
const WorkerStart& RUN_WORKER_START();

// Ends what START_WORKER_THREADS began: the run's thread limit is lifted.
// Safe to call on any way out of a call, also when the threads were never
// started.
void END_WORKER_THREADS();

// The least stack a thread of the run's team gets, the default stack of a
// thread of the system; and true when the environment (as read: null = not
// set) leaves the size to the engine: none of OMP_STACKSIZE, KMP_STACKSIZE
// and GOMP_STACKSIZE is given.
inline constexpr std::size_t WORKER_STACK_BYTES = std::size_t(8) << 20;
bool ENGINE_CHOOSES_STACK(const char* omp_stacksize, const char* kmp_stacksize, const char* gomp_stacksize);

// The descriptors the runtime's start opens (one at a time), and the address
// space it maps, with a margin.
inline constexpr int RUNTIME_START_DESCRIPTORS = 1;
inline constexpr std::size_t RUNTIME_START_BYTES = std::size_t(8) << 20;
// The storage a thread's first allocation reserves: the system allocator
// gives each thread that allocates an arena of its own, 64 MB of address
// space on a 64-bit system.
inline constexpr std::size_t THREAD_ARENA_BYTES = std::size_t(64) << 20;
// The address space a run still takes after its threads start (the input
// and its echo, the curves, the per-pile caches), kept free of threads.
inline constexpr std::size_t RUN_RESERVE_BYTES = std::size_t(160) << 20;

// The processors that fit: the most, between 1 and WANTED, whose team of
// TEAM_ON(processors) threads (null: as many as the processors; taken
// between 1 and the processors, and growing with them) fits: threads up to
// the MADE that exist already cost nothing, each beyond them costs
// PER_THREAD bytes beside the RESERVE, and ROOM_FOR tells whether a number
// of bytes can be had. 1 when not even one processor's team fits.
int PROCESSORS_THAT_FIT(int WANTED, int MADE, std::size_t PER_THREAD, std::size_t RESERVE,
                        bool (*ROOM_FOR)(std::size_t), int (*TEAM_ON)(int) = nullptr);

// The threads of the team on PROCESSORS processors: TEAM_ON(PROCESSORS)
// (null: PROCESSORS), at least 1 and at most PROCESSORS.
int TEAM_ON_PROCESSORS(int PROCESSORS, int (*TEAM_ON)(int));

#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: the system is taken to refuse every thread
// beyond the first N (0 turns it off).
void THREAD_START_TEST_SEAM_REFUSE_BEYOND(int n);
#endif
