// Reading of the file list "Names.dat" and opening of the run files.
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "model/run_file_names.h"
#include "report/progress_stop.h"
#include "run/run_steps.h"
#include "zorva.h"

namespace {

// Reads the 27 records of "Names.dat"; returns the number of records read.
int read_names_records(FreeRecordReader& reader) {
    RunFileNames& n = RUN_FILE_NAMES;
    if (reader.read_text(n.VERSION_TEXT) != ReadStatus::OK) return 0;
    if (reader.read_text(n.HOST_TEXT_2) != ReadStatus::OK) return 1;
    if (reader.read_text(n.HOST_TEXT_3) != ReadStatus::OK) return 2;
    if (reader.read_text(n.HOST_TEXT_4) != ReadStatus::OK) return 3;
    for (int rec = 5; rec <= NAMES_RECORD_COUNT; ++rec) {
        if (reader.read_text(n.PATH(rec)) != ReadStatus::OK) return rec - 1;
    }
    return NAMES_RECORD_COUNT;
}

// Opens the runtime log, if it is not open yet and its path is known, so that
// the message of a failed start can be written there.
void open_runtime_log_for_message(int records_read) {
    if (UNIT_IS_OPEN(RUNTIME_FILE) || records_read < UNIT_RECORD(RUNTIME_FILE)) return;
    UNIT_OPEN(RUNTIME_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(RUNTIME_FILE)).view(), UnitMode::WRITE_NEW);
}

// Opens one run file; on failure sets status 41 with the unit's role and path.
bool open_run_file(int unit, UnitMode mode, bool buffered, int& STATUS) {
    if (OPEN_LISTED_RUN_FILE(unit, mode, buffered, STATUS)) return true;
    if (unit != RUNTIME_FILE) open_runtime_log_for_message(NAMES_RECORD_COUNT);
    return false;
}

// The progress and stop files: the run ignores their failures, but an object
// at their path that is not a regular file when the run starts (a FIFO, a
// socket, a directory, a device), or a file that is another run file's, is
// the host's fault, named at once as for
// every other run file: the run could neither show its progress there nor
// see a stop request.
bool handshake_files_regular(int& STATUS) {
    for (int unit : {PROGRESS_FILE, STOP_FILE}) {
        const FText<256>& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(unit));
        int refusal = UNIT_PATH_NOT_REGULAR(path.view());
        if (refusal == 0) refusal = UNIT_PATH_TAKEN(unit, path.view());
        if (refusal != 0) return NAME_RUN_FILE_FAILURE(STATUS, UNIT_IN_WORDS(unit) + ":", path.trimmed(), refusal);
    }
    // The two are two files: one named like the other would take the
    // engine's progress messages for a stop request, or the host's request
    // for a message. Neither need exist yet: the same spelling, or one file
    // under two spellings.
    const std::string progress(RUN_FILE_NAMES.PATH(UNIT_RECORD(PROGRESS_FILE)).trimmed());
    const std::string stop(RUN_FILE_NAMES.PATH(UNIT_RECORD(STOP_FILE)).trimmed());
    if (progress.empty() || stop.empty()) return true;
    struct stat a {}, b {};
    const bool one_file = progress == stop || (lstat(progress.c_str(), &a) == 0 && lstat(stop.c_str(), &b) == 0 &&
                                               a.st_dev == b.st_dev && a.st_ino == b.st_ino);
    if (one_file) return NAME_RUN_FILE_FAILURE(STATUS, UNIT_IN_WORDS(STOP_FILE) + ":", stop, UNIT_FILE_OF_UNIT + PROGRESS_FILE);
    return true;
}

struct OpenStep {
    int unit;
    UnitMode mode;
    bool buffered;
};

}  // namespace

void OPEN_RUN_FILES(int& STATUS) {
    // The file list. A missing or short list is an error of the host: it is
    //    reported, never created.
    int records = 0;
    if (const int err = UNIT_OPEN(NAMES_LIST_UNIT, "Names.dat", UnitMode::READ_EXISTING); err != 0) {
        STATUS = err == ENOMEM ? ZORVA_STATUS_NO_MEMORY : ZORVA_STATUS_NAMES_FILE;
        return;  // no path is known: nothing can be written
    }
    if (LineSource* src = UNIT_LINE_SOURCE(NAMES_LIST_UNIT)) {
        FreeRecordReader reader(*src);
        records = read_names_records(reader);
    }
    UNIT_CLOSE(NAMES_LIST_UNIT);
    // A list cut short by a read that failed is named as such (48 for a
    // lack of memory, else 41), not as a short list.
    if (records < NAMES_RECORD_COUNT && NAME_FAILED_READ(STATUS, NAMES_LIST_UNIT)) {
        open_runtime_log_for_message(records);
        return;
    }
    if (records < NAMES_RECORD_COUNT) {
        STATUS = ZORVA_STATUS_NAMES_FILE;
        ADD_ERROR_DETAIL("    Names.dat HOLDS " + std::to_string(records) + " OF ITS " +
                         std::to_string(NAMES_RECORD_COUNT) + " RECORDS");
        open_runtime_log_for_message(records);
        return;
    }

    // The report files. The input data file must exist (the user's file,
    //    read through a link as the user named it); output files are emptied
    //    at the opening, so no file keeps an earlier run's content. The
    //    files the run reads are opened first: an output that a record
    //    names like one of them is then refused before it empties it.
    static constexpr OpenStep first_files[] = {
        {INPUT_DATA_FILE, UnitMode::READ_INPUT, false},
        {MPHI_LISTING_FILE, UnitMode::READ_LISTING, false},
        {ECHO_FILE, UnitMode::WRITE_NEW, false},
        {RESULTS_FILE, UnitMode::WRITE_NEW, true},
        {SUMMARY_FILE, UnitMode::WRITE_NEW, false},
        {PLOT_OUTPUT_FILE, UnitMode::WRITE_NEW, false},
        {RUNTIME_FILE, UnitMode::WRITE_NEW, false},
        {LOADING_STATUS_FILE, UnitMode::WRITE_NEW, false},
        {PLOT_DATA_FILE, UnitMode::WRITE_NEW, true},
        {SOIL_CURVES_LISTING_FILE, UnitMode::WRITE_NEW, false},
    };
    for (const OpenStep& s : first_files) {
        if (!open_run_file(s.unit, s.mode, s.buffered, STATUS)) return;
    }

    if (!handshake_files_regular(STATUS)) return;

    // The start message for the host; its failures are ignored.
    std::string msg;
    FORMAT_LIST_ARGS(msg, "- ANALYSIS STARTED");
    FORMAT_LIST_ARGS(msg);
    WRITE_PROGRESS_TEXT(msg);

    // The trace, detail and summary-table files.
    static constexpr OpenStep second_files[] = {
        {SOLVER_TRACE_FILE, UnitMode::WRITE_NEW, false},
        {AXIAL_DETAIL_FILE, UnitMode::WRITE_NEW, false},
        {CAP_STIFFNESS_DATA_FILE, UnitMode::WRITE_NEW, false},
        {SUMMARY_TABLES_FILE, UnitMode::WRITE_NEW, false},
    };
    for (const OpenStep& s : second_files) {
        if (!open_run_file(s.unit, s.mode, s.buffered, STATUS)) return;
    }

    // A stop request at the start leaves the files open for the finish.
    if (CHECK_STOP_REQUEST() == 1) STATUS = ZORVA_STATUS_STOPPED_BY_USER;
}
