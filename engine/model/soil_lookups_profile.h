// Shared by the soil-profile lookups.
// Reads: none; writes: none.
#pragma once

#include <atomic>

#include "model/soil_profile.h"

// The point count of a profile as the lookups use it: never beyond the
// storage, never negative, so that no lookup reads outside the profile.
inline int PROFILE_POINTS_IN_STORAGE(int n) {
    return n < 0 ? 0 : n > MAX_PROFILE_POINTS ? MAX_PROFILE_POINTS : n;
}

// Stores a lookup's status code. The caller's STATUS may be the status that
// every pile thread of a loop shares, so the store is atomic; whichever code
// lands, the run ends with a soil-profile code.
inline void STORE_LOOKUP_STATUS(int& STATUS, int code) {
    std::atomic_ref<int>(STATUS).store(code, std::memory_order_relaxed);
}
