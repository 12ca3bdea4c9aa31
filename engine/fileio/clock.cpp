#include "fileio/clock.h"

#include <omp.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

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

std::atomic<int> g_thread_limit{0};

int limited(int n) {
    const int limit = g_thread_limit.load(std::memory_order_relaxed);
    return limit > 0 && n > limit ? limit : n;
}
}  // namespace

void LIMIT_RUN_THREADS(int n) { g_thread_limit.store(n > 0 ? n : 0, std::memory_order_relaxed); }

int RUN_THREAD_LIMIT() { return g_thread_limit.load(std::memory_order_relaxed); }

double WALL_CLOCK() { return omp_get_wtime(); }

int MACHINE_PROCS() {
    const int o = procs_override();
    return o > 0 ? o : omp_get_num_procs();
}

int THREADS_REQUEST() { return positive_env("ZORVA_THREADS", INT_MAX); }

// A request takes the place of the machine's count, capped to it.
int NUM_PROCS() {
    const int machine = MACHINE_PROCS();
    const int request = THREADS_REQUEST();
    return limited(request > 0 && request < machine ? request : machine);
}

int MAX_THREADS() {
    if (THREADS_REQUEST() > 0) return NUM_PROCS();
    const int o = procs_override();
    return limited(o > 0 ? o : omp_get_max_threads());
}


LocalDateTime LOCAL_DATE_TIME() {
    // ZORVA_DATE_TIME="YYYY MM DD hh mm ss" fixes the clock, for tests of the
    // report header.
    if (const char* fixed = std::getenv("ZORVA_DATE_TIME")) {
        LocalDateTime d{};
        if (std::sscanf(fixed, "%d %d %d %d %d %d", &d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second) == 6)
            return d;
    }
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
