#include "fileio/clock.h"

#include <omp.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

double WALL_CLOCK() { return omp_get_wtime(); }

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
