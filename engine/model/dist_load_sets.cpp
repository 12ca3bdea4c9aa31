/*
 * Binds the load sets to a named block from LARGE_BLOCK.
 */
#include "model/dist_load_sets.h"

#include "base/large_block.h"

DistLoadSets& DIST_LOAD_SETS{LARGE_BLOCK<DistLoadSets>("DIST_LOAD_SETS")};
