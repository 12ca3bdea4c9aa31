/*
 * Binds the factors' global reference to storage obtained through LARGE_BLOCK.
 */
#include "model/group_factor_block.h"

#include "base/large_block.h"

GroupFactorBlock& GROUP_FACTOR_BLOCK{LARGE_BLOCK<GroupFactorBlock>("GROUP_FACTOR_BLOCK")};
