/*
 * Binds the per-pile node loads to their named large block.
 */
#include "model/dist_load_table.h"

#include "base/large_block.h"

DistLoadTable& DIST_LOAD_TABLE{LARGE_BLOCK<DistLoadTable>("DIST_LOAD_TABLE")};
