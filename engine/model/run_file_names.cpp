#include "model/run_file_names.h"

#include <cstring>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "model/run_error_detail.h"
#include "zorva.h"

RunFileNames RUN_FILE_NAMES;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(RUN_FILE_NAMES); });
}

bool OPEN_LISTED_RUN_FILE(int unit, UnitMode mode, bool buffered, int& STATUS) {
    const FText<256>& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(unit));
    const int err = UNIT_OPEN(unit, path.view(), mode, buffered);
    if (err == 0) return true;
    STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
    ADD_ERROR_DETAIL(std::string("    ") + UNIT_ROLE(unit) + " (UNIT " + std::to_string(unit) + ", RECORD " +
                     std::to_string(UNIT_RECORD(unit)) + " OF Names.dat):");
    ADD_ERROR_DETAIL(std::string("    ") + (path.trimmed().empty() ? std::string("(BLANK PATH)")
                                                                     : std::string(path.trimmed())));
    ADD_ERROR_DETAIL(std::string("    ") + std::strerror(err));
    return false;
}
