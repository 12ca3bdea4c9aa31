#include "model/group_factor_block.h"

#include "base/storage_reset.h"

GroupFactorBlock GROUP_FACTOR_BLOCK;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(GROUP_FACTOR_BLOCK); });
}
