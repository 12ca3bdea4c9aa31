// The plate analysis with a pile coupled at a pile point, the pile a stiff
// spring that stops closing beyond a head displacement: the steps whose pile
// fails are halved like steps that do not converge, the outcome of the
// stepping tells the loading's status line what happened, the final pass
// runs at the last converged factor, and a code the pile stores ends the
// plate loading with that code and its files closed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capplate/plate_run_fixture.h"
#include "capplate/run_cap_plate_fe.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/fvec.h"
#include "model/group_step_state.h"
#include "model/solver_status_words.h"
#include "pile/analyze_pile_3d.h"

namespace {

constexpr double K = 1.0e9;  // far stiffer than the plate
double g_limit = 0.55;       // head displacement beyond which the pile does not close
int g_code = 0;              // a code the pile stores
double g_final_tcur = -1.0;  // TCUR of the last pile analysis

void BRITTLE_PILE(const int&, FArray<double, 6>& F, const FArray<double, 6>& UH, int& STATUS) {
    for (int i = 1; i <= 6; ++i) F(i) = -K * UH(i);
    if (std::fabs(UH(1)) > g_limit) RAISE_PILE_STATUS(PILE_NO_CLOSURE);
    if (g_code != 0) STATUS = g_code;
    g_final_tcur = TCUR;
}

// One eight-node element, every node held but node 1, which carries the
// pile point and a load of K along UZ: the head moves about the load factor.
PlateDeckModel model() {
    PlateDeckModel m;
    EightNodeMesh(1, 1, 2.0, 2.0).fill(m);
    for (int n = 2; n <= 8; ++n) m.fixes.push_back({n, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}});
    m.nodal_loads.push_back({1, {0, 0, K, 0, 0, 0}});
    m.npoints = 1;
    m.coupling = 1;
    m.dt = 0.25;
    m.dtmin = 0.1;
    return m;
}

class PlatePileOutcome : public ::testing::Test {
protected:
    void SetUp() override {
        PILE_FORCES_3D = BRITTLE_PILE;
        g_limit = 0.55;
        g_code = 0;
    }
    void TearDown() override { PILE_FORCES_3D = ANALYZE_PILE_3D; }
    int run(PlateLoadingOutcome& o) {
        r.folder.write_file("out/run.pdk", model().text());
        int status = 0;
        RUN_CAP_PLATE_FE(r.files, 0, 1, o, status);
        return status;
    }
    PlateRun r;
};

TEST_F(PlatePileOutcome, PileFailuresHalveTheStepAndEndAtTheLastConvergedFactor) {
    PlateLoadingOutcome o;
    ASSERT_EQ(run(o), 0) << r.runtime_log();
    // 0.25 and 0.5 converge; 0.75 and then 0.625 fail at their pile; the
    // increment 0.0625 is below 0.1.
    EXPECT_EQ(o.CONVERGED_STEPS, 2);
    EXPECT_DOUBLE_EQ(o.FACTOR, 0.5);
    EXPECT_EQ(o.BELOW_MIN_INCREMENT, 1);
    EXPECT_EQ(o.PILE_FAILURE, PILE_NO_CLOSURE);
    EXPECT_DOUBLE_EQ(g_final_tcur, 0.5);
    const std::string log = r.plate_log();
    EXPECT_NE(log.find("error, REQUIRED INCREMENT LESS THAN MINIMUM SPECIFIED"), std::string::npos);
    const auto at = log.find(" PILE HEADS IN CAP AXES AT LOAD FACTOR 0.5000:");
    ASSERT_NE(at, std::string::npos) << log;
    // Pile 1 at the final pass, after the column headings: uh(1) = UZ of
    // node 1, about 0.5; F(1) = -K uh(1).
    std::string row = log.substr(log.find('\n', at) + 1);
    row = row.substr(row.find('\n') + 1);
    EXPECT_EQ(row.substr(0, 6), "     1");
    EXPECT_NEAR(std::stod(row.substr(6, 13)), 0.5, 1e-3);
    EXPECT_NEAR(std::stod(row.substr(6 + 6 * 13, 13)), -0.5 * K, 1e-3 * K);
}

TEST_F(PlatePileOutcome, AllStepsConvergeWithoutPileFailure) {
    g_limit = 10.0;
    PlateLoadingOutcome o;
    ASSERT_EQ(run(o), 0);
    EXPECT_EQ(o.CONVERGED_STEPS, 4);
    EXPECT_DOUBLE_EQ(o.FACTOR, 1.0);
    EXPECT_EQ(o.BELOW_MIN_INCREMENT, 0);
    EXPECT_DOUBLE_EQ(g_final_tcur, 1.0);
}

TEST_F(PlatePileOutcome, NoStepConverges) {
    g_limit = 0.1;
    PlateLoadingOutcome o;
    ASSERT_EQ(run(o), 0);
    EXPECT_EQ(o.CONVERGED_STEPS, 0);
    EXPECT_EQ(o.BELOW_MIN_INCREMENT, 1);
    EXPECT_EQ(o.PILE_FAILURE, PILE_NO_CLOSURE);
    // No final pass: the plate log has no pile lines.
    EXPECT_EQ(r.plate_log().find("PILE HEADS"), std::string::npos);
}

TEST_F(PlatePileOutcome, CodeStoredByAPileEndsTheLoading) {
    g_code = 3;
    PlateLoadingOutcome o;
    EXPECT_EQ(run(o), 3);
    for (int unit : {PLATE_DECK_FILE, PLATE_ECHO_FILE, PLATE_PLOT_FILE, PLATE_LOG_FILE, PLATE_TRACE_FILE})
        EXPECT_FALSE(UNIT_IS_OPEN(unit)) << unit;
}

}  // namespace
