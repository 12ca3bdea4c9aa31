#include "report/run_checks.h"

#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_fault.h"
#include "model/run_storage_fault.h"
#include "zorva.h"

void CHECK_RUN_FILES_WRITTEN(int& STATUS) {
    UNIT_FLUSH_ALL();
    UNIT_CHECK_NAMES();
    // A path that could not be looked at is told, once, as what it is: the
    // file is taken as in place.
    for (UnitFault f = UNIT_TAKE_LOOK_FAILURE(); f.unit != 0; f = UNIT_TAKE_LOOK_FAILURE()) {
        WRITE_FREE(RUNTIME_FILE, "    ** WARNING **  A RUN FILE'S PATH COULD NOT BE LOOKED AT, THE FILE IS TAKEN AS IN PLACE:");
        for (const std::string& line : UNIT_FAULT_LINES(f)) WRITE_FREE(RUNTIME_FILE, "    " + line);
    }
    const UnitFault f = UNIT_FIRST_FAULT();
    if (f.unit == 0) return;
    if (STATUS == ZORVA_STATUS_RUN_FILE_OPEN) return;  // its lines name the file already
    NAME_UNIT_FAULT(STATUS, f);
}

void CHECK_RUN_STORAGE_AND_FILES(int& STATUS) {
    CHECK_RUN_STORAGE(STATUS);
    CHECK_RUN_FILES_WRITTEN(STATUS);
}
