/*
 * Binds the modifier table reference to storage obtained from LARGE_BLOCK.
 */
#include "model/py_modifier_table.h"

#include "base/large_block.h"

PyModifierTable& PY_MODIFIER_TABLE{LARGE_BLOCK<PyModifierTable>("PY_MODIFIER_TABLE")};
