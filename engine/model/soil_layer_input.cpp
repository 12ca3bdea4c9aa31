/*
 * Defines the shared layer input and registers its reset during static initialisation.
 */
#include "model/soil_layer_input.h"

#include "base/storage_reset.h"

SoilLayerInput SOIL_LAYER_INPUT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(SOIL_LAYER_INPUT); });
}
