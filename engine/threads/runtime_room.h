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

// How many more file descriptors the process can open now, counted up to N.
int FREE_DESCRIPTORS_UP_TO(int N);
