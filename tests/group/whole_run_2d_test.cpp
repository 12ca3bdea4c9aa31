// Whole two-dimensional runs through the entry with the single-pile
// analysis of the engine: four rows of driven pipe piles (two battered, two
// standing for two piles each) in clay over sand over stiff clay under a
// vertical load, a horizontal load and a moment. The solved cap balances the
// applied load, the solution does not depend on the load steps, and the
// files are the same for one and for four threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "group/fvec2d.h"
#include "group/solve_group_2d.h"
#include "model/dist_load_table.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_has_dist_load.h"
#include "model/py_mode_words.h"
#include "model/solver_status_words.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

const char* const BENT_INPUT = R"(EXAMPLE 2D: BRIDGE BENT ON FOUR ROWS OF DRIVEN STEEL PIPE PILES
ENGLISH UNITS - SOFT CLAY OVER SAND OVER STIFF CLAY, 10 FT OF FREE-STANDING PILE
* CONTROL PARAMETERS
1 2 0 0 0 0 0 0 0 0 1 0 0 1 0 0 1 0 0 1 0
* PILE CAP
22.0 30.0 4.0 0.0 0.0 0
* LOAD CASES
1 0 2 2 0
0 0 THREADS 1 0 100 100
1.0E-5 1.0E-5 INCREMENT 0.1
VERTICAL, HORIZONTAL AND MOMENT ON THE BENT
0 0 0 0 0 0 0 0
2 1 1.0 0 0.0 0.0 0 0 0
0
0 1 0 0 0 0 0 0 1 0 0 1 0 0 1 0 0 1 1 0 0 0 0 1 0
1
800000.0 60000.0 0.0 0.0 0.0 0.0 -4.0 1.5 0.0
0
0
* LOAD COMBINATIONS
0 0 2 2 0
* DISTRIBUTED LOAD SETS
1
3
0.0 25.0
5.0 20.0
10.0 10.0
* PILE GROUPS
4
2 6 1 0 0 0 2
0.0 5.0 0.3 1.0 1.0
0.0 -7.5 -14.0 10.0
2 6 1 0 0 0 1
0.0 5.0 0.3 1.0 1.0
0.0 -2.5 0.0 10.0
2 6 1 0 0 0 1
0.0 5.0 0.4 1.0 1.0
0.0 2.5 0.0 10.0
2 6 1 0 0 0 2
0.0 5.0 0.8 1.0 1.0
0.0 7.5 14.0 10.0
* PILE PROPERTIES
1
1 2
100 70.0 1
0.0 20.0 1
20.0 70.0 2
* CROSS SECTIONS
2
1 1 1 1
'PIPE 16 X 0.500 (TOP, NONLINEAR)'
16.0 24.347 731.94 731.94 1.6396E10 6.0083E6 3.6521E5 29.0E6
7 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 16.0
0.5 0.0 29.0E6 50000.0 0.0 0.0 0 0 0 0
NONE
0 0 0 0 0 0.0 0.0 0.0 0.0 0.0 0
0 0 0 0 0 0 0.0 0.0 0.0 0.0
0 0 0 0 0 0.0 0.0 0.0 0.0 0.0
0 0 0 0.0 0.0
0 0 0 0 0 0 0 0 0.0 0.0 0.0
2 2 1 0
'PIPE 16 X 0.375 (LOWER, ELASTIC)'
16.0 15.25 0.0 0.0 0.0 0.0 0.0 0.0
11.2E6 18.408 562.08 562.08 0.0 1.2591E10 4.5785E6 2.7612E5 29.0E6 0.0 0
0 0 0.0 0 0
NONE
* SOIL LAYERS
3
1 1
10.0 25.0
2 9
50.0 400.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0
52.0 700.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0
2 4
25.0 50.0
2 9
60.0 0.0 34.0 60.0 0.0 0.0 0.0 0.0 0.0
62.5 0.0 36.0 60.0 0.0 0.0 0.0 0.0 0.0
3 3
50.0 90.0
2 9
62.5 2000.0 0.0 0.0 0.0 0.005 0.0 0.0 0.0
62.5 2500.0 0.0 0.0 0.0 0.005 0.0 0.0 0.0
* PRINTED P-Y CURVES
2
1 15.0
0
4 30.0
5
0.05 0.1 0.25 0.5 1.0
* LOAD-SETTLEMENT CURVES TO GENERATE
2
2
1
* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS
2
1 2
0.0
6.008E6
1 7
0.0 0.0
2.287E6 1.078E-4
4.575E6 2.155E-4
5.520E6 4.310E-4
5.850E6 8.620E-4
5.980E6 2.155E-3
6.005E6 4.310E-3
200000.0
5.809E6
2 7
0.0 0.0
1.912E6 9.005E-5
3.823E6 1.801E-4
4.950E6 4.310E-4
5.480E6 8.620E-4
5.760E6 2.155E-3
5.805E6 4.310E-3
2 0
* CURVE FILE OPTIONS
10 1 0
5
0.1
0.25
0.5
1.0
2.0
)";

std::string input_with(int threads, const char* increment) {
    std::string t = BENT_INPUT;
    t.replace(t.find("THREADS"), 7, std::to_string(threads));
    t.replace(t.find("INCREMENT"), 9, increment);
    return t;
}


class WholeRun2D : public ::testing::Test {
protected:
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};
    // Runs the bent in a fresh folder; returns the run files by extension.
    std::vector<std::string> run(int threads, const char* increment, int& status) {
        return run_input(input_with(threads, increment), status);
    }
    std::vector<std::string> run_input(const std::string& input, int& status) {
        RunFolder folder;
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", input);
        status = IZORVA(ZORVA_REQUEST_CODE);
        std::vector<std::string> files;
        for (const char* ext : {"out", "sum", "pdat", "stat", "str", "log", "stab"})
            files.push_back(folder.read_file(std::string("run.") + ext));
        return files;
    }
};

// The pile forces at the solved displacement, summed again after the run by
// the force sum itself, balance the applied load within the tolerance of
// the cap iteration.
TEST_F(WholeRun2D, SolvedCapBalancesTheLoad) {
    int status = -1;
    const std::vector<std::string> f = run(1, "1.0", status);
    ASSERT_EQ(status, ZORVA_STATUS_COMPLETED) << f[5];
    EXPECT_NE(f[3].find("    1 ANALYSIS COMPLETED\n"), std::string::npos) << f[3];
    const std::vector<double> P = LINE_VALUES_AFTER(f[2], "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
    const std::vector<double> U = LINE_VALUES_AFTER(f[2], "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(P.size(), 3u);
    ASSERT_EQ(U.size(), 3u);
    // The load at the origin: 800 kips down, 60 kips sideways, and their
    // moment about the origin from the point (-4 ft, 1.5 ft).
    EXPECT_EQ(P[0], 800000.0);
    EXPECT_EQ(P[1], 60000.0);
    EXPECT_NEAR(P[2], -48.0 * 60000.0 - 18.0 * 800000.0, 1e-6);

    CapVector3 u, F;
    for (int i = 1; i <= 3; ++i) u(i) = U[size_t(i - 1)];
    // Back to the analysis modes the curve-file phase at the end of the run
    // left behind.
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_ITERATION;
    PY_REQUEST_STATE.PY_PRINT_MODE = 0;
    CURVE_STORE_FLAG = 0;
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;
    int st = 0;
    FVEC2D(F, u, st);
    ASSERT_EQ(st, 0);
    const double scale = std::fabs(P[0]) + std::fabs(P[1]);
    EXPECT_NEAR(F(1), P[0], 1e-3 * scale);
    EXPECT_NEAR(F(2), P[1], 1e-3 * scale);
    EXPECT_NEAR(F(3), P[2], 1e-3 * std::fabs(P[2]));
}

TEST_F(WholeRun2D, PathIndependenceAndThreads) {
    int s1 = -1, s2 = -1, s3 = -1;
    const std::vector<std::string> one = run(1, "1.0", s1);
    const std::vector<std::string> quarter = run(1, "0.25", s2);
    const std::vector<std::string> four = run(4, "1.0", s3);
    ASSERT_EQ(s1, 0);
    ASSERT_EQ(s2, 0);
    ASSERT_EQ(s3, 0);
    const std::vector<double> u1 = LINE_VALUES_AFTER(one[2], "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    const std::vector<double> u4 = LINE_VALUES_AFTER(quarter[2], "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(u1.size(), 3u);
    ASSERT_EQ(u4.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(u4[i], u1[i], 10 * 1e-5 * std::fabs(u1[i]) + 1e-12) << i;
    for (const char* f : {"0.2500", "0.5000", "0.7500", "1.0000"})
        EXPECT_NE(quarter[5].find(std::string(", TCUR     ") + f + ", DTCUR     0.2500\n"), std::string::npos) << f;

    for (size_t k = 0; k < one.size(); ++k) EXPECT_EQ(WITHOUT_TIME_LINES(one[k]), WITHOUT_TIME_LINES(four[k])) << k;
}

// The pile-top reactions of the results file (per pile, in the global
// axes), each row counted six times (the rows stand for six piles) and
// carried to the origin (the heads lie at X = 0, so the moment is the pile's
// own moment less Y times its vertical force), equal the applied load.
TEST_F(WholeRun2D, PileTopReactionsBalanceTheLoad) {
    int status = -1;
    const std::vector<std::string> f = run(1, "1.0", status);
    ASSERT_EQ(status, 0) << f[5];
    const std::string& out = f[0];
    const double y[4] = {-90.0, -30.0, 30.0, 90.0};  // inches
    double fx = 0, fy = 0, m = 0;
    size_t at = 0;
    for (int p = 0; p < 4; ++p) {
        at = out.find("THE GLOBAL STRUCTURAL COORDINATE SYSTEM", at);
        ASSERT_NE(at, std::string::npos) << p;
        // The value line: the first line after the heading with 7 numbers.
        std::istringstream in(out.substr(at));
        std::string line;
        std::vector<double> v;
        while (v.size() != 7 && std::getline(in, line)) {
            std::istringstream vals(line);
            v.clear();
            double x;
            while (vals >> x) v.push_back(x);
        }
        ASSERT_EQ(v.size(), 7u) << p;
        fx += 6 * v[3];
        fy += 6 * v[4];
        m += 6 * (v[5] - y[p] * v[3]);
        at += 10;
    }
    // Kips and kip-inches, five digits printed.
    EXPECT_NEAR(fx, 800.0, 0.05);
    EXPECT_NEAR(fy, 60.0, 0.05);
    EXPECT_NEAR(m, -48.0 * 60.0 - 18.0 * 800.0, 2.0);
}

// The bent made symmetric about the vertical axis (the outer rows battered
// outwards alike, the same multipliers on mirrored rows) under a vertical
// load at the origin: the cap settles without moving sideways or turning.
TEST_F(WholeRun2D, MirroredRowsUnderAVerticalLoad) {
    std::string t = input_with(1, "0.5");
    auto swap = [&t](const std::string& from, const std::string& to) {
        const size_t at = t.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        t.replace(at, from.size(), to);
    };
    swap("800000.0 60000.0 0.0 0.0 0.0 0.0 -4.0 1.5 0.0", "800000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    swap("0.0 5.0 0.4 1.0 1.0", "0.0 5.0 0.3 1.0 1.0");
    swap("0.0 5.0 0.8 1.0 1.0", "0.0 5.0 0.3 1.0 1.0");
    int status = -1;
    const std::vector<std::string> f = run_input(t, status);
    ASSERT_EQ(status, 0) << f[5];
    const std::vector<double> u = LINE_VALUES_AFTER(f[2], "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(u.size(), 3u);
    EXPECT_GT(u[0], 1e-3);
    EXPECT_LE(std::fabs(u[1]), 1e-9 * u[0]);
    EXPECT_LE(std::fabs(u[2]), 1e-11 * u[0]);
}

// The bent with its first row (battered, head at Y = -7.5 ft) under a
// uniform horizontal distributed load of 10 lb/in given in global axes, the
// case sending the axial part of it to the pile heads. The row stands for N
// piles. Each pile of the row gives q L sin b to the cap along its axis, so
// the cap load gains N times that force with its moment; and the cap load
// together with the lateral distributed loads left on every pile of every
// row equals the loads given (the concentrated load and N times the
// distributed load, with their moments about the origin).
TEST_F(WholeRun2D, HeadAxialLoadsOfARowCountOnceForEachPileOfTheRow) {
    const double q = 10.0, L = 840.0, y0 = -90.0;
    const double conc[3] = {800000.0, 60000.0, -48.0 * 60000.0 - 18.0 * 800000.0};
    double added_one[3] = {0, 0, 0};
    for (const int n : {1, 6}) {
        SCOPED_TRACE(n);
        std::string t = input_with(1, "1.0");
        auto swap = [&t](const std::string& from, const std::string& to) {
            const size_t at = t.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            t.replace(at, from.size(), to);
        };
        swap("VERTICAL, HORIZONTAL AND MOMENT ON THE BENT\n0 0 0 0 0 0 0 0\n",
             "VERTICAL, HORIZONTAL AND MOMENT ON THE BENT\n0 0 0 0 0 0 1 0\n");
        swap("0.0 0.0 -4.0 1.5 0.0\n0\n0\n", "0.0 0.0 -4.0 1.5 0.0\n1\n1 1 1 0 0 2 1.0 0 0.0\n0\n");
        swap("* DISTRIBUTED LOAD SETS\n1\n", "* DISTRIBUTED LOAD SETS\n2\n");
        swap("10.0 10.0\n* PILE GROUPS", "10.0 10.0\n2\n0.0 10.0\n100.0 10.0\n* PILE GROUPS");
        swap("2 6 1 0 0 0 2", "2 " + std::to_string(n) + " 1 0 0 0 2");
        int status = -1;
        const std::vector<std::string> f = run_input(t, status);
        ASSERT_EQ(status, 0) << f[5];
        ASSERT_NE(f[3].find("    1 ANALYSIS COMPLETED\n"), std::string::npos) << f[3];
        const std::vector<double> P = LINE_VALUES_AFTER(f[2], "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
        ASSERT_EQ(P.size(), 3u);

        // The load that the moved axial parts add to the cap load, by hand.
        const PileGeom& G = PILE_GEOM;
        ASSERT_EQ(G.PILE_ROW_COUNT(1), double(n));
        const double b = G.PILE_VERT_ANGLE(1);
        ASSERT_NEAR(b, -14.0 * std::acos(-1.0) / 180.0, 1e-15);
        const double axial = n * q * L * std::sin(b);
        const double added[3] = {axial * std::cos(b), axial * std::sin(b), -y0 * axial * std::cos(b)};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(P[size_t(i)] - conc[i], added[i], 1e-7 * std::fabs(P[size_t(i)])) << i;
            if (n == 1) added_one[i] = P[size_t(i)] - conc[i];
            else EXPECT_NEAR(P[size_t(i)] - conc[i], 6.0 * added_one[i], 1e-7 * std::fabs(P[size_t(i)])) << i;
        }

        // The lateral loads left on the piles (trapezoids over the load
        // nodes, exact for these linear integrands), each pile counted as
        // often as its row stands for, along the lateral direction
        // (-sin b, cos b) of the pile at the points (x0 + s cos b, y0 + s sin b).
        double sum[3] = {P[0], P[1], P[2]};
        for (int p = 1; p <= G.NPILE; ++p) {
            const int nodes = PILE_HAS_DIST_LOAD(p);
            if (nodes == 0) continue;
            const double bp = G.PILE_VERT_ANGLE(p);
            const double wx = -std::sin(bp), wy = std::cos(bp);
            for (int k = 1; k < nodes; ++k) {
                const double s0 = DIST_LOAD_TABLE.NODE_POSITION(p, k - 1), s1 = DIST_LOAD_TABLE.NODE_POSITION(p, k);
                const double l0 = DIST_LOAD_TABLE.LOAD_DIR1(p, k - 1), l1 = DIST_LOAD_TABLE.LOAD_DIR1(p, k);
                const double force = 0.5 * (s1 - s0) * (l0 + l1);
                // The moment arm of the segment's load about the origin: its
                // centroid along the pile.
                const double sc = (l0 + l1) != 0.0 ? (s0 * (2 * l0 + l1) + s1 * (l0 + 2 * l1)) / (3 * (l0 + l1)) : s0;
                const double x = G.PILE_COORD_X(p) + sc * std::cos(bp), y = G.PILE_HEAD_Y(p) + sc * std::sin(bp);
                const double c = G.PILE_ROW_COUNT(p);
                sum[0] += c * force * wx;
                sum[1] += c * force * wy;
                sum[2] += c * force * (x * wy - y * wx);
            }
        }
        // Given: the concentrated load and N times q L along Y, whose
        // moment about the origin is q times the integral of x along the
        // pile (the head at X = 0): q (L^2 / 2) cos b.
        const double given[3] = {conc[0], conc[1] + n * q * L, conc[2] + n * q * 0.5 * L * L * std::cos(b)};
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(sum[i], given[i], 1e-7 * std::fabs(given[i])) << i;
    }
}

}  // namespace
