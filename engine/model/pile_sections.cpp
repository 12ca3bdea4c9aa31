#include "model/pile_sections.h"

#include "base/storage_reset.h"

PileSections PILE_SECTIONS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_SECTIONS); });
}
