#include "model/equiv_stiffness_results.h"

#include "base/storage_reset.h"

EquivStiffnessResults EQUIV_STIFFNESS_RESULTS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(EQUIV_STIFFNESS_RESULTS); });
}
