// The equivalent stiffness matrix of the foundation: one pile by hand in two
// and three dimensions, the row count, the report blocks against their
// layouts, and the same bytes for one and for four threads.
#include "capstiff/captstf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capstiff/pile_head_stiffness.h"
#include "capstiff_fixture.h"
#include "model/current_loading_control.h"
#include "model/run_storage_fault.h"
#include "zorva.h"
#include "model/stiffness_points.h"

namespace {

using namespace capstiff_test;

const char* const MATRIX_2D_RESULTS =
    "   LOAD        0.00000        0.00000        0.00000 \n"
    "   DISP        0.00000        0.00000        0.00000 \n"
    "\n"
    "          * EQUIVALENT STIFFNESS MATRIX AT ORIGIN *\n"
    "    DOF          1              2              3\n"
    "      1        10.0000        0.00000       -30.0000 \n"
    "      2        0.00000        2.40000        7.20000 \n"
    "      3       -30.0000        7.20000        111.600 \n"
    ;
const char* const MATRIX_2D_SUMMARY =
    "\n"
    "       N:    2  FACTOR :    0.7500\n"
    "   LOAD        0.00000        0.00000        0.00000 \n"
    "   DISP        0.00000        0.00000        0.00000 \n"
    "\n"
    "          * EQV. STIFFNESS MATRIX AT ORIGIN *\n"
    "    DOF          1              2              3\n"
    "      1        10.0000        0.00000       -30.0000 \n"
    "      2        0.00000        2.40000        7.20000 \n"
    "      3       -30.0000        7.20000        111.600 \n"
    ;
const char* const MATRIX_2D_TRACE =
    "     * EQV. STIFFNESS MATRIX AT ORIGIN *\n"
    "                 10.0000            0.00000           -30.0000 \n"
    "                 0.00000            2.40000            7.20000 \n"
    "                -30.0000            7.20000            111.600 \n"
    ;
const char* const MATRIX_2D_PLOT =
    "        1   N:    2  FACTOR :    0.7500\n"
    "       * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\n"
    "               0.00000000             0.00000000             0.00000000      \n"
    "       * DISPLACEMENT OF PILE CAP AT ORIGIN *\n"
    "               0.00000000             0.00000000             0.00000000      \n"
    "                      10.0000000            2.40000000            111.600000     \n"
    "         1            10.0000000            0.00000000           -30.0000000     \n"
    "         2            0.00000000            2.40000000            7.20000000     \n"
    "         3           -30.0000000            7.20000000            111.600000     \n"
    ;

class Captstf : public ::testing::Test {
protected:
    RunFolder folder;
    CapStiffnessMatrix K;
    FArray<double, 6> zero6;
    void TearDown() override { UNIT_CLOSE_ALL(); }

    // One element of unit length and rigidity held at its tip by a spring of
    // 12 and fixed at the head: lateral 2.4, coupling 2.4, rotation 2.4; the
    // axial stiffness 10. Head at X (vertical) and Y (horizontal).
    void unit_pile_2d(int p, double x, double y, double rows) {
        UNIFORM_PROPERTY(1, 1, 1.0, 1.0, 1.0);
        CHAIN_PILE(p, 1, 2);
        PileGeom& G = PILE_GEOM;
        G.PILE_HEAD_X(p) = x;
        G.PILE_HEAD_Y_2D(p) = y;
        G.PILE_ROW_COUNT(p) = rows;
        STATION_AXIAL_POS(p, 1) = x;
        STATION_AXIAL_POS(p, 2) = x + 1.0;
        PILE_STATE_ARRAYS.NODE_SPRING(p, 1) = 0.0;
        PILE_STATE_ARRAYS.NODE_SPRING(p, 2) = 12.0;
        PILE_STATE_ARRAYS.STATE_AXIAL_SPRING(p) = 10.0;
    }
    void run(int point = 2, double factor = 0.75) {
        int status = 0;
        CAPTSTF(status, 0, 2, point, factor, zero6, zero6, K);
        EXPECT_EQ(status, 0);
    }
};

TEST_F(Captstf, TwoDimensionalPileAwayFromTheOriginByHand) {
    RESET_RUN(2);
    unit_pile_2d(1, 2.0, 3.0, 1.0);
    OPEN_ESTIMATION_FILES(folder);
    run();
    // K(1,3) = -y KP11, K(2,3) = x KP22 + KP23,
    // K(3,3) = KP33 + x (KP23 + KP32) + x^2 KP22 + y^2 KP11.
    const double expected[3][3] = {{10.0, 0.0, -30.0}, {0.0, 2.4, 7.2}, {-30.0, 7.2, 111.6}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(K(i, j), expected[i - 1][j - 1], 1e-12) << i << "," << j;
    EXPECT_EQ(UNIT_TEXT(folder, RESULTS_FILE), MATRIX_2D_RESULTS);
    EXPECT_EQ(UNIT_TEXT(folder, SUMMARY_FILE), MATRIX_2D_SUMMARY);
    EXPECT_EQ(UNIT_TEXT(folder, STIFFNESS_TRACE_FILE), MATRIX_2D_TRACE);
    EXPECT_EQ(UNIT_TEXT(folder, PLOT_DATA_FILE), MATRIX_2D_PLOT);
    EXPECT_EQ(UNIT_TEXT(folder, CAP_STIFFNESS_DATA_FILE),
              "     NPILES=    1\n"
              "     PILE=    1     NNODES=    2\n"
              "   10.000000000000000     \n"
              "   0.0000000000000000     \n"
              "   12.000000000000000     \n");
    EXPECT_EQ(UNIT_TEXT(folder, RUNTIME_FILE), "");
}

TEST_F(Captstf, BatteredPileIsTurnedAndARowCountMultiplies) {
    RESET_RUN(2);
    unit_pile_2d(1, 2.0, 3.0, 1.0);
    PILE_GEOM.PILE_VERT_ANGLE(1) = 0.3;
    run();
    const CapStiffnessMatrix one = K;
    PILE_GEOM.PILE_ROW_COUNT(1) = 4.0;
    run();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(K(i, j), 4.0 * one(i, j)) << i << "," << j;
    // The turn is a congruence: symmetric, and the translational block has
    // the head stiffness's trace and determinant.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(one(i, j), one(j, i), 1e-12 * one(3, 3));
    EXPECT_NEAR(one(1, 1) + one(2, 2), 10.0 + 2.4, 1e-12);
    EXPECT_NEAR(one(1, 1) * one(2, 2) - one(1, 2) * one(2, 1), 10.0 * 2.4, 1e-12);
}

TEST_F(Captstf, VerticalPileAtTheOriginInThreeDimensionsIsItsHeadStiffness) {
    RESET_RUN(3);
    UNIFORM_PROPERTY(1, 20, 200.0, 1.0e9, 4.0e8);
    CHAIN_PILE(1, 1, 2, 0.0, 3, 5.0e7);
    CHAIN_STATE(1, 500.0, 2.0e6, 3.0e6, 1.0e4);
    HeadStiffness3D KP;
    std::string block;
    GET_PILE_HEAD_STIFFNESS_3D_TO(1, 1, KP, block);
    int status = 0;
    CAPTSTF(status, 1, 2, 1, 1.0, zero6, zero6, K);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(K(i, j), KP(i, j), 1e-12 * KP(1, 1)) << i << "," << j;
}

TEST_F(Captstf, NoPileGivesAZeroMatrixAndOnlyThePileCount) {
    RESET_RUN(3);
    OPEN_ESTIMATION_FILES(folder);
    K.fill(7.0);
    int status = 0;
    CAPTSTF(status, 0, 2, 1, 1.0, zero6, zero6, K);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(K(i, j), 0.0);
    EXPECT_EQ(UNIT_TEXT(folder, CAP_STIFFNESS_DATA_FILE), "     NPILES=    0\n");
}

// A pile whose analyses failed in the parallel loop (here the run's kept
// failure, as a pile's thrown one is kept): the storage status, and no
// matrix or point lines from the unfilled slots.
TEST_F(Captstf, AFailedPileGivesTheStorageStatusAndNoMatrix) {
    RESET_RUN(2);
    unit_pile_2d(1, 2.0, 3.0, 1.0);
    OPEN_ESTIMATION_FILES(folder);
    KEEP_STORAGE_FAULT("THE HEAD STIFFNESS OF THE PILES");
    int status = 0;
    CAPTSTF(status, 0, 2, 2, 0.75, zero6, zero6, K);
    EXPECT_EQ(status, ZORVA_STATUS_NO_MEMORY);
    EXPECT_EQ(UNIT_TEXT(folder, RESULTS_FILE), "");
    EXPECT_EQ(UNIT_TEXT(folder, STIFFNESS_TRACE_FILE), "");
    EXPECT_EQ(UNIT_TEXT(folder, PLOT_DATA_FILE), "");
    RESET_ALL_STORAGE();  // the kept failure ends with this run
}

// A group of battered piles of varied states, run with THREADS threads; the
// texts of every estimation file.
std::string group_files(RunFolder& folder, int threads) {
    RESET_RUN(3);
    UNIFORM_PROPERTY(1, 30, 300.0, 2.0e9, 1.5e9);
    UNIFORM_PROPERTY(2, 12, 240.0, 6.0e8, 6.0e8);
    for (int p = 1; p <= 37; ++p) {
        CHAIN_PILE(p, p % 3 == 0 ? 2 : 1, 1 + p % 3, 1.0e8, 1 + (p / 3) % 3, 2.0e8);
        PileGeom& G = PILE_GEOM;
        G.PILE_COORD_X(p) = 0.5 * (p % 4);
        G.PILE_HEAD_Y(p) = 30.0 * (p % 7) - 90.0;
        G.PILE_HEAD_Z(p) = 25.0 * (p % 5) - 50.0;
        G.PILE_ALPHA(p) = 0.4 * p;
        G.PILE_BETA(p) = 1.5707963267948966 - 0.02 * (p % 6);
        G.PILE_THETA(p) = 0.1 * (p % 3);
        CHAIN_STATE(p, 200.0 + 37.0 * p, 1.0e6 + 1.0e4 * p, 2.0e5, 500.0 * p);
        PILE_STATE_ARRAYS.NODE_SPRING(p, 3) *= 1.0 + 0.01 * p;
    }
    CURRENT_LOADING_CONTROL.THREADS_USED = threads;
    const std::string tag = "t" + std::to_string(threads) + "_";
    for (int unit : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE, RUNTIME_FILE, STIFFNESS_TRACE_FILE,
                     CAP_STIFFNESS_DATA_FILE})
        EXPECT_EQ(UNIT_OPEN(unit, folder.path(tag + std::to_string(unit)), UnitMode::WRITE_NEW), 0);
    CapStiffnessMatrix K;
    FArray<double, 6> v;
    v.fill(0.0);
    int status = 0;
    CAPTSTF(status, 1, 2, 1, 1.0, v, v, K);
    std::string all;
    for (int unit : {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE, RUNTIME_FILE, STIFFNESS_TRACE_FILE,
                     CAP_STIFFNESS_DATA_FILE}) {
        UNIT_CLOSE(unit);
        all += "=== unit " + std::to_string(unit) + "\n" + folder.read_file(tag + std::to_string(unit));
    }
    return all;
}

TEST_F(Captstf, OneAndFourThreadsWriteTheSameBytes) {
    const std::string one = group_files(folder, 1);
    const std::string four = group_files(folder, 4);
    EXPECT_EQ(one, four);
    // Every pile's block whole and in pile order.
    std::size_t at = 0;
    for (int p = 1; p <= 37; ++p) {
        char head[64];
        std::snprintf(head, sizeof head, "     PILE=%5d     NNODES=", p);
        const std::size_t found = four.find(head, at);
        ASSERT_NE(found, std::string::npos) << p;
        at = found + 1;
    }
}

}  // namespace
