// The run-time lines of the runtime log: after each loading and at the end of
// the run.
// Reads: CURRENT_LOADING_CONTROL; writes: CURRENT_LOADING_CONTROL.
#pragma once

void WRITE_RUN_TIME();
void WRITE_LOADING_TIME(const int& MODE);

// A note in the runtime log when the processors requested for the run are
// more than the machine has (the run takes the machine's processors), and
// one when the address space left held threads for fewer processors than
// the run would take (the run takes those; see START_WORKER_THREADS).
void WRITE_THREAD_REQUEST_NOTE();
