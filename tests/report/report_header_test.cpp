// The header of the reports: banner, file block and date block on the five
// report units, compared byte for byte with text written from the layouts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"
#include "report/report_header.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"

namespace {

std::string rep(char c, int n) { return std::string(std::size_t(n), c); }

// The banner for a version text already padded to 12 characters.
std::string banner(const std::string& version12) {
    // The platform name is joined to its neighbours as adjacent string literals, so the macro must
    // expand to a literal. The blanks before some line ends belong to the expected bytes.
    return "     " + rep('=', 73) + "\n" +
           "\n" +
           "                      ZORVA for " ZORVA_PLATFORM_NAME ", Version " + version12 + "\n" +
           "\n" +
           "                       Analysis of A Group of Piles \n" +
           "                    Subjected to Axial and Lateral Loading \n" +
           "\n" +
           "     " + rep('=', 73) + "\n" +
           "\n" +
           "\n";
}

// Form of the runtime log: the version line between two line breaks, without rules or title.
std::string short_banner(const std::string& version12) {
    return "\n            ZORVA for " ZORVA_PLATFORM_NAME ", Version " + version12 + "\n\n";
}

// DATE_LINE brings its own indentation and no line end; the block adds the single one that closes
// it.
std::string date_block(const std::string& date_line) {
    return "     " + rep('-', 73) + "\n" +
           "                          Time and Date of Analysis\n" +
           "     " + rep('-', 73) + "\n" +
           "\n" + date_line + "\n";
}

// Sets ZORVA_DATE_TIME for the life of the object.
class FixedClock : public ScopedEnv {
public:
    // The value is year, month, day, hour, minute and second, separated by blanks. The object must
    // be alive while the header or date is written.
    explicit FixedClock(const char* value) : ScopedEnv("ZORVA_DATE_TIME", value) {}
};

// Opens the five report units on files named after their unit numbers, apart from the paths stored
// in RUN_FILE_NAMES. Those paths are only text to be printed, so they can name folders that do not
// exist.
class ReportHeader : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        for (const int unit : UNITS) ASSERT_EQ(UNIT_OPEN(unit, file(unit), UnitMode::WRITE_NEW), 0);
        RUN_FILE_NAMES.VERSION_TEXT = "TEST 1.0";
        // Records 5 to 10 hold the input, echo, results, summary, plot and runtime paths. They mix
        // a name with a blank, a relative folder, a bare name and backslashes, to exercise the
        // splitting of folder and name.
        RUN_FILE_NAMES.PATH(5) = "/home/user/jobs/bridge pier.inp";
        RUN_FILE_NAMES.PATH(6) = "/home/user/jobs/bridge pier.echo";
        RUN_FILE_NAMES.PATH(7) = "/home/user/jobs/bridge pier.out";
        RUN_FILE_NAMES.PATH(8) = "results/summary.sum";
        RUN_FILE_NAMES.PATH(9) = "plot.pdat";
        RUN_FILE_NAMES.PATH(10) = "C:\\runs\\run.log";
    }
    // Also closes the units when a failed assertion ends a test before text() is called.
    void TearDown() override { UNIT_CLOSE_ALL(); }

    std::string file(int unit) const { return folder.path("unit" + std::to_string(unit)); }
    // Closes every unit and returns what the unit's file holds.
    std::string text(int unit) {
        // Closing comes first so that everything written is in the file before it is read. As all
        // units are closed, not just the one asked for, a test must finish writing before its
        // first call and reopen the units before writing again.
        UNIT_CLOSE_ALL();
        return READ_WHOLE_FILE(file(unit));
    }

    static constexpr int UNITS[] = {RUNTIME_FILE, PLOT_DATA_FILE, RESULTS_FILE, SUMMARY_FILE, ECHO_FILE};
    RunFolder folder;
};

TEST_F(ReportHeader, EachReportGetsItsOwnFormOfTheHeader) {
    // Fixes the date before the header is written, which lets whole files be compared.
    FixedClock clock("2016 03 05 09 07 03");
    WRITE_REPORT_HEADER();

    const std::string version = "TEST 1.0    ";  // padded to 12
    const std::string date = date_block("               Date:  March 05, 2016     Time:  09:07:03");
    // The location is taken from the input path alone, up to and including its last separator. The
    // other files appear by name only: results/summary.sum loses its folder, and C:\runs\run.log
    // is cut at the backslash.
    const std::string file_block =
        "     Path to file locations      : /home/user/jobs/\n"
        "     Name of input data file     : bridge pier.inp\n"
        "     Name of output echo file    : bridge pier.echo\n"
        "     Name of output results file : bridge pier.out\n"
        "     Name of output summary file : summary.sum\n"
        "     Name of plot output file    : plot.pdat\n"
        "     Name of runtime file        : run.log\n"
        "\n"
        "\n";

    // The summary has the full banner but, like the runtime log, no file block.
    EXPECT_EQ(text(SUMMARY_FILE), banner(version) + date);
    // The runtime log has no file block.
    EXPECT_EQ(text(RUNTIME_FILE), short_banner(version) + date);
    EXPECT_EQ(text(RESULTS_FILE), banner(version) + file_block + date);
    EXPECT_EQ(text(ECHO_FILE), banner(version) + file_block + date);
    // The plot data file ends with one empty free-form line.
    EXPECT_EQ(text(PLOT_DATA_FILE), banner(version) + file_block + date + "\n");
}

TEST_F(ReportHeader, FileBlockPrintsTheInputPathAsGiven) {
    struct Case {
        const char* input_path;
        const char* location_line;  // first line of the file block
        const char* name_line;      // second line
    };
    const Case cases[] = {
        // No directory: the location is empty.
        {"pile.inp", "     Path to file locations      : ", "     Name of input data file     : pile.inp"},
        {"D:\\work\\cases\\group.dat", "     Path to file locations      : D:\\work\\cases\\",
         "     Name of input data file     : group.dat"},
        {"/tmp/a/noext", "     Path to file locations      : /tmp/a/", "     Name of input data file     : noext"},
        // Trailing blanks of the stored path are not printed.
        {"rel/dir/x.inp   ", "     Path to file locations      : rel/dir/", "     Name of input data file     : x.inp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input_path);
        // Clears the names left by SetUp or the previous case. The units are opened again because
        // text() closed them at the end of the previous case.
        RESET_ALL_STORAGE();
        for (const int unit : UNITS) ASSERT_EQ(UNIT_OPEN(unit, file(unit), UnitMode::WRITE_NEW), 0);
        // One character, to be padded with 11 blanks to the 12 expected in the banner below.
        RUN_FILE_NAMES.VERSION_TEXT = "V";
        RUN_FILE_NAMES.PATH(5) = c.input_path;
        // These folders differ from that of the input file, so a location line built from another
        // record would not match.
        for (int rec = 6; rec <= 10; ++rec) RUN_FILE_NAMES.PATH(rec) = "/out/r" + std::to_string(rec) + ".txt";
        WRITE_REPORT_HEADER();

        const std::string block = std::string(c.location_line) + "\n" + c.name_line + "\n" +
                                  "     Name of output echo file    : r6.txt\n"
                                  "     Name of output results file : r7.txt\n"
                                  "     Name of output summary file : r8.txt\n"
                                  "     Name of plot output file    : r9.txt\n"
                                  "     Name of runtime file        : r10.txt\n\n\n";
        const std::string head = banner("V           ");
        // Every one of the three copies names the input data file.
        for (const int unit : {RESULTS_FILE, PLOT_DATA_FILE, ECHO_FILE}) {
            const std::string t = text(unit);
            // Only the start of the file is compared. No clock is fixed in this test, so the date
            // block that follows changes from run to run.
            EXPECT_EQ(t.substr(0, head.size() + block.size()), head + block) << "unit " << unit;
        }
    }
}

TEST_F(ReportHeader, DateLineNamesTheMonthAndPadsWithZeros) {
    struct Case {
        const char* clock;
        const char* line;
    };
    // Covers the first and last month, single-digit days and times that keep their leading zero,
    // midnight, and the last second of a year. The month number becomes a name: 09 prints as
    // September.
    const Case cases[] = {
        {"2016 03 05 09 07 03", "               Date:  March 05, 2016     Time:  09:07:03"},
        {"2017 01 01 00 00 00", "               Date:  January 01, 2017     Time:  00:00:00"},
        {"1999 12 31 23 59 59", "               Date:  December 31, 1999     Time:  23:59:59"},
        {"2024 09 10 12 30 45", "               Date:  September 10, 2024     Time:  12:30:45"},
        {"2021 02 28 07 05 09", "               Date:  February 28, 2021     Time:  07:05:09"},
        {"2020 05 01 10 00 00", "               Date:  May 01, 2020     Time:  10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        // Every case needs its units open again, as text() closed them, and needs empty files,
        // since the comparison expects exactly one date block in each.
        for (const int unit : UNITS) ASSERT_EQ(UNIT_OPEN(unit, file(unit), UnitMode::WRITE_NEW), 0);
        // Lives for one pass of the loop, so each case sets its own time.
        FixedClock clock(c.clock);
        WRITE_ANALYSIS_DATE();
        // The same block, from one reading of the clock, on all five units.
        for (const int unit : UNITS) EXPECT_EQ(text(unit), date_block(c.line)) << "unit " << unit;
    }
}

// The text has exactly 12 characters, the width to which shorter versions are padded, so it must
// appear with nothing cut off and no blank added.
TEST_F(ReportHeader, FullLengthVersionTextIsPrintedWhole) {
    FixedClock clock("2016 03 05 09 07 03");
    RUN_FILE_NAMES.VERSION_TEXT = "12.0.3 (x64)";
    WRITE_REPORT_HEADER();
    const std::string runtime_banner = "\n            ZORVA for " ZORVA_PLATFORM_NAME ", Version 12.0.3 (x64)\n\n";
    // Compares just the length of the banner, since the date block follows it in the file.
    EXPECT_EQ(text(RUNTIME_FILE).substr(0, runtime_banner.size()), runtime_banner);
    EXPECT_EQ(text(SUMMARY_FILE).substr(0, banner("12.0.3 (x64)").size()), banner("12.0.3 (x64)"));
}

// The banners name the platform the engine was built for.
TEST(ReportPlatform, NamedAfterTheBuildTarget) {
#if defined(__linux__)
    // Only the branch of the build target is compiled; on a target defining neither macro the test
    // has an empty body and passes.
    EXPECT_STREQ(ZORVA_PLATFORM_NAME, "Linux");
#elif defined(_WIN32)
    EXPECT_STREQ(ZORVA_PLATFORM_NAME, "Windows");
#endif
}

}  // namespace
