// Axial load distribution along a pile: the shooting from the generated
// load-settlement curve of the pile's property, the profiles it leaves, its
// failures, and the skipping of a failed grid or tip curve.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/axial_ls_curve.h"
#include "model/solver_status_words.h"
#include "soil/axial/axial_distribution.h"
#include "soil/axial/ls_curve.h"
#include "soil/axial_test_model.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// Compression profile of tip movement 3 (0.005) of pile 1, from
// tests/soil/axial_ls_reference.py: load and movement at the bottom end of
// segment j = 1 (at the tip) .. 20, then at the head.
const double TIP_MOVE_3_PROFILE[21][2] = {
    {2128.3495390389326, 0.005},
    {2724.6513785651314, 0.005720742710535257},
    {3386.58659639528, 0.00661072882339357},
    {4126.122022844048, 0.007683972911856331},
    {4954.681736507646, 0.008956982784662643},
    {5883.1300945861, 0.010448424779767287},
    {6892.627111834644, 0.01217487845631063},
    {7978.911142502247, 0.014148976454673935},
    {9143.238937150625, 0.016382300378106916},
    {10384.570347012039, 0.018885865670948285},
    {12164.827369989009, 0.021728226727713122},
    {13939.200836062213, 0.0220882822891759},
    {15581.107058091062, 0.02249545894978491},
    {17087.63960915142, 0.022946062352091703},
    {18454.574952873136, 0.023436299794326525},
    {19789.142607658672, 0.023963799346885584},
    {21204.965366371962, 0.02452923531894118},
    {22706.87942641511, 0.025134915936772726},
    {24300.12822673742, 0.025783288456126555},
    {25990.392594391316, 0.026476950812280055},
    {25990.392594391316, 0.02719392715971154},
};

// The work arrays of one pile analysis.
struct AxialWork {
    TZ_CURVE_ARRAY T, Z;
    AXIAL_GRID_ARRAY TMAX, PHI, GRID;
    AXIAL_SECTION_ARRAY EA, SECTPOS;
    TZ_COUNT_ARRAY NPTS;
    QW_CURVE_ARRAY QC, WC;
    AXIAL_PROFILE_ARRAY PROF1, PROF2;
};

// The three calls of the axial pile analysis for pile p at the head
// movement whead, with cleared profiles.
void distribute(int p, double whead, int& status, AxialWork& w) {
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    const int nqw = 10;
    w.PROF1.fill(0.0);
    w.PROF2.fill(0.0);
    MAKE_PILE_TZ_CURVES(p, t, whead, status, w.T, w.Z, w.TMAX, w.PHI, w.EA, w.SECTPOS, w.NPTS, w.GRID);
    MAKE_PILE_QW_CURVE(p, t, whead, status, w.T, w.Z, w.TMAX, w.PHI, w.EA, w.SECTPOS, w.GRID, w.QC, w.WC);
    SOLVE_AXIAL_DISTRIBUTION(p, t, whead, status, nqw, w.PROF1, w.PROF2, w.T, w.Z, w.TMAX, w.PHI, w.EA, w.SECTPOS,
                             w.NPTS, w.GRID, w.QC, w.WC);
}

// The model with the generated curve of property 1 in place (no files open:
// the listings go nowhere).
class AxialDistribution : public ::testing::Test {
protected:
    void SetUp() override {
        AXIAL_TEST_MODEL();
        int status = 0, n = 0;
        LS_HALF_ARRAY load, move;
        for (int mode : {1, 2}) {
            COMPUTE_AXIAL_LS_CURVE(1, mode, 1, 1, status, n, load, move);
            ASSERT_EQ(status, 0);
        }
        SOLVER_STATUS_WORDS.PILE_STATUS = 0;
        work = std::make_unique<AxialWork>();
    }

    static double curve(int row, int column) { return AXIAL_LS_CURVE(1, row, column); }

    std::unique_ptr<AxialWork> work;
    int status = 0;
};

// A head movement equal to a point of the generated curve starts from that
// point's tip movement and reproduces the point in one pass: its head load
// and, at the tip, its tip movement and tip load.
TEST_F(AxialDistribution, HeadMovementOfACurvePointGivesItsLoad) {
    const int n = 20;
    for (int row : {1, 2, 7, 9, 11, 13, 18, 19}) {
        SOLVER_STATUS_WORDS.PILE_STATUS = 0;
        distribute(1, curve(row, 1), status, *work);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0) << row;
        EXPECT_EQ(work->PROF1(4), curve(row, 1)) << row;
        EXPECT_EQ(work->PROF2(4), curve(row, 2)) << row;
        EXPECT_EQ(work->PROF1(n + 4), curve(row, 3)) << row;
        EXPECT_EQ(work->PROF2(n + 4), curve(row, 4)) << row;
    }
    // The whole profile of one point, station 1 (row 4) to the tip (row 24),
    // against the independent computation.
    distribute(1, curve(13, 1), status, *work);
    for (int j = 1; j <= n + 1; ++j) {
        const int row = n + 5 - j;
        EXPECT_TRUE(AXIAL_WITHIN(work->PROF2(row), TIP_MOVE_3_PROFILE[j - 1][0], 1e-12)) << row;
        EXPECT_TRUE(AXIAL_WITHIN(work->PROF1(row), TIP_MOVE_3_PROFILE[j - 1][1], 1e-12)) << row;
    }
    // Nothing outside the stations.
    for (int row : {1, 2, 3, n + 5}) {
        EXPECT_EQ(work->PROF1(row), 0.0);
        EXPECT_EQ(work->PROF2(row), 0.0);
    }
}

// Between two points the shooting converges on the head movement; the load
// lies between the loads of the two points, and every station of an uplift
// carries a negative movement and load.
TEST_F(AxialDistribution, HeadMovementBetweenPointsConverges) {
    struct Case {
        int lower;  // the row below the head movement
        double fraction;
    };
    const Case cases[] = {{11, 0.5}, {14, 0.3}, {17, 0.9}, {2, 0.5}, {6, 0.25}, {9, 0.7}};
    for (const Case& c : cases) {
        SOLVER_STATUS_WORDS.PILE_STATUS = 0;
        const double e = curve(c.lower, 1) + c.fraction * (curve(c.lower + 1, 1) - curve(c.lower, 1));
        distribute(1, e, status, *work);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0) << c.lower;
        EXPECT_LE(std::fabs((work->PROF1(4) - e) / e), 1e-4) << c.lower;
        EXPECT_GT(work->PROF2(4), curve(c.lower, 2)) << c.lower;
        EXPECT_LT(work->PROF2(4), curve(c.lower + 1, 2)) << c.lower;
        const double sign = e < 0.0 ? -1.0 : 1.0;
        for (int row = 4; row <= 24; ++row) {
            EXPECT_GT(sign * work->PROF1(row), 0.0) << c.lower << " " << row;
            EXPECT_GT(sign * work->PROF2(row), 0.0) << c.lower << " " << row;
        }
        // The load grows from the tip to the head, the movement too.
        for (int row = 4; row < 24; ++row) {
            EXPECT_GE(sign * work->PROF2(row), sign * work->PROF2(row + 1)) << row;
            EXPECT_GT(sign * work->PROF1(row), sign * work->PROF1(row + 1)) << row;
        }
    }
}

// The shooting itself (bracket, regula falsi, Newton step) against the
// independent computation: head movement and head load where it stops.
TEST_F(AxialDistribution, ShootingMatchesTheIndependentComputation) {
    struct Case {
        int lower;
        double fraction;
        double head_move, head_load;
    };
    const Case cases[] = {
        {14, 0.3, 0.06929654656368939, 56568.582888373625},   // 3 passes
        {4, 0.5, -0.1466694067422959, -70200.11184046486},    // 2 passes
        {17, 0.9, 1.1047686127145686, 104557.37699688309},    // 2 passes
    };
    for (const Case& c : cases) {
        const double e = curve(c.lower, 1) + c.fraction * (curve(c.lower + 1, 1) - curve(c.lower, 1));
        distribute(1, e, status, *work);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
        EXPECT_TRUE(AXIAL_WITHIN(work->PROF1(4), c.head_move, 1e-12)) << c.lower << ": " << work->PROF1(4);
        EXPECT_TRUE(AXIAL_WITHIN(work->PROF2(4), c.head_load, 1e-12)) << c.lower << ": " << work->PROF2(4);
    }
}

TEST_F(AxialDistribution, ZeroHeadMovementGivesZeroProfiles) {
    work->PROF1.fill(0.0);
    distribute(1, 0.0, status, *work);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
    for (int row = 1; row <= MAX_STATIONS; ++row) {
        EXPECT_EQ(work->PROF1(row), 0.0) << row;
        EXPECT_EQ(work->PROF2(row), 0.0) << row;
    }
}

// Beyond either end of the curve: one pass at the end point's tip movement.
TEST_F(AxialDistribution, HeadMovementBeyondTheCurveTakesItsEndPoint) {
    for (int row : {1, 19}) {
        distribute(1, 3.0 * curve(row, 1), status, *work);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
        EXPECT_EQ(work->PROF1(4), curve(row, 1)) << row;
        EXPECT_EQ(work->PROF2(4), curve(row, 2)) << row;
    }
}

// A property without a generated curve reads zeros: both directions end
// after one pass at a tip movement of 0.
TEST_F(AxialDistribution, PropertyWithoutCurveGivesZeroProfiles) {
    for (int r = 1; r <= 19; ++r) {
        for (int c = 1; c <= 4; ++c) AXIAL_LS_CURVE(1, r, c) = 0.0;
    }
    for (double e : {0.01, -0.01, 0.0}) {
        distribute(1, e, status, *work);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
        EXPECT_EQ(work->PROF1(4), 0.0) << e;
        EXPECT_EQ(work->PROF2(4), 0.0) << e;
    }
}

// A curve whose tip movements do not move with the head movements keeps the
// shooting at one tip movement: after 26 passes the distribution gives up
// with PILE_STATUS 4, the profiles those of the last shot.
TEST_F(AxialDistribution, ShootingThatDoesNotConvergeSetsPileStatus4) {
    for (int r = 11; r <= 19; ++r) AXIAL_LS_CURVE(1, r, 3) = curve(11, 3);
    const double e = 0.5 * (curve(13, 1) + curve(14, 1));
    distribute(1, e, status, *work);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 4);
    EXPECT_EQ(work->PROF1(4), curve(11, 1));
    EXPECT_EQ(work->PROF2(4), curve(11, 2));
}

// A segment whose midpoint movement never settles (a section of negative
// stiffness) ends the distribution with PILE_STATUS 4.
TEST_F(AxialDistribution, SegmentThatDoesNotSettleSetsPileStatus4) {
    PILE_SECTIONS.SECT_E_TOP(1, 2) = -1000.0;
    distribute(1, curve(8, 1), status, *work);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 4);
}

// The grid lookups fail (a profile that ends with the first layer): the tip
// curve and the solution are skipped, the profiles stay cleared.
TEST_F(AxialDistribution, FailedGridSkipsTipCurveAndSolution) {
    SOIL_PROFILE.PROFILE_NPOINTS = 2;
    work->QC.fill(-3.0);
    distribute(1, curve(13, 1), status, *work);
    EXPECT_EQ(status, ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
    EXPECT_EQ(work->QC(1), -3.0);
    for (int row = 1; row <= MAX_STATIONS; ++row) EXPECT_EQ(work->PROF2(row), 0.0) << row;
}

// A driven pile whose clay tip has no e50 or no strength: status 32 or 33
// with the warning block on the results file and then the runtime log; the
// solution is skipped.
TEST(AxialDistributionTip, ClayTipWithoutE50OrStrength) {
    struct Case {
        double e50, c;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {1e-20, 2.5, ZORVA_STATUS_LS_CURVE_NO_E50, "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"},
        {0.01, 0.0, ZORVA_STATUS_LS_CURVE_NO_COHESION,
         "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"},
    };
    for (const Case& c : cases) {
        AXIAL_TEST_RUN(1, 3);
        AXIAL_TEST_SOIL({{1, 0.0, 240.0, 0.035, 0.035, c.c, c.c, 0.0, 0.0, c.e50, c.e50},
                         {4, 240.0, 720.0, 0.04, 0.04, 0.0, 0.0, 32.0, 36.0, 0.0, 0.0}});
        AXIAL_TEST_PILE(1, 1, -24.0, 24.0);
        AXIAL_TEST_PROPERTY(1, 200.0, 10, 1);
        AXIAL_TEST_SECTION(1, 200.0, 18.0, 29e6, 30.0, 30.0);
        AXIAL_LS_CURVE(1, 11, 1) = 0.001;  // a curve to shoot from
        AXIAL_LS_CURVE(1, 11, 3) = 0.001;
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(RESULTS_FILE, folder.path("results"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("log"), UnitMode::WRITE_NEW), 0);
        auto w = std::make_unique<AxialWork>();
        int status = 0;
        distribute(1, 0.0005, status, *w);
        UNIT_CLOSE_ALL();
        EXPECT_EQ(status, c.status);
        const std::string block = "\n" + std::string(29, ' ') + "**** WARNING ****\n     " + c.message + "\n";
        EXPECT_EQ(folder.read_file("results"), block);
        EXPECT_EQ(folder.read_file("log"), block);
        EXPECT_EQ(w->PROF1(4), 0.0);
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
    }
}

// The pile threads: every thread with its own arrays gives what one thread
// gives alone.
TEST_F(AxialDistribution, ThreadsGiveTheSameProfiles) {
    constexpr int cases = 16;
    std::vector<double> heads(cases);
    for (int i = 0; i < cases; ++i) heads[i] = (i % 2 == 0 ? 1.0 : -1.0) * 0.003 * (i + 1);
    std::vector<AxialWork> serial(cases), parallel(cases);
    std::vector<int> statuses(cases, 0);
    for (int i = 0; i < cases; ++i) distribute(1, heads[i], statuses[i], serial[i]);
    int shared_status = 0;
#pragma omp parallel for num_threads(4) schedule(static)
    for (int i = 0; i < cases; ++i) distribute(1, heads[i], shared_status, parallel[i]);
    EXPECT_EQ(shared_status, 0);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
    for (int i = 0; i < cases; ++i) {
        EXPECT_EQ(statuses[i], 0);
        for (int row = 1; row <= MAX_STATIONS; ++row) {
            EXPECT_EQ(parallel[i].PROF1(row), serial[i].PROF1(row)) << i << " " << row;
            EXPECT_EQ(parallel[i].PROF2(row), serial[i].PROF2(row)) << i << " " << row;
        }
    }
}

}  // namespace
