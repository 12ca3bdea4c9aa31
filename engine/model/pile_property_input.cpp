/*
 * Defines the pile property input and registers its reset as one block.
 */
#include "model/pile_property_input.h"

#include "base/storage_reset.h"

PilePropertyInput PILE_PROPERTY_INPUT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_PROPERTY_INPUT); });
}
