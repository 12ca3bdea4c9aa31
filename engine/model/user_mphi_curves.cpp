#include "model/user_mphi_curves.h"

#include "base/storage_reset.h"

UserMphiCurves USER_MPHI_CURVES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(USER_MPHI_CURVES); });
}
