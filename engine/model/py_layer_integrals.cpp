#include "model/py_layer_integrals.h"

#include "base/storage_reset.h"

PyLayerIntegrals PY_LAYER_INTEGRALS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PY_LAYER_INTEGRALS); });
}
