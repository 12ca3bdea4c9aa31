/*
 * Binds the table's global reference to the block LARGE_BLOCK returns.
 */
#include "model/gen_ls_table.h"

#include "base/large_block.h"

GenLsTable& GEN_LS_TABLE{LARGE_BLOCK<GenLsTable>("GEN_LS_TABLE")};
