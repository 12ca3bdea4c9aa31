/*
 * Lets a test read input from a string: construction clears the shared storage, writes and opens
 * the files and starts the reader, and destruction closes all units.
 */
#include "support/input_fixture.h"

#include <string_view>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/input_reader.h"
#include "model/run_error_detail.h"

InputFixture::InputFixture(const std::string& input_text) {
    RESET_ALL_STORAGE();
    folder.write_file("run.inp", input_text);
    UNIT_OPEN(INPUT_DATA_FILE, folder.path("run.inp"), UnitMode::READ_EXISTING);
    UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW);
    INPUT_BEGIN();
}

InputFixture::~InputFixture() {
    INPUT_BEGIN();
    UNIT_CLOSE_ALL();
}

std::string InputFixture::runtime_log() {
    // Closing comes first so that lines still buffered reach the file before it is read back.
    UNIT_CLOSE(RUNTIME_FILE);
    return folder.read_file("run.log");
}

std::string InputFixture::error_detail() {
    std::string out;
    // Lines count from 1; with none stored the result is empty.
    for (int k = 1; k <= RUN_ERROR_DETAIL.NUM_LINES; ++k) {
        std::string_view line = RUN_ERROR_DETAIL.LINE(k).trimmed();
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        out.append(line);
        out.push_back('\n');
    }
    return out;
}
