#include "model/section_mphi_input.h"

#include "base/storage_reset.h"

SectionMphiInput SECTION_MPHI_INPUT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(SECTION_MPHI_INPUT); });
}
