// The equivalent stiffness matrix of a load level that does not move the
// piles' heads axially: a lateral load alone on vertical piles. The axial
// term of each pile is then the initial slope of its load-settlement curve,
// in two dimensions as in three, so the matrix keeps the group's vertical
// stiffness.
//
// The pile is one long elastic pipe on a linear subgrade (English units)
// whose user load-settlement curve is stiffer at its start than beyond:
// points (load, displacement) (-5e6 lb, -1 in), (-2e6, -0.1), (0, 0),
// (2e6, 0.1), (5e6, 1): initial slope 2e6 / 0.1 = 2e7 lb/in, while a secant
// anywhere past 0.1 in is smaller.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runs/stiffness_estimation_fixture.h"
#include "support/run_file_values.h"
#include "zorva.h"

namespace {

constexpr double INITIAL_AXIAL_SLOPE = 2.0e6 / 0.1;  // lb/in, from the curve's points
constexpr double INITIAL_TORSION_SLOPE = 1.0e8;      // lb-in/rad: (1e8 - 0) / (1 - 0)

// The deck up to its pile groups; DIM is 2 or 3. One load case by load
// levels (one level, 1.0) of 10 kips along Y at the origin.
std::string head(int dim) {
    std::string s = "LATERAL LOAD ALONE ON VERTICAL PILES\nTHE AXIAL STIFFNESS OF AN UNMOVED HEAD\n";
    s += "* CONTROL PARAMETERS\n";
    s += dim == 2 ? "1 2 0 0 0 1 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n" : "1 3 0 0 0 1 1 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n";
    s += "* PILE CAP\n4.0 4.0 3.0 0.0 0.0 0\n";
    s += "* LOAD CASES\n1 0 0 0 0\n0 0 1 1 0 100 100\n1.0E-7 1.0E-8 1.0 0.1\nLATERAL LOAD BY LOAD LEVELS\n"
         "0 11 0 0 0 0 0 0\n2 0 1.0 0 0.0 0.0 0 0 0\n0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
         "1\n0.0 10000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n0\n";
    // The level and the twelve control values, one a record: load levels,
    // 1 % error, one run per point, no axial effect.
    s += "13\n1.0\n0\n0\n0\n0\n0\n0\n0\n0\n1.0\n1\n0\n0\n";
    s += "* LOAD COMBINATIONS\n0 0 0 0 0\n* DISTRIBUTED LOAD SETS\n0\n";
    return s;
}

// From the pile properties to the end.
std::string tail(int dim) {
    std::string s = R"(* PILE PROPERTIES
1
1 1
40 60.0 1
0.0 60.0 1
* CROSS SECTIONS
1
1 2 1 0
'PIPE 16 X 0.375 (ELASTIC)'
16.0 15.25 0.0 0.0 0.0 0.0 0.0 0.0
11.2E6 18.408 562.08 562.08 0.0 1.2591E10 4.5785E6 2.7612E5 29.0E6 0.0 0
0 0 0.0 0 0
NONE
* SOIL LAYERS
1
1 12
0.0 100.0
2 9
60.0 0.0 0.0 100.0 0.0 0.0 0.0 0.0 0.0
60.0 0.0 0.0 100.0 0.0 0.0 0.0 0.0 0.0
* LOAD-SETTLEMENT CURVES TO GENERATE
0
)";
    if (dim == 3) s += "* TORQUE-ROTATION CURVES TO GENERATE\n0\n";
    s += "* USER LOAD-SETTLEMENT CURVES\n1\n1 5\n-5.0E6 -1.0\n-2.0E6 -0.1\n0.0 0.0\n2.0E6 0.1\n5.0E6 1.0\n";
    if (dim == 3) s += "* USER TORQUE-ROTATION CURVES\n1\n1 2\n0.0 0.0\n1.0E8 1.0\n";
    s += "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS\n1\n1 0\n";
    if (dim == 3) s += "1 0\n";
    return s;
}

// One pile row per head coordinate Y (in ft), all with the head connection
// CONNECT (in three dimensions about both axes).
std::string groups(int dim, const std::vector<double>& ys, int connect) {
    std::string s = "* PILE GROUPS\n" + std::to_string(ys.size()) + "\n";
    const std::string c = std::to_string(connect);
    for (const double y : ys) {
        const std::string at = std::to_string(y);
        if (dim == 2)
            s += c + " 1 1 0 1 0 0\n0.0 4.0 1.0 1.0 1.0\n0.0 " + at + " 0.0 -0.001\n";
        else
            s += c + " " + c + " 1 0 1 1 0 0 0 0\n0.0 0.0 1.0 1.0 1.0 1.0 1.0\n0.0 " + at + " 0.0 0.0 90.0 0.0 -0.001\n";
    }
    return s;
}

std::string deck(int dim, const std::vector<double>& ys, int connect) {
    return head(dim) + groups(dim, ys, connect) + tail(dim);
}

// The matrix of the one point (plot data, internal units), and the cap
// displacement of its run.
struct Point {
    std::vector<std::vector<double>> K;
    std::vector<double> disp;
};

Point point_of(const EstimationRun& r, int n) {
    Point p;
    const std::vector<std::string> lines = TEXT_LINES(r.pdat);
    for (size_t i = 0; i < lines.size() && p.K.empty(); ++i) {
        if (lines[i].find("* DISPLACEMENT OF PILE CAP AT ORIGIN *") == std::string::npos) continue;
        p.disp = LINE_NUMBERS(i + 1 < lines.size() ? lines[i + 1] : std::string());
        p.K = PLOT_MATRIX_AFTER(lines, i + 2, n);
    }
    return p;
}

}  // namespace

// One vertical pile with a fixed head: the lateral load moves the cap along Y
// and turns it, never down. K11 is the initial slope of the pile's curve in
// both models (it was 0 in two dimensions, the matrix singular), and the
// two models' lateral and rotational terms agree. In three dimensions the
// direction the load does not move gets the loaded direction's springs, and
// the twist the torsion curve's initial slope.
TEST(UnmovedAxialStiffness, OnePileInTwoDimensionsAsInThree) {
    const EstimationRun r2 = RUN_ESTIMATION(deck(2, {0.0}, 2));
    const EstimationRun r3 = RUN_ESTIMATION(deck(3, {0.0}, 2));
    ASSERT_EQ(r2.status, ZORVA_STATUS_COMPLETED) << r2.log;
    ASSERT_EQ(r3.status, ZORVA_STATUS_COMPLETED) << r3.log;
    const Point p2 = point_of(r2, 3), p3 = point_of(r3, 6);
    ASSERT_EQ(p2.K.size(), 3u) << r2.pdat;
    ASSERT_EQ(p3.K.size(), 6u) << r3.pdat;
    ASSERT_EQ(p2.disp.size(), 3u);
    ASSERT_EQ(p3.disp.size(), 6u);
    // The load leaves the cap where it was vertically (to rounding: no
    // secant below 1e-14).
    EXPECT_LE(std::fabs(p2.disp[0]), 1e-14);
    EXPECT_LE(std::fabs(p3.disp[0]), 1e-14);
    EXPECT_GT(std::fabs(p2.disp[1]), 1e-3);

    EXPECT_EQ(p2.K[0][0], INITIAL_AXIAL_SLOPE);
    EXPECT_EQ(p3.K[0][0], INITIAL_AXIAL_SLOPE);
    // A vertical pile at the origin couples nothing to its axial term (the
    // 3D pile's turn into cap axes leaves rounding).
    for (int j = 1; j < 3; ++j) EXPECT_EQ(p2.K[0][j], 0.0) << j;
    for (int j = 1; j < 6; ++j) EXPECT_NEAR(p3.K[0][j], 0.0, 1e-12 * INITIAL_AXIAL_SLOPE) << j;
    // Lateral Y, its coupling with the rotation about Z, and that rotation:
    // 2D terms (2, 2), (2, 3), (3, 3) against 3D (2, 2), (2, 6), (6, 6),
    // the same pile solved twice (the 3D model starts from other springs).
    const int in3[3] = {0, 1, 5};
    for (int i = 1; i < 3; ++i)
        for (int j = 1; j < 3; ++j) {
            const double a = p2.K[i][j], b = p3.K[in3[i]][in3[j]];
            EXPECT_NEAR(a, b, 1e-6 * std::fabs(b)) << i << j;
            EXPECT_NE(a, 0.0) << i << j;
        }
    // Three dimensions: Z takes the springs of Y, the twist the torsion
    // curve's initial slope.
    EXPECT_EQ(p3.K[2][2], p3.K[1][1]);
    EXPECT_EQ(p3.K[4][4], p3.K[5][5]);
    EXPECT_EQ(std::fabs(p3.K[2][4]), std::fabs(p3.K[1][5]));
    EXPECT_EQ(p3.K[3][3], INITIAL_TORSION_SLOPE);
}

// Two pinned piles 2 ft either side of the origin: the load neither turns
// the cap (pinned heads give the lateral load no moment) nor moves it down,
// so no head moves axially. Each pile takes the initial slope, the cap's
// vertical stiffness is twice it and its rotational stiffness that of the
// two axial springs at 24 in: 2 x 2e7 x 24^2.
TEST(UnmovedAxialStiffness, PinnedPairInTwoDimensions) {
    const EstimationRun r = RUN_ESTIMATION(deck(2, {-2.0, 2.0}, 1));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    const Point p = point_of(r, 3);
    ASSERT_EQ(p.K.size(), 3u) << r.pdat;
    ASSERT_EQ(p.disp.size(), 3u);
    EXPECT_LE(std::fabs(p.disp[0]), 1e-14);
    EXPECT_LE(std::fabs(p.disp[2]) * 24.0, 1e-14);
    EXPECT_EQ(p.K[0][0], 2.0 * INITIAL_AXIAL_SLOPE);
    EXPECT_NEAR(p.K[2][2], 2.0 * INITIAL_AXIAL_SLOPE * 24.0 * 24.0, 1e-8 * p.K[2][2]);
    EXPECT_NEAR(p.K[0][2], 0.0, 1e-8 * p.K[2][2]);
    EXPECT_GT(p.K[1][1], 0.0);
    // No pile warned of its head stiffness.
    EXPECT_EQ(r.log.find("WARNING"), std::string::npos) << r.log;
}
