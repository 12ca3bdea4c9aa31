#include "model/run_file_names.h"

#include "base/storage_reset.h"

RunFileNames RUN_FILE_NAMES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(RUN_FILE_NAMES); });
}
