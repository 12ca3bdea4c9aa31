/*
 * Defines the shared table of user torque-rotation curves and registers its storage reset.
 */
#include "model/user_tr_table.h"

#include "base/storage_reset.h"

UserTrTable USER_TR_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(USER_TR_TABLE); });
}
