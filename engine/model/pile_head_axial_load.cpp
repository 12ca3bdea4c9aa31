/*
 * Defines the per-pile head loads and registers the callback that resets them.
 */
#include "model/pile_head_axial_load.h"

#include "base/storage_reset.h"

FArray<double, PILE_ARRAY_DIM> PILE_HEAD_AXIAL_LOAD;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_HEAD_AXIAL_LOAD); });
}
