#include "report/run_checks.h"

#include <cstring>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_error_detail.h"
#include "model/run_storage_fault.h"
#include "zorva.h"

namespace {

// The failure already named in this run's detail lines.
bool g_named = false;
const bool registered = REGISTER_STORAGE_RESET([] { g_named = false; });

}  // namespace

std::array<std::string, 3> UNIT_FAULT_LINES(const UnitFault& f) {
    std::string where = std::string(UNIT_ROLE(f.unit)) + " (UNIT " + std::to_string(f.unit);
    if (UNIT_RECORD(f.unit) > 0) where += ", RECORD " + std::to_string(UNIT_RECORD(f.unit)) + " OF Names.dat";
    return {where + ") CANNOT BE WRITTEN COMPLETELY:", f.path.empty() ? std::string("(BLANK PATH)") : f.path,
            std::strerror(f.error)};
}

void CHECK_RUN_FILES_WRITTEN(int& STATUS) {
    UNIT_FLUSH_ALL();
    const UnitFault f = UNIT_FIRST_FAULT({PROGRESS_FILE});
    if (f.unit == 0) return;
    if (STATUS == 0) {
        STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
    } else if (STATUS == ZORVA_STATUS_RUN_FILE_OPEN) {
        return;  // its lines name the file already
    }
    if (g_named) return;
    g_named = true;
    for (const std::string& line : UNIT_FAULT_LINES(f)) ADD_ERROR_DETAIL("    " + line);
}

void CHECK_RUN_STORAGE_AND_FILES(int& STATUS) {
    CHECK_RUN_STORAGE(STATUS);
    CHECK_RUN_FILES_WRITTEN(STATUS);
}
