// Plate loadings that fail: each ends with its status, the plate files
// closed, the plate storage released, the failure's lines in the plate echo and
// the detail in the run's error lines; and the places of the plate files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "capplate/plate_deck_fixture.h"
#include "capplate/plate_test_models.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "zorva.h"

namespace {

// One eight-node unit square, every node held in UX, UY, UZ and ROTZ.
PlateDeckModel ONE_ELEMENT(const std::vector<int>& order) {
    PlateDeckModel s;
    s.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}};
    s.elements = {order};
    for (int n = 1; n <= 8; ++n) s.fixes.push_back({n, {1, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0}});
    return s;
}

std::string detail() { return PlateDeckFixture::error_detail(); }

void expect_closed_and_released() {
    for (int unit : {PLATE_DECK_FILE, PLATE_ECHO_FILE, PLATE_PLOT_FILE, PLATE_LOG_FILE, PLATE_TRACE_FILE})
        EXPECT_FALSE(UNIT_IS_OPEN(unit)) << unit;
    EXPECT_EQ(PLATE_FE_ARRAYS.NODE_COORDS.size(), 0u);
    EXPECT_EQ(PLATE_FE_ARRAYS.ELEMENT_STIFFNESS.size(), 0u);
}

}  // namespace

TEST(PlateFailures, AClockwiseElementEndsTheLoadingWithStatus52) {
    PlateRun r;
    EXPECT_EQ(r.run(ONE_ELEMENT({1, 4, 3, 2, 8, 7, 6, 5}).text()), ZORVA_STATUS_PLATE_ELEMENT_AREA);
    expect_closed_and_released();
    EXPECT_NE(r.echo().find("\n\n PROGRAM HALTED IN SUBROUTINE JACOB2\n            ZERO OR NEGATIVE AREA\n"
                            "           ELEMENT NUMBER     1\n"),
              std::string::npos)
        << r.echo();
    EXPECT_NE(detail().find("PLATE ELEMENT 1 HAS A ZERO OR NEGATIVE AREA"), std::string::npos) << detail();
    EXPECT_EQ(r.steps(), "     LOAD CASE :     1\nEND_STEP_DATA\n");
}

TEST(PlateFailures, AZeroPivotEndsTheLoadingWithStatus53) {
    // A nine-node element with one Gauss point: the corner shape functions
    // and their derivatives vanish at the centre, so the corners' equations
    // have zero diagonals.
    PlateDeckModel s;
    s.nodes = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}, {0.5, 0.5}};
    s.elements = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    s.ngaus = 1;
    s.fixes.push_back({9, {0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}});
    PlateRun r;
    EXPECT_EQ(r.run(s.text()), ZORVA_STATUS_PLATE_ZERO_PIVOT);
    expect_closed_and_released();
    EXPECT_NE(r.echo().find("   NEGATIVE OR ZERO PIVOT ENCOUNTERED FOR VARIABLE NO.    1 OF VALUE      0.000000E+00\n"),
              std::string::npos)
        << r.echo();
    EXPECT_NE(detail().find("ZERO PIVOT AT EQUATION 1"), std::string::npos) << detail();
}

TEST(PlateFailures, FourGaussPointsAreRejectedByTheFirstCheckWithStatus50) {
    PlateDeckModel s = ONE_ELEMENT({1, 2, 3, 4, 5, 6, 7, 8});
    s.ngaus = 4;
    PlateRun r;
    EXPECT_EQ(r.run(s.text()), ZORVA_STATUS_PLATE_CHECK1);
    expect_closed_and_released();
    const std::string echo = r.echo();
    EXPECT_NE(echo.find(" *** DIAGNOSIS BY CHECK1, ERROR 10\n"), std::string::npos) << echo;
    EXPECT_NE(echo.find(" NOW FOLLOWING A LISTING OF POST-DISASTER DATA CARDS"), std::string::npos);
    EXPECT_NE(r.runtime_log().find(" *** DIAGNOSIS BY CHECK1, ERROR 10"), std::string::npos);
    EXPECT_NE(r.plate_log().find(" *** DIAGNOSIS BY CHECK1, ERROR 10"), std::string::npos);
}

TEST(PlateFailures, AMissingDeckOrAReportThatCannotBeCreatedGivesStatus41) {
    {
        PlateRun r;
        int status = 0;
        RUN_CAP_PLATE_FE(r.files, 0, 1, status);  // no deck written
        EXPECT_EQ(status, ZORVA_STATUS_RUN_FILE_OPEN);
        EXPECT_NE(detail().find("PLATE DECK FILE\n" + r.files.DECK + "\n"), std::string::npos) << detail();
        expect_closed_and_released();
    }
    PlateRun r;
    std::filesystem::create_directory(r.folder.path("out/run.pstp"));  // a folder where the step data goes
    EXPECT_EQ(r.run(ONE_ELEMENT({1, 2, 3, 4, 5, 6, 7, 8}).text()), ZORVA_STATUS_RUN_FILE_OPEN);
    EXPECT_NE(detail().find("PLATE STEP DATA FILE\n" + r.files.PLOT + "\n"), std::string::npos) << detail();
    expect_closed_and_released();
}

TEST(PlateFailures, AReportThatCannotBeWrittenGivesStatus41) {
    PlateRun r;
    PlateDeckModel s = SQUARE_PLATE(1, 1.0, 1.0, false);
    s.dt = 0.5;
    // The trace's first write fails as on a full disk.
    UNIT_TEST_SEAM_FAIL_WRITE(PLATE_TRACE_FILE, 1);
    EXPECT_EQ(r.run(s.text()), ZORVA_STATUS_RUN_FILE_OPEN);
    UNIT_TEST_SEAM_FAIL_WRITE(0, 0);
    EXPECT_NE(detail().find("PLATE TRACE FILE\n" + r.files.TRACE + "\nCANNOT BE WRITTEN\n"), std::string::npos)
        << detail();
    expect_closed_and_released();
    // The first step was reported before the check ended the loading.
    EXPECT_NE(r.steps().find("STEP       1\n"), std::string::npos);
    EXPECT_EQ(r.steps().find("STEP       2\n"), std::string::npos);
}

TEST(PlateFailures, PlatePathsComeFromTheResultsFileAndMustNotBeRunFiles) {
    PlateRun r;
    EXPECT_EQ(r.files.BASE, r.folder.path("out/run"));
    EXPECT_EQ(r.files.DECK, r.files.BASE + ".pdk");
    EXPECT_EQ(r.files.KEYWORD_DECK, r.files.BASE + ".pkw");
    EXPECT_EQ(r.files.ECHO, r.files.BASE + ".pech");
    EXPECT_EQ(r.files.PLOT, r.files.BASE + ".pstp");
    EXPECT_EQ(r.files.LOG, r.files.BASE + ".plog");
    EXPECT_EQ(r.files.TRACE, r.files.BASE + ".ptrc");

    // A results file without an extension, and one in a dotted folder.
    struct Case {
        const char* results;
        const char* base;
    } cases[] = {{"/a/b/run", "/a/b/run"}, {"/a.b/run", "/a.b/run"}, {"/a/run.x.out", "/a/run.x"}, {"run.out", "run"},
                     {"/a/.out", "/a/.out"}};
    for (const Case& c : cases) {
        RUN_FILE_NAMES.PATH(7) = c.results;
        PlateRunFiles f;
        int status = 0;
        PLATE_RUN_FILE_PATHS(f, status);
        EXPECT_EQ(status, 0) << c.results;
        EXPECT_EQ(f.BASE, c.base) << c.results;
    }
    // A plate file that would be a run file.
    RUN_FILE_NAMES.PATH(7) = "/a/run.out";
    RUN_FILE_NAMES.PATH(12) = "/a/run.plog";
    RUN_ERROR_DETAIL = RunErrorDetail{};
    PlateRunFiles f;
    int status = 0;
    PLATE_RUN_FILE_PATHS(f, status);
    EXPECT_EQ(status, ZORVA_STATUS_RUN_FILE_OPEN);
    EXPECT_NE(detail().find("PLATE LOG FILE\n/a/run.plog\nIS ALSO RECORD 12 OF Names.dat"), std::string::npos)
        << detail();
    // A results path that leaves no base name.
    for (const char* results : {"/a/", ""}) {
        RUN_FILE_NAMES.PATH(7) = results;
        status = 0;
        PLATE_RUN_FILE_PATHS(f, status);
        EXPECT_EQ(status, ZORVA_STATUS_RUN_FILE_OPEN) << results;
    }
}

TEST(PlateFailures, ThePlateWritesBesideTheRunFilesOnlyAndEveryLoadingAppendsItsPart) {
    PlateDeckModel s = SQUARE_PLATE(1, 1.0, 1.0, false);
    PlateRun r;
    ASSERT_EQ(r.run(s.text(), 0, 3), 0);
    ASSERT_EQ(r.run_again(s.text(), 1, 2), 0);
    // The working folder holds only the run's folder.
    EXPECT_EQ(r.folder.files(), std::vector<std::string>{"out"});
    for (const char* ext : {"pdk", "pech", "pstp", "plog", "ptrc"})
        EXPECT_TRUE(r.folder.exists(std::string("out/run.") + ext)) << ext;
    for (const std::string& text : {r.echo(), r.steps(), r.plate_log(), r.trace()}) {
        const std::size_t first = text.find("     LOAD CASE :     3\n");
        const std::size_t second = text.find("     LOAD COMB. :     2\n");
        EXPECT_EQ(first, 0u);
        EXPECT_NE(second, std::string::npos);
        EXPECT_LT(first, second);
    }
    const std::string steps = r.steps();
    EXPECT_EQ(steps.find("END_STEP_DATA\n"), steps.rfind("END_STEP_DATA\n", steps.find("LOAD COMB.")));

    // A new run empties the plate reports at its first plate loading.
    RESET_ALL_STORAGE();
    for (int rec = 5; rec <= 27; ++rec)
        RUN_FILE_NAMES.PATH(rec) = r.folder.path("out/" + RunFolder::record_file(rec)).c_str();
    ASSERT_EQ(r.run(s.text(), 0, 1), 0);
    EXPECT_EQ(r.steps().find("LOAD COMB."), std::string::npos);
}
