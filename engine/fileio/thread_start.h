// The worker threads of a run, started before any report is written.
// Reads: none; writes: none.
#pragma once

// Finds how many threads the system lets the run start now (up to the
// processors the thread rule may ask for), limits the run's parallel regions
// to them (LIMIT_RUN_THREADS), and starts the threading runtime's team of
// that size once, so that a system that refuses threads leads to fewer
// threads, down to one, and never to the runtime ending the process in the
// middle of the reports. Before the team, unless the user set the runtime's
// wait (OMP_WAIT_POLICY or KMP_BLOCKTIME in the environment), it gives the
// calling thread's parallel regions the engine's wait: an idle thread spins
// for at most WORKER_SPIN_MS, then sleeps. Returns the limit.
int START_WORKER_THREADS();

// Ends what START_WORKER_THREADS began: the calling thread gets back the
// spin time it had before, and the run's thread limit is lifted. Safe to
// call on any way out of a call, also when the threads were never started.
void END_WORKER_THREADS();

// The engine's spin time, in milliseconds: long enough that the threads of
// the pile loops are still awake when the next loop of a small model starts
// (sleeping at once cost the 2D example about 15 % of its time),
// short enough that threads idle between the loops of a large model, or
// beside other work on the machine, soon give their processors back.
inline constexpr int WORKER_SPIN_MS = 1;

// True when the environment (as read: null = not set) leaves the wait to the
// engine: neither OMP_WAIT_POLICY nor KMP_BLOCKTIME is given.
bool ENGINE_CHOOSES_WAIT(const char* omp_wait_policy, const char* kmp_blocktime);

#ifdef ZORVA_TEST_SEAMS
// Test seam, set by tests only: the system is taken to refuse every thread
// beyond the first N (0 turns it off).
void THREAD_START_TEST_SEAM_REFUSE_BEYOND(int n);
#endif
