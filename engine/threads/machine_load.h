// The processors that other work on the machine leaves idle, as the
// system's count of running threads shows them.
// Reads: none; writes: none.
#pragma once

// The processors of the machine that no thread of another process, nor
// another of this one beside its OWN_RUNNING threads (the calling one
// counted), is running or waiting to run on, from the system's count of
// runnable threads (the fourth field of /proc/loadavg), read at most every
// LOAD_SAMPLE_US, and at the reading before when that was taken within
// LOAD_MEMORY_US (IDLE_PROCESSORS_OF); 0 when the machine is full.
// A system that does not tell
// its count is taken to be idle. Test seam: in a build with the tests
// (ZORVA_TEST_SEAMS) the environment variable ZORVA_IDLE_PROCS (a
// non-negative integer) gives the count; the shipped library ignores it.
int IDLE_PROCESSORS_BESIDE_US(int OWN_RUNNING);

// The longest a count of runnable threads is used before it is read again,
// in microseconds: the pile loops of a small model follow each other every
// few tens of microseconds, and reading the count takes a few.
inline constexpr int LOAD_SAMPLE_US = 4000;

// How long a reading counts beside the next one, in microseconds. A
// processor that other work leaves for an instant (a process between two
// runs) would draw workers into a loop that the other work then takes
// back, and the loop would wait for them; and a thread of other work that
// runs for an instant (the system's own threads, busier while a large run
// maps and frees its storage) would take a worker from loops of a machine
// otherwise idle. Two readings some milliseconds apart tell both apart
// from what lasts.
inline constexpr int LOAD_MEMORY_US = 50000;

// The processors idle beside the calling thread on a machine of PROCS
// processors, from the threads of other work at the last reading (OTHERS;
// -1: no count could be read, the machine is taken to be idle) and at the
// reading before it (OTHERS_BEFORE; -1: none within LOAD_MEMORY_US): none
// unless some were idle at both readings, and then those of the less busy
// of the two.
int IDLE_PROCESSORS_OF(int PROCS, int OTHERS, int OTHERS_BEFORE);

// The runnable threads in the text of /proc/loadavg ("0.50 0.40 0.30 3/250
// 1234"): the number before the slash; -1 when the text has none.
int RUNNABLE_IN_LOADAVG(const char* TEXT, int LENGTH);
