// A linear group solved with the engine's own single-pile analysis: piles on
// straight user load-settlement curves and straight user p-y curves (an
// elastic subgrade), vertical and battered rows, fixed and pinned heads, a
// row standing for three piles. The solved cap displacement is checked
// against the hand solution K U = P, with K assembled here by virtual work,
// K = sum of n B^T k B, from each pile's head stiffness k in its own axes
// (the axial slope, and the lateral 2 x 2 stiffness from two unit head
// displacements of the lateral analysis at the pile's axial force) and the
// rigid-cap kinematics B of its head.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "group/cap_newton_2d.h"
#include "group/fvec2d.h"
#include "group_2d_fixture.h"
#include "model/pile_has_dist_load.h"
#include "model/solver_status_words.h"
#include "model/user_ls_table.h"
#include "pile/analyze_pile_lateral_2d.h"
#include "pile/pile_test_model.h"
#include "pile/setup_pile_stations.h"

namespace {

struct Row {
    double y, batter, count;
    int conn;  // head connection: 1 pinned, 2 fixed
};

constexpr double KA = 4.0e5;  // axial slope of the user curve
constexpr double ES = 1.5e3;  // subgrade modulus

// B maps the cap displacement (uv, uh, r) to the head displacement in pile
// axes: the head moves by (uv - y r, uh + x r), turned into the pile's axial
// and lateral directions (cos b, sin b) and (-sin b, cos b).
void kinematics(double x, double y, double b, double B[3][3]) {
    const double A[3][3] = {{1, 0, -y}, {0, 1, x}, {0, 0, 1}};
    const double R[3][3] = {{std::cos(b), std::sin(b), 0}, {-std::sin(b), std::cos(b), 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            B[i][j] = 0.0;
            for (int k = 0; k < 3; ++k) B[i][j] += R[i][k] * A[k][j];
        }
}

TEST(LinearGroup2D, SolvedCapMatchesHandAssembly) {
    Group2D g;
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    CURRENT_LOADING_CONTROL.MAX_PILE_ITER = 100;
    CURRENT_LOADING_CONTROL.TOL_PILE_DEFLECTION = 1e-9;
    CURRENT_LOADING_CONTROL.TOL_CAP_MOVEMENT = 1e-8;
    PILE_FORCES_2D = ANALYZE_PILE_2D;

    pile_test::PileModel pile;
    pile.length = 600.0;
    pile.n = 60;
    pile_test::ONE_PILE(pile);
    pile_test::ELASTIC_USER_PY(ES);
    USER_LS_TABLE.USER_LS_NPTS(1) = 2;
    USER_LS_TABLE.USER_LS_DISP(1, 1) = -10.0;
    USER_LS_TABLE.USER_LS_LOAD(1, 1) = -10.0 * KA;
    USER_LS_TABLE.USER_LS_DISP(1, 2) = 10.0;
    USER_LS_TABLE.USER_LS_LOAD(1, 2) = 10.0 * KA;

    const std::vector<Row> rows = {{-60.0, -0.2, 1.0, 2}, {-20.0, 0.0, 3.0, 1}, {20.0, 0.0, 1.0, 2}, {60.0, 0.25, 2.0, 2}};
    PileGeom& G = PILE_GEOM;
    G.NPILE = int(rows.size());
    for (int p = 1; p <= G.NPILE; ++p) {
        const Row& r = rows[size_t(p - 1)];
        G.PILE_HEAD_X(p) = 0.0;
        G.PILE_COORD_X(p) = 0.0;
        G.PILE_HEAD_Y_2D(p) = r.y;
        G.PILE_VERT_ANGLE(p) = r.batter;
        G.PILE_ROW_COUNT(p) = r.count;
        G.PILE_AXIAL_FACTOR(p) = 1.0;
        G.PILE_PROPERTY(p) = 1;
        G.PILE_PY_SET(p) = 1;
        G.PILE_LS_CURVE(p) = 1;
        PILE_CONNECTION.PILE_CONN_1(p) = r.conn;
        GROUP_FACTOR_BLOCK.GROUP_P_MULT(p) = 1.0;
        GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p) = 1.0;
    }

    const double P[3] = {6.0e5, 4.0e4, -2.0e6};
    ASSERT_EQ(g.solve(P[0], P[1], P[2]), 0);
    g.close_files();
    const std::vector<double> u = g.plot_values("* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(u.size(), 3u);
    ASSERT_EQ(g.file(LOADING_STATUS_FILE), "    1 ANALYSIS COMPLETED\n");

    // Hand assembly at the solved displacement.
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_ITERATION;
    double K[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int p = 1; p <= G.NPILE; ++p) {
        const Row& r = rows[size_t(p - 1)];
        double B[3][3];
        kinematics(0.0, r.y, r.batter, B);
        const double ua = B[0][0] * u[0] + B[0][1] * u[1] + B[0][2] * u[2];
        const double q = KA * ua;
        // Lateral head stiffness at the pile's axial force.
        double k[3][3] = {{KA, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        for (int j = 1; j <= 2; ++j) {
            int status = 0;
            SETUP_PILE_STATIONS(p, status);
            ASSERT_EQ(status, 0);
            HeadDisp2D ul;
            HeadTransform2D T;
            AXIAL_PROFILE_ARRAY move, load;
            for (int i = 1; i <= 3; ++i) ul(i) = 0.0;
            const double yt = j == 1 ? 1.0e-3 : 0.0;
            const double th = j == 2 ? 1.0e-5 : 0.0;
            double v = 0, m = 0;
            ANALYZE_PILE_LATERAL_2D(p, yt, th, q, v, m, status, ul, T, move, load);
            ASSERT_EQ(status, 0);
            const double d = j == 1 ? yt : th;
            k[1][j] = v / d;
            k[2][j] = m / d;
        }
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) K[a][b] += r.count * B[i][a] * k[i][j] * B[j][b];
    }
    // K U = P, within the cap tolerance and the digits of the plot line.
    for (int a = 0; a < 3; ++a) {
        const double f = K[a][0] * u[0] + K[a][1] * u[1] + K[a][2] * u[2];
        const double scale = a < 2 ? std::fabs(P[0]) + std::fabs(P[1]) : std::fabs(P[2]);
        EXPECT_NEAR(f, P[a], 1e-5 * scale) << a;
    }
}

}  // namespace
