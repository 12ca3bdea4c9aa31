/*
 * Defines the per-pile ground values and registers their reset at static initialisation.
 */
#include "model/pile_ground_offset.h"

#include "base/storage_reset.h"

FArray<double, PILE_ARRAY_DIM> PILE_GROUND_OFFSET;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_GROUND_OFFSET); });
}
