#include "model/cross_section_input.h"

#include "base/large_block.h"
#include "base/storage_reset.h"

namespace {
// The starting values that are not zero: the section names, blank.
void blank_texts(CrossSectionInput& t) {
    RESET_BLOCK(t.XSEC_NAME);
    RESET_BLOCK(t.XSEC_AISC_NAME);
    RESET_BLOCK(t.XSEC_NL_NAME);
}
}  // namespace

CrossSectionInput& CROSS_SECTION_INPUT{LARGE_BLOCK<CrossSectionInput>("CROSS_SECTION_INPUT", blank_texts)};
