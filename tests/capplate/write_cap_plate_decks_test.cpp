// The decks generated from the cap: both decks character by character for
// one element, the counts of a larger mesh, the couple that stands for the
// moment about the vertical, the width of a three-dimensional cap, and a
// generated deck read back by the plate's own reader with every element of
// positive area and every pile point found.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/storage_reset.h"
#include "capplate/jacob2.h"
#include "capplate/plate_deck_fixture.h"
#include "capplate/shape_functions.h"
#include "capplate/write_cap_plate_decks.h"
#include "echo/cap_width.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"
#include "support/run_folder.h"

namespace {

constexpr double PI = 3.141592653589793;

// A cap L x W x T, mesh NX x NY at (X0, Y0), E 3.0E7, nu 0.2, and the
// stepping values of the loading.
void set_cap(double L, double W, double T, int nx, int ny, double x0 = 0.0, double y0 = 0.0) {
    CAP_DIMENSIONS(1) = L;
    CAP_DIMENSIONS(2) = W;
    CAP_DIMENSIONS(3) = T;
    CapPlateInput& p = CAP_PLATE_INPUT;
    p.CAP_PLATE_WIDTH = W;
    p.CAP_PLATE_NX = nx;
    p.CAP_PLATE_NY = ny;
    p.CAP_PLATE_X0 = x0;
    p.CAP_PLATE_Y0 = y0;
    p.CAP_PLATE_E = 3.0e7;
    p.CAP_PLATE_NU = 0.2;
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.LOAD_INCREMENT = 0.25;
    c.MIN_LOAD_INCREMENT = 0.01;
    c.MAX_CAP_ITER = 100;
    c.TOL_CAP_MOVEMENT = 1.0e-5;
}

void set_pile(int p, double x, double y, double z, double alpha_deg, double beta_deg, int conn) {
    PileGeom& g = PILE_GEOM;
    g.PILE_COORD_X(p) = x;
    g.PILE_HEAD_Y(p) = y;
    g.PILE_HEAD_Z(p) = z;
    g.PILE_ALPHA(p) = alpha_deg * PI / 180.0;
    g.PILE_BETA(p) = beta_deg * PI / 180.0;
    PILE_CONNECTION.PILE_CONN_1(p) = conn;
}

class CapPlateDecks : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
    void TearDown() override {
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
    }
    // Writes the decks for LOAD; their texts in num and kw.
    int write(const FArray<double, 6>& load) {
        int status = 0;
        WRITE_CAP_PLATE_DECKS(load, folder.path("run.pdk"), folder.path("run.pkw"), status);
        num = folder.read_file("run.pdk");
        kw = folder.read_file("run.pkw");
        return status;
    }
    static FArray<double, 6> load_of(double f1, double f2, double f3, double f4, double f5, double f6) {
        FArray<double, 6> l;
        const double v[6] = {f1, f2, f3, f4, f5, f6};
        for (int i = 1; i <= 6; ++i) l(i) = v[i - 1];
        return l;
    }
    RunFolder folder;
    std::string num, kw;
};

TEST_F(CapPlateDecks, OneElementBothDecksCharacterByCharacter) {
    set_cap(6.0, 4.0, 1.0, 1, 1);
    PILE_GEOM.NPILE = 2;
    set_pile(1, 0.0, -2.0, -1.0, 0.0, 90.0, 2);
    set_pile(2, 0.5, 2.0, 1.0, 0.0, 80.0, 1);  // battered, pinned, head below the mid-surface
    ASSERT_EQ(write(load_of(1, 2, 3, 0, 5, 6)), 0);
    EXPECT_EQ(num,
              " TEST OF ZORVA5_FC\n"
              "       8       1       1       8       2       0       0       0       0       0       1       0"
              "       0       0       2       1\n"
              "    0.2500    0.0000    1.0000    0.0100       100  0.10000E-04\n"
              "       1       1       1       6       8       3       1       7       5       2       4\n"
              "       1       1     -3.0000      2.0000\n"
              "       2       2      0.0000      2.0000\n"
              "       3       3      3.0000      2.0000\n"
              "       4       4     -3.0000      0.0000\n"
              "       5       5      3.0000      0.0000\n"
              "       6       6     -3.0000     -2.0000\n"
              "       7       7      0.0000     -2.0000\n"
              "       8       8      3.0000     -2.0000\n"
              "       1  0.30000E+08  0.20000E+00  0.10000E+01\n"
              "  0.00000E+00  0.00000E+00  0.20000E+01  0.30000E+01  0.10000E+01 -0.60000E+01  0.50000E+01"
              "  0.00000E+00\n"
              " -0.20000E+01 -0.10000E+01\n"
              "  0.20000E+01  0.10000E+01\n");
    EXPECT_EQ(kw,
              " ZORVA5_FC\n"
              " TITLE\n"
              " TEST OF ZORVA5_FC\n"
              " ELEMENT_DATA\n"
              " QUAD8  REDUCED_INTEGRATION\n"
              "*       1       1       6       8       3       1       7       5       2       4\n"
              " END_ELEMENT_DATA\n"
              " NODE_DATA\n"
              "*       1      0.0000     -3.0000      2.0000\n"
              "*       2      0.0000      0.0000      2.0000\n"
              "*       3      0.0000      3.0000      2.0000\n"
              "*       4      0.0000     -3.0000      0.0000\n"
              "*       5      0.0000      3.0000      0.0000\n"
              "*       6      0.0000     -3.0000     -2.0000\n"
              "*       7      0.0000      0.0000     -2.0000\n"
              "*       8      0.0000      3.0000     -2.0000\n"
              " END_NODE_DATA\n"
              " MATERIAL_DATA\n"
              "*    ALL  0.30000E+08  0.20000E+00  0.10000E+01\n"
              " END_MATERIAL_DATA\n"
              " CONCENTRATED_LOAD_DATA\n"
              "*  0.00000E+00  0.00000E+00  0.00000E+00  0.20000E+01  0.30000E+01  0.10000E+01 -0.60000E+01"
              "  0.50000E+01  0.00000E+00\n"
              " END_CONCENTRATED_LOAD_DATA\n"
              " TOTAL_CONCENTRATED_STIFFNESS_DATA\n"
              "*  0.00000E+00 -0.20000E+01 -0.10000E+01  0.10000E+01  0.00000E+00  0.00000E+00  0.10000E+01"
              "  0.10000E+01  0.10000E+01\n"
              "*  0.50000E+00  0.20000E+01  0.10000E+01  0.10000E+01  0.17365E+00  0.00000E+00  0.00000E+00"
              "  0.00000E+00  0.00000E+00\n"
              " END_TOTAL_CONCENTRATED_STIFFNESS_DATA\n"
              " TIME_STEPPING_DATA\n"
              "    0.2500    0.0000    1.0000    0.0100       100  0.10000E-04\n"
              " END_TIME_STEPPING_DATA\n"
              " END_DATA\n");
}

TEST_F(CapPlateDecks, MeshCountsAndElementNodes) {
    EXPECT_EQ(CAP_PLATE_NODE_COUNT(1, 1), 8);
    EXPECT_EQ(CAP_PLATE_NODE_COUNT(4, 3), 51);
    FArray<int, 8> n;
    CAP_PLATE_ELEMENT_NODES(1, 1, 1, n);
    const int one[8] = {6, 8, 3, 1, 7, 5, 2, 4};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(n(k), one[k - 1]);
    // NX = 4: a band holds 14 nodes; element (2, 3) has a = 31, b = 45, c = 39.
    CAP_PLATE_ELEMENT_NODES(4, 2, 3, n);
    const int e23[8] = {45, 47, 33, 31, 46, 40, 32, 39};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(n(k), e23[k - 1]);

    set_cap(8.0, 6.0, 1.0, 4, 3);
    ASSERT_EQ(write(load_of(1, 0, 0, 0, 0, 0)), 0);
    const std::string controls = num.substr(num.find('\n') + 1, 32);
    EXPECT_EQ(controls, "      51      12       1       8");
}

// F4 = 8 on a cap whose thickness 0.5 sets D: eight forces of moment 8.
TEST_F(CapPlateDecks, CoupleForMomentAboutTheVertical) {
    FArray<double, 4, 8> c;
    const double D = CAP_PLATE_COUPLE(8.0, 6.0, 4.0, 0.5, 0.0, 0.0, c);
    EXPECT_DOUBLE_EQ(D, 0.5);
    const double a = 0.7071067811865476 * 2.0, b = 0.7071067811865476 * 0.5;
    const double expected[8][4] = {{0.5, 0, 0, 2}, {0, 0.5, -2, 0}, {-0.5, 0, 0, -2}, {0, -0.5, 2, 0},
                                   {b, b, -a, a},  {-b, b, -a, -a}, {-b, -b, a, -a}, {b, -b, a, a}};
    double moment = 0.0, fx = 0.0, fy = 0.0;
    for (int k = 1; k <= 8; ++k) {
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(c(i, k), expected[k - 1][i - 1], 1e-15) << k << " " << i;
        moment += c(1, k) * c(4, k) - c(2, k) * c(3, k);
        fx += c(3, k);
        fy += c(4, k);
    }
    EXPECT_NEAR(moment, 8.0, 1e-14);
    EXPECT_NEAR(fx, 0.0, 1e-15);
    EXPECT_NEAR(fy, 0.0, 1e-15);

    // The points stay inside the mesh: a mesh moved off the origin limits D
    // to half the distance to its nearer edge.
    EXPECT_DOUBLE_EQ(CAP_PLATE_COUPLE(8.0, 6.0, 4.0, 5.0, 2.0, 0.5, c), 0.5);  // min(3 - 2, 2 - 0.5) / 2

    // In the decks: NCLOD 9 and the eight records after the resultant.
    set_cap(6.0, 4.0, 0.5, 1, 1);
    ASSERT_EQ(write(load_of(0, 0, 0, 8, 0, 0)), 0);
    EXPECT_NE(num.find("       8       1       1       8       2       0       0       0       0       0       9"),
              std::string::npos);
    EXPECT_NE(num.find("  0.50000E+00  0.00000E+00  0.00000E+00  0.20000E+01  0.00000E+00  0.00000E+00  0.00000E+00"
                       "  0.00000E+00\n"),
              std::string::npos);
    EXPECT_NE(kw.find("*  0.00000E+00  0.35355E+00  0.35355E+00 -0.14142E+01  0.14142E+01"), std::string::npos);
    // F4 of 1.0E-10 or less: the resultant alone.
    ASSERT_EQ(write(load_of(0, 0, 0, 1.0e-11, 0, 0)), 0);
    EXPECT_NE(num.find("       8       1       1       8       2       0       0       0       0       0       1"),
              std::string::npos);
}

// A three-dimensional cap 6 x 8: the analysis widens the cap to its plan
// diagonal, the mesh keeps the input width.
TEST_F(CapPlateDecks, MeshSpansTheInputWidth) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    set_cap(6.0, 8.0, 1.0, 1, 1);
    SET_CAP_ANALYSIS_WIDTH();
    EXPECT_DOUBLE_EQ(CAP_DIMENSIONS(2), 10.0);
    EXPECT_DOUBLE_EQ(CAP_PLATE_INPUT.CAP_PLATE_WIDTH, 8.0);
    ASSERT_EQ(write(load_of(1, 0, 0, 0, 0, 0)), 0);
    EXPECT_NE(num.find("       1       1     -3.0000      4.0000\n"), std::string::npos);
    EXPECT_NE(num.find("       8       8      3.0000     -4.0000\n"), std::string::npos);
}

// A generated deck read by the plate's reader: every element of area
// L W / (NX NY), every pile point and the load points found.
TEST_F(CapPlateDecks, GeneratedDeckReadsBackWithPositiveAreas) {
    set_cap(8.0, 6.0, 1.0, 4, 3, 0.5, -0.3);
    PILE_GEOM.NPILE = 3;
    set_pile(1, 0.0, -3.5, 3.2, 0.0, 90.0, 2);  // near the corner (x0 - L/2, W/2 - y0)
    set_pile(2, 0.5, 1.0, 1.0, 0.0, 80.0, 2);
    set_pile(3, 0.0, 4.5, -2.7, 0.0, 90.0, 1);  // on the mesh edge
    ASSERT_EQ(write(load_of(100, 20, 30, 40, 50, 60)), 0);
    PlateDeckFixture deck(num);
    ASSERT_EQ(deck.read(), 0) << deck.echo() << deck.error_detail();
    const PlateFeControl& c = PLATE_FE_CONTROL;
    EXPECT_EQ(c.NPOIN, 51);
    EXPECT_EQ(c.NELEM, 12);
    EXPECT_EQ(c.NCLOD, 9);
    EXPECT_EQ(c.NCTSTI, 3);
    EXPECT_EQ(c.PILE_COUPLING_SWITCH, 1);
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    for (int i = 1; i <= 3; ++i) EXPECT_GE(a.PILE_POINT_ELEMENT(i), 1) << i;
    for (int i = 1; i <= c.NCLOD; ++i) EXPECT_GE(a.CONC_LOAD_ELEMENT(i), 1) << i;
    const double area = 8.0 * 6.0 / 12.0;
    for (int e = 1; e <= c.NELEM; ++e) {
        for (int n = 1; n <= 8; ++n) {
            PLATE_FE_WORK.ELEMENT_NODE_XY(1, n) = a.NODE_COORDS(1, a.ELEMENT_NODES(n, e));
            PLATE_FE_WORK.ELEMENT_NODE_XY(2, n) = a.NODE_COORDS(2, a.ELEMENT_NODES(n, e));
        }
        int k = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                k += 1;
                SHAPE_FUNC_QUAD(PLATE_FE_WORK.GAUSS_ABSCISSAE(i), PLATE_FE_WORK.GAUSS_ABSCISSAE(j), 8);
                double dj = 0.0;
                int status = 0;
                JACOB2(e, dj, k, status);
                ASSERT_EQ(status, 0) << e;
                EXPECT_NEAR(dj, area / 4.0, 1e-12) << e;
            }
    }
}

}  // namespace
