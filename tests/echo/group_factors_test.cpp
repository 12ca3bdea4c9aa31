// Estimated reduction factors of closely spaced piles: the pair laws (side by
// side, leading, trailing, skewed), the sense of the movement, the rows of a
// two-dimensional model spread out of the plane, the averaged diameter, and a
// 3x3 group in two and three dimensions.
//
// The expected factors were computed by hand (python) from the power laws
// with the single-precision constants 0.64 r^0.34 (side by side),
// 0.7 r^0.26 (leading), 0.48 r^0.38 (trailing) and, for a skewed pair at
// angle t from the direction of movement, sqrt((sin t side(r))^2 +
// (cos t g(r))^2), each at most 1.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/storage_reset.h"
#include "echo/group_factors.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_geom_spacing_2d.h"
#include "model/pile_sections.h"

namespace {

// Pair factors at spacing ratios r (pile diameter 12).
constexpr double SIDE_2 = 0.8100842040422934;
constexpr double SIDE_3 = 0.929824943913298;
constexpr double LEAD_2 = 0.8382350734171503;
constexpr double LEAD_3 = 0.9314285683778132;
constexpr double TRAIL_2 = 0.6246440745856815;
constexpr double TRAIL_3 = 0.7286975379667823;
constexpr double TRAIL_4 = 0.8128754763254378;
constexpr double TRAIL_4_5 = 0.8500842694954815;
// Skewed pairs, (along, across) in diameters.
constexpr double SKEW_LEAD_2_1 = 0.85864981247121;
constexpr double SKEW_TRAIL_2_1 = 0.6938005539929587;
constexpr double SKEW_LEAD_2_2 = 0.9143384650265893;
constexpr double SKEW_TRAIL_2_2 = 0.8180444439489646;
constexpr double SKEW_TRAIL_4_2 = 0.8805634673522836;

constexpr double DIAMETER = 12.0;

void expect_near(double actual, double expected) { EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)); }

class GroupFactors : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        PILE_SECTIONS.SECT_DIAM_TOP(1, 1) = DIAMETER;
        PILE_SECTIONS.SECT_DIAM_TOP(2, 1) = 2 * DIAMETER;
        // Values the estimation must replace.
        GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
        for (int p = 1; p <= 20; ++p) {
            f.GROUP_P_MULT(p) = f.GROUP_Y_MULT(p) = 0.5;
            f.GROUP_P_MULT_Z(p) = f.GROUP_Y_MULT_Z(p) = 0.25;
        }
    }
    // A three-dimensional pile at (y, z).
    static void pile_3d(double y, double z, int property = 1) {
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
        PileGeom& g = PILE_GEOM;
        const int p = ++g.NPILE;
        g.PILE_HEAD_Y(p) = y;
        g.PILE_HEAD_Z(p) = z;
        g.PILE_ROW_COUNT(p) = 1.0;
        g.PILE_PROPERTY(p) = property;
    }
    // A two-dimensional row at y standing for n piles at the spacing s.
    static void row_2d(double y, int n, double s) {
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
        PileGeom& g = PILE_GEOM;
        const int p = ++g.NPILE;
        g.PILE_HEAD_Y(p) = y;
        g.PILE_ROW_COUNT(p) = n;
        g.PILE_PROPERTY(p) = 1;
        PILE_GEOM_SPACING_2D(p) = s;
    }
    static double pmult(int p) { return GROUP_FACTOR_BLOCK.GROUP_P_MULT(p); }
    static double pmult_z(int p) { return GROUP_FACTOR_BLOCK.GROUP_P_MULT_Z(p); }
};

TEST_F(GroupFactors, PairsSideBySideInLineAndSkewed) {
    struct Case {
        const char* name;
        double y2, z2;  // second pile; the first stands at the origin
        double dir;
        double f1, f2;  // expected multipliers of the two piles
    };
    const Case cases[] = {
        {"side by side at 3 diameters", 0.0, 36.0, 1.0, SIDE_3, SIDE_3},
        {"side by side beyond 5 diameters", 0.0, 61.0, 1.0, 1.0, 1.0},
        // Pile 2 ahead of pile 1 in the direction of movement leads.
        {"in line, moving towards pile 2", 36.0, 0.0, 1.0, TRAIL_3, LEAD_3},
        {"in line, moving towards pile 1", 36.0, 0.0, -1.0, LEAD_3, TRAIL_3},
        {"in line beyond 8 diameters", 100.0, 0.0, 1.0, 1.0, 1.0},
        {"skewed, 2 along and 1 across", 24.0, 12.0, 1.0, SKEW_TRAIL_2_1, SKEW_LEAD_2_1},
        {"skewed, reversed", 24.0, -12.0, -1.0, SKEW_LEAD_2_1, SKEW_TRAIL_2_1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        pile_3d(0.0, 0.0);
        pile_3d(c.y2, c.z2);
        CALC_GROUP_FACTORS(c.dir);
        expect_near(pmult(1), c.f1);
        expect_near(pmult(2), c.f2);
        EXPECT_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1), 1.0);
        EXPECT_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT(2), 1.0);
        // The Z rows are left alone.
        EXPECT_EQ(pmult_z(1), 0.25);
        EXPECT_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT_Z(2), 0.25);
    }
}

// The Z estimation is the Y estimation with the two axes exchanged.
TEST_F(GroupFactors, MovementAlongZExchangesTheAxes) {
    pile_3d(0.0, 0.0);
    pile_3d(12.0, 24.0);  // 2 diameters ahead along Z, 1 across
    pile_3d(0.0, -36.0);  // 3 diameters behind along Z
    CALC_GROUP_FACTORS_2(1.0);
    // Pile 1: pile 2 leads it (skewed), pile 3 trails behind it in line.
    expect_near(pmult_z(1), SKEW_TRAIL_2_1 * LEAD_3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT_Z(p), 1.0);
        EXPECT_EQ(pmult(p), 0.5);
        EXPECT_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p), 0.5);
    }
    const double z_factors[] = {pmult_z(1), pmult_z(2), pmult_z(3)};

    // The same layout turned so that Z becomes Y.
    SetUp();
    pile_3d(0.0, 0.0);
    pile_3d(24.0, 12.0);
    pile_3d(-36.0, 0.0);
    CALC_GROUP_FACTORS(1.0);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(pmult(p), z_factors[p - 1]) << "pile " << p;
}

// A 3x3 group at 2 diameters in three dimensions, moving along +Y: rows at
// Y = 48 (leading), 24 and 0 (trailing), piles at Z = 0, +24, -24.
TEST_F(GroupFactors, ThreeByThreeGroupInThreeDimensions) {
    for (double y : {48.0, 24.0, 0.0})
        for (double z : {0.0, 24.0, -24.0}) pile_3d(y, z);
    CALC_GROUP_FACTORS(1.0);
    // The middle pile of each row: two neighbours side by side; in line one
    // pile or two ahead or behind; skewed pairs at (2, 2) and (4, 2).
    // Leading row: LEAD_4 = 1 and the skewed leading (4, 2) factor is 1.
    const double front = SIDE_2 * SIDE_2 * LEAD_2 * SKEW_LEAD_2_2 * SKEW_LEAD_2_2;
    const double middle = SIDE_2 * SIDE_2 * LEAD_2 * TRAIL_2 * SKEW_LEAD_2_2 * SKEW_LEAD_2_2 * SKEW_TRAIL_2_2 *
                          SKEW_TRAIL_2_2;
    const double back = SIDE_2 * SIDE_2 * TRAIL_2 * TRAIL_4 * SKEW_TRAIL_2_2 * SKEW_TRAIL_2_2 * SKEW_TRAIL_4_2 *
                        SKEW_TRAIL_4_2;
    expect_near(pmult(1), front);
    expect_near(pmult(4), middle);
    expect_near(pmult(7), back);
    expect_near(front, 0.4598753560535631);
    // Mirror piles of a row have the same factor; an outer pile is less
    // reduced than the middle one.
    for (int row = 0; row < 3; ++row) {
        expect_near(pmult(3 * row + 3), pmult(3 * row + 2));
        EXPECT_GT(pmult(3 * row + 2), pmult(3 * row + 1));
    }
    const double forward[] = {pmult(1), pmult(2), pmult(4), pmult(5), pmult(7), pmult(8)};

    // Moving along -Y the leading and the trailing rows swap.
    CALC_GROUP_FACTORS(-1.0);
    expect_near(pmult(7), forward[0]);
    expect_near(pmult(8), forward[1]);
    expect_near(pmult(4), forward[2]);
    expect_near(pmult(5), forward[3]);
    expect_near(pmult(1), forward[4]);
    expect_near(pmult(2), forward[5]);
}

// A solution asks for the factors again and again with the same piles: the
// repeated answer has the same bits as the first, and any change of the
// piles (a position, a diameter, one pile more) gives the factors of the new
// layout, the same as a first estimation of that layout.
TEST_F(GroupFactors, RepeatedEstimationsFollowEveryChangeOfThePiles) {
    auto estimate = [](double dir) {
        CALC_GROUP_FACTORS(dir);
        std::vector<double> v;
        for (int p = 1; p <= PILE_GEOM.NPILE; ++p) v.push_back(pmult(p));
        return v;
    };
    auto fresh = [&](double dir) {
        // An estimation with a direction the solver never uses is never kept:
        // it gives the factors computed afresh (only the sign counts).
        return estimate(dir * 0.5);
    };
    for (double y : {48.0, 24.0, 0.0})
        for (double z : {0.0, 24.0, -24.0}) pile_3d(y, z);
    const std::vector<double> first = estimate(1.0);
    EXPECT_EQ(estimate(-1.0), fresh(-1.0));
    EXPECT_EQ(estimate(1.0), first);
    EXPECT_EQ(first, fresh(1.0));

    PILE_GEOM.PILE_HEAD_Z(5) = 12.0;
    const std::vector<double> moved = estimate(1.0);
    EXPECT_NE(moved, first);
    EXPECT_EQ(moved, fresh(1.0));

    PILE_SECTIONS.SECT_DIAM_TOP(1, 1) = 1.5 * DIAMETER;
    const std::vector<double> wider = estimate(1.0);
    EXPECT_NE(wider, moved);
    EXPECT_EQ(wider, fresh(1.0));

    pile_3d(-24.0, 0.0);
    const std::vector<double> more = estimate(1.0);
    EXPECT_EQ(more.size(), 10u);
    EXPECT_EQ(more, fresh(1.0));
    EXPECT_LT(more[6], wider[6]);  // the pile behind pile 7 reduces it
}

// The same group as three two-dimensional rows of 3 piles at 2 diameters:
// each row's multiplier is the mean over its three piles, which stand where
// the piles of the three-dimensional group stand.
TEST_F(GroupFactors, ThreeByThreeGroupAsTwoDimensionalRows) {
    for (double y : {48.0, 24.0, 0.0})
        for (double z : {0.0, 24.0, -24.0}) pile_3d(y, z);
    CALC_GROUP_FACTORS(1.0);
    double mean3d[3];
    for (int row = 0; row < 3; ++row) mean3d[row] = (pmult(3 * row + 1) + pmult(3 * row + 2) + pmult(3 * row + 3)) / 3;

    SetUp();
    for (double y : {48.0, 24.0, 0.0}) row_2d(y, 3, 24.0);
    CALC_GROUP_FACTORS(1.0);
    const double by_hand[] = {0.5672073177135266, 0.26955875032465154, 0.24269270194418122};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        expect_near(pmult(row), by_hand[row - 1]);
        expect_near(pmult(row), mean3d[row - 1]);
        EXPECT_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT(row), 1.0);
    }
}

// Piles of a row out of the plane: odd counts at 0, +s, -s, ...; even counts
// at +s/2, -s/2, +3s/2, -3s/2. Only neighbours at 2 diameters reduce each
// other here (side by side at 4 diameters or more gives 1).
TEST_F(GroupFactors, TwoDimensionalRowLayouts) {
    struct Case {
        int n;
        double expected;
    };
    const Case cases[] = {
        {1, 1.0},
        {2, SIDE_2},                                   // +s/2 and -s/2, 2 diameters apart
        {3, (SIDE_2 * SIDE_2 + 2 * SIDE_2) / 3},       // middle pile between two
        {4, (2 * SIDE_2 * SIDE_2 + 2 * SIDE_2) / 4},   // inner piles between two, outer ones beside one
        {0, 1.0},                                      // a row without piles is not reduced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        SetUp();
        row_2d(0.0, c.n, 24.0);
        CALC_GROUP_FACTORS(1.0);
        expect_near(pmult(1), c.expected);
    }
    // A row without piles reduces no other row.
    SetUp();
    row_2d(0.0, 1, 24.0);
    row_2d(24.0, 0, 24.0);
    CALC_GROUP_FACTORS(1.0);
    EXPECT_EQ(pmult(1), 1.0);
    EXPECT_EQ(pmult(2), 1.0);
}

// The spacing ratio takes the diameter of the first pile's property, or with
// the averaging flag the mean diameter of the two piles.
TEST_F(GroupFactors, DiameterOfThePairOrOfTheFirstPile) {
    pile_3d(0.0, 0.0, 1);    // diameter 12
    pile_3d(54.0, 0.0, 2);   // diameter 24, 54 ahead
    CALC_GROUP_FACTORS(1.0);  // 4.5 diameters of pile 1
    expect_near(pmult(1), TRAIL_4_5);
    EXPECT_EQ(pmult(2), 1.0);
    INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG = 1;
    CALC_GROUP_FACTORS(1.0);  // 3 mean diameters of 18
    expect_near(pmult(1), TRAIL_3);
    expect_near(pmult(2), LEAD_3);
}

TEST_F(GroupFactors, NoPilesChangesNothing) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    CALC_GROUP_FACTORS(1.0);
    CALC_GROUP_FACTORS_2(-1.0);
    EXPECT_EQ(pmult(1), 0.5);
    EXPECT_EQ(pmult_z(1), 0.25);
}

}  // namespace
