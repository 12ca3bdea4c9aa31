/*
 * Defines the plate check words and registers their reset during static initialization.
 */
#include "model/plate_fe_flags.h"

#include "base/storage_reset.h"

PlateFeFlags PLATE_FE_FLAGS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PLATE_FE_FLAGS); });
}
