#include "report/progress_stop.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"

namespace {

// Removes the progress file when it is a plain file of its own holding a
// message. Emptying a file that holds data makes the file system write the
// file out when it is closed, a wait of a fraction of a millisecond at each
// message of each global iteration; a new file costs no such wait. The host
// reads a missing file as it reads an empty one: a message being replaced.
// A device or a file with other names is left to be emptied in place; a link
// is left as it is, and the opening refuses it (nothing is written through
// it).
void remove_old_message(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return;
    if (S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size > 0) unlink(path.c_str());
}

}  // namespace

void WRITE_PROGRESS_TEXT(std::string_view text) {
    // Opened and closed around each message, so the file holds only the latest.
    const auto& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(PROGRESS_FILE));
    remove_old_message(std::string(path.trimmed()));
    if (UNIT_OPEN(PROGRESS_FILE, path.view(), UnitMode::WRITE_NEW) != 0) return;
    UNIT_WRITE_TEXT(PROGRESS_FILE, text);
    UNIT_CLOSE(PROGRESS_FILE);
}

int READ_STOP_FILE() {
    int request = 0;
    if (UNIT_OPEN(STOP_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(STOP_FILE)).view(), UnitMode::READ_EXISTING_OR_NEW) !=
        0)
        return 0;
    if (LineSource* src = UNIT_LINE_SOURCE(STOP_FILE)) {
        FreeRecordReader reader(*src);
        int value = 0;
        if (reader.read(value) == ReadStatus::OK) request = value;
    }
    UNIT_CLOSE(STOP_FILE);
    return request == 1 ? 1 : 0;
}

StopCheckFn STOP_CHECK = READ_STOP_FILE;

int CHECK_STOP_REQUEST() { return STOP_CHECK() == 1 ? 1 : 0; }
