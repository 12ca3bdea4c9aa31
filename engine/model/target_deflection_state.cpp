/*
 * Defines the state of the target search and registers its reset.
 */
#include "model/target_deflection_state.h"

#include "base/storage_reset.h"

TargetDeflectionState TARGET_DEFLECTION_STATE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(TARGET_DEFLECTION_STATE); });
}
