/*
 * Binds the shared reference to storage obtained by name from LARGE_BLOCK.
 */
#include "model/section_mphi_input.h"

#include "base/large_block.h"

SectionMphiInput& SECTION_MPHI_INPUT{LARGE_BLOCK<SectionMphiInput>("SECTION_MPHI_INPUT")};
