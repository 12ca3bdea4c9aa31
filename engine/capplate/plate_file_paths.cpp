// Paths of the plate's files and their opening, with the run's error detail
// when a file cannot be made.
#include "capplate/plate_file_paths.h"

#include <cstring>

#include "fileio/path_split.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "zorva.h"

namespace {

// Writes role, path and reason on separate lines; an empty path is shown in words, as its line
// would otherwise look blank.
void fail(const std::string& path, const char* role, const std::string& why, int& STATUS) {
    STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
    ADD_ERROR_DETAIL(std::string("    ") + role + ":");
    ADD_ERROR_DETAIL(std::string("    ") + (path.empty() ? std::string("(BLANK PATH)") : path));
    ADD_ERROR_DETAIL(std::string("    ") + why);
}

}  // namespace

// With a results path ending in job1.out, the extension .pdk gives job1.pdk in the same directory.
std::string PLATE_FILE_PATH(const char* EXT) {
    const PathParts p = SPLIT_PATH(RUN_FILE_NAMES.PATH(UNIT_RECORD(RESULTS_FILE)).trimmed());
    return p.drive + p.dir + p.base + EXT;
}

bool PLATE_PATH_IS_RUN_FILE(const std::string& PATH, const char* ROLE, int& STATUS) {
    // Records below 5 are not compared. The first match ends the search and is the one named in
    // the message.
    for (int r = 5; r <= NAMES_RECORD_COUNT; ++r) {
        if (RUN_FILE_NAMES.PATH(r).trimmed() != PATH) continue;
        fail(PATH, ROLE, "IS THE PATH OF RECORD " + std::to_string(r) + " OF Names.dat", STATUS);
        return true;
    }
    return false;
}

// The path is compared before the unit is opened, so a path listed in those records is refused
// without being touched. UNIT_OPEN's nonzero result is turned into text as a system error number.
bool OPEN_PLATE_OUTPUT(int UNIT, const std::string& PATH, const char* ROLE, int& STATUS) {
    if (PLATE_PATH_IS_RUN_FILE(PATH, ROLE, STATUS)) return false;
    const int err = UNIT_OPEN(UNIT, PATH, UnitMode::WRITE_NEW);
    if (err == 0) return true;
    fail(PATH, ROLE, std::strerror(err), STATUS);
    return false;
}
