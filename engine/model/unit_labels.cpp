/*
 * Defines the shared report labels and registers their reset.
 */
#include "model/unit_labels.h"

#include "base/storage_reset.h"

UnitLabels UNIT_LABELS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(UNIT_LABELS); });
}
