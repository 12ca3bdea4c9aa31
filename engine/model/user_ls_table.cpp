/*
 * Defines the axial curve table for the analyses and registers its reset.
 */
#include "model/user_ls_table.h"

#include "base/storage_reset.h"

UserLsTable USER_LS_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(USER_LS_TABLE); });
}
