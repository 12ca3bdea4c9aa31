// The report lines of the stiffness estimation compared with their layouts
// character by character: the case heading and its unit tables in two and
// three dimensions, the lines of a point and the target line.
#include "capstiff/estimation_report.h"

#include <gtest/gtest.h>

#include <string>

#include "capstiff_fixture.h"

namespace {

using namespace capstiff_test;

// Calls the print routines of the estimation and compares the text they leave in the report files
// with the literals below. The heading and point tests set the dimension and the kips flag with
// RESET_RUN, open the files with OPEN_ESTIMATION_FILES, call one routine and read the files back
// by unit with UNIT_TEXT. The target test opens just the results unit, anew for each case. The
// literals come in variants because the results, summary and plot data files receive different
// selections of the same data.
const char* const HEADER_2D_RESULTS =
    "\n"
    "\n"
    "     * PILE CAP STIFFNESS ESTIMATION *\n"
    "     - BASED ON TOTAL APPLIED LOAD  \n"
    "\n"
    "    UNITS, LOAD AND DISP\n"
    "   LOAD         LBS            LBS          LBS-IN\n"
    "   DISP         IN             IN             RAD\n"
    "\n"
    "    UNITS, STIFFNESS\n"
    "    DOF          1              2              3\n"
    "      1       LBS/IN         LBS/IN         LBS/RAD\n"
    "      2       LBS/IN         LBS/IN         LBS/RAD\n"
    "      3         LBS            LBS        LBS-IN/RAD\n"
    ;
// The summary variant lacks the blank line and the UNITS, LOAD AND DISP title, so the LOAD row
// follows the method line directly. The rest matches the results variant.
const char* const HEADER_2D_SUMMARY =
    "\n"
    "\n"
    "     * PILE CAP STIFFNESS ESTIMATION *\n"
    "     - BASED ON TOTAL APPLIED LOAD  \n"
    "   LOAD         LBS            LBS          LBS-IN\n"
    "   DISP         IN             IN             RAD\n"
    "\n"
    "    UNITS, STIFFNESS\n"
    "    DOF          1              2              3\n"
    "      1       LBS/IN         LBS/IN         LBS/RAD\n"
    "      2       LBS/IN         LBS/IN         LBS/RAD\n"
    "      3         LBS            LBS        LBS-IN/RAD\n"
    ;
// A stiffness unit is the load unit of the row over the displacement unit of the column. Row 1,
// column 4 is KIP over RAD, while in row 4, column 1 the inches of KIP-IN over IN cancel and leave
// KIP.
const char* const HEADER_3D_KIPS_RESULTS =
    "\n"
    "\n"
    "     * PILE CAP STIFFNESS ESTIMATION *\n"
    "     - BASED ON TARGET DEFLECTION   \n"
    "\n"
    "    UNITS, LOAD AND DISP\n"
    "   LOAD         KIP            KIP            KIP          KIP-IN         KIP-IN         KIP-IN\n"
    "   DISP         IN             IN             IN             RAD            RAD            RAD\n"
    "\n"
    "    UNITS, STIFFNESS\n"
    "    DOF          1              2              3              4              5              6\n"
    "      1       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
    "      2       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
    "      3       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
    "      4         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
    "      5         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
    "      6         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
    ;
const char* const HEADER_3D_KIPS_SUMMARY =
    "\n"
    "\n"
    "     * PILE CAP STIFFNESS ESTIMATION *\n"
    "     - BASED ON TARGET DEFLECTION   \n"
    "   LOAD         KIP            KIP            KIP          KIP-IN         KIP-IN         KIP-IN\n"
    "   DISP         IN             IN             IN             RAD            RAD            RAD\n"
    "\n"
    "    UNITS, STIFFNESS\n"
    "    DOF          1              2              3              4              5              6\n"
    "      1       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
    "      2       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
    "      3       KIP/IN         KIP/IN         KIP/IN         KIP/RAD        KIP/RAD        KIP/RAD\n"
    "      4         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
    "      5         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
    "      6         KIP            KIP            KIP        KIP-IN/RAD     KIP-IN/RAD     KIP-IN/RAD\n"
    ;
// The target line comes first, then three columns of load and displacement for the 2D model. The N
// and FACTOR line appears in the summary variant but not here.
const char* const POINT_2D_RESULTS =
    "       DISPLACEMENT Y,  TARGET =      0.30000 IN , COMPUTED =      0.25000 IN \n"
    "   LOAD        1000.00       -2000.00        30000.0 \n"
    "   DISP        0.50000        0.25000       -0.12500 \n"
    ;
const char* const POINT_2D_SUMMARY =
    "\n"
    "       N:    1  FACTOR :    0.5000\n"
    "       DISPLACEMENT Y,  TARGET =      0.30000 IN , COMPUTED =      0.25000 IN \n"
    "   LOAD        1000.00       -2000.00        30000.0 \n"
    "   DISP        0.50000        0.25000       -0.12500 \n"
    ;
// The plot data file has its own layout of the N and FACTOR line, more digits and no target line,
// although the test that uses this text sets a target.
const char* const POINT_2D_PLOT =
    "        1   N:    1  FACTOR :    0.5000\n"
    "       * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\n"
    "               1000.00000            -2000.00000             30000.0000      \n"
    "       * DISPLACEMENT OF PILE CAP AT ORIGIN *\n"
    "               0.50000000             0.25000000            -0.12500000      \n"
    ;
// Only the first line differs from POINT_2D_PLOT: the loads still read 1000, -2000 and 30000 with
// kips switched on.
const char* const POINT_2D_PLOT_KIPS =
    "        1   N:    3  FACTOR :    1.2500\n"
    "       * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\n"
    "               1000.00000            -2000.00000             30000.0000      \n"
    "       * DISPLACEMENT OF PILE CAP AT ORIGIN *\n"
    "               0.50000000             0.25000000            -0.12500000      \n"
    ;

class EstimationReport : public ::testing::Test {
protected:
    // A new fixture object is built for each test, so the tests do not share this member. TearDown
    // closes the units before it is destroyed with the fixture.
    RunFolder folder;
    void TearDown() override { UNIT_CLOSE_ALL(); }
};

TEST_F(EstimationReport, HeaderOfATwoDimensionalCaseByLoadLevels) {
    RESET_RUN(2);
    OPEN_ESTIMATION_FILES(folder);
    // Method 0 selects the TOTAL APPLIED LOAD line. The unit tables go to the results and summary
    // files, while the plot data and runtime files get just the title, the runtime file with a
    // blank line ahead of it.
    PRINT_CAP_STIFFNESS_HEADER(0, 2);
    EXPECT_EQ(UNIT_TEXT(folder, RESULTS_FILE), HEADER_2D_RESULTS);
    EXPECT_EQ(UNIT_TEXT(folder, SUMMARY_FILE), HEADER_2D_SUMMARY);
    EXPECT_EQ(UNIT_TEXT(folder, PLOT_DATA_FILE), "     * PILE CAP STIFFNESS ESTIMATION *\n");
    EXPECT_EQ(UNIT_TEXT(folder, RUNTIME_FILE), "\n     * PILE CAP STIFFNESS ESTIMATION *\n");
}

TEST_F(EstimationReport, HeaderOfAThreeDimensionalCaseByTargetInKips) {
    RESET_RUN(3, 1);
    OPEN_ESTIMATION_FILES(folder);
    // Method 1 selects the TARGET DEFLECTION line, and dimension 3 widens the tables from three
    // freedoms to six.
    PRINT_CAP_STIFFNESS_HEADER(1, 3);
    EXPECT_EQ(UNIT_TEXT(folder, RESULTS_FILE), HEADER_3D_KIPS_RESULTS);
    EXPECT_EQ(UNIT_TEXT(folder, SUMMARY_FILE), HEADER_3D_KIPS_SUMMARY);
}

TEST_F(EstimationReport, LinesOfAPointWithItsTarget) {
    RESET_RUN(2);
    OPEN_ESTIMATION_FILES(folder);
    LevelTable level;
    level.fill(0.0);
    level(1) = 0.5;
    level(2) = 1.0;
    // The parameters sit directly behind the levels: with two levels in entries 1 and 2, entry 3
    // holds the method and entry 4 the freedom.
    level(3) = 1.0;  // target deflection
    level(4) = 2.0;  // of freedom 2
    // The 2D model has three freedoms. The 7.0 in entries 4 to 6 is filler that would show up in
    // the text if the routine printed past the third.
    const FArray<double, 6> load = VEC6(1000.0, -2000.0, 30000.0, 7.0, 7.0, 7.0);
    const FArray<double, 6> disp = VEC6(0.5, 0.25, -0.125, 7.0, 7.0, 7.0);
    // The computed deflection, 0.25, is passed before the target, 0.3, the reverse of their order
    // in the printed line.
    PRINT_STIFFNESS_POINT(2, 2, 1, 0.5, 0.25, 0.3, level, load, disp);
    EXPECT_EQ(UNIT_TEXT(folder, RESULTS_FILE), POINT_2D_RESULTS);
    EXPECT_EQ(UNIT_TEXT(folder, SUMMARY_FILE), POINT_2D_SUMMARY);
    EXPECT_EQ(UNIT_TEXT(folder, PLOT_DATA_FILE), POINT_2D_PLOT);
}

TEST_F(EstimationReport, KipsScaleTheLoadsButNotTheDisplacements) {
    RESET_RUN(2, 1);
    OPEN_ESTIMATION_FILES(folder);
    LevelTable level;
    // An all-zero table gives method 0, so no target line is expected in the results file.
    level.fill(0.0);
    const FArray<double, 6> load = VEC6(1000.0, -2000.0, 30000.0, 0.0, 0.0, 0.0);
    const FArray<double, 6> disp = VEC6(0.5, 0.25, -0.125, 0.0, 0.0, 0.0);
    PRINT_STIFFNESS_POINT(2, 2, 3, 1.25, 0.0, 0.0, level, load, disp);
    // 1000 lbs print as 1.00000 and 30000 lb-in as 30.0000, a division by 1000, while inches and
    // radians stay as they were passed.
    EXPECT_EQ(UNIT_TEXT(folder, RESULTS_FILE),
              "   LOAD        1.00000       -2.00000        30.0000 \n"
              "   DISP        0.50000        0.25000       -0.12500 \n");
    // The plot data file keeps internal units.
    EXPECT_EQ(UNIT_TEXT(folder, PLOT_DATA_FILE), POINT_2D_PLOT_KIPS);
}

TEST_F(EstimationReport, TargetLineOfEveryFreedom) {
    struct Case {
        // Both are real numbers because the level table stores doubles. The freedom loses its
        // fraction, so 5.9 below names freedom 5, ROTATION Y.
        double method, dof;
        int dim;
        const char* line;  // nullptr: nothing written
    };
    // The meaning of a freedom depends on the model: 3 is DISPLACEMENT Z in three dimensions but
    // ROTATION Z in two. Rotations print without a unit label. The value -1.0e30 does not fit in
    // an int, where a plain conversion would be undefined, and it is expected to print as freedom
    // 0 does.
    const Case cases[] = {
        {0.0, 1.0, 3, nullptr},
        {1.0, 1.0, 3, "       DISPLACEMENT X,  TARGET =      0.30000 IN , COMPUTED =      0.25000 IN \n"},
        {1.0, 3.0, 3, "       DISPLACEMENT Z,  TARGET =      0.30000 IN , COMPUTED =      0.25000 IN \n"},
        {1.0, 3.0, 2, "           ROTATION Z,  TARGET =      0.30000 , COMPUTED =      0.25000 \n"},
        {1.0, 4.0, 3, "           ROTATION X,  TARGET =      0.30000 , COMPUTED =      0.25000 \n"},
        {1.0, 5.9, 3, "           ROTATION Y,  TARGET =      0.30000 , COMPUTED =      0.25000 \n"},
        {1.0, 6.0, 3, "           ROTATION Z,  TARGET =      0.30000 , COMPUTED =      0.25000 \n"},
        // Outside 1 .. 6: only the computed part, with the length label below 3.
        {1.0, 0.0, 3, " , COMPUTED =      0.25000 IN \n"},
        {1.0, 7.0, 3, " , COMPUTED =      0.25000 \n"},
        {1.0, -1.0e30, 3, " , COMPUTED =      0.25000 IN \n"},
        // A method of 0.5 is no target method for the heading, but a target
        // line is still written.
        {0.5, 2.0, 2, "       DISPLACEMENT Y,  TARGET =      0.30000 IN , COMPUTED =      0.25000 IN \n"},
    };
    RESET_RUN(3);
    int k = 0;
    for (const Case& c : cases) {
        // Each case writes to a file of its own, so the comparison sees that case's line and
        // nothing left by an earlier one.
        const std::string name = "target" + std::to_string(++k);
        ASSERT_EQ(UNIT_OPEN(RESULTS_FILE, folder.path(name), UnitMode::WRITE_NEW), 0);
        LevelTable level;
        level.fill(0.0);
        level(1) = 1.0;
        // The level count passed below is 1, so the method is read from entry 2 and the freedom
        // from entry 3.
        level(2) = c.method;
        level(3) = c.dof;
        PRINT_TARGET_DEFLECTION(RESULTS_FILE, 1, c.dim, 0.25, 0.3, level);
        UNIT_CLOSE(RESULTS_FILE);
        EXPECT_EQ(folder.read_file(name), c.line ? c.line : "") << "case " << k;
    }
    // A level count that leaves no room for the parameters writes nothing.
    ASSERT_EQ(UNIT_OPEN(RESULTS_FILE, folder.path("beyond"), UnitMode::WRITE_NEW), 0);
    LevelTable full;
    // With every entry at 1.0, a target method would be found anywhere among the levels. A count
    // of MAX_STIFF_LEVELS puts the parameters past the last entry filled here, so the empty file
    // shows that the count itself stops the line.
    for (int i = 1; i <= MAX_STIFF_LEVELS; ++i) full(i) = 1.0;
    PRINT_TARGET_DEFLECTION(RESULTS_FILE, MAX_STIFF_LEVELS, 3, 0.25, 0.3, full);
    UNIT_CLOSE(RESULTS_FILE);
    EXPECT_EQ(folder.read_file("beyond"), "");
}

}  // namespace
