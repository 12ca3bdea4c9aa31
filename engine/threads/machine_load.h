// The processors that other work on the machine leaves idle, as the
// system's count of running threads shows them.
// Reads: none; writes: none.
#pragma once

// The processors of the machine that no thread of another process, nor
// another of this one beside its OWN_RUNNING threads (the calling one
// counted), is running or waiting to run on, from the system's count of
// runnable threads (the fourth field of /proc/loadavg), read at most every
// LOAD_SAMPLE_US; 0 when the machine is full. A system that does not tell
// its count is taken to be idle. Test seam: in a build with the tests
// (ZORVA_TEST_SEAMS) the environment variable ZORVA_IDLE_PROCS (a
// non-negative integer) gives the count; the shipped library ignores it.
int IDLE_PROCESSORS_BESIDE_US(int OWN_RUNNING);

// The longest a count of runnable threads is used before it is read again,
// in microseconds: the pile loops of a small model follow each other every
// few tens of microseconds, and reading the count takes a few.
inline constexpr int LOAD_SAMPLE_US = 4000;

// The runnable threads in the text of /proc/loadavg ("0.50 0.40 0.30 3/250
// 1234"): the number before the slash; -1 when the text has none.
int RUNNABLE_IN_LOADAVG(const char* TEXT, int LENGTH);
