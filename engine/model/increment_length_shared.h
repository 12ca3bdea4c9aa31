// INCREMENT_LENGTH as the pile analyses read it. The preprocessing stores
// the length of every section type once, before any pile is analysed
// (STORE_STATION_SPACING); the analyses on the pile threads only read it.
// The read is a relaxed atomic load, which costs what a plain load does and
// stays race-free should a writer ever run beside the pile loops.
// Reads: INCREMENT_LENGTH; writes: none.
#pragma once

#include <atomic>

#include "model/station_arrays.h"

inline double INCREMENT_LENGTH_SHARED(int t) {
    return std::atomic_ref<double>(INCREMENT_LENGTH(t)).load(std::memory_order_relaxed);
}
