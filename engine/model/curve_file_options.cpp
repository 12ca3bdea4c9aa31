/*
 * Defines the curve file options and registers their reset together.
 */
#include "model/curve_file_options.h"

#include "base/storage_reset.h"

CurveFileOptions CURVE_FILE_OPTIONS;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(CURVE_FILE_OPTIONS); });
}
