#include "model/input_py_curves.h"

#include "base/storage_reset.h"

InputPyCurves INPUT_PY_CURVES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(INPUT_PY_CURVES); });
}
