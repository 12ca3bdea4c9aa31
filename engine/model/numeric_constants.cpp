/*
 * Defines the shared constants, zero until set, and registers their reset.
 */
#include "model/numeric_constants.h"

#include "base/storage_reset.h"

NumericConstants NUMERIC_CONSTANTS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(NUMERIC_CONSTANTS); });
}
