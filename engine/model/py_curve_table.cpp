#include "model/py_curve_table.h"

#include "base/storage_reset.h"

PyCurveTable PY_CURVE_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PY_CURVE_TABLE); });
}
