// Tables J (moment-curvature sets, with the caller's moment-curvature
// listing copied or, without one, the sets listed as the input gives them), J1 (p-y reduction factors along the depth) and J2 (soil
// movement) as printed in the echo file, compared with text written by hand
// from the layouts; the numbering of the moment-curvature table against the
// set numbers given to the cross sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "model/mphi_tables.h"
#include "model/py_modifier_table.h"
#include "model/section_mphi_input.h"
#include "model/soil_movement_input.h"
#include "model/user_mphi_curves.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace {

std::string lines(std::initializer_list<std::string> ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\n";
    return out;
}
std::string B(int n) { return std::string(std::size_t(n), ' '); }

class EchoMphiFactors : public ::testing::Test {
protected:
    // Three dimensions, SI, with one user set of one level.
    void start_3d_si_with_one_user_set();
    // Clears the storage and sets the run's unit system and dimension; input
    // values are given in internal units (inches and pounds in English units,
    // metres and kilonewtons in SI).
    void start(int unit_system, int dims, int kips = 0) {
        RESET_ALL_STORAGE();
        InputControlRecord& c = INPUT_CONTROL_RECORD;
        c.UNIT_SYSTEM = unit_system;
        c.ANALYSIS_DIM = dims;
        c.KIPS_FLAG = kips;
        SET_UNIT_LABELS(unit_system == 2 ? -1 : unit_system, kips);
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
    }
    std::string echo_text() {
        UNIT_CLOSE(ECHO_FILE);
        UNIT_CLOSE(MPHI_LISTING_FILE);
        return folder.read_file("run.echo");
    }
    // The moment-curvature listing of the host, opened as the run opens it.
    void listing(const std::string& text) {
        folder.write_file("run.mphi", text);
        ASSERT_EQ(UNIT_OPEN(MPHI_LISTING_FILE, folder.path("run.mphi"), UnitMode::READ_EXISTING_OR_NEW), 0);
    }
    RunFolder folder;
};

// One level of a user set: axial load, then (moment, curvature) points.
void user_level(int set, int level, double axial, std::initializer_list<std::pair<double, double>> points) {
    UserMphiCurves& u = USER_MPHI_CURVES;
    u.UMPHI_NPTS(set, 0) = std::max(u.UMPHI_NPTS(set, 0), level);
    u.UMPHI_A(set, level, 0) = axial;
    int k = 0;
    for (const auto& [m, phi] : points) {
        ++k;
        u.UMPHI_A(set, level, k) = m;
        u.UMPHI_B(set, level, k) = phi;
    }
    u.UMPHI_NPTS(set, level) = k;
}

// One level of the data of cross section i in direction 1 or 2.
void section_level(int i, int dir, int level, double axial, std::initializer_list<std::pair<double, double>> points) {
    SectionMphiInput& s = SECTION_MPHI_INPUT;
    SecMphiCounts& npts = dir == 1 ? s.SMPHI_NPTS1 : s.SMPHI_NPTS2;
    SecMphiAxial& ax = dir == 1 ? s.SMPHI_AXIAL1 : s.SMPHI_AXIAL2;
    SecMphiPoints& a = dir == 1 ? s.SMPHI_A1 : s.SMPHI_A2;
    SecMphiPoints& b = dir == 1 ? s.SMPHI_B1 : s.SMPHI_B2;
    npts(i, 0) = std::max(npts(i, 0), level);
    ax(i, level) = axial;
    int k = 0;
    for (const auto& [m, phi] : points) {
        ++k;
        a(i, level, k) = m;
        b(i, level, k) = phi;
    }
    npts(i, level) = k;
}

// A point line of Table J: B(10), I(5), B(11), R(12.5), B(9), R(12.5), end.
std::string point(const char* k, const char* moment, const char* curvature) {
    return B(10) + k + B(11) + moment + B(9) + curvature + " ";
}

const std::string POINT_HEADING = B(12) + "POINT" + B(14) + "MOMENT" + B(13) + "CURVATURE";

// ---- Table J ------------------------------------------------------------------

TEST_F(EchoMphiFactors, TableJUserSetsEnglishKips) {
    start(1, 2, 1);
    INPUT_CONTROL_RECORD.USER_MPHI_FLAG = 1;
    USER_MPHI_CURVES.NUM_USER_MPHI = 2;
    // Pounds and pound-inches, printed in kips.
    user_level(1, 1, 50000.0, {{0.0, 0.0}, {1.2e6, 1.5e-4}, {2.4e6, 6.0e-4}});
    user_level(2, 1, -10000.0, {{0.0, 0.0}, {300500.0, 0.0021}});
    user_level(2, 2, 0.0, {{0.0, 0.0}, {125000.0, 0.033}});
    listing("NOT COPIED WITHOUT SECTION SETS\n");

    BUILD_MPHI_TABLES();

    const std::string units = B(12) + "     " + B(13) + "KIPS" + "-" + "IN" + B(13) + "RADIAN/" + "IN";
    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE J *   MOMENT CURVATURE SETS    ",
        "",
        "",
        "       USER DEFINED MOMENT CURVATURE",
        "",
        "       NUM OF SETS :  2",
        "",
        "",
        "       CURVE SET  1          NUM OF CURVES  1",
        "",
        // (/,8X,'CURVE',I3,6X,'        AXIAL LOAD ',3X,E10.3,A4,/)
        "",
        B(8) + "CURVE" + "  1" + B(6) + "        AXIAL LOAD " + B(3) + " 0.500E+02" + "KIPS",
        "",
        POINT_HEADING,
        units,
        point("    1", "     0.00000", "     0.00000"),
        point("    2", "     1200.00", " 1.50000E-04"),
        point("    3", "     2400.00", " 6.00000E-04"),
        "",
        "",
        "       CURVE SET  2          NUM OF CURVES  2",
        "",
        "",
        B(8) + "CURVE" + "  1" + B(6) + "        AXIAL LOAD " + B(3) + "-0.100E+02" + "KIPS",
        "",
        POINT_HEADING,
        units,
        point("    1", "     0.00000", "     0.00000"),
        point("    2", "     300.500", " 2.10000E-03"),
        "",
        B(8) + "CURVE" + "  2" + B(6) + "        AXIAL LOAD " + B(3) + " 0.000E+00" + "KIPS",
        "",
        POINT_HEADING,
        units,
        point("    1", "     0.00000", "     0.00000"),
        point("    2", "     125.000", "   0.0330000"),
    });
    EXPECT_EQ(echo_text(), expected);

    // Stored in internal units, sets in input order.
    const MphiTables& m = MPHI_TABLES;
    EXPECT_EQ(m.MPHI_USER_SET_COUNT, 2);
    EXPECT_EQ(m.MPHI_NLEVELS(1), 1);
    EXPECT_EQ(m.MPHI_NLEVELS(2), 2);
    EXPECT_EQ(m.MPHI_AXIAL_LOAD(1, 1), 50000.0);
    EXPECT_EQ(m.MPHI_AXIAL_LOAD(2, 1), -10000.0);
    EXPECT_EQ(m.MPHI_NPTS(1, 1), 3);
    EXPECT_EQ(m.MPHI_NPTS(2, 2), 2);
    EXPECT_EQ(m.MPHI_A(1, 1, 3), 2.4e6);
    EXPECT_EQ(m.MPHI_B(1, 1, 3), 6.0e-4);
    EXPECT_EQ(m.MPHI_A(2, 2, 2), 125000.0);
    EXPECT_EQ(m.MPHI_B(2, 2, 2), 0.033);
    EXPECT_EQ(m.MPHI_NLEVELS(3), 0);
}

void EchoMphiFactors::start_3d_si_with_one_user_set() {
    start(2, 3);
    INPUT_CONTROL_RECORD.USER_MPHI_FLAG = 1;
    USER_MPHI_CURVES.NUM_USER_MPHI = 1;
    user_level(1, 1, 100.0, {{0.0, 0.0}, {250.0, 0.004}});
}

// Three dimensions, SI: a user set, then two sets (both bending directions)
// for each nonlinear cross section except a user-defined EI section (kind 10)
// and one whose nonlinear flag is 2. The sets land at the numbers that the
// cross sections were given.
TEST_F(EchoMphiFactors, TableJSectionSetsFollowTheUserSetsAndTheListingIsCopied) {
    start_3d_si_with_one_user_set();

    CrossSectionInput& x = CROSS_SECTION_INPUT;
    x.NUM_CROSS_SECTIONS = 4;
    const int nonlinear[] = {1, 1, 2, 1};
    const int kind[] = {2, 10, 1, 7};
    for (int i = 1; i <= 4; ++i) {
        x.XSEC_NONLINEAR(i) = nonlinear[i - 1];
        x.XSEC_NL_KIND(i) = kind[i - 1];
    }
    SECTION_MPHI_INPUT.NUM_SEC_MPHI = 4;
    for (int i = 1; i <= 4; ++i) {
        // Values that tell the section and the direction apart.
        for (int dir = 1; dir <= 2; ++dir) {
            const double tag = 10.0 * i + dir;
            section_level(i, dir, 1, -tag, {{0.0, 0.0}, {tag, 0.001 * tag}});
            section_level(i, dir, 2, tag, {{0.0, 0.0}, {2 * tag, 0.001 * tag}, {3 * tag, 0.002 * tag}});
        }
    }
    // The listing of the host: trailing blanks are dropped, a blank line keeps
    // one blank, a line is read as 256 characters; the copy starts where the
    // file stands.
    const std::string long_line = std::string(250, 'A') + "   " + std::string(47, 'B');
    listing("ALREADY READ\n  SECTION 1 MPHI   \n\n     \n" + long_line + "\nLAST LINE");
    std::string first;
    ASSERT_TRUE(UNIT_LINE_SOURCE(MPHI_LISTING_FILE)->next_line(first));

    ASSIGN_MPHI_SET_NUMBERS();
    BUILD_MPHI_TABLES();

    const std::string units = B(12) + "     " + B(13) + "  KN" + "-" + " M" + B(13) + "RADIAN/" + " M";
    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE J *   MOMENT CURVATURE SETS    ",
        "",
        "",
        "       USER DEFINED MOMENT CURVATURE",
        "",
        "       NUM OF SETS :  1",
        "",
        "",
        "       CURVE SET  1          NUM OF CURVES  1",
        "",
        "",
        B(8) + "CURVE" + "  1" + B(6) + "        AXIAL LOAD " + B(3) + " 0.100E+03" + "  KN",
        "",
        POINT_HEADING,
        units,
        point("    1", "     0.00000", "     0.00000"),
        point("    2", "     250.000", " 4.00000E-03"),
        "",
        "",
        "       INTERNALLY GENERATED MOMENT CURVATURE",
        "",
        "  SECTION 1 MPHI ",
        " ",
        " ",
        std::string(250, 'A') + "   " + "BBB" + " ",
        "LAST LINE ",
    });
    EXPECT_EQ(echo_text(), expected);

    // Sections 1 and 4 take sets 2, 3 and 4, 5.
    EXPECT_EQ(x.XSEC_NL_INT(1, 27), 2);
    EXPECT_EQ(x.XSEC_NL_INT(1, 28), 3);
    EXPECT_EQ(x.XSEC_NL_INT(4, 27), 4);
    EXPECT_EQ(x.XSEC_NL_INT(4, 28), 5);
    const MphiTables& m = MPHI_TABLES;
    EXPECT_EQ(m.MPHI_USER_SET_COUNT, 1);
    EXPECT_EQ(m.MPHI_A(1, 1, 2), 250.0);
    const int section_of_set[] = {0, 0, 1, 1, 4, 4};
    const int direction_of_set[] = {0, 0, 1, 2, 1, 2};
    for (int t = 2; t <= 5; ++t) {
        SCOPED_TRACE(t);
        const double tag = 10.0 * section_of_set[t] + direction_of_set[t];
        EXPECT_EQ(m.MPHI_NLEVELS(t), 2);
        EXPECT_EQ(m.MPHI_AXIAL_LOAD(t, 1), -tag);
        EXPECT_EQ(m.MPHI_AXIAL_LOAD(t, 2), tag);
        EXPECT_EQ(m.MPHI_NPTS(t, 1), 2);
        EXPECT_EQ(m.MPHI_NPTS(t, 2), 3);
        EXPECT_EQ(m.MPHI_A(t, 1, 2), tag);
        EXPECT_EQ(m.MPHI_B(t, 1, 2), 0.001 * tag);
        EXPECT_EQ(m.MPHI_A(t, 2, 3), 3 * tag);
        EXPECT_EQ(m.MPHI_B(t, 2, 3), 0.002 * tag);
    }
    EXPECT_EQ(m.MPHI_NLEVELS(6), 0);
}

TEST_F(EchoMphiFactors, TableJWithoutUserSetsHasNoHeading) {
    // Two dimensions, one nonlinear section: its set is number 1 and the
    // listing follows the line of the generated sets. Without a caller's
    // listing (the file is empty) the echo lists the set's data as given.
    start(1, 2);
    CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS = 1;
    CROSS_SECTION_INPUT.XSEC_NONLINEAR(1) = 1;
    CROSS_SECTION_INPUT.XSEC_NL_KIND(1) = 1;
    SECTION_MPHI_INPUT.NUM_SEC_MPHI = 1;
    section_level(1, 1, 1, 0.0, {{0.0, 0.0}, {5.0e5, 2.0e-4}});
    section_level(1, 2, 1, 0.0, {{0.0, 0.0}, {9.0, 9.0}});  // not read in two dimensions
    listing("");
    ASSIGN_MPHI_SET_NUMBERS();
    BUILD_MPHI_TABLES();
    EXPECT_EQ(echo_text(), lines({
                               "",
                               "",
                               "       INTERNALLY GENERATED MOMENT CURVATURE",
                               "",
                               "     MOMENT-CURVATURE DATA OF THE NONLINEAR CROSS SECTIONS AS THE INPUT GIVES THEM ",
                               "     (AXIAL LOAD IN LB, MOMENT IN LB-IN, CURVATURE IN 1/IN) ",
                               " ",
                               "     SET   1   CROSS SECTION   1 ",
                               "               BENDING ABOUT Z, 1 AXIAL-LOAD LEVEL ",
                               " ",
                               "       LEVEL  1   AXIAL LOAD   0.0000000E+00 LB   2 POINTS ",
                               "            POINT          MOMENT       CURVATURE ",
                               "                           LB-IN            1/IN ",
                               "                1   0.0000000E+00   0.0000000E+00 ",
                               "                2   5.0000000E+05   2.0000000E-04 ",
                               " ",
                           }));
    EXPECT_EQ(CROSS_SECTION_INPUT.XSEC_NL_INT(1, 27), 1);
    EXPECT_EQ(MPHI_TABLES.MPHI_USER_SET_COUNT, 0);
    EXPECT_EQ(MPHI_TABLES.MPHI_NPTS(1, 1), 2);
    EXPECT_EQ(MPHI_TABLES.MPHI_A(1, 1, 2), 5.0e5);
    EXPECT_EQ(MPHI_TABLES.MPHI_NLEVELS(2), 0);

    // Only a user-defined EI section: no set and nothing printed, the listing
    // is left unread.
    start(1, 2);
    CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS = 1;
    CROSS_SECTION_INPUT.XSEC_NONLINEAR(1) = 1;
    CROSS_SECTION_INPUT.XSEC_NL_KIND(1) = 10;
    SECTION_MPHI_INPUT.NUM_SEC_MPHI = 1;
    section_level(1, 1, 1, 0.0, {{0.0, 0.0}, {5.0e5, 2.0e-4}});
    listing("LISTING\n");
    BUILD_MPHI_TABLES();
    std::string line;
    EXPECT_TRUE(UNIT_LINE_SOURCE(MPHI_LISTING_FILE)->next_line(line));
    EXPECT_EQ(echo_text(), "");
    EXPECT_EQ(MPHI_TABLES.MPHI_NLEVELS(1), 0);

    // The flag without user sets prints the heading alone.
    start(2, 2);
    INPUT_CONTROL_RECORD.USER_MPHI_FLAG = 1;
    BUILD_MPHI_TABLES();
    EXPECT_EQ(echo_text(), lines({"", "", "", "     * TABLE J *   MOMENT CURVATURE SETS    "}));
}

// Three dimensions, SI, no caller's listing: the echo lists the sets of the
// nonlinear cross sections itself, numbered after the user set as the
// analysis numbers them, both bending directions of each section, a set
// without levels and a level without points included; the user-defined EI
// section (kind 10) has no set and is not listed.
TEST_F(EchoMphiFactors, TableJListsTheSectionSetsWhenTheCallerGaveNoListing) {
    start_3d_si_with_one_user_set();
    CrossSectionInput& x = CROSS_SECTION_INPUT;
    x.NUM_CROSS_SECTIONS = 3;
    const int kind[] = {2, 10, 7};
    const char* name[] = {"SHAFT 1200", "USER EI", "PIPE 610 (NONLINEAR)"};
    for (int i = 1; i <= 3; ++i) {
        x.XSEC_NONLINEAR(i) = 1;
        x.XSEC_NL_KIND(i) = kind[i - 1];
        x.XSEC_NAME(i) = FText<80>(name[i - 1]);
    }
    SECTION_MPHI_INPUT.NUM_SEC_MPHI = 3;
    section_level(1, 1, 1, -250.5, {{0.0, 0.0}, {1200.0, 0.004}, {1500.0, 0.05}});
    section_level(1, 2, 1, 0.0, {});
    section_level(2, 1, 1, 0.0, {{0.0, 0.0}, {9.0, 9.0}});
    section_level(3, 2, 1, 1000.0, {{0.0, 0.0}, {1100.0, 0.0045}});
    listing("");

    ASSIGN_MPHI_SET_NUMBERS();
    BUILD_MPHI_TABLES();

    const std::string echo = echo_text();
    const std::size_t at = echo.find("       INTERNALLY GENERATED MOMENT CURVATURE\n");
    ASSERT_NE(at, std::string::npos) << echo;
    const std::string heading = "            POINT          MOMENT       CURVATURE ";
    const std::string units = "                            KN-M             1/M ";
    EXPECT_EQ(echo.substr(at), lines({
                                   "       INTERNALLY GENERATED MOMENT CURVATURE",
                                   "",
                                   "     MOMENT-CURVATURE DATA OF THE NONLINEAR CROSS SECTIONS AS THE INPUT GIVES THEM ",
                                   "     (AXIAL LOAD IN KN, MOMENT IN KN-M, CURVATURE IN 1/M) ",
                                   " ",
                                   "     SET   2   CROSS SECTION   1   SHAFT 1200 ",
                                   "               BENDING ABOUT Z, 1 AXIAL-LOAD LEVEL ",
                                   " ",
                                   "       LEVEL  1   AXIAL LOAD  -2.5050000E+02 KN   3 POINTS ",
                                   heading,
                                   units,
                                   "                1   0.0000000E+00   0.0000000E+00 ",
                                   "                2   1.2000000E+03   4.0000000E-03 ",
                                   "                3   1.5000000E+03   5.0000000E-02 ",
                                   " ",
                                   "     SET   3   CROSS SECTION   1   SHAFT 1200 ",
                                   "               BENDING ABOUT Y, 1 AXIAL-LOAD LEVEL ",
                                   " ",
                                   "       LEVEL  1   AXIAL LOAD   0.0000000E+00 KN   0 POINTS ",
                                   " ",
                                   "     SET   4   CROSS SECTION   3   PIPE 610 (NONLINEAR) ",
                                   "               BENDING ABOUT Z, 0 AXIAL-LOAD LEVELS ",
                                   " ",
                                   "     SET   5   CROSS SECTION   3   PIPE 610 (NONLINEAR) ",
                                   "               BENDING ABOUT Y, 1 AXIAL-LOAD LEVEL ",
                                   " ",
                                   "       LEVEL  1   AXIAL LOAD   1.0000000E+03 KN   2 POINTS ",
                                   heading,
                                   units,
                                   "                1   0.0000000E+00   0.0000000E+00 ",
                                   "                2   1.1000000E+03   4.5000000E-03 ",
                                   " ",
                               }));
    // The sections' own set numbers are those listed.
    EXPECT_EQ(x.XSEC_NL_INT(1, 27), 2);
    EXPECT_EQ(x.XSEC_NL_INT(1, 28), 3);
    EXPECT_EQ(x.XSEC_NL_INT(3, 27), 4);
    EXPECT_EQ(x.XSEC_NL_INT(3, 28), 5);
}

// ---- Table J1 -----------------------------------------------------------------

void modifier_set(int s, std::initializer_list<std::array<double, 3>> rows) {
    PyModifierTable& t = PY_MODIFIER_TABLE;
    int r = 0;
    for (const auto& row : rows) {
        ++r;
        t.PYMOD_DEPTH(s, r) = row[0];
        t.PYMOD_PMULT(s, r) = row[1];
        t.PYMOD_YMULT(s, r) = row[2];
    }
    t.PYMOD_NROWS(s) = r;
}

// B(11), R(12.5) depth, B(9), R(12.5) p-factor, B(9), R(12.5) y-factor, end.
std::string factor_row(const char* depth, const char* p, const char* y) {
    return B(11) + depth + B(9) + p + B(9) + y + " ";
}

TEST_F(EchoMphiFactors, TableJ1TwoSetsEnglishDepthsInFeet) {
    start(1, 2);
    INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;
    PY_MODIFIER_TABLE.NUM_PYMOD_SETS = 2;
    modifier_set(1, {{0.0, 0.5, 1.0}, {120.0, 0.8, 1.2}, {240.0, 1.0, 1.0}});
    modifier_set(2, {{6.0, 0.25, 2.0}, {60.0, 0.3, 1.5}, {126.0, 0.45, 1.25}, {1800.0, 0.9, 1.0}, {2400.0, 1.0, 1.0}});
    ECHO_PY_MODIFIERS();
    const std::string heading = B(12) + "     DEPTH," + "FT" + B(10) + "P-FACTOR   " + B(10) + "Y-FACTOR   ";
    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE J1 *  REDUCTION FACTORS ALONG DEPTH  ",
        "",
        "       NUM OF SETS :  2",
        "",
        "          SET  1          NUM OF POINTS  3",
        "",
        heading,
        factor_row("     0.00000", "     0.50000", "     1.00000"),
        factor_row("     10.0000", "     0.80000", "     1.20000"),
        factor_row("     20.0000", "     1.00000", "     1.00000"),
        "",
        "          SET  2          NUM OF POINTS  5",
        "",
        heading,
        factor_row("     0.50000", "     0.25000", "     2.00000"),
        factor_row("     5.00000", "     0.30000", "     1.50000"),
        factor_row("     10.5000", "     0.45000", "     1.25000"),
        factor_row("     150.000", "     0.90000", "     1.00000"),
        factor_row("     200.000", "     1.00000", "     1.00000"),
    });
    EXPECT_EQ(echo_text(), expected);
}

TEST_F(EchoMphiFactors, TableJ1MetresAndTheFlag) {
    start(2, 3);
    INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;
    PY_MODIFIER_TABLE.NUM_PYMOD_SETS = 1;
    modifier_set(1, {{1.5, 0.7, 1.0}, {12.0, 1.0, 1.1}});
    ECHO_PY_MODIFIERS();
    EXPECT_EQ(echo_text(), lines({
                               "",
                               "",
                               "",
                               "     * TABLE J1 *  REDUCTION FACTORS ALONG DEPTH  ",
                               "",
                               "       NUM OF SETS :  1",
                               "",
                               "          SET  1          NUM OF POINTS  2",
                               "",
                               B(12) + "     DEPTH," + " M" + B(10) + "P-FACTOR   " + B(10) + "Y-FACTOR   ",
                               factor_row("     1.50000", "     0.70000", "     1.00000"),
                               factor_row("     12.0000", "     1.00000", "     1.10000"),
                           }));

    // No sets: the heading alone; the flag off: nothing (also with sets).
    start(1, 2);
    INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;
    ECHO_PY_MODIFIERS();
    EXPECT_EQ(echo_text(), lines({"", "", "", "     * TABLE J1 *  REDUCTION FACTORS ALONG DEPTH  "}));
    for (int flag : {0, 2}) {
        start(1, 2);
        INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = flag;
        PY_MODIFIER_TABLE.NUM_PYMOD_SETS = 1;
        modifier_set(1, {{0.0, 0.5, 1.0}});
        ECHO_PY_MODIFIERS();
        EXPECT_EQ(echo_text(), "") << flag;
    }
}

// ---- Table J2 -----------------------------------------------------------------

void movement_point(int i, double depth, double y, double z) {
    SoilMovementInput& v = SOIL_MOVEMENT_INPUT;
    v.NUM_SOILMOVE_POINTS = std::max(v.NUM_SOILMOVE_POINTS, i);
    v.SOILMOVE_DEPTH(i) = depth;
    v.SOILMOVE_Y(i) = y;
    v.SOILMOVE_Z(i) = z;
}

TEST_F(EchoMphiFactors, TableJ2TwoDimensionsHasNoZColumn) {
    start(1, 2);
    INPUT_CONTROL_RECORD.SOIL_MOVEMENT_FLAG = 1;
    movement_point(1, 0.0, 1.5, 7.0);
    movement_point(2, 180.0, 0.25, 7.0);
    movement_point(3, 360.0, 0.0, 7.0);
    ECHO_SOIL_MOVEMENT();
    // B(10), I(5), B(11), R(12.5) depth in feet, B(9), R(12.5) movement in inches, end.
    EXPECT_EQ(echo_text(), lines({
                               "",
                               "",
                               "",
                               "     * TABLE J2 *  SOIL MOVEMENT DATA       ",
                               B(12) + "POINT" + B(9) + "DEPTH" + B(13) + "MOVE Y-DIR",
                               B(12) + "     " + B(9) + B(2) + "FT" + B(18) + "IN",
                               B(10) + "    1" + B(11) + "     0.00000" + B(9) + "     1.50000" + " ",
                               B(10) + "    2" + B(11) + "     15.0000" + B(9) + "     0.25000" + " ",
                               B(10) + "    3" + B(11) + "     30.0000" + B(9) + "     0.00000" + " ",
                           }));
}

TEST_F(EchoMphiFactors, TableJ2ThreeDimensionsMetres) {
    start(2, 3);
    INPUT_CONTROL_RECORD.SOIL_MOVEMENT_FLAG = 1;
    movement_point(1, 0.0, 0.05, -0.02);
    movement_point(2, 4.5, 0.0, 0.0125);
    ECHO_SOIL_MOVEMENT();
    EXPECT_EQ(echo_text(),
              lines({
                  "",
                  "",
                  "",
                  "     * TABLE J2 *  SOIL MOVEMENT DATA       ",
                  B(12) + "POINT" + B(9) + "DEPTH" + B(13) + "MOVE Y-DIR" + B(13) + "MOVE Z-DIR",
                  B(12) + "     " + B(9) + B(2) + " M" + B(18) + " M" + B(18) + " M",
                  B(10) + "    1" + B(11) + "     0.00000" + B(9) + "   0.0500000" + B(9) + "  -0.0200000" + " ",
                  B(10) + "    2" + B(11) + "     4.50000" + B(9) + "     0.00000" + B(9) + "   0.0125000" + " ",
              }));

    // The flag off, or no points: nothing but what the flag allows.
    start(2, 3);
    movement_point(1, 0.0, 0.05, -0.02);
    ECHO_SOIL_MOVEMENT();
    EXPECT_EQ(echo_text(), "");
}

}  // namespace
