/*
 * Binds the curve sets' global reference to the block from LARGE_BLOCK.
 */
#include "model/input_py_curves.h"

#include "base/large_block.h"

InputPyCurves& INPUT_PY_CURVES{LARGE_BLOCK<InputPyCurves>("INPUT_PY_CURVES")};
