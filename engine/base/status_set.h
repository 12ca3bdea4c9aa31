// The status word of a pile's analyses, which its routines store with
// relaxed atomics: read the same way, so that a word two threads reach
// never races (each pile of a loop has a word of its own).
// Reads: none; writes: none.
#pragma once

#include <atomic>

// True when some thread has set STATUS (not 0).
inline bool STATUS_SET(int& STATUS) { return std::atomic_ref<int>(STATUS).load(std::memory_order_relaxed) != 0; }
