/*
 * Binds the global movement profile reference to storage obtained from LARGE_BLOCK.
 */
#include "model/pile_soil_movement.h"

#include "base/large_block.h"

PileSoilMovement& PILE_SOIL_MOVEMENT{LARGE_BLOCK<PileSoilMovement>("PILE_SOIL_MOVEMENT")};
