#include "fileio/thread_start.h"

#include <omp.h>
#include <pthread.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "fileio/clock.h"

// The threading runtime's own calls for the spin time of the calling
// thread's parallel regions, in milliseconds (the runtime the engine links).
extern "C" int kmp_get_blocktime(void);
extern "C" void kmp_set_blocktime(int);

namespace {

// The calling thread's spin time before the run set the engine's, given back
// by END_WORKER_THREADS; -1 when the run left it alone. One run at a time in
// a process, so one word serves.
int g_spin_before_run = -1;

#ifdef ZORVA_TEST_SEAMS
int g_seam_refuse_beyond = 0;
#endif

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

// Starts up to WANTED - 1 threads beside the calling one with the default
// attributes (those the runtime's threads get); returns how many of the
// WANTED exist at once, the calling thread counted.
int threads_the_system_gives(int wanted) {
    Gate gate;
    std::vector<pthread_t> started;
    started.reserve(std::size_t(wanted));
    for (int k = 1; k < wanted; ++k) {
#ifdef ZORVA_TEST_SEAMS
        if (g_seam_refuse_beyond > 0 && k >= g_seam_refuse_beyond) break;
#endif
        pthread_t t;
        if (pthread_create(&t, nullptr, wait_at_gate, &gate) != 0) break;
        started.push_back(t);
    }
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

int START_WORKER_THREADS() {
    LIMIT_RUN_THREADS(0);
    // The runtime takes a thread's spin time into each region it starts, so
    // it is set before the team is made. The user's choice in the
    // environment stands (the runtime read it when it loaded).
    g_spin_before_run = -1;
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
    int limit = 1;
    try {
        limit = threads_the_system_gives(wanted);
    } catch (...) {
        limit = 1;  // not even the probe's own storage: one thread
    }
    if (limit > 1) {
        // The runtime's team of that size, made now: its threads are the
        // probe's, given back a moment ago.
        int team = 1;
#pragma omp parallel num_threads(limit)
        {
#pragma omp single
            team = omp_get_num_threads();
        }
        if (team < limit) limit = team;
    }
    LIMIT_RUN_THREADS(limit);
    return limit;
}

void END_WORKER_THREADS() {
    if (g_spin_before_run >= 0) kmp_set_blocktime(g_spin_before_run);
    g_spin_before_run = -1;
    LIMIT_RUN_THREADS(0);
}

#ifdef ZORVA_TEST_SEAMS
void THREAD_START_TEST_SEAM_REFUSE_BEYOND(int n) { g_seam_refuse_beyond = n; }
#endif
