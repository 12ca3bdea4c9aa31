/*
 * Defines the shared element work area and registers its reset.
 */
#include "model/plate_fe_work.h"

#include "base/storage_reset.h"

PlateFeWork PLATE_FE_WORK;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PLATE_FE_WORK); });
}
