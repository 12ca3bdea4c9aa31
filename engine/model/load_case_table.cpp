#include "model/load_case_table.h"

#include "base/storage_reset.h"

LoadCaseTable LOAD_CASE_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(LOAD_CASE_TABLE); });
}
