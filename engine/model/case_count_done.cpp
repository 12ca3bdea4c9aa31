/*
 * Defines the envelope counter and registers a reset to 0.
 */
#include "model/case_count_done.h"

#include "base/storage_reset.h"

int CASE_COUNT_DONE = 0;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { CASE_COUNT_DONE = 0; });
}
