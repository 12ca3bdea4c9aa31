#include "model/load_combination_table.h"

#include "base/storage_reset.h"

LoadCombinationTable LOAD_COMBINATION_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(LOAD_COMBINATION_TABLE); });
}
