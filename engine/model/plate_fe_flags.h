// Error words of the plate deck checks: one word per check number 1 to 24,
// a flag for the numbers of the control-value check (1 to 12) and a count for
// those of the mesh check (13 to 24).
// Reads: none; writes: none. Holds: PLATE_FE_FLAGS.
#pragma once

#include "base/farray.h"

constexpr int PLATE_CHECK_COUNT = 24;

struct PlateFeFlags {
    FArray<int, PLATE_CHECK_COUNT> ERROR_WORD;
};

extern PlateFeFlags PLATE_FE_FLAGS;
