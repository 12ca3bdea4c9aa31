// Wall clock, processors and threads of the threading runtime, and the local
// date and time.
#pragma once

// Seconds of the wall clock of the threading runtime.
double WALL_CLOCK();
// Number of processors; the environment variable ZORVA_NUM_PROCS (a positive
// integer) overrides it, so tests can fix it. Never above the threads the
// run could start (LIMIT_RUN_THREADS).
int NUM_PROCS();
// The largest number of threads the runtime would use for a parallel region
// (never above the threads the run could start).
int MAX_THREADS();
// The most threads the run's parallel regions may have (0: no limit), set as
// a run starts (see START_WORKER_THREADS).
void LIMIT_RUN_THREADS(int n);

struct LocalDateTime {
    int year, month, day, hour, minute, second;
};
// The local date and time; the environment variable ZORVA_DATE_TIME
// ("YYYY MM DD hh mm ss") fixes it for tests.
LocalDateTime LOCAL_DATE_TIME();
