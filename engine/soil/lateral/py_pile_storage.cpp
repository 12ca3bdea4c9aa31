/*
 * Defines the per-pile ground offsets and registers their reset during static initialization.
 */
#include "soil/lateral/py_pile_storage.h"

#include "model/storage_reset.h"

FArray<double, PILE_ARRAY_DIM> PILE_GROUND_OFFSET;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_GROUND_OFFSET); });
}
