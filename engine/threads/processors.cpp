#include "threads/processors.h"

#include <omp.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
// A positive integer from the environment variable NAME, or 0 when it is not
// set or not a positive integer up to LIMIT.
int positive_env(const char* name, long limit) {
    const char* s = std::getenv(name);
    if (!s || !*s) return 0;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s, &end, 10);
    if (*end != '\0' || errno == ERANGE || v < 1 || v > limit) return 0;
    return int(v);
}

// A test build takes the machine's processor count from ZORVA_NUM_PROCS (a
// positive integer), so that tests run as on a machine of that size; 0 when it
// is not set or not valid, and always 0 in the shipped library.
int procs_override() {
#ifdef ZORVA_TEST_SEAMS
    return positive_env("ZORVA_NUM_PROCS", 4096);
#else
    return 0;
#endif
}

std::atomic<int> g_processor_limit{0};
std::atomic<int> g_thread_limit{0};

int limited(int n) {
    const int limit = g_processor_limit.load(std::memory_order_relaxed);
    return limit > 0 && n > limit ? limit : n;
}

// The request capped to the machine's MACHINE processors.
int requested_or(int machine) {
    const int request = THREADS_REQUEST();
    return request > 0 && request < machine ? request : machine;
}
}  // namespace

void LIMIT_RUN_PROCESSORS(int n) { g_processor_limit.store(n > 0 ? n : 0, std::memory_order_relaxed); }

int RUN_PROCESSOR_LIMIT() { return g_processor_limit.load(std::memory_order_relaxed); }

void LIMIT_RUN_THREADS(int n) { g_thread_limit.store(n > 0 ? n : 0, std::memory_order_relaxed); }

int RUN_THREAD_LIMIT() { return g_thread_limit.load(std::memory_order_relaxed); }

int MACHINE_PROCS() {
    const int o = procs_override();
    return o > 0 ? o : omp_get_num_procs();
}

int THREADS_REQUEST() { return positive_env("ZORVA_THREADS", INT_MAX); }

// A request takes the place of the machine's count, capped to it.
int NUM_PROCS() { return limited(requested_or(MACHINE_PROCS())); }

int MAX_THREADS() {
    if (THREADS_REQUEST() > 0) return NUM_PROCS();
    const int o = procs_override();
    return limited(o > 0 ? o : omp_get_max_threads());
}

int MAX_THREADS_BEFORE_RUNTIME() {
    int machine = procs_override();
    if (machine <= 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) machine = CPU_COUNT(&set);
        if (machine <= 0) machine = int(sysconf(_SC_NPROCESSORS_ONLN));
        if (machine <= 0) machine = 1;
    }
    return requested_or(machine);
}
