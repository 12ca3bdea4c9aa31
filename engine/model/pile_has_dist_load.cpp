/*
 * Defines the per-pile load node counts and registers their reset.
 */
#include "model/pile_has_dist_load.h"

#include "base/storage_reset.h"

FArray<int, PILE_ARRAY_DIM> PILE_HAS_DIST_LOAD;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_HAS_DIST_LOAD); });
}
