/*
 * Binds the curve table reference to storage obtained from LARGE_BLOCK.
 */
#include "model/py_curve_table.h"

#include "base/large_block.h"

PyCurveTable& PY_CURVE_TABLE{LARGE_BLOCK<PyCurveTable>("PY_CURVE_TABLE")};
