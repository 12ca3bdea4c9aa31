/*
 * Defines the soil movement block and registers the reset that clears it.
 */
#include "model/soil_movement_input.h"

#include "base/storage_reset.h"

SoilMovementInput SOIL_MOVEMENT_INPUT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(SOIL_MOVEMENT_INPUT); });
}
