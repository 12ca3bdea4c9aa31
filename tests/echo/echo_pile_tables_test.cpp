// Table D (arrangement of pile groups, 2D and 3D) and Table E (pile
// properties and sections) as printed in the echo file, compared with text
// written by hand from the layouts; the per-pile storage with the embedded
// cap's pseudo-pile, and the section table with its end markers and
// stiffness values.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/cap_pseudo_pile.h"
#include "model/cross_section_input.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_geom_spacing_2d.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/soil_layer_input.h"
#include "model/user_mphi_curves.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace {

constexpr double PI = 3.141592653589793;

std::string lines(std::initializer_list<const char*> ls) {
    std::string out;
    for (const char* l : ls) out += std::string(l) + "\n";
    return out;
}

class EchoPileTables : public ::testing::Test {
protected:
    // Clears the storage and sets the run's unit system and dimension; input
    // values are given in internal units (inches in English units).
    void start(int unit_system, int dims, int kips, int axial_factor_flag) {
        RESET_ALL_STORAGE();
        InputControlRecord& c = INPUT_CONTROL_RECORD;
        c.UNIT_SYSTEM = unit_system;
        c.ANALYSIS_DIM = dims;
        c.KIPS_FLAG = kips;
        c.AXIAL_FACTOR_COLUMN_FLAG = axial_factor_flag;
        // The labels take -1 for SI.
        SET_UNIT_LABELS(unit_system == 2 ? -1 : unit_system, c.KIPS_FLAG);
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
    }
    std::string echo_text() {
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }
    RunFolder folder;
};

void group_row_2d(int p, std::initializer_list<int> ints, std::initializer_list<double> a,
                  std::initializer_list<double> b) {
    PileGroupInput& g = PILE_GROUP_INPUT;
    int k = 1;
    for (int v : ints) g.GROUP2D_INT(p, k++) = v;
    k = 1;
    for (double v : a) g.GROUP2D_REAL_A(p, k++) = v;
    k = 1;
    for (double v : b) g.GROUP2D_REAL_B(p, k++) = v;
}

void group_row_3d(int p, std::initializer_list<int> ints, std::initializer_list<double> a,
                  std::initializer_list<double> b) {
    PileGroupInput& g = PILE_GROUP_INPUT;
    int k = 1;
    for (int v : ints) g.GROUP3D_INT(p, k++) = v;
    k = 1;
    for (double v : a) g.GROUP3D_REAL_A(p, k++) = v;
    k = 1;
    for (double v : b) g.GROUP3D_REAL_B(p, k++) = v;
}

// ---- Table D ----------------------------------------------------------------

TEST_F(EchoPileTables, TableD2DEnglishWithAxialFactorColumn) {
    start(1, 2, 1, 1);
    PILE_GROUP_INPUT.NUM_GROUPS_2D = 3;
    // INT: connection, piles in row, property, p-y set, user L-S curve, R-F-L
    // set, generated L-S curve. REAL_A: spring, spacing, P-factor, Y-factor,
    // axial factor. REAL_B: vertical and horizontal head, slope (degrees), ground.
    group_row_2d(1, {1, 4, 1, 2, 3, 0, 5}, {1.5e6, 36.0, 0.8, 0.9, 1.1}, {0.0, -30.0, 10.0, 18.0});
    group_row_2d(2, {2, 1, 2, 0, 0, 1, 6}, {0.0, 0.0, 1.0, 1.0, 1.0}, {-24.0, 30.0, -10.0, 0.0});
    group_row_2d(3, {3, 2, 1, 0, 4, 0, 0}, {2.5e8, 48.0, 0.7, 1.0, 0.95}, {12.0, 0.0, 45.0, 6.0});
    CAP_DIMENSIONS(2) = 120.0;
    CAP_DIMENSIONS(3) = 36.0;
    SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 1;
    SOIL_LAYER_INPUT.LAYER_DATA(1, 1) = 6.0;
    // Stale values in the pseudo-pile's slot: the echo must write them.
    PILE_GEOM.PILE_VERT_ANGLE(4) = 99.0;
    PILE_GEOM.PILE_ALPHA(4) = 5.0;
    PILE_GEOM.PILE_HEAD_Y(4) = 7.0;

    ECHO_PILE_GROUPS();

    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE D *   ARRANGEMENT OF PILE GROUPS",
        "",
        "       GROUP   CONNECT   NO OF PILE   PILE PROP    P-Y CURVE    L-S CURVE    R-F-L SET   FACT. AXIAL LOAD",
        // 5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,7X,I5,1X,A1,7X,I5,6X,F10.4
        "     " "    1" "       " "PIN" "     " "    4" "        " "    1" "       " "    2" "       " "    3" " " "U"
        "       " "    0" "      " "    1.1000",
        "     " "    2" "       " "FIX" "     " "    1" "        " "    2" "       " "    0" "       " "    6" " " "G"
        "       " "    1" "      " "    1.0000",
        "     " "    3" "       " "RES" "     " "    2" "        " "    1" "       " "    0" "       " "    4" " " "U"
        "       " "    0" "      " "    0.9500",
        "",
        "       " "GROUP" "     " "VERT," "FT" "       " "HOR," "FT" "    " "SLOPE," "IN" "/" "IN" "   " "GROUND," "FT"
        "  " "SPRING," "KIP" "-" "IN" "  " "SPACING," "FT",
        // B(5), I(5), B(3), six R(13.5) (feet, slope, kip-in), end
        "     " "    1" "   " "      0.00000" "     -2.50000" "      0.17633" "      1.50000" "      1500.00"
        "      3.00000" " ",
        "     " "    2" "   " "     -2.00000" "      2.50000" "     -0.17633" "      0.00000" "      0.00000"
        "      0.00000" " ",
        "     " "    3" "   " "      1.00000" "      0.00000" "      1.00000" "      0.50000" "  2.50000E+05"
        "      4.00000" " ",
    });
    EXPECT_EQ(echo_text(), expected);

    const PileGeom& g = PILE_GEOM;
    EXPECT_EQ(g.NPILE, 3);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_X(2), -24.0);
    EXPECT_DOUBLE_EQ(g.PILE_COORD_X(2), -24.0);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Y(1), -30.0);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Y_2D(1), -30.0);
    EXPECT_DOUBLE_EQ(g.PILE_VERT_ANGLE(1), PI / 18.0);
    EXPECT_DOUBLE_EQ(g.PILE_ALPHA(1), PI / 18.0);
    EXPECT_DOUBLE_EQ(g.PILE_ALPHA(2), -PI / 18.0);
    EXPECT_DOUBLE_EQ(g.PILE_ROW_COUNT(1), 4.0);
    EXPECT_DOUBLE_EQ(g.PILE_SPRING_1(3), 2.5e8);
    EXPECT_DOUBLE_EQ(g.PILE_AXIAL_FACTOR(3), 0.95);
    EXPECT_DOUBLE_EQ(g.PILE_GROUND(1), 18.0);
    EXPECT_EQ(g.PILE_PROPERTY(2), 2);
    EXPECT_EQ(g.PILE_PY_SET(1), 2);
    EXPECT_EQ(g.PILE_LS_CURVE(1), 3);
    EXPECT_EQ(g.PILE_LS_CURVE(2), 0);
    EXPECT_EQ(g.PILE_LS_GEN_CURVE(2), 6);
    EXPECT_EQ(g.PILE_PYMOD_SET(2), 1);
    EXPECT_EQ(PILE_CONNECTION.PILE_CONN_1(3), 3);
    EXPECT_DOUBLE_EQ(PILE_GEOM_SPACING_2D(1), 36.0);
    EXPECT_DOUBLE_EQ(GROUP_FACTOR_BLOCK.GROUP_P_MULT(1), 0.8);
    EXPECT_DOUBLE_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1), 0.9);
    EXPECT_DOUBLE_EQ(GROUP_FACTOR_BLOCK.GROUP_P_MULT(3), 0.7);

    // Pseudo-pile in slot 4: the highest head is -24, the cap 36 thick, so
    // its head is at -60; the first layer's top at 6 is 66 below that head.
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_X(4), -60.0);
    EXPECT_DOUBLE_EQ(g.PILE_COORD_X(4), -60.0);
    EXPECT_DOUBLE_EQ(g.PILE_GROUND(4), 66.0);
    EXPECT_DOUBLE_EQ(g.PILE_ROW_COUNT(4), 1.0);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Y(4), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Y_2D(4), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_ALPHA(4), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_VERT_ANGLE(4), 0.0);
    EXPECT_DOUBLE_EQ(CAP_PSEUDO_PILE.CAP_PILE_HEAD_X, -60.0);
    EXPECT_DOUBLE_EQ(CAP_PSEUDO_PILE.CAP_PILE_LENGTH, 36.0);
    EXPECT_DOUBLE_EQ(CAP_PSEUDO_PILE.CAP_PILE_WIDTH, 120.0);
}

TEST_F(EchoPileTables, TableD2DWithoutPilesStillBuildsThePseudoPile) {
    start(1, 2, 0, 0);
    CAP_DIMENSIONS(3) = 36.0;
    SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 2;
    SOIL_LAYER_INPUT.LAYER_DATA(1, 1) = 12.0;
    SOIL_LAYER_INPUT.LAYER_DATA(2, 1) = 99.0;

    ECHO_PILE_GROUPS();

    EXPECT_EQ(echo_text(), lines({
                               "",
                               "",
                               "",
                               "     * TABLE D *   ARRANGEMENT OF PILE GROUPS",
                               "",
                               "       GROUP   CONNECT   NO OF PILE   PILE PROP    P-Y CURVE    L-S CURVE    R-F-L SET",
                               "",
                               "       GROUP     VERT,FT       HOR,FT    SLOPE,IN/IN   GROUND,FT  SPRING,LBS-IN  SPACING,FT",
                           }));
    // No piles: the smallest head is taken as 0.
    EXPECT_EQ(PILE_GEOM.NPILE, 0);
    EXPECT_DOUBLE_EQ(PILE_GEOM.PILE_HEAD_X(1), -36.0);
    EXPECT_DOUBLE_EQ(PILE_GEOM.PILE_GROUND(1), 48.0);
    EXPECT_DOUBLE_EQ(CAP_PSEUDO_PILE.CAP_PILE_HEAD_X, -36.0);
}

TEST_F(EchoPileTables, TableD3DSIWithoutAxialFactorColumn) {
    start(2, 3, 0, 0);
    PILE_GROUP_INPUT.NUM_GROUPS_3D = 2;
    // INT: CONN.Z-Z, CONN.Y-Y, property, p-y set, user L-S, user T-R, R-F-L
    // set, (not used), generated L-S, generated T-R. REAL_A: SPz, SPy, P and Y
    // along Y, P and Y along Z, axial factor. REAL_B: CorX, CorY, CorZ, ALPHA,
    // BETA, THETA (degrees), ground.
    group_row_3d(1, {2, 1, 1, 0, 0, 5, 3, 8, 2, 9}, {0.0, 0.0, 0.8, 0.85, 0.6, 0.65, 1.2},
                 {0.0, -1.5, 2.0, 0.0, 90.0, 0.0, 0.5});
    group_row_3d(2, {3, 3, 2, 1, 7, 0, 0, 0, 0, 4}, {12000.0, 250.5, 1.0, 1.0, 1.0, 1.0, 1.0},
                 {-1.0, 1.5, -2.0, 30.0, 80.0, 45.0, 1.25});
    CAP_DIMENSIONS(2) = 4.0;
    CAP_DIMENSIONS(3) = 1.25;

    ECHO_PILE_GROUPS();

    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE D *   ARRANGEMENT OF PILE GROUPS",
        "",
        "   " "  GROUP  CONN.Z-Z   CONN.Y-Y   PILE PROP " " P-Y CURVE  L-S CURVE  T-R CURVE  R-F-L SET ",
        // 3X,I5,3X,4X,A3,4X,4X,A3,4X,1X,I5,5X,1X,I5,6X,I5,1X,A1,4X,I5,1X,A1,3X,1X,I5
        "   " "    1" "   " "    " "FIX" "    " "    " "PIN" "    " " " "    1" "     " " " "    0" "      " "    2" " "
        "G" "    " "    5" " " "U" "   " " " "    3",
        "   " "    2" "   " "    " "RES" "    " "    " "RES" "    " " " "    2" "     " " " "    1" "      " "    7" " "
        "U" "    " "    4" " " "G" "   " " " "    0",
        "",
        "     " "GROUP" " " "  " "CorX," " M" "    " "CorY," " M" "    " "CorZ," " M" " " " ALPHA," "DEG" " " "  BETA,"
        "DEG" " " " THETA," "DEG" "  " "GROUND," " M" " " "SPz," " KN" "-" " M" " " "SPy," " KN" "-" " M",
        // B(4), I(4), B(1), nine times B(1) and R(10.3), end
        "    " "   1" " " "      0.000" "     -1.500" "      2.000" "      0.000" "      90.00" "      0.000"
        "      0.500" "      0.000" "      0.000" " ",
        "    " "   2" " " "     -1.000" "      1.500" "     -2.000" "      30.00" "      80.00" "      45.00"
        "      1.250" "  1.200E+04" "      250.5" " ",
    });
    EXPECT_EQ(echo_text(), expected);

    const PileGeom& g = PILE_GEOM;
    EXPECT_EQ(g.NPILE, 2);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_X(2), -1.0);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Y(2), 1.5);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Z(2), -2.0);
    // Angles in radians after the table; BETA 90 is a vertical pile, BETA 80
    // is 10 degrees from the vertical.
    EXPECT_NEAR(g.PILE_VERT_ANGLE(1), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(g.PILE_VERT_ANGLE(2), PI / 18.0);
    EXPECT_DOUBLE_EQ(g.PILE_ALPHA(2), PI / 6.0);
    EXPECT_DOUBLE_EQ(g.PILE_BETA(2), 4.0 * PI / 9.0);
    EXPECT_DOUBLE_EQ(g.PILE_THETA(2), PI / 4.0);
    EXPECT_DOUBLE_EQ(g.PILE_ANGLE4(2), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_ROW_COUNT(1), 1.0);
    EXPECT_DOUBLE_EQ(g.PILE_SPRING_1(2), 12000.0);
    EXPECT_DOUBLE_EQ(g.PILE_SPRING_2(2), 250.5);
    EXPECT_DOUBLE_EQ(g.PILE_AXIAL_FACTOR(1), 1.2);
    EXPECT_DOUBLE_EQ(g.PILE_GROUND(2), 1.25);
    EXPECT_EQ(g.PILE_TR_CURVE(1), 5);
    EXPECT_EQ(g.PILE_TR_GEN_CURVE(2), 4);
    EXPECT_EQ(g.PILE_LS_GEN_CURVE(1), 2);
    EXPECT_EQ(g.PILE_PYMOD_SET(1), 3);
    EXPECT_EQ(PILE_CONNECTION.PILE_CONN_1(1), 2);
    EXPECT_EQ(PILE_CONNECTION.PILE_CONN_2(1), 1);
    const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    EXPECT_DOUBLE_EQ(f.GROUP_P_MULT(1), 0.8);
    EXPECT_DOUBLE_EQ(f.GROUP_P_MULT_Y(1), 0.8);
    EXPECT_DOUBLE_EQ(f.GROUP_Y_MULT(1), 0.85);
    EXPECT_DOUBLE_EQ(f.GROUP_Y_MULT_Y(1), 0.85);
    EXPECT_DOUBLE_EQ(f.GROUP_P_MULT_Z(1), 0.6);
    EXPECT_DOUBLE_EQ(f.GROUP_Y_MULT_Z(1), 0.65);

    // Pseudo-pile in slot 3: head -1 - 1.25, no soil layers (ground level 0).
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_X(3), -2.25);
    EXPECT_DOUBLE_EQ(g.PILE_COORD_X(3), -2.25);
    EXPECT_DOUBLE_EQ(g.PILE_GROUND(3), 2.25);
    EXPECT_DOUBLE_EQ(g.PILE_BETA(3), PI / 2.0);
    EXPECT_DOUBLE_EQ(g.PILE_VERT_ANGLE(3), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Y(3), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_HEAD_Z(3), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_ALPHA(3), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_THETA(3), 0.0);
    EXPECT_DOUBLE_EQ(g.PILE_ROW_COUNT(3), 1.0);
    EXPECT_DOUBLE_EQ(CAP_PSEUDO_PILE.CAP_PILE_HEAD_X, -2.25);
    EXPECT_DOUBLE_EQ(CAP_PSEUDO_PILE.CAP_PILE_LENGTH, 1.25);
    EXPECT_DOUBLE_EQ(CAP_PSEUDO_PILE.CAP_PILE_WIDTH, 4.0);
}

TEST_F(EchoPileTables, TableD3DEnglishAxialFactorRowAndKips) {
    start(1, 3, 1, 1);
    PILE_GROUP_INPUT.NUM_GROUPS_3D = 1;
    group_row_3d(1, {1, 2, 1, 0, 0, 0, 0, 0, 3, 4}, {2.4e6, 1.2e4, 1.0, 1.0, 1.0, 1.0, 0.875},
                 {-12.0, 60.0, -60.0, 0.0, 90.0, 0.0, 24.0});

    ECHO_PILE_GROUPS();

    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE D *   ARRANGEMENT OF PILE GROUPS",
        "",
        "   " "  GROUP  CONN.Z-Z   CONN.Y-Y   PILE PROP " " P-Y CURVE  L-S CURVE  T-R CURVE  R-F-L SET " " FACT.AX.LD",
        // ... as without the flag, then 5X,1X,F10.4
        "   " "    1" "   " "    " "PIN" "    " "    " "FIX" "    " " " "    1" "     " " " "    0" "      " "    3" " "
        "G" "    " "    4" " " "G" "   " " " "    0" "     " " " "    0.8750",
        "",
        "     " "GROUP" " " "  " "CorX," "FT" "    " "CorY," "FT" "    " "CorZ," "FT" " " " ALPHA," "DEG" " " "  BETA,"
        "DEG" " " " THETA," "DEG" "  " "GROUND," "FT" " " "SPz," "KIP" "-" "IN" " " "SPy," "KIP" "-" "IN",
        "    " "   1" " " "     -1.000" "      5.000" "     -5.000" "      0.000" "      90.00" "      0.000"
        "      2.000" "  2.400E+03" "      12.00" " ",
    });
    EXPECT_EQ(echo_text(), expected);
}

// ---- Table E and the section table ----------------------------------------------

// Cross section 1: elastic and tapered, with a zero Iz and a tiny Iy at the
// top (replaced) and Iz = 2e-10 at the bottom (kept). Cross section 2:
// nonlinear, user-defined EI, with its own moment-curvature sets 3 and 4.
void two_cross_sections() {
    CrossSectionInput& x = CROSS_SECTION_INPUT;
    x.NUM_CROSS_SECTIONS = 2;
    const double top1[] = {24.0, 100.0, 0.0, 5e-11, 7e9, 3e6, 2e5, 29e6};
    const double bot1[] = {18.0, 80.0, 2e-10, 1000.0, 6e9, 2e6, 1e5, 28e6};
    const double top2[] = {36.0, 1000.0, 5000.0, 6000.0, 1e10, 4e6, 3e5, 4e6};
    const int cols[] = {1, 10, 11, 12, 14, 15, 16, 17};
    for (int i = 0; i < 8; ++i) {
        x.XSEC_ELASTIC(1, cols[i]) = top1[i];
        x.XSEC_ELASTIC(1, cols[i] + 18) = bot1[i];
        x.XSEC_ELASTIC(2, cols[i]) = top2[i];
        x.XSEC_ELASTIC(2, cols[i] + 18) = top2[i];
    }
    x.XSEC_TAPERED(1) = 1;
    x.XSEC_NL_INT(1, 27) = 9;  // not a set of an elastic section
    x.XSEC_NONLINEAR(2) = 1;
    x.XSEC_NL_KIND(2) = 10;
    x.XSEC_NL_INT(2, 27) = 3;
    x.XSEC_NL_INT(2, 28) = 4;
}

TEST_F(EchoPileTables, TableEEnglishAndTheSectionTable) {
    start(1, 3, 0, 0);
    PilePropertyInput& p = PILE_PROPERTY_INPUT;
    p.NUM_PILE_PROPS = 2;
    p.PROP_NSECT(1) = 2;
    p.PROP_NINC(1) = 60;
    p.PROP_LENGTH(1) = 480.0;
    p.PROP_PILE_TYPE(1) = 1;
    p.PROP_SECT_FROM(1, 1) = 0.0;
    p.PROP_SECT_TO(1, 1) = 240.0;
    p.PROP_SECT_XSEC(1, 1) = 1;
    p.PROP_SECT_FROM(1, 2) = 240.0;
    p.PROP_SECT_TO(1, 2) = 480.0;
    p.PROP_SECT_XSEC(1, 2) = 2;
    p.PROP_NSECT(2) = 1;
    p.PROP_NINC(2) = 100;
    p.PROP_LENGTH(2) = 600.0;
    p.PROP_PILE_TYPE(2) = 2;
    p.PROP_SECT_FROM(2, 1) = 0.0;
    p.PROP_SECT_TO(2, 1) = 600.0;
    p.PROP_SECT_XSEC(2, 1) = 2;
    two_cross_sections();

    ECHO_PILE_PROPERTIES();
    SET_SECTION_STIFFNESS();

    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE E *   PILE GEOMETRY AND PROPERTIES ",
        "     " "              PILE TYPE = 1 - DRIVEN PILE",
        "     " "                        = 2 - DRILLED SHAFT",
        "",
        "       " "PROP  " " SECTS " "  INC  " "   PILE TYPE" "      " "LENGTH," " FT",
        // B(5), I(5), I(7), I(8), I(11), B(3), R(16.4) in feet, end
        "     " "    1" "      2" "      60" "          1" "   " "          40.000" " ",
        "     " "    2" "      1" "     100" "          2" "   " "          50.000" " ",
        "",
        "     * PILE SECTIONS *",
        "",
        "       " "PROP    " "SECT" "      " "FROM," "FT" "         " "TO," "FT" "    " "CROSS SECT",
        // B(5), I(5), I(8), B(1), R(14.5), R(15.5) in feet, I(8), end
        "     " "    1" "       1" " " "       0.00000" "        20.0000" "       1" " ",
        "     " "    1" "       2" " " "       20.0000" "        40.0000" "       2" " ",
        "     " "    2" "       1" " " "       0.00000" "        50.0000" "       2" " ",
    });
    EXPECT_EQ(echo_text(), expected);

    const PileSections& S = PILE_SECTIONS;
    EXPECT_EQ(S.SECT_COUNT(1), 2);
    EXPECT_EQ(S.SECT_TYPE_INCREMENTS(2), 100);
    EXPECT_DOUBLE_EQ(S.SECT_TYPE_LENGTH(2), 600.0);
    EXPECT_EQ(S.AXIAL_PILE_METHOD(2), 2);
    EXPECT_EQ(S.SECT_XSEC(1, 2), 2);
    EXPECT_DOUBLE_EQ(S.SECT_FROM(1, 2), 240.0);
    EXPECT_DOUBLE_EQ(S.SECT_TO(1, 2), 480.0);
    // End markers: 1.2 in single precision times the length.
    EXPECT_EQ(S.SECT_FROM(1, 3), 1.2000000476837158 * 480.0);
    EXPECT_EQ(S.SECT_FROM(2, 2), 1.2000000476837158 * 600.0);

    // Section (1, 1), elastic: its moduli, no sets; the replaced moments of
    // inertia 0.0491 x 24^4 (about 16290.2) enter the rigidities.
    const double replaced = 576.0 * (576.0 * 0.04910000041127205);
    EXPECT_EQ(S.SECT_EIZ_SET(1, 1), 0);
    EXPECT_EQ(S.SECT_EIY_SET(1, 1), 0);
    EXPECT_DOUBLE_EQ(S.SECT_E_TOP(1, 1), 29e6);
    EXPECT_DOUBLE_EQ(S.SECT_E_BOT(1, 1), 28e6);
    EXPECT_DOUBLE_EQ(S.SECT_DIAM_TOP(1, 1), 24.0);
    EXPECT_DOUBLE_EQ(S.SECT_DIAM_BOT(1, 1), 18.0);
    EXPECT_DOUBLE_EQ(S.SECT_AREA_TOP(1, 1), 100.0);
    EXPECT_DOUBLE_EQ(S.SECT_AREA_BOT(1, 1), 80.0);
    EXPECT_DOUBLE_EQ(S.SECT_IZ_TOP(1, 1), replaced);
    EXPECT_DOUBLE_EQ(S.SECT_IY_TOP(1, 1), replaced);
    EXPECT_DOUBLE_EQ(S.SECT_IZ_BOT(1, 1), 2e-10);
    EXPECT_DOUBLE_EQ(S.SECT_IY_BOT(1, 1), 1000.0);
    EXPECT_DOUBLE_EQ(S.SECT_EIZ_TOP(1, 1), replaced * 29e6);
    EXPECT_DOUBLE_EQ(S.SECT_EIY_TOP(1, 1), replaced * 29e6);
    EXPECT_DOUBLE_EQ(S.SECT_EIZ_BOT(1, 1), 2e-10 * 28e6);
    EXPECT_DOUBLE_EQ(S.SECT_EIY_BOT(1, 1), 1000.0 * 28e6);
    EXPECT_DOUBLE_EQ(S.SECT_GJ_TOP(1, 1), 7e9);
    EXPECT_DOUBLE_EQ(S.SECT_GJ_BOT(1, 1), 6e9);
    EXPECT_DOUBLE_EQ(S.SECT_MN_TOP(1, 1), 3e6);
    EXPECT_DOUBLE_EQ(S.SECT_MN_BOT(1, 1), 2e6);
    EXPECT_DOUBLE_EQ(S.SECT_VN_TOP(1, 1), 2e5);
    EXPECT_DOUBLE_EQ(S.SECT_VN_BOT(1, 1), 1e5);
    // Section (1, 2), nonlinear user EI: its sets.
    EXPECT_EQ(S.SECT_EIZ_SET(1, 2), 3);
    EXPECT_EQ(S.SECT_EIY_SET(1, 2), 4);
    EXPECT_DOUBLE_EQ(S.SECT_EIZ_TOP(1, 2), 5000.0 * 4e6);
    EXPECT_DOUBLE_EQ(S.SECT_EIY_BOT(2, 1), 6000.0 * 4e6);

    // The lookups on the table just built (pile 1 with its head at 0).
    PILE_GEOM.NPILE = 1;
    EXPECT_DOUBLE_EQ(SECT_DIAMETER_AT(1, 1, 120.0), 21.0);  // halfway down the taper 24 -> 18
    EXPECT_DOUBLE_EQ(SECT_AREA_AT(1, 1, 240.0), 80.0);  // boundary: the bottom of section 1
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 1, 240.0), 3);
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 1, 239.0), 0);
    EXPECT_DOUBLE_EQ(SECT_E_AT(1, 1, 575.0), 4e6);  // below the tip, above the marker
    EXPECT_EQ(SECT_SHAPE_AT(1, 1, 100.0), 0);
    EXPECT_DOUBLE_EQ(SECT_DEPTH_Z_AT(1, 1, 100.0), 0.0);
}

TEST_F(EchoPileTables, TableESI) {
    start(2, 2, 0, 0);
    PilePropertyInput& p = PILE_PROPERTY_INPUT;
    p.NUM_PILE_PROPS = 1;
    p.PROP_NSECT(1) = 1;
    p.PROP_NINC(1) = 40;
    p.PROP_LENGTH(1) = 12.5;
    p.PROP_PILE_TYPE(1) = 2;
    p.PROP_SECT_TO(1, 1) = 12.5;
    p.PROP_SECT_XSEC(1, 1) = 1;
    CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS = 1;

    ECHO_PILE_PROPERTIES();

    EXPECT_EQ(echo_text(),
              lines({
                  "",
                  "",
                  "",
                  "     * TABLE E *   PILE GEOMETRY AND PROPERTIES ",
                  "                   PILE TYPE = 1 - DRIVEN PILE",
                  "                             = 2 - DRILLED SHAFT",
                  "",
                  "       " "PROP  " " SECTS " "  INC  " "   PILE TYPE" "      " "LENGTH," "  M",
                  "     " "    1" "      1" "      40" "          2" "   " "          12.500" " ",
                  "",
                  "     * PILE SECTIONS *",
                  "",
                  "       " "PROP    " "SECT" "      " "FROM," " M" "         " "TO," " M" "    " "CROSS SECT",
                  "     " "    1" "       1" " " "       0.00000" "        12.5000" "       1" " ",
              }));
    EXPECT_EQ(PILE_SECTIONS.SECT_FROM(1, 2), 15.000000596046448);
}

TEST_F(EchoPileTables, SectionTableTakesTheSetNumbersAssignedDuringTableE) {
    // Cross section 1 is a nonlinear round shaft whose input names no sets:
    // after the two user sets it receives 3 (about z) and 4 (about y) while
    // Table E is written, and the section table copies them afterwards.
    start(2, 3, 0, 0);
    USER_MPHI_CURVES.NUM_USER_MPHI = 2;
    CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS = 1;
    CROSS_SECTION_INPUT.XSEC_NONLINEAR(1) = 1;
    CROSS_SECTION_INPUT.XSEC_NL_KIND(1) = 2;
    PilePropertyInput& p = PILE_PROPERTY_INPUT;
    p.NUM_PILE_PROPS = 1;
    p.PROP_NSECT(1) = 1;
    p.PROP_NINC(1) = 10;
    p.PROP_LENGTH(1) = 10.0;
    p.PROP_SECT_TO(1, 1) = 10.0;
    p.PROP_SECT_XSEC(1, 1) = 1;

    ECHO_PILE_PROPERTIES();
    UNIT_CLOSE(ECHO_FILE);

    EXPECT_EQ(PILE_SECTIONS.SECT_EIZ_SET(1, 1), 3);
    EXPECT_EQ(PILE_SECTIONS.SECT_EIY_SET(1, 1), 4);
}

TEST_F(EchoPileTables, PropertyWithTwentySectionsKeepsItsMarkerInItsOwnSlot) {
    start(1, 2, 0, 0);
    PilePropertyInput& p = PILE_PROPERTY_INPUT;
    p.NUM_PILE_PROPS = 2;
    p.PROP_NSECT(1) = 20;
    p.PROP_NINC(1) = 100;
    p.PROP_LENGTH(1) = 240.0;
    p.PROP_PILE_TYPE(1) = 1;
    for (int s = 1; s <= 20; ++s) {
        p.PROP_SECT_FROM(1, s) = 12.0 * (s - 1);
        p.PROP_SECT_TO(1, s) = 12.0 * s;
        p.PROP_SECT_XSEC(1, s) = s == 20 ? 2 : 1;
    }
    p.PROP_NSECT(2) = 1;
    p.PROP_NINC(2) = 50;
    p.PROP_LENGTH(2) = 100.0;
    p.PROP_SECT_FROM(2, 1) = 0.0;
    p.PROP_SECT_TO(2, 1) = 100.0;
    p.PROP_SECT_XSEC(2, 1) = 1;
    two_cross_sections();

    ECHO_PILE_PROPERTIES();
    SET_SECTION_STIFFNESS();
    UNIT_CLOSE(ECHO_FILE);

    const PileSections& S = PILE_SECTIONS;
    EXPECT_EQ(S.SECT_COUNT(1), 20);
    for (int s = 1; s <= 20; ++s) {
        EXPECT_DOUBLE_EQ(S.SECT_FROM(1, s), 12.0 * (s - 1)) << s;
        EXPECT_DOUBLE_EQ(S.SECT_TO(1, s), 12.0 * s) << s;
    }
    EXPECT_EQ(S.SECT_FROM(1, 21), 1.2000000476837158 * 240.0);
    // The other property's sections and marker are untouched by it.
    EXPECT_DOUBLE_EQ(S.SECT_FROM(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(S.SECT_TO(2, 1), 100.0);
    EXPECT_EQ(S.SECT_FROM(2, 2), 1.2000000476837158 * 100.0);

    // The next-top search runs over all 20 sections to the marker.
    PILE_GEOM.NPILE = 1;
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 1, 227.0), 0);  // section 19, elastic
    EXPECT_EQ(SECT_EIZ_INDEX_AT(1, 1, 228.0), 3);  // section 20, user EI
    EXPECT_EQ(SECT_EIY_INDEX_AT(1, 1, 287.0), 4);  // below the tip, above the marker at 288
    EXPECT_DOUBLE_EQ(SECT_E_AT(1, 1, 300.0), 4e6);
}

}  // namespace
