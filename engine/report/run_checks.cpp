#include "report/run_checks.h"

#include "fileio/units.h"
#include "model/run_file_fault.h"
#include "model/run_storage_fault.h"
#include "zorva.h"

void CHECK_RUN_FILES_WRITTEN(int& STATUS) {
    UNIT_FLUSH_ALL();
    UNIT_CHECK_NAMES();
    const UnitFault f = UNIT_FIRST_FAULT();
    if (f.unit == 0) return;
    if (STATUS == ZORVA_STATUS_RUN_FILE_OPEN) return;  // its lines name the file already
    NAME_UNIT_FAULT(STATUS, f);
}

void CHECK_RUN_STORAGE_AND_FILES(int& STATUS) {
    CHECK_RUN_STORAGE(STATUS);
    CHECK_RUN_FILES_WRITTEN(STATUS);
}
