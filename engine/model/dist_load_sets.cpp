#include "model/dist_load_sets.h"

#include "base/storage_reset.h"

DistLoadSets DIST_LOAD_SETS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(DIST_LOAD_SETS); });
}
