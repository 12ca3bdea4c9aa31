/*
 * Defines the flag block, then registers a callback that resets it.
 */
#include "model/flex_estimate_flags.h"

#include "base/storage_reset.h"

FlexEstimateFlags FLEX_ESTIMATE_FLAGS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(FLEX_ESTIMATE_FLAGS); });
}
