#include "model/pile_state_arrays.h"

#include "base/storage_reset.h"

PileStateArrays PILE_STATE_ARRAYS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_STATE_ARRAYS); });
}
