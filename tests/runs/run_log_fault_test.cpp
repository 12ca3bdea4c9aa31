// A failure of the runtime log itself cannot be told in the log: a write of
// its last lines (the run times, after the status line) that fails ends the
// run with 41, the log keeps its order of lines (its status line stays where
// it was written), and the progress file, which the host shows, names the
// log, its path and the system's reason.
#include <gtest/gtest.h>

#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

class RunLogFault : public ::testing::Test {
protected:
    void TearDown() override { UNIT_TEST_SEAM_FAIL_WRITE(0, 0); }
    // A run of the smallest input with the NTH write of the runtime log made
    // to fail (0: none).
    static int run_failing_log_write(const RunFolder& folder, int nth) {
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", MINIMAL_INPUT);
        UNIT_TEST_SEAM_FAIL_WRITE(RUNTIME_FILE, nth);
        const int status = IZORVA(ZORVA_REQUEST_CODE);
        UNIT_TEST_SEAM_FAIL_WRITE(0, 0);
        return status;
    }
    ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
};

TEST_F(RunLogFault, AFailedWriteAfterTheStatusLineIsNamedInTheProgressFile) {
    // The number of writes of the log: the first nth that no longer fails.
    int low = 1;
    int high = 4096;
    {
        RunFolder folder;
        ASSERT_EQ(run_failing_log_write(folder, high), ZORVA_STATUS_COMPLETED);
    }
    while (low < high) {
        const int mid = (low + high) / 2;
        RunFolder folder;
        if (run_failing_log_write(folder, mid) == ZORVA_STATUS_COMPLETED)
            high = mid;
        else
            low = mid + 1;
    }
    const int writes = low - 1;
    ASSERT_GT(writes, 3);

    RunFolder whole;
    ASSERT_EQ(run_failing_log_write(whole, 0), ZORVA_STATUS_COMPLETED);
    const std::string whole_log = whole.read_file("run.log");
    const std::size_t status_line = whole_log.find("    ANALYSIS COMPLETED\n");
    ASSERT_NE(status_line, std::string::npos) << whole_log;

    // The last two writes are the run's time lines, after the status line.
    for (int nth : {writes - 1, writes}) {
        SCOPED_TRACE("write " + std::to_string(nth));
        RunFolder folder;
        EXPECT_EQ(run_failing_log_write(folder, nth), ZORVA_STATUS_RUN_FILE_OPEN);
        const std::string log = folder.read_file("run.log");
        // The log as far as it got: the lines of the whole run up to its
        // status line, then the time lines that could still be written.
        const std::size_t status_end = status_line + std::string("    ANALYSIS COMPLETED\n").size();
        EXPECT_EQ(log.substr(0, status_end), whole_log.substr(0, status_end)) << log;
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        EXPECT_EQ(folder.read_file("run.prog"),
                  "RUNTIME FILE (UNIT 10, RECORD 10 OF Names.dat) CANNOT BE WRITTEN COMPLETELY:\n"
                  "run.log\nNo space left on device\n");
    }
}

}  // namespace
