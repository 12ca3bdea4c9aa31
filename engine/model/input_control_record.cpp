/*
 * Defines the control record and registers its reset during static initialization.
 */
#include "model/input_control_record.h"

#include "base/storage_reset.h"

InputControlRecord INPUT_CONTROL_RECORD;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(INPUT_CONTROL_RECORD); });
}
