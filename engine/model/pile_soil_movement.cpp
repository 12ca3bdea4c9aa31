#include "model/pile_soil_movement.h"

#include "base/storage_reset.h"

PileSoilMovement PILE_SOIL_MOVEMENT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_SOIL_MOVEMENT); });
}
