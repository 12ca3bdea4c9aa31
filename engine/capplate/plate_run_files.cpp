// The plate model's files: named from the run's base name beside the run's
// files, never at a fixed name or in the current directory.
#include "capplate/plate_run_files.h"

#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_control.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "model/run_file_names.h"
#include "zorva.h"

namespace {

// The order must match paths[] in OPEN_PLATE_FILES, which pairs unit and path by index; reordering
// one alone would send a report to another report's file.
constexpr int REPORT_UNITS[] = {PLATE_ECHO_FILE, PLATE_PLOT_FILE, PLATE_LOG_FILE, PLATE_TRACE_FILE};

// Overwrites STATUS and adds three detail lines: role, path and reason. An empty path is spelled
// out so that its line is not left blank.
void file_error(int& STATUS, const char* role, const std::string& path, const std::string& why) {
    STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
    ADD_ERROR_DETAIL(std::string("    ") + role);
    ADD_ERROR_DETAIL("    " + (path.empty() ? std::string("(BLANK PATH)") : path));
    ADD_ERROR_DETAIL("    " + why);
}

bool open_unit(int unit, const std::string& path, UnitMode mode, int& STATUS) {
    const int err = UNIT_OPEN(unit, path, mode);
    if (err == 0) return true;
    return NAME_RUN_FILE_FAILURE(STATUS, UNIT_ROLE(unit), path, err);
}

}  // namespace

void PLATE_RUN_FILE_PATHS(PlateRunFiles& FILES, int& STATUS) {
    const std::string results(RUN_FILE_NAMES.PATH(UNIT_RECORD(RESULTS_FILE)).trimmed());
    // The extension is the part of the file name from its last dot; a name
    // that starts with its only dot has none.
    const std::size_t slash = results.rfind('/');
    const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = results.rfind('.');
    // The dot counts only beyond the first character of the file name: "out/run.v2.res" gives
    // "out/run.v2", while "out.d/run" (dot at 3, name at 6) and "out/.res" (both at 4) stay whole.
    std::string base = (dot != std::string::npos && dot > name) ? results.substr(0, dot) : results;
    FILES = PlateRunFiles{};
    // True for an empty path or one ending in a slash: "out/" has size 4 and its name would start
    // at 4. FILES has already been cleared, so no paths of an earlier call remain.
    if (base.size() <= name) {
        file_error(STATUS, "PLATE FILES", results, "THE RESULTS FILE'S PATH GIVES NO BASE NAME FOR THE PLATE FILES");
        return;
    }
    FILES.BASE = base;
    FILES.DECK = base + ".pdk";
    FILES.KEYWORD_DECK = base + ".pkw";
    FILES.ECHO = base + ".pech";
    FILES.PLOT = base + ".pstp";
    FILES.LOG = base + ".plog";
    FILES.TRACE = base + ".ptrc";

    const struct {
        const char* role;
        const std::string* path;
    } plate[] = {{"PLATE DECK FILE", &FILES.DECK},       {"PLATE KEYWORD DECK FILE", &FILES.KEYWORD_DECK},
                 {"PLATE ECHO FILE", &FILES.ECHO},       {"PLATE STEP DATA FILE", &FILES.PLOT},
                 {"PLATE LOG FILE", &FILES.LOG},         {"PLATE TRACE FILE", &FILES.TRACE}};
    // A plate file sharing a path with a run file would be mixed with it or empty it. Paths are
    // compared as text from record 5 on; the first match ends the search, with FILES still filled
    // in.
    for (const auto& p : plate) {
        for (int r = 5; r <= NAMES_RECORD_COUNT; ++r) {
            if (RUN_FILE_NAMES.PATH(r).trimmed() == *p.path) {
                file_error(STATUS, p.role, *p.path, "IS ALSO RECORD " + std::to_string(r) + " OF Names.dat");
                return;
            }
        }
    }
}

void OPEN_PLATE_FILES(const PlateRunFiles& FILES, const int& KIND, const int& LOADING, int& STATUS) {
    PlateFeControl& c = PLATE_FE_CONTROL;
    if (!open_unit(PLATE_DECK_FILE, FILES.DECK, UnitMode::READ_EXISTING, STATUS)) return;
    // One mode serves all four reports. The flag is set only once all have opened, so a failure
    // during the first opening leaves the next attempt to start them empty again.
    const UnitMode mode = c.PLATE_REPORTS_STARTED == 1 ? UnitMode::APPEND : UnitMode::WRITE_NEW;
    const std::string* paths[] = {&FILES.ECHO, &FILES.PLOT, &FILES.LOG, &FILES.TRACE};
    for (int k = 0; k < 4; ++k) {
        if (!open_unit(REPORT_UNITS[k], *paths[k], mode, STATUS)) return;
    }
    c.PLATE_REPORTS_STARTED = 1;
    for (int unit : REPORT_UNITS) {
        if (KIND == 0) {
            WRITE_LAYOUT(unit, "(5X,'LOAD CASE : ',I5)", LOADING);
        } else {
            WRITE_LAYOUT(unit, "(5X,'LOAD COMB. : ',I5)", LOADING);
        }
    }
}

// An earlier error is kept. Each unit is flushed before its fault is read, so that a failure on
// output still buffered is seen too.
void CHECK_PLATE_FILES_WRITTEN(int& STATUS) {
    if (STATUS != 0) return;
    for (int unit : REPORT_UNITS) {
        UNIT_FLUSH(unit);
        const UnitFault fault = UNIT_FAULT(unit);
        if (fault.unit != 0) {
            file_error(STATUS, UNIT_ROLE(unit), fault.path, "CANNOT BE WRITTEN");
            return;
        }
    }
}

// PLATE_REPORTS_STARTED stays set, so the next loading appends to the reports closed here.
void CLOSE_PLATE_FILES() {
    UNIT_CLOSE(PLATE_DECK_FILE);
    for (int unit : REPORT_UNITS) UNIT_CLOSE(unit);
}
