// The final message and the execution-time lines, written to a runtime log of
// a temporary folder.
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/run_file_names.h"
#include "run/run_steps.h"
#include "report/run_time.h"
#include "support/run_folder.h"

namespace {

// Checks the text that closes a run by comparing whole files in a temporary folder with literal
// strings. SetUp clears the global storage, sets the thread counts and opens the runtime log. Each
// test then puts times or a status code in place, calls the writing routine and reads the file
// back. The time in RUN_START_TIME is expected in the log unchanged, so a test needs no clock.
class FinishRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the assignments so that the values set below stand.
        RESET_ALL_STORAGE();
        CURRENT_LOADING_CONTROL.AVAILABLE_THREADS = 8;
        // The two counts differ so that the log shows which was printed: 3 for a loading, 6 for
        // the whole run.
        CURRENT_LOADING_CONTROL.THREADS_USED = 3;
        CURRENT_LOADING_CONTROL.THREADS_USED_MAX = 6;
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW), 0);
    }
    // Closes every unit before reading so that buffered lines reach the disk. Nothing can be
    // logged afterwards without reopening, so call it last.
    std::string log() {
        UNIT_CLOSE_ALL();
        return folder.read_file("run.log");
    }
    RunFolder folder;
};

const std::string LABEL = "     Execution Time    :";

TEST_F(FinishRun, ExecutionTimeFormsAtTheirBoundaries) {
    struct Case {
        double t;
        std::string line;
    };
    // The cases sit on both sides of each change of form. Milliseconds are cut, not rounded:
    // 59.9995 stays 59 sec 999 ms and does not become a minute. Hours are not folded into days:
    // 90061.25 = 25 x 3600 + 60 + 1 + 0.25.
    const Case cases[] = {
        {0.0, LABEL + "    0 ms"},
        {0.4, LABEL + "  400 ms"},
        {0.9999, LABEL + "  999 ms"},
        {1.0, LABEL + "    1 sec    0 ms"},
        {59.9995, LABEL + "   59 sec  999 ms"},
        {60.0, LABEL + "    1 min    0 sec    0 ms"},
        {3599.9995, LABEL + "   59 min   59 sec  999 ms"},
        {3600.0, LABEL + "       1 hr    0 min    0 sec    0 ms"},
        {90061.25, LABEL + "      25 hr    1 min    1 sec  250 ms"},
    };
    for (const Case& c : cases) {
        CURRENT_LOADING_CONTROL.RUN_START_TIME = c.t;
        WRITE_RUN_TIME();
    }
    std::string expected;
    for (const Case& c : cases) expected += c.line + "\n     Number Processors :  6/ 8\n";
    EXPECT_EQ(log(), expected);
}

TEST_F(FinishRun, LoadingTimeWritesItsShareOfTheTime) {
    CURRENT_LOADING_CONTROL.LOADING_ELAPSED = 2.5;
    CURRENT_LOADING_CONTROL.PARALLEL_TIME = 1.25;
    CURRENT_LOADING_CONTROL.PRINT_TIME = 0.125;
    CURRENT_LOADING_CONTROL.RUN_START_TIME = 75.5;
    // With 0 the loading's own time and its three shares are written; with 1 the run's time, 75.5
    // s as 1 min 15 sec 500 ms, without shares.
    WRITE_LOADING_TIME(0);
    WRITE_LOADING_TIME(1);
    // The serial share is what remains: 2.5 - 1.25 - 0.125 = 1.125.
    EXPECT_DOUBLE_EQ(CURRENT_LOADING_CONTROL.SERIAL_TIME, 1.125);
    EXPECT_EQ(log(), LABEL + "    2 sec  500 ms\n"
                     "     Number Processors :  3/ 8\n"
                     "     Serial processing :     1.125 sec\n"
                     "     Paral. processing :     1.250 sec\n"
                     "     Print. processing :     0.125 sec\n" +
                         LABEL + "    1 min   15 sec  500 ms\n"
                                 "     Number Processors :  6/ 8\n");
}

TEST_F(FinishRun, StatusMessages) {
    struct Case {
        int code;
        std::string lines;
    };
    // An unlisted code, negative ones included, is printed right-aligned before UNKNOWN CODE.
    const Case cases[] = {
        {0, "     ANALYSIS COMPLETED\n"},
        {3, "     * ERROR IN ANALYSIS *\n     PILE LENGTH EXTENDS BELOW THE BOTTOM\n     OF THE DEEPEST LAYER, NODE\n"},
        {33, "     * ERROR IN ANALYSIS *\n       LS CURVE, COHESION VALUE IS ZERO\n"},
        {36, "     * ERROR IN ANALYSIS *\n      CONVERGENCE ERROR, \n      WHILE COMPUTING AXIAL FORCES ALONG PILE\n"},
        {50, "     * ERROR IN ANALYSIS *\n     FLEXIBLE CAP, PLATE DECK REJECTED BY CHECK1\n"},
        {52, "     * ERROR IN ANALYSIS *\n     FLEXIBLE CAP, PLATE ELEMENT OF ZERO\n     OR NEGATIVE AREA\n"},
        {53, "     * ERROR IN ANALYSIS *\n     FLEXIBLE CAP, ZERO PIVOT IN THE PLATE SOLUTION\n"},
        {57, "     * ERROR IN ANALYSIS *\n     FLEXIBLE CAP, NOT ENOUGH MEMORY FOR THE PLATE\n"},
        {17, "     * ERROR IN ANALYSIS *\n               17 , UNKNOWN CODE\n"},
        {-5, "     * ERROR IN ANALYSIS *\n               -5 , UNKNOWN CODE\n"},
        {100, "     * ERROR IN ANALYSIS *\n              100 , UNKNOWN CODE\n"},
    };
    for (const Case& c : cases) {
        // FINISH_RUN closes the log, so each pass opens it anew and the file holds one case only.
        // On the first pass the unit is still open from SetUp, and opening it again must also
        // return 0.
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW), 0);
        CURRENT_LOADING_CONTROL.RUN_START_TIME = 0.25;
        int status = c.code;
        FINISH_RUN(status);
        EXPECT_EQ(status, c.code);
        EXPECT_FALSE(UNIT_IS_OPEN(RUNTIME_FILE));
        EXPECT_EQ(folder.read_file("run.log"),
                  "     \n" + c.lines + LABEL + "  250 ms\n     Number Processors :  6/ 8\n")
            << "code " << c.code;
    }
}

TEST_F(FinishRun, SummaryTablesAreAppendedWholeLineByLine) {
    ASSERT_EQ(UNIT_OPEN(SUMMARY_FILE, folder.path("run.sum"), UnitMode::WRITE_NEW), 0);
    RUN_FILE_NAMES.PATH(UNIT_RECORD(SUMMARY_TABLES_FILE)) = folder.path("run.stab");
    ASSERT_EQ(UNIT_OPEN(SUMMARY_TABLES_FILE, folder.path("run.stab"), UnitMode::WRITE_NEW), 0);
    // 153 characters; the END shows that the tail survives.
    const std::string long_line = std::string(150, 'x') + "END";
    // Covers trailing blanks, an empty line, a blank line and a last line without a newline.
    UNIT_WRITE_TEXT(SUMMARY_TABLES_FILE, "  TABLE A   \n\n     \n" + long_line + "  \nlast");
    int status = 0;
    FINISH_RUN(status);
    // A line longer than 120 characters is kept whole; an empty or blank line
    // is copied as two blanks; every line ends with one blank.
    EXPECT_EQ(folder.read_file("run.sum"),
              "\n\n\n\n                 *****     SUMMARY FOR LOAD CASES AND COMBINATIONS      *****\n"
              "  TABLE A \n  \n  \n" +
                  long_line + " \nlast \n");
    EXPECT_FALSE(UNIT_IS_OPEN(SUMMARY_TABLES_FILE));
    EXPECT_FALSE(UNIT_IS_OPEN(SUMMARY_FILE));
}

}  // namespace
