/*
 * Holds the cap input, registers the reset of all five objects, and derives from it whether soil
 * in front of the cap counts.
 */
#include "model/cap_input.h"

#include "base/storage_reset.h"
#include "model/input_control_record.h"

FArray<double, 3> CAP_DIMENSIONS;
double CAP_EQ_DIAMETER = 0.0;
FArray<double, 2> GROUP_MOVEMENT_YZ;
EmbeddedCapInput EMBEDDED_CAP_INPUT;
CapPlateInput CAP_PLATE_INPUT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] {
    RESET_BLOCK(CAP_DIMENSIONS);
    CAP_EQ_DIAMETER = 0.0;
    RESET_BLOCK(GROUP_MOVEMENT_YZ);
    RESET_BLOCK(EMBEDDED_CAP_INPUT);
    RESET_BLOCK(CAP_PLATE_INPUT);
});
}

bool EMBEDDED_CAP_PASSIVE() {
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    if (c.CAP_EMBED_OPTION == 1) return true;
    return c.CAP_EMBED_OPTION > 1 && c.ANALYSIS_DIM == 3 && EMBEDDED_CAP_INPUT.EMB_CAP_MODEL == 0;
}

bool EMBEDDED_CAP_SOIL_COUNTED() {
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    // Option 2 in three dimensions with model 1 is true here but false in EMBEDDED_CAP_PASSIVE.
    return c.CAP_EMBED_OPTION == 1 || (c.CAP_EMBED_OPTION > 1 && c.ANALYSIS_DIM == 3);
}
