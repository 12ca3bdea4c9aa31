/*
 * Defines the loading control block and registers its reset as a whole.
 */
#include "model/current_loading_control.h"

#include "base/storage_reset.h"

CurrentLoadingControl CURRENT_LOADING_CONTROL;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(CURRENT_LOADING_CONTROL); });
}
