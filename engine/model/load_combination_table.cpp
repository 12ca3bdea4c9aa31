#include "model/load_combination_table.h"

#include "base/large_block.h"
#include "base/storage_reset.h"

namespace {
// The starting values that are not zero: the combination names, blank.
void blank_texts(LoadCombinationTable& t) {
    RESET_BLOCK(t.COMB_NAME);
}
}  // namespace

LoadCombinationTable& LOAD_COMBINATION_TABLE{LARGE_BLOCK<LoadCombinationTable>("LOAD_COMBINATION_TABLE", blank_texts)};
