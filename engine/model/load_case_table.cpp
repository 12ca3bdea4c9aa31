#include "model/load_case_table.h"

#include "base/large_block.h"
#include "base/storage_reset.h"

namespace {
// The starting values that are not zero: the load case names, blank.
void blank_texts(LoadCaseTable& t) {
    RESET_BLOCK(t.CASE_NAME);
}
}  // namespace

LoadCaseTable& LOAD_CASE_TABLE{LARGE_BLOCK<LoadCaseTable>("LOAD_CASE_TABLE", blank_texts)};
