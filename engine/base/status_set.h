// The run status that every pile thread of a parallel loop may set: read
// with a relaxed atomic, so that the threads' words never race.
// Reads: none; writes: none.
#pragma once

#include <atomic>

// True when some thread has set STATUS (not 0).
inline bool STATUS_SET(int& STATUS) { return std::atomic_ref<int>(STATUS).load(std::memory_order_relaxed) != 0; }
