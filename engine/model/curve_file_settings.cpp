/*
 * Defines the two point counts and registers their shared reset.
 */
#include "model/curve_file_settings.h"

#include "base/storage_reset.h"

CurveFileSettings CURVE_FILE_SETTINGS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(CURVE_FILE_SETTINGS); });
}
