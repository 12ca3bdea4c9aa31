// The plate driver's load stepping: the factors of the steps, the two
// iterations of a linear step, the halving of a failed step, the stop
// request, and the failures that end a plate loading with the files closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "capplate/plate_iteration.h"
#include "capplate/plate_test_models.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "zorva.h"

namespace {

// What the iteration seam records: per step the factor and iteration count,
// and ASDIS + TSDIS after the step's last iteration.
struct Recorded {
    std::vector<double> factors;  // factor of every attempted iteration 1
    std::map<int, int> iterations;
    std::map<int, std::vector<double>> state;
    double fail_dt = -1.0;        // iterations at this increment never converge
    int failed_iterations = 0;    // iterations made to fail
    bool fail_always = false;
};
Recorded g_rec;

void recording_iteration(PlateIterationNorms& N, int& STATUS) {
    PLATE_NEWTON_ITERATION(N, STATUS);
    const PlateFeControl& c = PLATE_FE_CONTROL;
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    if (c.PLATE_ITER == 0) g_rec.factors.push_back(c.PLATE_TCUR);
    g_rec.iterations[c.PLATE_STEP] = c.PLATE_ITER + 1;
    std::vector<double>& s = g_rec.state[c.PLATE_STEP];
    s.assign(std::size_t(6 * c.NPOIN), 0.0);
    for (int i = 1; i <= 6 * c.NPOIN; ++i) s[std::size_t(i - 1)] = a.ASDIS(i) + a.TSDIS(i);
    if (g_rec.fail_always || c.PLATE_DT == g_rec.fail_dt) {
        N.D = N.U = N.RHS = N.R = N.RU = N.RRHS = 1.0;
        g_rec.failed_iterations += 1;
    }
}

class PlateStepping : public ::testing::Test {
protected:
    void SetUp() override {
        g_rec = Recorded{};
        PLATE_ITERATION = recording_iteration;
    }
    void TearDown() override { PLATE_ITERATION = PLATE_NEWTON_ITERATION; }
};

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(PlateStepping, StepsOfPointThreeEndClampedAtTheEndFactorAndScaleTheLinearSolution) {
    PlateDeckModel s = SQUARE_PLATE(2, 1.0, 1.0, false);
    s.dt = 0.3;
    {
        PlateRun r;
        ASSERT_EQ(r.run(s.text()), 0) << r.runtime_log();
        ASSERT_EQ(g_rec.factors.size(), 4u);
        EXPECT_NEAR(g_rec.factors[0], 0.3, 1e-12);
        EXPECT_NEAR(g_rec.factors[1], 0.6, 1e-12);
        EXPECT_NEAR(g_rec.factors[2], 0.9, 1e-12);
        EXPECT_EQ(g_rec.factors[3], 1.0);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(g_rec.iterations[k], 2) << "step " << k;
        const std::vector<double>& last = g_rec.state[4];
        double big = 0.0;
        for (double v : last) big = std::max(big, std::fabs(v));
        ASSERT_GT(big, 0.0);
        for (int k = 1; k <= 3; ++k)
            for (std::size_t i = 0; i < last.size(); ++i)
                EXPECT_NEAR(g_rec.state[k][i], g_rec.factors[std::size_t(k - 1)] * last[i], 1e-8 * big);
        const std::string log = r.plate_log();
        EXPECT_NE(log.find("STEP     4   TCUR   =    1.0000  DT =     0.3000"), std::string::npos) << log;
        EXPECT_EQ(count_of(r.runtime_log(), "\nSTEP "), 4);
        EXPECT_EQ(count_of(r.runtime_log(), "ITER =    2 ERR1 ="), 4);
        // Every step's block, the header only before the first.
        const std::string steps = r.steps();
        EXPECT_EQ(count_of(steps, "STEP_DATA"), 2);  // "STEP_DATA" and "END_STEP_DATA"
        EXPECT_EQ(count_of(steps, "\n14\n"), 1);
        EXPECT_EQ(STEP_BLOCK(steps, 4).size(), s.nodes.size());
    }
    // One step of DT 1 gives the same final displacements.
    const std::vector<double> four = g_rec.state[4];
    g_rec = Recorded{};
    s.dt = 1.0;
    PlateRun r;
    ASSERT_EQ(r.run(s.text()), 0);
    ASSERT_EQ(g_rec.factors.size(), 1u);
    for (std::size_t i = 0; i < four.size(); ++i) EXPECT_NEAR(g_rec.state[1][i], four[i], 1e-10);
}

TEST_F(PlateStepping, AStartBeyondTheEndMakesNoStep) {
    PlateDeckModel s = SQUARE_PLATE(1, 1.0, 1.0, false);
    s.tini = 0.5;
    s.dt = 0.6;
    PlateRun r;
    ASSERT_EQ(r.run(s.text()), 0);
    EXPECT_TRUE(g_rec.factors.empty());
    EXPECT_EQ(r.steps(), "     LOAD CASE :     1\nEND_STEP_DATA\n");
    EXPECT_EQ(r.plate_log(), "     LOAD CASE :     1\n");
}

TEST_F(PlateStepping, MaxiterOneAllowsTwoIterationsThenHalves) {
    PlateDeckModel s = SQUARE_PLATE(1, 1.0, 1.0, false);
    s.maxiter = 1;
    s.dt = 0.5;
    s.dtmin = 0.2;
    g_rec.fail_always = true;
    PlateRun r;
    ASSERT_EQ(r.run(s.text()), 0);
    // 0.5 and 0.25 are tried, two iterations each, then the increment 0.125
    // is below the minimum.
    ASSERT_EQ(g_rec.factors.size(), 2u);
    EXPECT_EQ(g_rec.factors[0], 0.5);
    EXPECT_EQ(g_rec.factors[1], 0.25);
    EXPECT_EQ(g_rec.iterations[1], 2);
    EXPECT_EQ(g_rec.failed_iterations, 4);
    const std::string message = "error, REQUIRED INCREMENT LESS THAN MINIMUM SPECIFIED\n";
    EXPECT_EQ(count_of(r.plate_log(), message), 1);
    EXPECT_EQ(count_of(r.runtime_log(), message), 1);
    EXPECT_EQ(count_of(r.plate_log(), "ITER =    3"), 0);
    EXPECT_EQ(r.steps(), "     LOAD CASE :     1\nEND_STEP_DATA\n");
}

TEST_F(PlateStepping, LaterStepsKeepTheHalvedIncrement) {
    PlateDeckModel s = SQUARE_PLATE(1, 1.0, 1.0, false);
    s.dt = 0.5;
    s.dtmin = 0.2;
    g_rec.fail_dt = 0.5;
    PlateRun r;
    ASSERT_EQ(r.run(s.text()), 0);
    const std::vector<double> expected = {0.5, 0.25, 0.5, 0.75, 1.0};
    ASSERT_EQ(g_rec.factors.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_DOUBLE_EQ(g_rec.factors[k], expected[k]);
    EXPECT_EQ(g_rec.failed_iterations, 11);  // MAXITER 10: eleven iterations before the halving
    EXPECT_EQ(count_of(r.steps(), "STEP       "), 4);
}

TEST_F(PlateStepping, AStopRequestEndsThePlateLoadingAtTheNextIteration) {
    PlateDeckModel s = SQUARE_PLATE(1, 1.0, 1.0, false);
    PlateRun r;
    r.folder.write_file("out/" + RunFolder::record_file(18), "1\n");
    EXPECT_EQ(r.run(s.text()), ZORVA_STATUS_STOPPED_BY_USER);
    EXPECT_TRUE(g_rec.factors.empty());
    EXPECT_FALSE(UNIT_IS_OPEN(PLATE_ECHO_FILE));
    EXPECT_FALSE(UNIT_IS_OPEN(PLATE_TRACE_FILE));
    EXPECT_EQ(PLATE_FE_ARRAYS.ASDIS.size(), 0u);
    // The progress file shows the plate's step, factor and iteration.
    const std::string progress = r.folder.read_file("out/" + RunFolder::record_file(13));
    EXPECT_NE(progress.find(" STEP:    1 TCUR:    1.0000 ITERATION:    1"), std::string::npos) << progress;
}
