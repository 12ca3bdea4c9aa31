/*
 * Defines the torsion curves as read and registers their reset.
 */
#include "model/user_tr_curves.h"

#include "base/storage_reset.h"

UserTrCurves USER_TR_CURVES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(USER_TR_CURVES); });
}
