/*
 * Defines the layer arrays and the depth profiles, and registers one reset for them all, so that
 * the layer count and the layers it counts are reset together.
 */
#include "model/soil_profile.h"

#include "base/storage_reset.h"

int NUM_SOIL_LAYERS = 0;
FArray<int, MAX_SOIL_LAYERS> SOIL_MODEL_CODE;
FArray<double, MAX_SOIL_LAYERS> LAYER_TOP_DEPTH;
FArray<double, MAX_SOIL_LAYERS> LAYER_BOTTOM_DEPTH;
SoilProfile SOIL_PROFILE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] {
    NUM_SOIL_LAYERS = 0;
    RESET_BLOCK(SOIL_MODEL_CODE);
    RESET_BLOCK(LAYER_TOP_DEPTH);
    RESET_BLOCK(LAYER_BOTTOM_DEPTH);
    RESET_BLOCK(SOIL_PROFILE);
});
}
