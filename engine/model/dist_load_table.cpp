#include "model/dist_load_table.h"

#include "base/storage_reset.h"

DistLoadTable DIST_LOAD_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(DIST_LOAD_TABLE); });
}
