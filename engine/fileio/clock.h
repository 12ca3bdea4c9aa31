// Wall clock, processors and threads of the threading runtime, and the local
// date and time.
// Reads: none; writes: none.
#pragma once

// Seconds of the wall clock of the threading runtime.
double WALL_CLOCK();
// Number of processors of the machine. Test seam: in a build with the tests
// (ZORVA_TEST_SEAMS) the environment variable ZORVA_NUM_PROCS (a positive
// integer) overrides it, so tests can fix it; the shipped library ignores it.
int MACHINE_PROCS();
// The number of processors the run may use, requested through ZORVA_THREADS
// (a positive integer, set by the host's --threads); 0 when none is set.
int THREADS_REQUEST();
// Number of processors the thread-count rule works from: the request when
// one is set, capped to the machine's processors, else the machine's; never
// above the threads the run could start (LIMIT_RUN_THREADS).
int NUM_PROCS();
// The largest number of threads the runtime would use for a parallel region
// (the request, capped, when one is set; never above the threads the run
// could start).
int MAX_THREADS();
// The most threads the run's parallel regions may have (0: no limit), set as
// a run starts (see START_WORKER_THREADS): the size of the team it started.
void LIMIT_RUN_THREADS(int n);
// The limit LIMIT_RUN_THREADS set (0 when none is set).
int RUN_THREAD_LIMIT();

struct LocalDateTime {
    int year, month, day, hour, minute, second;
};
// The local date and time; the environment variable ZORVA_DATE_TIME
// ("YYYY MM DD hh mm ss") fixes it for tests.
LocalDateTime LOCAL_DATE_TIME();
