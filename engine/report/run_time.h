// The run-time lines of the runtime log: after each loading and at the end of
// the run.
// Reads: CURRENT_LOADING_CONTROL; writes: CURRENT_LOADING_CONTROL.
#pragma once

void WRITE_RUN_TIME();
void WRITE_LOADING_TIME(const int& MODE);
