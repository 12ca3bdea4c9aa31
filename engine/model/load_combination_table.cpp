#include "model/load_combination_table.h"

#include "base/large_block.h"

LoadCombinationTable& LOAD_COMBINATION_TABLE{LARGE_BLOCK<LoadCombinationTable>("LOAD_COMBINATION_TABLE")};
