#include "report/progress_stop.h"

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"

void WRITE_PROGRESS_TEXT(std::string_view text) {
    // Opened and closed around each message, so the file holds only the latest.
    if (UNIT_OPEN(PROGRESS_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(PROGRESS_FILE)).view(), UnitMode::WRITE_NEW) != 0)
        return;
    UNIT_WRITE_TEXT(PROGRESS_FILE, text);
    UNIT_CLOSE(PROGRESS_FILE);
}

int CHECK_STOP_REQUEST() {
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
