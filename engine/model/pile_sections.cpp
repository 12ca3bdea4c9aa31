/*
 * Binds the global section table reference to storage obtained from LARGE_BLOCK.
 */
#include "model/pile_sections.h"

#include "base/large_block.h"

PileSections& PILE_SECTIONS{LARGE_BLOCK<PileSections>("PILE_SECTIONS")};
