// The group solution of a two-dimensional loading on pile rows whose head
// response is a model of the test's own (linear or saturating springs):
// closed forms, equilibrium of the cap, rows standing for several piles,
// symmetry, path independence, thread counts, and every way a loading ends
// with its warnings and its one status line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "group_2d_fixture.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/pile_geom.h"
#include "model/soil_movement_input.h"
#include "model/solver_status_words.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

const char* const DISP = "* DISPLACEMENT OF PILE CAP AT ORIGIN *";
const char* const LOADS = "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *";

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Forces at the origin of the rows at cap displacement u, derived apart from
// the solver: the head moves rigidly with the cap (dv = uv - y r, dh = uh +
// x r), the pile axis has the direction (cos b, sin b), and the moment about
// the origin of a force at (x, y) is x Fh - y Fv.
std::vector<double> hand_forces(const std::vector<PileRow>& rows, const PileSprings& s, const std::vector<double>& u) {
    std::vector<double> f(3, 0.0);
    for (const PileRow& r : rows) {
        const double dv = u[0] - r.y * u[2];
        const double dh = u[1] + r.x * u[2];
        const double ax = std::cos(r.batter), ah = std::sin(r.batter);
        const double ua = dv * ax + dh * ah;
        const double ul = -dv * ah + dh * ax;
        double q = s.QMAX > 0.0 ? s.QMAX * std::tanh(s.KA * ua / s.QMAX) : s.KA * ua;
        q *= r.axial_factor;
        const double v = s.KL * ul + s.KLR * u[2];
        const double m = s.KLR * ul + s.KR * u[2];
        const double fv = r.count * (q * ax - v * ah);
        const double fh = r.count * (q * ah + v * ax);
        f[0] += fv;
        f[1] += fh;
        f[2] += r.x * fh - r.y * fv + r.count * m;
    }
    return f;
}

PileSprings linear_springs() {
    PileSprings s;
    s.KA = 2.0e5;
    s.KL = 3.0e4;
    s.KLR = -6.0e5;
    s.KR = 4.0e7;
    return s;
}

TEST(SolveGroup2D, TwoVerticalRowsAgainstClosedForms) {
    Group2D g;
    PileSprings s;
    s.KA = 2.0e5;
    s.KL = 3.0e4;
    s.KR = 5.0e6;
    const double a = 48.0;
    g.set_piles({{0.0, -a}, {0.0, a}}, s);
    const double V = 1.0e5, H = 6.0e3, M = 2.0e6;
    ASSERT_EQ(g.solve(V, H, M), 0);
    g.close_files();
    const std::vector<double> u = g.plot_values(DISP);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_NEAR(u[0], V / (2 * s.KA), 1e-9 * V / s.KA);
    EXPECT_NEAR(u[1], H / (2 * s.KL), 1e-9 * H / s.KL);
    EXPECT_NEAR(u[2], M / (2 * s.KA * a * a + 2 * s.KR), 1e-9 * M / (s.KA * a * a));
    EXPECT_EQ(g.plot_values(LOADS), (std::vector<double>{V, H, M}));
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    1 ANALYSIS COMPLETED\n");
    EXPECT_EQ(g.stored, 1);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PASS_MODE, PASS_OUTPUT);
}

// Vertical and battered rows, springs coupled in the pile axes, a row that
// stands for several piles and an axial load factor: the solved cap
// displacement balances the applied load (the linear group's K U = P).
TEST(SolveGroup2D, EquilibriumOfBatteredRows) {
    const std::vector<PileRow> rows = {
        {0.0, -60.0, -0.25, 2.0, 1.0}, {0.0, -20.0, 0.0, 1.0, 0.9}, {6.0, 25.0, 0.1, 3.0, 1.0}, {0.0, 60.0, 0.3, 1.0, 1.0}};
    for (const bool saturating : {false, true}) {
        Group2D g;
        PileSprings s = linear_springs();
        if (saturating) s.QMAX = 4.0e4;
        g.set_piles(rows, s);
        const std::vector<double> P = {1.2e5, -9.0e3, 3.0e6};
        ASSERT_EQ(g.solve(P[0], P[1], P[2]), 0);
        g.close_files();
        const std::vector<double> u = g.plot_values(DISP);
        ASSERT_EQ(u.size(), 3u);
        const std::vector<double> f = hand_forces(rows, s, u);
        // The plot-data line carries 8 decimals of each displacement.
        EXPECT_NEAR(f[0], P[0], 1e-4 * std::fabs(P[0])) << saturating;
        EXPECT_NEAR(f[1], P[1], 1e-4 * std::fabs(P[0])) << saturating;
        EXPECT_NEAR(f[2], P[2], 1e-4 * std::fabs(P[2])) << saturating;
        EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    1 ANALYSIS COMPLETED\n");
    }
}

// A row with PILE_ROW_COUNT 3 carries what three rows at the same place
// carry; two rows mirrored about the vertical axis under a vertical load
// move the cap neither sideways nor in rotation.
TEST(SolveGroup2D, RowCountAndMirroredRows) {
    const PileSprings s = linear_springs();
    std::vector<double> one, three;
    {
        Group2D g;
        g.set_piles({{0.0, -30.0, 0.2, 3.0}, {0.0, 40.0, 0.0, 1.0}}, s);
        ASSERT_EQ(g.solve(2.0e5, 1.0e4, -1.0e6), 0);
        g.close_files();
        one = g.plot_values(DISP);
    }
    {
        Group2D g;
        g.set_piles({{0.0, -30.0, 0.2}, {0.0, -30.0, 0.2}, {0.0, -30.0, 0.2}, {0.0, 40.0, 0.0}}, s);
        ASSERT_EQ(g.solve(2.0e5, 1.0e4, -1.0e6), 0);
        g.close_files();
        three = g.plot_values(DISP);
    }
    ASSERT_EQ(one.size(), 3u);
    ASSERT_EQ(three.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(one[i], three[i], 1e-10 * std::fabs(three[i])) << i;

    Group2D g;
    g.set_piles({{0.0, -50.0, -0.3}, {0.0, 50.0, 0.3}}, s);
    ASSERT_EQ(g.solve(3.0e5, 0.0, 0.0), 0);
    g.close_files();
    const std::vector<double> u = g.plot_values(DISP);
    ASSERT_EQ(u.size(), 3u);
    EXPECT_GT(u[0], 0.0);
    EXPECT_EQ(u[1], 0.0);
    EXPECT_EQ(u[2], 0.0);
}

// The same saturating group solved in one step and in four: the same cap
// displacement within ten times the tolerance; the runtime log shows the
// factors of each step.
TEST(SolveGroup2D, PathIndependenceAndStepFactors) {
    const std::vector<PileRow> rows = {{0.0, -40.0, -0.2}, {0.0, 0.0, 0.0}, {0.0, 40.0, 0.2}};
    PileSprings s = linear_springs();
    s.QMAX = 5.0e4;
    struct Run {
        double inc;
        std::vector<std::string> factors;
    };
    const Run runs[] = {
        {1.0, {"1.0000"}},
        {0.25, {"0.2500", "0.5000", "0.7500", "1.0000"}},
        {0.3, {"0.3000", "0.6000", "0.9000", "1.0000"}},
    };
    std::vector<double> first;
    for (const Run& r : runs) {
        Group2D g;
        g.set_piles(rows, s);
        CURRENT_LOADING_CONTROL.LOAD_INCREMENT = r.inc;
        ASSERT_EQ(g.solve(1.0e5, 8.0e3, 5.0e5), 0);
        g.close_files();
        const std::string log = g.file(RUNTIME_FILE);
        std::string want;
        for (size_t k = 0; k < r.factors.size(); ++k) {
            char line[80];
            std::snprintf(line, sizeof line, "     STEP %5zu, TCUR     %s, DTCUR %10.4f\n", k + 1, r.factors[k].c_str(),
                          r.inc);
            EXPECT_NE(log.find(line), std::string::npos) << line;
        }
        EXPECT_EQ(count_of(log, "     STEP "), int(r.factors.size())) << r.inc;
        const std::vector<double> u = g.plot_values(DISP);
        ASSERT_EQ(u.size(), 3u);
        if (first.empty()) {
            first = u;
            continue;
        }
        const double tol = 10 * CURRENT_LOADING_CONTROL.TOL_CAP_MOVEMENT;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(u[i], first[i], tol * std::fabs(first[i])) << r.inc << " " << i;
    }
}

// Every file the solver writes is the same for 1 and 4 threads.
TEST(SolveGroup2D, OneAndFourThreadsWriteTheSameFiles) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    std::vector<PileRow> rows;
    for (int p = 0; p < 37; ++p) rows.push_back({0.5 * (p % 3), -90.0 + 5.0 * p, 0.02 * (p % 7) - 0.06, 1.0 + p % 2});
    PileSprings s = linear_springs();
    s.QMAX = 6.0e3;
    std::vector<std::string> files[2];
    const int units[] = {RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE, LOADING_STATUS_FILE, SUMMARY_TABLES_FILE,
                         SOLVER_TRACE_FILE, RUNTIME_FILE};
    for (int k = 0; k < 2; ++k) {
        Group2D g;
        g.set_piles(rows, s);
        CURRENT_LOADING_CONTROL.REQUESTED_THREADS = k == 0 ? 1 : 4;
        CURRENT_LOADING_CONTROL.LOAD_INCREMENT = 0.5;
        ASSERT_EQ(g.solve(1.5e5, 2.0e4, 1.0e6), 0);
        EXPECT_EQ(CURRENT_LOADING_CONTROL.THREADS_USED, k == 0 ? 1 : 4);
        g.close_files();
        for (const int u : units) files[k].push_back(g.file(u));
    }
    for (size_t i = 0; i < files[0].size(); ++i) {
        EXPECT_FALSE(files[0][i].empty()) << units[i];
        EXPECT_EQ(files[0][i], files[1][i]) << units[i];
    }
}

}  // namespace
