#include "model/cross_section_input.h"

#include "base/storage_reset.h"

CrossSectionInput CROSS_SECTION_INPUT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(CROSS_SECTION_INPUT); });
}
