// A read of the stop file that fails (no memory for the line, an error of
// the device) decides nothing: it is no stop request, whatever the file
// holds, and the reader never takes a later line for the one it could not
// read; the next check reads the file again and sees a request that is there.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"
#include "report/progress_stop.h"
#include "support/run_folder.h"

namespace {

TEST(StopFileRead, AFailedReadIsNoStopRequestAndTheNextCheckReadsAgain) {
    RunFolder folder;
    RESET_ALL_STORAGE();
    RUN_FILE_NAMES.PATH(UNIT_RECORD(STOP_FILE)) = FText<256>(folder.path("run.stop"));
    const struct {
        const char* text;
        int nth;       // the line read that fails
        int request;   // what the next check, which reads the file whole, says
    } cases[] = {
        {"1\n", 1, 1},
        {"\n1\n", 2, 1},
        {"0\n1\n", 1, 0},  // the value after the failed line is never the record's
        {"0\n", 1, 0},
    };
    for (const auto& c : cases) {
        for (const int error : {ENOMEM, EIO}) {
            SCOPED_TRACE(std::string(c.text) + " " + std::to_string(error));
            folder.write_file("run.stop", c.text);
            UNIT_TEST_SEAM_FAIL_READ(STOP_FILE, c.nth, error);
            EXPECT_EQ(READ_STOP_FILE(), 0);
            UNIT_TEST_SEAM_FAIL_READ(0, 0, 0);
            EXPECT_EQ(READ_STOP_FILE(), c.request);
        }
    }
    UNIT_CLOSE_ALL();
    RESET_ALL_STORAGE();
}

}  // namespace
