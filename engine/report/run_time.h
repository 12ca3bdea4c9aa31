// The run-time lines of the runtime log: after each loading and at the end of
// the run.
#pragma once

void WRITE_RUN_TIME();
void WRITE_LOADING_TIME(const int& MODE);

// A note in the runtime log when the processors requested for the run are
// more than the machine has: the run uses the machine's processors.
void WRITE_THREAD_REQUEST_NOTE();
