/*
 * Defines the record of the load reached and registers its reset.
 */
#include "model/stiffness_point_reach.h"

#include "base/storage_reset.h"

StiffnessPointReach STIFFNESS_POINT_REACH;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(STIFFNESS_POINT_REACH); });
}
