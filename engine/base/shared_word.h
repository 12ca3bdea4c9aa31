// A word that the pile threads of a parallel loop store while others read
// it, each storing the same value (a loading's constant, a per-pile value
// that settles): stored only when its value changes, since a store of the
// same value would still take the word's cache line from every thread
// reading it. Read and written with relaxed atomics, so the threads' words
// never race.
// Reads: none; writes: none.
#pragma once

#include <atomic>

template <class T>
inline void STORE_SHARED_IF_CHANGED(T& WORD, T VALUE) {
    std::atomic_ref<T> w(WORD);
    if (w.load(std::memory_order_relaxed) != VALUE) w.store(VALUE, std::memory_order_relaxed);
}
