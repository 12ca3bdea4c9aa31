/*
 * Holds the run's file list and opens a unit by the path in its record, passing a failure on to be
 * named.
 */
#include "model/run_file_names.h"

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "model/run_file_fault.h"

RunFileNames RUN_FILE_NAMES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(RUN_FILE_NAMES); });
}

bool OPEN_LISTED_RUN_FILE(int unit, UnitMode mode, bool buffered, int& STATUS) {
    // The unit's record must lie within 5 to 27, the bounds of PATH.
    const FText<256>& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(unit));
    const int err = UNIT_OPEN(unit, path.view(), mode, buffered);
    if (err == 0) return true;
    return NAME_RUN_FILE_FAILURE(STATUS, UNIT_IN_WORDS(unit) + ":", path.trimmed(), err);
}
