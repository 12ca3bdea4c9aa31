#include "fileio/clock.h"

#include <omp.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
// A positive integer from ZORVA_NUM_PROCS, or 0 when it is not set or not valid.
int procs_override() {
    const char* s = std::getenv("ZORVA_NUM_PROCS");
    if (!s || !*s) return 0;
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (*end != '\0' || v < 1 || v > 4096) return 0;
    return int(v);
}

std::atomic<int> g_thread_limit{0};

int limited(int n) {
    const int limit = g_thread_limit.load(std::memory_order_relaxed);
    return limit > 0 && n > limit ? limit : n;
}
}  // namespace

void LIMIT_RUN_THREADS(int n) { g_thread_limit.store(n > 0 ? n : 0, std::memory_order_relaxed); }

double WALL_CLOCK() { return omp_get_wtime(); }

int NUM_PROCS() {
    const int o = procs_override();
    return limited(o > 0 ? o : omp_get_num_procs());
}

int MAX_THREADS() {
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
