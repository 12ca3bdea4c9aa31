/*
 * Defines the loading indexes and factors and registers their reset as one block.
 */
#include "model/current_loading_indexes.h"

#include "base/storage_reset.h"

CurrentLoadingIndexes CURRENT_LOADING_INDEXES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(CURRENT_LOADING_INDEXES); });
}
