// The worker threads of a run, started before any report is written.
#pragma once

// Finds how many threads the system lets the run start now (up to the
// processors the thread rule may ask for), limits the run's parallel regions
// to them (LIMIT_RUN_THREADS), and starts the threading runtime's team of
// that size once, so that a system that refuses threads leads to fewer
// threads, down to one, and never to the runtime ending the process in the
// middle of the reports. Returns the limit.
int START_WORKER_THREADS();

#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: the system is taken to refuse every thread
// beyond the first N (0 turns it off).
void THREAD_START_TEST_SEAM_REFUSE_BEYOND(int n);
#endif
