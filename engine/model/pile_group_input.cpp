#include "model/pile_group_input.h"

#include "base/storage_reset.h"

PileGroupInput PILE_GROUP_INPUT;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_GROUP_INPUT); });
}
