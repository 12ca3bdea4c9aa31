/*
 * Defines the per-pile cap resistance slots and registers their reset.
 */
#include "model/py_cap_resistance.h"

#include "base/storage_reset.h"

FArray<double, PILE_ARRAY_DIM> PY_CAP_RESISTANCE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PY_CAP_RESISTANCE); });
}
