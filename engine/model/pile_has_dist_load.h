// Per pile, 0 when the loading puts no distributed load on it; otherwise the
// number of its load nodes in DIST_LOAD_TABLE (its increments plus 1).
// Reads: none; writes: none. Holds: PILE_HAS_DIST_LOAD.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

extern FArray<int, PILE_ARRAY_DIM> PILE_HAS_DIST_LOAD;
