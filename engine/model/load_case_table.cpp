#include "model/load_case_table.h"

#include "base/large_block.h"

LoadCaseTable& LOAD_CASE_TABLE{LARGE_BLOCK<LoadCaseTable>("LOAD_CASE_TABLE")};
