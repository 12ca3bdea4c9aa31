/*
 * Defines the point series of the current loading and registers its reset.
 */
#include "model/stiffness_points.h"

#include "base/storage_reset.h"

StiffnessPoints STIFFNESS_POINTS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(STIFFNESS_POINTS); });
}
