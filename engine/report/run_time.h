// The run-time lines of the runtime log: after each loading and at the end of
// the run.
// Reads: CURRENT_LOADING_CONTROL; writes: CURRENT_LOADING_CONTROL.
#pragma once

void WRITE_RUN_TIME();
void WRITE_LOADING_TIME(const int& MODE);

// One note in the runtime log when the processors requested for the run
// are more than the machine has, or when the address space left (or the
// system) held threads for fewer processors than the run would take (see
// START_WORKER_THREADS), or both: it names each cause and ends with the
// processors the run takes.
void WRITE_THREAD_REQUEST_NOTE();
