#include "threads/thread_start.h"

#include <omp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "threads/engine_thread.h"
#include "threads/machine_load.h"
#include "threads/processors.h"
#include "threads/runtime_room.h"
#include "threads/team_workers.h"
#include "zorva.h"

// The threading runtime's own calls: the stack size it gives the threads it
// starts (OMP_STACKSIZE or KMP_STACKSIZE, else the process's stack limit),
// which the engine's workers take too.
extern "C" std::size_t kmp_get_stacksize_s(void);
extern "C" void kmp_set_stacksize_s(std::size_t);

namespace {

// The process in which the runtime was last used (a forked child starts it
// anew).
pid_t g_runtime_pid = 0;

WorkerStart g_last;

#ifdef ZORVA_TEST_SEAMS
int g_seam_refuse_beyond = 0;
#endif

// The stack the runtime gives a thread lies in a mapping of that size, one
// guard page and an offset of a cache line or two per thread: a margin of
// 64 kB holds them.
constexpr std::size_t STACK_MARGIN_BYTES = std::size_t(64) << 10;

}  // namespace

bool ENGINE_CHOOSES_STACK(const char* omp_stacksize, const char* kmp_stacksize, const char* gomp_stacksize) {
    return omp_stacksize == nullptr && kmp_stacksize == nullptr && gomp_stacksize == nullptr;
}

int TEAM_ON_PROCESSORS(int PROCESSORS, int (*TEAM_ON)(int)) {
    const int p = PROCESSORS > 1 ? PROCESSORS : 1;
    const int team = TEAM_ON != nullptr ? TEAM_ON(p) : p;
    return team < 1 ? 1 : (team > p ? p : team);
}

namespace {

// The most processors, between 1 and WANTED, whose team passes FITS (which
// holds for the fewer processors of a team that passes); 1 when none does.
template <class Fits>
int most_processors(int WANTED, int (*TEAM_ON)(int), Fits&& FITS) {
    if (WANTED <= 1) return 1;
    if (FITS(TEAM_ON_PROCESSORS(WANTED, TEAM_ON))) return WANTED;
    int lo = 1, hi = WANTED - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (FITS(TEAM_ON_PROCESSORS(mid, TEAM_ON))) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

}  // namespace

int PROCESSORS_THAT_FIT(int WANTED, int MADE, std::size_t PER_THREAD, std::size_t RESERVE,
                        bool (*ROOM_FOR)(std::size_t), int (*TEAM_ON)(int)) {
    const int base = MADE > 1 ? MADE : 1;
    return most_processors(WANTED, TEAM_ON, [&](int team) {
        return team <= base || ROOM_FOR(RESERVE + std::size_t(team - base) * PER_THREAD);
    });
}

const WorkerStart& RUN_WORKER_START() { return g_last; }

WorkerStart START_WORKER_THREADS(int (*TEAM_ON)(int PROCESSORS)) {
    LIMIT_RUN_PROCESSORS(0);
    LIMIT_RUN_THREADS(0);
    g_last = WorkerStart{};
    WorkerStart w;
    if (const int missing = ENGINE_THREAD_MISSING(); missing != 0) {
        // The call runs on the caller's thread, which the runtime must not
        // take for a team of its own.
        if (missing == ENOMEM) {
            w.REFUSAL = ZORVA_STATUS_NO_MEMORY;
            w.NEEDED = ENGINE_THREAD_STACK_BYTES;
            w.ENGINE_THREAD = true;
            return g_last = w;
        }
        w.PROCESSORS_WANTED = MAX_THREADS_BEFORE_RUNTIME();
        w.THREADS_REFUSED = w.PROCESSORS_WANTED > 1;
        LIMIT_RUN_PROCESSORS(1);
        LIMIT_RUN_THREADS(1);
        return g_last = w;
    }
    // The runtime's start opens a shared-memory file and maps its tables; it
    // ends the process when either is refused. A process that has used the
    // runtime has done it already.
    if (g_runtime_pid != getpid()) {
        const int free_descriptors = FREE_DESCRIPTORS_UP_TO(RUNTIME_START_DESCRIPTORS);
        if (free_descriptors < 0) {
            w.REFUSAL = ZORVA_STATUS_RUN_FILE_OPEN;
            w.SYSTEM_ERROR = -free_descriptors;
            return g_last = w;
        }
        if (free_descriptors < RUNTIME_START_DESCRIPTORS) {
            w.REFUSAL = ZORVA_STATUS_RUN_FILE_OPEN;
            w.NEEDED = RUNTIME_START_DESCRIPTORS;
            return g_last = w;
        }
        if (!ADDRESS_ROOM_FOR(RUNTIME_START_BYTES)) {
            w.REFUSAL = ZORVA_STATUS_NO_MEMORY;
            w.NEEDED = RUNTIME_START_BYTES;
            return g_last = w;
        }
        g_runtime_pid = getpid();
    }
    // The processors of the thread rule (CHOOSE_THREAD_COUNT): the machine's
    // or the request, not the runtime's thread count (OMP_NUM_THREADS, which
    // may name more threads than processors), so that no worker is started
    // that no loop uses.
    int wanted = NUM_PROCS();
    // The runtime's thread limit (OMP_THREAD_LIMIT) lowers the processors to
    // its value.
    const int runtime_limit = omp_get_thread_limit();
    if (runtime_limit > 0 && wanted > runtime_limit) wanted = runtime_limit;
    w.PROCESSORS_WANTED = wanted;
    // The workers' stacks take the size the runtime would give a thread of
    // its own: the user's (OMP_STACKSIZE and the like), else the process's
    // stack limit, which may be too small for the pile loops (ulimit -s 128):
    // at least WORKER_STACK_BYTES then.
    if (ENGINE_CHOOSES_STACK(std::getenv("OMP_STACKSIZE"), std::getenv("KMP_STACKSIZE"),
                             std::getenv("GOMP_STACKSIZE")) &&
        kmp_get_stacksize_s() < WORKER_STACK_BYTES)
        kmp_set_stacksize_s(WORKER_STACK_BYTES);
    w.BYTES_PER_THREAD = kmp_get_stacksize_s() + STACK_MARGIN_BYTES + THREAD_ARENA_BYTES;
    int given = wanted;  // the threads the system gives (at most wanted)
#ifdef ZORVA_TEST_SEAMS
    if (g_seam_refuse_beyond > 0 && given > g_seam_refuse_beyond) given = g_seam_refuse_beyond;
#endif
    // The processors whose team fits in the room left. The workers the
    // process has already (none in a forked child) cost nothing more: they
    // are the process's own, whichever thread calls, and wait for the next
    // call, so the process holds that one team with the calling thread.
    int processors = PROCESSORS_THAT_FIT(wanted, TEAM_WORKERS() + 1, w.BYTES_PER_THREAD, RUN_RESERVE_BYTES,
                                         ADDRESS_ROOM_FOR, TEAM_ON);
    int team = TEAM_ON_PROCESSORS(processors, TEAM_ON);
    if (team > given) {
        processors = most_processors(processors, TEAM_ON, [&](int t) { return t <= given; });
        team = TEAM_ON_PROCESSORS(processors, TEAM_ON);
        w.THREADS_REFUSED = true;
    }
    // A first reading of the machine's load, taken before any new worker
    // runs (a thread just made runs until it sleeps), so that the first
    // loop finds a reading before its own (machine_load.h).
    const bool full = team > 1 && IDLE_PROCESSORS_BESIDE_US(1) == 0;
    if (full && TEAM_WORKERS() + 1 < team) {
        // On a full machine the run's loops run on its calling thread alone
        // until other work leaves processors idle; the workers are started
        // then, by the loop that finds them idle, where the address space
        // still holds them.
        DEFER_TEAM_WORKERS(team, kmp_get_stacksize_s(), w.BYTES_PER_THREAD);
    } else if (team > 1) {
        // The process's workers for a team of that size, made now while the
        // room is there, on stacks of the size the room was counted at; the
        // run's loops take their threads from them and no thread is asked
        // for later. A thread the system refuses (a limit on the process's
        // threads) leaves the team at those it gave.
        const int made = START_TEAM_WORKERS(team, kmp_get_stacksize_s());
        if (made < team) {
            processors = most_processors(processors, TEAM_ON, [&](int t) { return t <= made; });
            team = TEAM_ON_PROCESSORS(processors, TEAM_ON);
            w.THREADS_REFUSED = true;
        }
    }
    w.PROCESSORS = processors;
    w.TEAM = team;
    LIMIT_RUN_PROCESSORS(processors);
    LIMIT_RUN_THREADS(team);
    return g_last = w;
}

void END_WORKER_THREADS() {
    g_last = WorkerStart{};
    LIMIT_RUN_PROCESSORS(0);
    LIMIT_RUN_THREADS(0);
}

#ifdef ZORVA_TEST_SEAMS
void THREAD_START_TEST_SEAM_REFUSE_BEYOND(int n) { g_seam_refuse_beyond = n; }
#endif
