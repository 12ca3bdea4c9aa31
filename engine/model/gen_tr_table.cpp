/*
 * Defines the table ahead of the registration whose callback resets it.
 */
#include "model/gen_tr_table.h"

#include "base/storage_reset.h"

GenTrTable GEN_TR_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(GEN_TR_TABLE); });
}
