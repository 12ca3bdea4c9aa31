#include "threads/thread_start.h"

#include <omp.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "threads/engine_thread.h"
#include "threads/processors.h"
#include "threads/runtime_room.h"
#include "zorva.h"

// The threading runtime's own calls: the spin time of the calling thread's
// parallel regions, in milliseconds, and the stack size it gives the threads
// it starts (OMP_STACKSIZE or KMP_STACKSIZE, else the process's stack limit).
extern "C" int kmp_get_blocktime(void);
extern "C" void kmp_set_blocktime(int);
extern "C" std::size_t kmp_get_stacksize_s(void);
extern "C" void kmp_set_stacksize_s(std::size_t);

namespace {

// The calling thread's spin time before the run set the engine's, given back
// by END_WORKER_THREADS; -1 when the run left it alone. One run at a time in
// a process, so one word serves.
int g_spin_before_run = -1;

// The process in which the runtime was last used (a forked child starts it
// anew), and the largest team it made there: those threads wait in the
// runtime's pool and cost nothing more. Every call runs on the engine's own
// thread (RUN_ON_ENGINE_THREAD), so the runtime holds that one team in the
// process.
pid_t g_runtime_pid = 0;
int g_team_made = 1;

WorkerStart g_last;

#ifdef ZORVA_TEST_SEAMS
int g_seam_refuse_beyond = 0;
#endif

// The stack the runtime gives a thread lies in a mapping of that size, one
// guard page and an offset of a cache line or two per thread: a margin of
// 64 kB holds them.
constexpr std::size_t STACK_MARGIN_BYTES = std::size_t(64) << 10;

// Threads of the probe wait here until every one is started, so that they
// exist at the same time, as the runtime's team will.
struct Gate {
    std::mutex lock;
    std::condition_variable open_cv;
    bool open = false;
};

void* wait_at_gate(void* arg) {
    Gate& g = *static_cast<Gate*>(arg);
    std::unique_lock<std::mutex> l(g.lock);
    g.open_cv.wait(l, [&] { return g.open; });
    return nullptr;
}

// The probe's threads take small stacks of their own (room for the
// library's thread-local storage, which a thread of a program linked with
// the library holds on its stack): the probe asks how many threads the
// system lets the process have (a limit on its processes or threads), not
// for their memory, which the address-space room counts; the system's cache
// of freed stacks then keeps little.
constexpr std::size_t PROBE_STACK_BYTES = std::size_t(1) << 20;

// Starts up to WANTED - 1 threads beside the calling one and joins them;
// returns how many of the WANTED exist at once, the calling thread counted.
int threads_the_system_gives(int wanted) {
    Gate gate;
    std::vector<pthread_t> started;
    started.reserve(std::size_t(wanted));
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return 1;
    pthread_attr_setstacksize(&attributes, PROBE_STACK_BYTES);
    for (int k = 1; k < wanted; ++k) {
        pthread_t t;
        if (pthread_create(&t, &attributes, wait_at_gate, &gate) != 0) break;
        started.push_back(t);
    }
    pthread_attr_destroy(&attributes);
    {
        std::lock_guard<std::mutex> l(gate.lock);
        gate.open = true;
    }
    gate.open_cv.notify_all();
    for (pthread_t t : started) pthread_join(t, nullptr);
    return 1 + int(started.size());
}

}  // namespace

bool ENGINE_CHOOSES_WAIT(const char* omp_wait_policy, const char* kmp_blocktime) {
    return omp_wait_policy == nullptr && kmp_blocktime == nullptr;
}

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
    g_spin_before_run = -1;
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
        g_team_made = 1;
    }
    // The runtime takes a thread's spin time into each region it starts, so
    // it is set before the team is made. The user's choice in the
    // environment stands (the runtime read it when it started).
    if (ENGINE_CHOOSES_WAIT(std::getenv("OMP_WAIT_POLICY"), std::getenv("KMP_BLOCKTIME"))) {
        g_spin_before_run = kmp_get_blocktime();
        kmp_set_blocktime(WORKER_SPIN_MS);
    }
    int wanted = NUM_PROCS() > MAX_THREADS() ? NUM_PROCS() : MAX_THREADS();
    // A team above the runtime's thread limit (OMP_THREAD_LIMIT) would be
    // cut to it with a warning on the process's error output: ask for no
    // more than the limit.
    const int runtime_limit = omp_get_thread_limit();
    if (runtime_limit > 0 && wanted > runtime_limit) wanted = runtime_limit;
    w.PROCESSORS_WANTED = wanted;
    // The runtime sizes its threads' stacks from the process's stack limit
    // unless the user gave a size: a small limit (ulimit -s 128) would give
    // the pile loops' threads stacks too small for them, or a size the
    // system refuses, which the runtime ends the process for. The size
    // holds from the process's first parallel region on.
    if (ENGINE_CHOOSES_STACK(std::getenv("OMP_STACKSIZE"), std::getenv("KMP_STACKSIZE"),
                             std::getenv("GOMP_STACKSIZE")) &&
        kmp_get_stacksize_s() < WORKER_STACK_BYTES)
        kmp_set_stacksize_s(WORKER_STACK_BYTES);
    w.BYTES_PER_THREAD = kmp_get_stacksize_s() + STACK_MARGIN_BYTES + THREAD_ARENA_BYTES;
    int given = wanted;  // the threads the system gives (at most wanted)
#ifdef ZORVA_TEST_SEAMS
    if (g_seam_refuse_beyond > 0 && given > g_seam_refuse_beyond) given = g_seam_refuse_beyond;
#endif
    // The processors whose team fits in the room left.
    int processors =
        PROCESSORS_THAT_FIT(wanted, g_team_made, w.BYTES_PER_THREAD, RUN_RESERVE_BYTES, ADDRESS_ROOM_FOR, TEAM_ON);
    int team = TEAM_ON_PROCESSORS(processors, TEAM_ON);
    if (team > given) {
        processors = most_processors(processors, TEAM_ON, [&](int t) { return t <= given; });
        team = TEAM_ON_PROCESSORS(processors, TEAM_ON);
        w.THREADS_REFUSED = true;
    }
    if (team > g_team_made) {
        // No more than the threads the system lets the process start now,
        // beside those the runtime has made already.
        int started;
        try {
            started = g_team_made - 1 + threads_the_system_gives(team - g_team_made + 1);
        } catch (...) {
            started = g_team_made;  // not even the probe's own storage
        }
        if (started < team) {
            processors = most_processors(processors, TEAM_ON, [&](int t) { return t <= started; });
            team = TEAM_ON_PROCESSORS(processors, TEAM_ON);
            w.THREADS_REFUSED = true;
        }
    }
    if (team > 1) {
        // The runtime's team of that size, made now while the room is there
        // (or resized from an earlier call's): the run's regions all have
        // that size, and the runtime then allocates nothing more.
        int made = 1;
#pragma omp parallel num_threads(team)
        {
#pragma omp single
            made = omp_get_num_threads();
        }
        if (made > g_team_made) g_team_made = made;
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
    if (g_spin_before_run >= 0) kmp_set_blocktime(g_spin_before_run);
    g_spin_before_run = -1;
    g_last = WorkerStart{};
    LIMIT_RUN_PROCESSORS(0);
    LIMIT_RUN_THREADS(0);
}

#ifdef ZORVA_TEST_SEAMS
void THREAD_START_TEST_SEAM_REFUSE_BEYOND(int n) { g_seam_refuse_beyond = n; }
#endif
