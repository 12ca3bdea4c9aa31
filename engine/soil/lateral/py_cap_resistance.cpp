/*
 * Holds one shared per-pile array, enrolled for the storage reset during static initialization.
 */
#include "soil/lateral/py_cap_resistance.h"

#include "model/storage_reset.h"

FArray<double, PILE_ARRAY_DIM> PY_CAP_RESISTANCE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PY_CAP_RESISTANCE); });
}
