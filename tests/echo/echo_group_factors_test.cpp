// Table K (reduction factors of closely spaced piles) as printed in the echo
// file, compared with text written by hand from the layouts, and the
// multipliers the first loading starts from: estimated from the load of load
// case 1 (mode 1) or the predefined movement (mode 3), or the input factors,
// and in three dimensions the combination of the Y and Z estimates by the
// direction of the load.
//
// Pile diameter 12 in (0.3 m); two piles 3 diameters apart. The pair factors
// at 3 diameters (see tests/group): leading 0.7 x 3^0.26, trailing
// 0.48 x 3^0.38, side by side 0.64 x 3^0.34.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/pile_geom.h"
#include "model/pile_geom_spacing_2d.h"
#include "model/pile_sections.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace {

constexpr double LEAD_3 = 0.9314285683778132;
constexpr double TRAIL_3 = 0.7286975379667823;
constexpr double SIDE_3 = 0.929824943913298;

std::string lines(std::initializer_list<std::string> ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\n";
    return out;
}
std::string B(int n) { return std::string(std::size_t(n), ' '); }

// B(12), I(5), B(5), R(12.4) p-multiplier, B(1), R(12.4) y-multiplier, end.
std::string factor_line(const char* p, const char* pmult, const char* ymult) {
    return B(12) + p + B(5) + pmult + B(1) + ymult + " ";
}

const std::string HEADING = "\n\n\n     * TABLE K *   REDUCTION FACTORS        \n";
const std::string COLUMNS = B(7) + "     GROUP NO     P-FACTOR     Y-FACTOR        ";
const std::string BLANK_LINE = B(7) + B(33);

class EchoGroupFactors : public ::testing::Test {
protected:
    void start(int unit_system, int dims, int mode) {
        RESET_ALL_STORAGE();
        InputControlRecord& c = INPUT_CONTROL_RECORD;
        c.UNIT_SYSTEM = unit_system;
        c.ANALYSIS_DIM = dims;
        c.GROUP_FACTOR_MODE = mode;
        SET_UNIT_LABELS(unit_system == 2 ? -1 : unit_system, 0);
        GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
        f.GROUP_P_MULT.fill(1.0);
        f.GROUP_Y_MULT.fill(1.0);
        f.GROUP_P_MULT_Z.fill(1.0);
        f.GROUP_Y_MULT_Z.fill(1.0);
        f.GROUP_P_MULT_Y.fill(1.0);
        f.GROUP_Y_MULT_Y.fill(1.0);
        GROUP_MOVEMENT_YZ(1) = GROUP_MOVEMENT_YZ(2) = 1.0;
        PILE_SECTIONS.SECT_DIAM_TOP(1, 1) = unit_system == 2 ? 0.3 : 12.0;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
    }
    std::string echo_text() {
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }
    // A pile (a 2D row of one pile) at the horizontal position y, z.
    static void pile(double y, double z = 0.0) {
        PileGeom& g = PILE_GEOM;
        const int p = ++g.NPILE;
        g.PILE_HEAD_Y(p) = y;
        g.PILE_HEAD_Z(p) = z;
        g.PILE_ROW_COUNT(p) = 1.0;
        g.PILE_PROPERTY(p) = 1;
        PILE_GEOM_SPACING_2D(p) = 0.0;
    }
    // Load case 1: one concentrated load at the origin.
    static void load_case_1(double fy, double fz, double my = 0.0, double mz = 0.0) {
        LoadCaseTable& t = LOAD_CASE_TABLE;
        t.NUM_LOAD_CASES = 1;
        t.CASE_SCALE(1) = 1.0;
        t.CASE_NCONC(1) = 1;
        t.CASE_CONC_LOAD(1, 1, 1) = 1000.0;  // vertical, no effect
        t.CASE_CONC_LOAD(1, 1, 2) = fy;
        t.CASE_CONC_LOAD(1, 1, 3) = mz;
        t.CASE_CONC_LOAD(1, 1, 4) = fz;
        t.CASE_CONC_LOAD(1, 1, 5) = my;
    }
    static double pmult(int p) { return GROUP_FACTOR_BLOCK.GROUP_P_MULT(p); }
    static double ymult(int p) { return GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p); }
    RunFolder folder;
};

// ---- Two dimensions -------------------------------------------------------

TEST_F(EchoGroupFactors, TwoDimensionsMode1FollowsTheLoadOfCase1) {
    start(1, 2, 1);
    pile(0.0);
    pile(36.0);
    load_case_1(-5000.0, 0.0);  // towards -Y: pile 1 leads
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(), HEADING + lines({
                                         "",
                                         B(7) + "PILE DIAMETER = " + "    12.000" + " " + " IN",
                                         "",
                                         "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS",
                                         BLANK_LINE,
                                         COLUMNS,
                                         "",
                                         factor_line("    1", "      0.9314", "      1.0000"),
                                         factor_line("    2", "      0.7287", "      1.0000"),
                                     }));
    EXPECT_NEAR(pmult(1), LEAD_3, 1e-12);
    EXPECT_NEAR(pmult(2), TRAIL_3, 1e-12);
    EXPECT_EQ(ymult(2), 1.0);
}

TEST_F(EchoGroupFactors, TwoDimensionsMode3FollowsThePredefinedMovement) {
    // SI, the diameter printed in millimetres; the movement is positive
    // whatever the load of case 1 says.
    start(2, 2, 3);
    pile(0.0);
    pile(0.9);
    load_case_1(-5.0, 0.0);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(), HEADING + lines({
                                         "",
                                         B(7) + "PILE DIAMETER = " + "   300.000" + " " + " MM",
                                         "",
                                         "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS",
                                         BLANK_LINE,
                                         COLUMNS,
                                         "",
                                         factor_line("    1", "      0.7287", "      1.0000"),
                                         factor_line("    2", "      0.9314", "      1.0000"),
                                     }));
    EXPECT_NEAR(pmult(1), TRAIL_3, 1e-12);
    EXPECT_NEAR(pmult(2), LEAD_3, 1e-12);
}

TEST_F(EchoGroupFactors, TwoDimensionsOtherModesPrintTheInputFactors) {
    for (int mode : {2, 4, 7}) {
        SCOPED_TRACE(mode);
        start(1, 2, mode);
        pile(0.0);
        pile(36.0);
        GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.8;
        GROUP_FACTOR_BLOCK.GROUP_Y_MULT(2) = 1.2;
        load_case_1(5000.0, 0.0);
        SET_GROUP_FACTORS();
        EXPECT_EQ(echo_text(), HEADING + lines({
                                             "",
                                             "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS",
                                             BLANK_LINE,
                                             COLUMNS,
                                             "",
                                             factor_line("    1", "      0.8000", "      1.0000"),
                                             factor_line("    2", "      1.0000", "      1.2000"),
                                         }));
        EXPECT_EQ(pmult(1), 0.8);
        EXPECT_EQ(pmult(2), 1.0);
    }
    // Mode 0: no table, nothing changed.
    start(1, 2, 0);
    pile(0.0);
    pile(36.0);
    load_case_1(5000.0, 0.0);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(), "");
    EXPECT_EQ(pmult(1), 1.0);
}

TEST_F(EchoGroupFactors, TwoDimensionsAveragedDiameterHasNoDiameterLine) {
    start(1, 2, 1);
    INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG = 1;
    pile(0.0);
    pile(36.0);
    load_case_1(5000.0, 0.0);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(), HEADING + lines({
                                         "",
                                         "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS",
                                         BLANK_LINE,
                                         COLUMNS,
                                         "",
                                         factor_line("    1", "      0.7287", "      1.0000"),
                                         factor_line("    2", "      0.9314", "      1.0000"),
                                     }));
}

// ---- Three dimensions -----------------------------------------------------

std::string direction_block(const char* axis, const std::string& estimated) {
    std::string out = "\n       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS ALONG " + std::string(axis) +
                      "-DIRECTION\n";
    if (!estimated.empty()) out += B(7) + estimated + "\n";
    return out + BLANK_LINE + "\n" + COLUMNS + "\n\n";
}

// Load case 1 at an angle: F_Y = 3000, F_Z = -4000. Along Y pile 2 leads;
// along Z (towards -Z) the two piles stand side by side. The echo shows the
// two estimates; the multipliers in use combine them with the weights 0.6
// and 0.8.
TEST_F(EchoGroupFactors, ThreeDimensionsMode1CombinesBothDirectionsForALoadAtAnAngle) {
    start(1, 3, 1);
    pile(0.0, 0.0);
    pile(36.0, 0.0);
    load_case_1(3000.0, -4000.0);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(),
              HEADING + "\n" + B(7) + "PILE DIAMETER = " + "    12.000" + " " + " IN" + "\n" +
                  direction_block("Y", "ESTIMATED ASSUMING MOVEMENT IN THE DIRECTION OF Y-FORCE (+)") +
                  lines({factor_line("    1", "      0.7287", "      1.0000"),
                         factor_line("    2", "      0.9314", "      1.0000")}) +
                  direction_block("Z", "ESTIMATED ASSUMING MOVEMENT IN THE DIRECTION OF Z-FORCE (-)") +
                  lines({factor_line("    1", "      0.9298", "      1.0000"),
                         factor_line("    2", "      0.9298", "      1.0000")}));
    const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    // The Y estimates are kept apart.
    EXPECT_NEAR(f.GROUP_P_MULT_Y(1), TRAIL_3, 1e-12);
    EXPECT_NEAR(f.GROUP_P_MULT_Y(2), LEAD_3, 1e-12);
    EXPECT_EQ(f.GROUP_Y_MULT_Y(1), 1.0);
    EXPECT_NEAR(f.GROUP_P_MULT_Z(1), SIDE_3, 1e-12);
    EXPECT_NEAR(f.GROUP_P_MULT_Z(2), SIDE_3, 1e-12);
    // sqrt((0.6 f_Y)^2 + (0.8 f_Z)^2)
    EXPECT_NEAR(pmult(1), 0.8628369889550062, 1e-12);
    EXPECT_NEAR(pmult(2), 0.9304025671307441, 1e-12);
    EXPECT_NEAR(ymult(1), 1.0, 1e-15);
    EXPECT_NEAR(ymult(2), 1.0, 1e-15);
}

// Without horizontal load the moments give the direction (about Z for Y,
// about Y for Z); without those either, 45 degrees.
TEST_F(EchoGroupFactors, ThreeDimensionsMode1DirectionWithoutHorizontalLoad) {
    struct Case {
        const char* name;
        double fy, fz, my, mz;
        double wy, wz;  // expected weights of the Y and Z estimates
    };
    const double h = 1.0 / std::sqrt(2.0);
    const Case cases[] = {
        {"load along Y only", -2000.0, 0.0, 0.0, 0.0, 1.0, 0.0},
        {"moment about Y only", 0.0, 0.0, 5.0e5, 0.0, 0.0, 1.0},
        {"moment about Z only", 0.0, 0.0, 0.0, -5.0e5, 1.0, 0.0},
        {"no horizontal load and no moments", 0.0, 0.0, 0.0, 0.0, h, h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(1, 3, 1);
        pile(0.0, 0.0);
        pile(36.0, 0.0);
        load_case_1(c.fy, c.fz, c.my, c.mz);
        SET_GROUP_FACTORS();
        const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
        for (int p = 1; p <= 2; ++p) {
            const double fy = f.GROUP_P_MULT_Y(p), fz = f.GROUP_P_MULT_Z(p);
            EXPECT_NEAR(pmult(p), std::sqrt(c.wy * fy * c.wy * fy + c.wz * fz * c.wz * fz), 1e-15);
        }
        // The sense of a zero component is positive.
        const double f1 = c.fy < 0.0 ? LEAD_3 : TRAIL_3;
        EXPECT_NEAR(f.GROUP_P_MULT_Y(1), f1, 1e-12);
    }
}

TEST_F(EchoGroupFactors, ThreeDimensionsMode3FollowsThePredefinedMovement) {
    // SI; movement -2 along Y and 0 along Z: the combination takes the Y
    // estimates whole. The diameter is printed as stored, in metres.
    start(2, 3, 3);
    pile(0.0, 0.0);
    pile(0.9, 0.0);
    GROUP_MOVEMENT_YZ(1) = -2.0;
    GROUP_MOVEMENT_YZ(2) = 0.0;
    load_case_1(5.0, 5.0);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(),
              HEADING + "\n" + B(7) + "PILE DIAMETER = " + "     0.300" + " " + "  M" + "\n" +
                  direction_block("Y", "ESTIMATED BASED ON DEFINED MOVEMENT IN THE Y-DIRECTION OF (-)") +
                  lines({factor_line("    1", "      0.9314", "      1.0000"),
                         factor_line("    2", "      0.7287", "      1.0000")}) +
                  direction_block("Z", "ESTIMATED BASED ON DEFINED MOVEMENT IN THE Z-DIRECTION OF (+)") +
                  lines({factor_line("    1", "      0.9298", "      1.0000"),
                         factor_line("    2", "      0.9298", "      1.0000")}));
    const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(pmult(p), f.GROUP_P_MULT_Y(p));
        EXPECT_EQ(ymult(p), 1.0);
    }
    EXPECT_NEAR(pmult(1), LEAD_3, 1e-12);

    // Both movements zero: 45 degrees; the averaged diameter prints no line.
    start(1, 3, 3);
    INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG = 1;
    pile(0.0, 0.0);
    pile(36.0, 0.0);
    GROUP_MOVEMENT_YZ(1) = GROUP_MOVEMENT_YZ(2) = 0.0;
    SET_GROUP_FACTORS();
    const std::string text = echo_text();
    EXPECT_EQ(text.substr(0, HEADING.size() + 1), HEADING + "\n");
    EXPECT_EQ(text.find("DIAMETER"), std::string::npos);
    EXPECT_NE(text.find("THE Y-DIRECTION OF (+)"), std::string::npos);
    const double h = 1.0 / std::sqrt(2.0);
    EXPECT_NEAR(pmult(1), std::sqrt(h * TRAIL_3 * h * TRAIL_3 + h * SIDE_3 * h * SIDE_3), 1e-12);
}

TEST_F(EchoGroupFactors, ThreeDimensionsAveragedDiameterLine) {
    start(1, 3, 1);
    INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG = 1;
    pile(0.0, 0.0);
    load_case_1(1.0, 1.0);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(),
              HEADING + "\n" + B(7) + "AVERAGE DIAMETER IS USED TO GET RATIO S/B\n" +
                  direction_block("Y", "ESTIMATED ASSUMING MOVEMENT IN THE DIRECTION OF Y-FORCE (+)") +
                  lines({factor_line("    1", "      1.0000", "      1.0000")}) +
                  direction_block("Z", "ESTIMATED ASSUMING MOVEMENT IN THE DIRECTION OF Z-FORCE (+)") +
                  lines({factor_line("    1", "      1.0000", "      1.0000")}));
}

// Modes 2 and 4: the input factors of both directions, nothing computed; the
// multipliers in use are left for the group solution.
TEST_F(EchoGroupFactors, ThreeDimensionsModes2And4PrintTheInputFactors) {
    for (int mode : {2, 4}) {
        SCOPED_TRACE(mode);
        start(1, 3, mode);
        pile(0.0, 0.0);
        pile(36.0, 0.0);
        GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
        f.GROUP_P_MULT(1) = f.GROUP_P_MULT_Y(1) = 0.8;
        f.GROUP_Y_MULT_Y(2) = 1.2;
        f.GROUP_P_MULT_Z(2) = 0.65;
        f.GROUP_Y_MULT_Z(1) = 0.9;
        load_case_1(3000.0, 4000.0);
        SET_GROUP_FACTORS();
        EXPECT_EQ(echo_text(), HEADING + direction_block("Y", "") +
                                   lines({factor_line("    1", "      0.8000", "      1.0000"),
                                          factor_line("    2", "      1.0000", "      1.2000")}) +
                                   direction_block("Z", "") +
                                   lines({factor_line("    1", "      1.0000", "      0.9000"),
                                          factor_line("    2", "      0.6500", "      1.0000")}));
        EXPECT_EQ(pmult(1), 0.8);
        EXPECT_EQ(pmult(2), 1.0);
        EXPECT_EQ(f.GROUP_P_MULT_Z(2), 0.65);
    }
}

TEST_F(EchoGroupFactors, ThreeDimensionsOtherModesPrintNothing) {
    for (int mode : {0, 5, -1}) {
        SCOPED_TRACE(mode);
        start(1, 3, mode);
        pile(0.0, 0.0);
        pile(36.0, 0.0);
        GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.8;
        load_case_1(3000.0, 4000.0);
        SET_GROUP_FACTORS();
        EXPECT_EQ(echo_text(), "");
        EXPECT_EQ(pmult(1), 0.8);
        EXPECT_EQ(pmult(2), 1.0);
    }
}

// A model without piles has no diameter to print in modes 1 and 3 (pile 1
// has no property); the table has its headings and no factor lines.
TEST_F(EchoGroupFactors, NoPilesPrintsNoDiameter) {
    start(1, 2, 1);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(), HEADING + lines({"", "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS", BLANK_LINE,
                                            COLUMNS, ""}));
    start(1, 2, 3);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(), HEADING + lines({"", "       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS", BLANK_LINE,
                                            COLUMNS, ""}));
    start(2, 3, 1);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(), HEADING +
                               direction_block("Y", "ESTIMATED ASSUMING MOVEMENT IN THE DIRECTION OF Y-FORCE (+)") +
                               direction_block("Z", "ESTIMATED ASSUMING MOVEMENT IN THE DIRECTION OF Z-FORCE (+)"));
    start(2, 3, 3);
    SET_GROUP_FACTORS();
    EXPECT_EQ(echo_text(),
              HEADING + direction_block("Y", "ESTIMATED BASED ON DEFINED MOVEMENT IN THE Y-DIRECTION OF (+)") +
                  direction_block("Z", "ESTIMATED BASED ON DEFINED MOVEMENT IN THE Z-DIRECTION OF (+)"));
}

}  // namespace
