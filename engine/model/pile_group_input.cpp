/*
 * Binds the global pile group reference to storage obtained from LARGE_BLOCK.
 */
#include "model/pile_group_input.h"

#include "base/large_block.h"

PileGroupInput& PILE_GROUP_INPUT{LARGE_BLOCK<PileGroupInput>("PILE_GROUP_INPUT")};
