/*
 * Defines both pile lists with their counts, reset as one block.
 */
#include "model/curve_gen_lists.h"

#include "base/storage_reset.h"

CurveGenLists CURVE_GEN_LISTS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(CURVE_GEN_LISTS); });
}
