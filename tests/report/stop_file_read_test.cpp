// A stop check that cannot open or read the stop file (no memory, an error
// of the device, a file the run may not read) decides nothing: it is no stop
// request, whatever the file holds, the reader never takes a later line for
// the one it could not read, the failure is told once in the runtime log and
// never counted among the run's file failures. The next check reads the file
// again and sees a request that is there.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"
#include "report/progress_stop.h"
#include "report/run_checks.h"
#include "support/run_folder.h"

namespace {

class StopFileRead : public ::testing::Test {
protected:
    void TearDown() override {
        UNIT_TEST_SEAM_FAIL_READ(0, 0, 0);
        UNIT_TEST_SEAM_FAIL_OPEN(0, 0, 0, true);
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
    }

    // A run of its own: nothing told yet, no failure kept, an empty log.
    void start_run() {
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
        RUN_FILE_NAMES.PATH(UNIT_RECORD(STOP_FILE)) = FText<256>(stop_path());
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW), 0);
    }
    std::string stop_path() const { return folder.path("run.stop"); }
    std::string log() const {
        UNIT_FLUSH(RUNTIME_FILE);
        return folder.read_file("run.log");
    }
    // The line a failed check writes into the runtime log.
    std::string told(int error) const {
        if (error == ENOMEM)
            return "     NO STORAGE TO READ THE STOP FILE, STOP REQUESTS ARE NOT SEEN WHILE THERE IS NONE: " +
                   stop_path() + "\n";
        return "     THE STOP FILE CANNOT BE READ, STOP REQUESTS ARE NOT SEEN WHILE IT CANNOT BE READ: " + stop_path() +
               ": " + std::strerror(error) + "\n";
    }
    // The run's checks of its files find nothing to report.
    static void expect_no_run_file_failure() {
        EXPECT_EQ(UNIT_FIRST_FAULT().unit, 0);
        int status = 0;
        CHECK_RUN_FILES_WRITTEN(status);
        EXPECT_EQ(status, 0);
    }

    RunFolder folder;
};

TEST_F(StopFileRead, AFailedReadIsNoStopRequestIsToldOnceAndTheNextCheckReadsAgain) {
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
            start_run();
            folder.write_file("run.stop", c.text);
            UNIT_TEST_SEAM_FAIL_READ(STOP_FILE, c.nth, error);
            EXPECT_EQ(READ_STOP_FILE(), 0);
            EXPECT_EQ(log(), told(error));
            UNIT_TEST_SEAM_FAIL_READ(0, 0, 0);
            EXPECT_EQ(READ_STOP_FILE(), c.request);
            // A later failure of the same run is not told again.
            UNIT_TEST_SEAM_FAIL_READ(STOP_FILE, 1, EIO);
            EXPECT_EQ(READ_STOP_FILE(), 0);
            EXPECT_EQ(log(), told(error));
            expect_no_run_file_failure();
        }
    }
}

// A check whose opening fails goes the same way: no request, told once, not
// a failure of the run, and the file holding 1 stops the run at the next
// check that can read it.
TEST_F(StopFileRead, AFailedOpeningIsNoStopRequestAndTheNextCheckSeesTheRequest) {
    for (const int error : {ENOMEM, EACCES, EIO}) {
        SCOPED_TRACE(error);
        start_run();
        folder.write_file("run.stop", "1\n");
        UNIT_TEST_SEAM_FAIL_OPEN(STOP_FILE, 1, error, true);
        EXPECT_EQ(READ_STOP_FILE(), 0);
        EXPECT_EQ(log(), told(error));
        EXPECT_EQ(READ_STOP_FILE(), 1);
        EXPECT_EQ(READ_STOP_FILE(), 1) << "a request stays in force";
        EXPECT_EQ(log(), told(error));
        expect_no_run_file_failure();
        EXPECT_EQ(folder.read_file("run.stop"), "1\n") << "the check never writes the stop file";
    }
}

}  // namespace
