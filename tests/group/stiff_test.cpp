// The tangent of a three-dimensional group: the difference steps, the sum of
// the pile-head stiffnesses carried to the origin for piles of a linear
// model (exact for central differences), no piles, the thread count, and a
// linear group solved through the entry against its hand solution K U = P.
#include "group/stiff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "group/fvec.h"
#include "group/group_factor_update.h"
#include "group/matrix_inversion.h"
#include "group/solve_group_3d.h"
#include "model/current_loading_control.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "pile/analyze_pile_3d.h"
#include "pile/pile_transforms.h"
#include "support/pipe_pile_input.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

constexpr double PI = 3.141592653589793;

// The head stiffness of pile p in its own axes: symmetric, positive
// definite, with the lateral-rotation coupling of a beam in both planes and
// a different scale for every pile.
CapMatrix6 local_stiffness(int p) {
    CapMatrix6 k;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) k(i, j) = 0.0;
    const double s = 1.0 + 0.25 * p;
    k(1, 1) = 8.0e5 * s;
    k(2, 2) = k(3, 3) = 6.0e4 * s;
    k(4, 4) = 3.0e4 * s;
    k(5, 5) = k(6, 6) = 9.0e4 * s;
    k(2, 6) = k(6, 2) = -4.0e4 * s;
    k(3, 5) = k(5, 3) = 4.0e4 * s;
    k(1, 2) = k(2, 1) = 1.0e3 * s;  // a little coupling of axial and lateral
    return k;
}

CapMatrix6 mul(const CapMatrix6& a, const CapMatrix6& b) {
    CapMatrix6 c;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            double s = 0.0;
            for (int m = 1; m <= 6; ++m) s += a(i, m) * b(m, j);
            c(i, j) = s;
        }
    return c;
}

// The head stiffness of pile p in cap axes at the head.
CapMatrix6 head_stiffness_cap(int p) {
    PileTransform3D force, disp, p2c, c2p;
    BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
    return mul(mul(p2c, local_stiffness(p)), c2p);
}

// Linear piles: the head forces on the cap are -K_h UH.
void LINEAR_PILE(const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& UH, int& STATUS) {
    (void)STATUS;
    const CapMatrix6 k = head_stiffness_cap(PILE);
    for (int i = 1; i <= 6; ++i) {
        double s = 0.0;
        for (int j = 1; j <= 6; ++j) s += k(i, j) * UH(j);
        F(i) = -s;
    }
}

// The hand sum: minus the sum of FORCE_TRANSFER K_h DISP_TRANSFER.
CapMatrix6 hand_tangent() {
    CapMatrix6 k;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) k(i, j) = 0.0;
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        PileTransform3D force, disp, p2c, c2p;
        BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
        const CapMatrix6 kp = mul(mul(force, head_stiffness_cap(p)), disp);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) k(i, j) -= kp(i, j);
    }
    return k;
}

void set_pile(int p, double x, double y, double z, double alpha, double beta, double theta) {
    PileGeom& g = PILE_GEOM;
    g.PILE_COORD_X(p) = x;
    g.PILE_HEAD_Y(p) = y;
    g.PILE_HEAD_Z(p) = z;
    g.PILE_ALPHA(p) = alpha * PI / 180.0;
    g.PILE_BETA(p) = beta * PI / 180.0;
    g.PILE_THETA(p) = theta * PI / 180.0;
    g.PILE_ROW_COUNT(p) = 1.0;
}

CapVector6 vec(double a, double b, double c, double d, double e, double f) {
    CapVector6 v;
    v(1) = a;
    v(2) = b;
    v(3) = c;
    v(4) = d;
    v(5) = e;
    v(6) = f;
    return v;
}

class GroupTangent : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
        CURRENT_LOADING_CONTROL.REQUESTED_THREADS = 1;
        CURRENT_LOADING_CONTROL.AVAILABLE_THREADS = 8;
        PILE_FORCES_3D = LINEAR_PILE;
    }
    void TearDown() override { PILE_FORCES_3D = ANALYZE_PILE_3D; }
    static void five_piles() {
        PILE_GEOM.NPILE = 5;
        set_pile(1, 0.0, 0.0, 0.0, 0.0, 90.0, 0.0);
        set_pile(2, 1.0, -60.0, -30.0, 180.0, 80.0, 0.0);
        set_pile(3, 1.0, 60.0, -30.0, 0.0, 78.0, 15.0);
        set_pile(4, 0.5, 60.0, 30.0, 45.0, 70.0, -20.0);
        set_pile(5, 0.0, -60.0, 30.0, 250.0, 84.0, 90.0);
    }
};

TEST_F(GroupTangent, DifferenceSteps) {
    const double t0 = 1.0000000116860974e-7;
    const double r0 = 9.999999864239723e-12;
    struct Case {
        const char* name;
        int unit, fixrot, iter;
        CapVector6 du;
        double dt, dr;
    };
    const CapVector6 big = vec(1e-3, 0.0, 0.0, 1e-6, 0.0, 0.0);
    const CapVector6 small = vec(1e-7, 1e-7, 0.0, 1e-12, 0.0, 0.0);
    const Case cases[] = {
        {"fixed steps", 1, 1, 7, small, t0, r0},
        {"fixed steps, SI", 2, 1, 1, big, 2.539999998986295e-9, r0},
        {"iteration 1", 1, 0, 1, big, t0 * 9.999999747378752e-5, r0},
        {"iteration 2", 1, 0, 2, big, t0 * 9.999999747378752e-5, r0},
        {"iteration 3, large increment", 1, 0, 3, big, t0, r0},
        {"iteration 3, small increment", 1, 0, 3, small, t0 * 9.999999747378752e-5, 9.999999640722308e-14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.unit;
        double dt = 0.0, dr = 0.0;
        HEAD_DIFFERENCE_STEPS(c.du, c.iter, c.fixrot, dt, dr);
        EXPECT_EQ(dt, c.dt);
        EXPECT_EQ(dr, c.dr);
    }
    // The cap-level steps scaled by the same rules.
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    double dt = BASE_TRANSLATION_STEP(), dr = BASE_CAP_ROTATION_STEP();
    EXPECT_EQ(dr, 1.0000000091613401e-13);
    SCALE_DIFFERENCE_STEPS(small, dt, dr, 1, 5);
    EXPECT_EQ(dt, t0);
    SCALE_DIFFERENCE_STEPS(big, dt, dr, 0, 2);
    EXPECT_EQ(dt, t0 * 9.999999747378752e-5);
    EXPECT_EQ(dr, 1.0000000091613401e-13);
    dt = t0;
    SCALE_DIFFERENCE_STEPS(small, dt, dr, 0, 3);
    EXPECT_EQ(dt, t0 * 9.999999747378752e-5);
    EXPECT_EQ(dr, 1.0000000091613401e-13 * 0.009999999776482582);
}

TEST_F(GroupTangent, SumOfHeadStiffnessesCarriedToTheOrigin) {
    five_piles();
    const CapMatrix6 expect = hand_tangent();
    const CapVector6 u = vec(2e-3, -1e-3, 5e-4, 1e-5, -2e-5, 3e-5);
    struct Case {
        int iter, fixrot;
        CapVector6 du;
    };
    const Case cases[] = {{1, 0, vec(0, 0, 0, 0, 0, 0)}, {4, 0, vec(1e-3, 0, 0, 1e-5, 0, 0)}, {2, 1, u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iter);
        CapMatrix6 k;
        int st = 0;
        STIFF(k, u, c.du, c.iter, c.fixrot, st);
        EXPECT_EQ(st, 0);
        double scale = 0.0;
        for (int i = 1; i <= 6; ++i) scale = std::max(scale, std::fabs(expect(i, i)));
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                EXPECT_NEAR(k(i, j), expect(i, j), 1e-6 * std::max(std::fabs(expect(i, j)), 1e-3 * scale))
                    << i << "," << j;
    }
}

TEST_F(GroupTangent, NoPilesAndThreadCounts) {
    const CapVector6 u = vec(2e-3, -1e-3, 5e-4, 1e-5, -2e-5, 3e-5);
    CapMatrix6 k;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) k(i, j) = 99.0;
    int st = 0;
    STIFF(k, u, u, 1, 0, st);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(k(i, j), 0.0);

    five_piles();
    CapMatrix6 k1, k4;
    STIFF(k1, u, u, 3, 0, st);
    CURRENT_LOADING_CONTROL.REQUESTED_THREADS = 4;
    STIFF(k4, u, u, 3, 0, st);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(k1(i, j), k4(i, j));
}

// The tangent of the force sum with the factors updated at every perturbed
// displacement: for piles whose forces do not depend on the factors it is the
// plain group tangent, and the factors of its last run (a rotation moved)
// follow the direction of U.
TEST_F(GroupTangent, GroupFactorTermOfLinearPiles) {
    five_piles();
    INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = 2;
    GroupFactorBlock& g = GROUP_FACTOR_BLOCK;
    for (int p = 1; p <= 5; ++p) {
        g.GROUP_P_MULT_Y(p) = 0.5 + 0.1 * p;
        g.GROUP_Y_MULT_Y(p) = 1.0;
        g.GROUP_P_MULT_Z(p) = 0.3 + 0.05 * p;
        g.GROUP_Y_MULT_Z(p) = 0.9;
    }
    const CapVector6 u = vec(2e-3, 3e-3, -4e-3, 1e-5, -2e-5, 3e-5);
    const CapVector6 load = vec(1.0, 1.0, 0.0, 0.0, 0.0, 0.0);
    CapMatrix6 k;
    int st = 0;
    GROUP_FACTOR_STIFFNESS(k, u, vec(1e-3, 0, 0, 1e-5, 0, 0), load, 12, 0, 0, st);
    EXPECT_EQ(st, 0);
    const CapMatrix6 expect = hand_tangent();
    double scale = 0.0;
    for (int i = 1; i <= 6; ++i) scale = std::max(scale, std::fabs(expect(i, i)));
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            EXPECT_NEAR(k(i, j), expect(i, j), 1e-6 * std::max(std::fabs(expect(i, j)), 1e-3 * scale)) << i << "," << j;
    // Direction (3, -4) / 5 of the cap's horizontal movement.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_NEAR(g.GROUP_P_MULT(p), std::hypot(0.6 * (0.5 + 0.1 * p), 0.8 * (0.3 + 0.05 * p)), 1e-14) << p;
        EXPECT_NEAR(g.GROUP_Y_MULT(p), std::hypot(0.6, 0.8 * 0.9), 1e-14) << p;
    }
}

// The pier group of six piles through the whole run with linear piles: the
// cap displacement is K^-1 P with K the hand sum and P the load at the
// origin.
TEST_F(GroupTangent, LinearGroupAgainstItsHandSolution) {
    const std::string input = R"(LINEAR GROUP
SI UNITS
* CONTROL PARAMETERS
2 3 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0
* PILE CAP
6.0 4.0 1.2 0.0 0.0 0
* LOAD CASES
1 0 0 0 0
0 0 1 1 0 100 100
1.0E-9 1.0E-7 1.0 0.1
LOAD CASE
0 0 0 0 0 0 0 0
1 1 1.0 0 0.0 0.0 0 0 0
0
1 1 1 0 0 0 0 0 1 1 0 1 1 0 0 0 0 1 0 0 0 0 0 0 0
1
4500.0 -500.0 120.0 250.0 -90.0 400.0 -1.0 -0.3 0.6
0
0
* LOAD COMBINATIONS
0 0 0 0 0
* DISTRIBUTED LOAD SETS
0
* PILE GROUPS
4
2 2 1 0 0 0 0 0 1 1
0.0 0.0 1.0 1.0 1.0 1.0 1.0
0.0 -2.0 -1.2 180.0 80.0 0.0 0.0
2 2 1 0 0 0 0 0 1 1
0.0 0.0 1.0 1.0 1.0 1.0 1.0
0.3 -2.0 1.2 0.0 90.0 0.0 0.0
2 2 1 0 0 0 0 0 1 1
0.0 0.0 1.0 1.0 1.0 1.0 1.0
0.0 2.0 -1.2 20.0 78.0 30.0 0.0
2 2 1 0 0 0 0 0 1 1
0.0 0.0 1.0 1.0 1.0 1.0 1.0
0.0 2.0 1.2 0.0 80.0 0.0 0.0
)" + PIPE_610_PILE(80) + R"(* SOIL LAYERS
1
1 2
0.0 30.0
2 9
9.0 100.0 0.0 136000.0 0.0 0.007 0.0 0.0 0.0
9.0 150.0 0.0 136000.0 0.0 0.007 0.0 0.0 0.0
* LOAD-SETTLEMENT CURVES TO GENERATE
1
3
* TORQUE-ROTATION CURVES TO GENERATE
1
3
* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS
1
1 0
1 0
)";
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    RunFolder folder;
    folder.write_names(folder.default_names());
    folder.write_file("run.inp", input);
    const int status = IZORVA(ZORVA_REQUEST_CODE);
    ASSERT_EQ(status, 0) << folder.read_file("run.log");

    // The load at the origin by hand: V, H-Y, M-Z, H-Z, M-Y, M-X at (x, y, z).
    const double V = 4500.0, HY = -500.0, MZ = 120.0, HZ = 250.0, MY = -90.0, MX = 400.0;
    const double x = -1.0, y = -0.3, z = 0.6;
    const CapVector6 P = vec(V, HY, HZ, MX + y * HZ - z * HY, MY + z * V - x * HZ, MZ + x * HY - y * V);
    CapMatrix6 kinv = hand_tangent();
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) kinv(i, j) = -kinv(i, j);
    int singular = 0;
    INVERT_MATRIX_GJ(kinv, 6, 6, singular);
    ASSERT_EQ(singular, 0);

    const std::vector<double> u =
        LINE_VALUES_AFTER(folder.read_file("run.pdat"), "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(u.size(), 6u);
    for (int i = 1; i <= 6; ++i) {
        double expect = 0.0;
        for (int j = 1; j <= 6; ++j) expect += kinv(i, j) * P(j);
        const double printed = u[size_t(i - 1)];
        // Eight digits in the plot-data file.
        EXPECT_NEAR(printed, expect, 1e-6 * std::fabs(expect) + 1e-15) << i;
    }
}

}  // namespace
