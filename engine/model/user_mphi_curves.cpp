/*
 * Binds the moment-curvature sets to a large block obtained by name.
 */
#include "model/user_mphi_curves.h"

#include "base/large_block.h"

UserMphiCurves& USER_MPHI_CURVES{LARGE_BLOCK<UserMphiCurves>("USER_MPHI_CURVES")};
