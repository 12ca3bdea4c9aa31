// The processors a run may use, and the most threads its parallel loops
// may have.
// Reads: none; writes: none.
#pragma once

// Number of processors of the machine, as the threading runtime counts them
// (the runtime starts when it is first asked). Test seam: in a build with
// the tests (ZORVA_TEST_SEAMS) the environment variable ZORVA_NUM_PROCS (a
// positive integer) overrides it, so tests can fix it; the shipped library
// ignores it.
int MACHINE_PROCS();
// The number of processors the run may use, requested through ZORVA_THREADS
// (a positive integer, set by the host's --threads); 0 when none is set.
int THREADS_REQUEST();
// Number of processors the thread-count rule works from: the request when
// one is set, capped to the machine's processors, else the machine's; never
// above the processors the run takes (LIMIT_RUN_PROCESSORS).
int NUM_PROCS();
// The largest number of threads the runtime offers (its thread count, or
// the request, capped, when one is set; never above the processors the run
// takes): the processors the runtime log calls available.
int MAX_THREADS();
// The processors of the machine as the system's affinity mask counts them,
// the override and the request applied as MAX_THREADS does, read without
// starting the threading runtime: for the lines of a run that ends before
// its threads start.
int MAX_THREADS_BEFORE_RUNTIME();
// The most processors the run takes (0: no limit), set as a run starts (see
// START_WORKER_THREADS): NUM_PROCS and MAX_THREADS count no more.
void LIMIT_RUN_PROCESSORS(int n);
// The limit LIMIT_RUN_PROCESSORS set (0 when none is set).
int RUN_PROCESSOR_LIMIT();
// The threads of the run's team (0: no team), set as a run starts (see
// START_WORKER_THREADS): no loop of the run takes more.
void LIMIT_RUN_THREADS(int n);
// The team LIMIT_RUN_THREADS set (0 when none is set).
int RUN_THREAD_LIMIT();
