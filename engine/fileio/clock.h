// Wall clock, processors and threads of the threading runtime, and the local
// date and time.
// Reads: none; writes: none.
#pragma once

// Seconds of the wall clock of the threading runtime.
double WALL_CLOCK();
// Number of processors; the environment variable ZORVA_NUM_PROCS (a positive
// integer) overrides it, so tests can fix it.
int NUM_PROCS();
// The largest number of threads the runtime would use for a parallel region.
int MAX_THREADS();

struct LocalDateTime {
    int year, month, day, hour, minute, second;
};
// The local date and time; the environment variable ZORVA_DATE_TIME
// ("YYYY MM DD hh mm ss") fixes it for tests.
LocalDateTime LOCAL_DATE_TIME();
