/*
 * Defines the axial curves as read and registers their reset.
 */
#include "model/user_ls_curves.h"

#include "base/storage_reset.h"

UserLsCurves USER_LS_CURVES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(USER_LS_CURVES); });
}
