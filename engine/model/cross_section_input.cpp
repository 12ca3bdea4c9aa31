#include "model/cross_section_input.h"

#include "base/large_block.h"

CrossSectionInput& CROSS_SECTION_INPUT{LARGE_BLOCK<CrossSectionInput>("CROSS_SECTION_INPUT")};
