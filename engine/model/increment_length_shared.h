// INCREMENT_LENGTH as the pile analyses read it. Every pile analysis of
// section type t stores the same length into INCREMENT_LENGTH(t) (station
// set-up) while analyses of other piles of the type, on other threads, read
// it; the word is therefore written and read indivisibly (relaxed: each
// writer stores the same value, so no order is needed).
// Reads: INCREMENT_LENGTH; writes: none.
#pragma once

#include <atomic>

#include "model/station_arrays.h"

inline double INCREMENT_LENGTH_SHARED(int t) {
    return std::atomic_ref<double>(INCREMENT_LENGTH(t)).load(std::memory_order_relaxed);
}
