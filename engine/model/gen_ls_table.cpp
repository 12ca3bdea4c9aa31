#include "model/gen_ls_table.h"

#include "base/storage_reset.h"

GenLsTable GEN_LS_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(GEN_LS_TABLE); });
}
