// What the process has left for the threading runtime: address space and
// file descriptors, each found by asking the system for them and handing
// them back at once.
// Reads: none; writes: none.
#pragma once

#include <cstddef>

// True when BYTES of address space can be reserved now (the process's
// address-space limit, ulimit -v, leaves room for them). An unlimited
// address space always has room.
bool ADDRESS_ROOM_FOR(std::size_t BYTES);

// How many more file descriptors the process can open now, counted up to N
// (at most 16): the probe opens event counters, or where the system refuses
// those for another reason than a lack of descriptors (a filter of system
// calls: ENOSYS, EPERM), path descriptors of the root folder. Only EMFILE
// and ENFILE end the count. Another failure of both kinds returns the
// system's error number, negated: the probe could not tell.
int FREE_DESCRIPTORS_UP_TO(int N);

#ifdef ZORVA_TEST_SEAMS
// Test seams, set by tests only (null: the system's calls): the probe's
// eventfd(2), and its open of the root folder (it returns a descriptor, or
// -1 with errno set, as open(2) does).
extern int (*RUNTIME_ROOM_TEST_SEAM_EVENTFD)(unsigned int, int);
extern int (*RUNTIME_ROOM_TEST_SEAM_OPEN_ROOT)();
#endif
