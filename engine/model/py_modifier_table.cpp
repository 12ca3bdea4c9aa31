#include "model/py_modifier_table.h"

#include "base/storage_reset.h"

PyModifierTable PY_MODIFIER_TABLE;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PY_MODIFIER_TABLE); });
}
