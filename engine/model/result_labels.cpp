/*
 * Defines the result table headings and registers their reset.
 */
#include "model/result_labels.h"

#include "base/storage_reset.h"

ResultLabels RESULT_LABELS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(RESULT_LABELS); });
}
