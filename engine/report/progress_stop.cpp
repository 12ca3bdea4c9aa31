#include "report/progress_stop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"

namespace {

// Removes the progress file when it is a plain file of its own holding a
// message. Emptying a file that holds data makes the file system write the
// file out when it is closed, a wait of a fraction of a millisecond at each
// message of each global iteration; a new file costs no such wait. The host
// reads a missing file as it reads an empty one: a message being replaced.
// A file with other names is left to the opening, which gives the path a
// file of its own; a link or an object that is not a regular file is left as
// it is, and the opening refuses it (nothing is written through it), as is
// a file that is another run file's.
void remove_old_message(const std::string& path) { UNIT_REMOVE_FILLED_FILE_OF(PROGRESS_FILE, path); }

// Whether this run has told that its stop file could not be read.
bool g_stop_failure_told = false;
const bool registered = REGISTER_STORAGE_RESET([] { g_stop_failure_told = false; });

// The first failed check of a run is told; the checks go on reading the file,
// so a request is seen again as soon as the file can be read. A lack of
// storage is the system's, not the file's.
void tell_stop_file_failure(std::string_view path, int error) {
    if (g_stop_failure_told) return;
    g_stop_failure_told = true;
    if (error == ENOMEM) {
        WRITE_FREE(RUNTIME_FILE, "    NO STORAGE TO READ THE STOP FILE, STOP REQUESTS ARE NOT SEEN WHILE THERE IS NONE: " +
                                     std::string(path));
        return;
    }
    WRITE_FREE(RUNTIME_FILE, "    THE STOP FILE CANNOT BE READ, STOP REQUESTS ARE NOT SEEN WHILE IT CANNOT BE READ: " +
                                 std::string(path) + ": " + UNIT_ERROR_TEXT(error));
}

}  // namespace

void WRITE_PROGRESS_TEXT(std::string_view text) {
    // Opened and closed around each message, so the file holds only the latest.
    const auto& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(PROGRESS_FILE));
    remove_old_message(std::string(path.trimmed()));
    if (UNIT_OPEN_FAULTS_IGNORED(PROGRESS_FILE, path.view(), UnitMode::WRITE_NEW) != 0) return;
    UNIT_WRITE_TEXT(PROGRESS_FILE, text);
    UNIT_CLOSE(PROGRESS_FILE);
}

int READ_STOP_FILE() {
    // Its failures are not kept among the run's file failures: they never
    // end the run.
    const auto& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(STOP_FILE));
    int request = 0;
    int error = UNIT_OPEN_FAULTS_IGNORED(STOP_FILE, path.view(), UnitMode::READ_EXISTING_OR_NEW);
    if (error == 0) {
        if (LineSource* src = UNIT_LINE_SOURCE(STOP_FILE)) {
            FreeRecordReader reader(*src);
            int value = 0;
            if (reader.read(value) == ReadStatus::OK) request = value;
        }
        error = UNIT_READ_ERROR(STOP_FILE);
        UNIT_CLOSE(STOP_FILE);
    }
    if (error != 0) tell_stop_file_failure(path.trimmed(), error);
    return request == 1 ? 1 : 0;
}

StopCheckFn STOP_CHECK = READ_STOP_FILE;

int CHECK_STOP_REQUEST() { return STOP_CHECK() == 1 ? 1 : 0; }
