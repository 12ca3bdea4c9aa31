/*
 * Binds the layer integrals reference to storage obtained from LARGE_BLOCK.
 */
#include "model/py_layer_integrals.h"

#include "base/large_block.h"

PyLayerIntegrals& PY_LAYER_INTEGRALS{LARGE_BLOCK<PyLayerIntegrals>("PY_LAYER_INTEGRALS")};
