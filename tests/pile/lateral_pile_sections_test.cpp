// Bending stiffness from moment-curvature tables, distributed loads at the
// stations, and what the lateral analysis stores in the output passes.
#include <cmath>

#include "model/case_count_done.h"
#include "model/current_loading_indexes.h"
#include "model/dist_load_table.h"
#include "model/pile_has_dist_load.h"
#include "model/equiv_stiffness_results.h"
#include "model/mphi_tables.h"
#include "model/pile_results.h"
#include "model/solver_status_words.h"
#include "model/user_ls_table.h"
#include "pile/analyze_pile_lateral_2d.h"
#include "pile/interp_dist_load.h"
#include "pile/lateral_pile_work.h"
#include "pile/setup_pile_stations.h"
#include "pile/store_lateral_results_2d.h"
#include "pile/store_pile_results.h"
#include "pile/update_ei_from_mphi.h"
#include "pile_test_model.h"

namespace {

using namespace pile_test;

// Set 1 with two axial-load levels, 0 and 1e5: points (0, 0), (1e6, 1e-4),
// (1.5e6, 3e-4), (1.8e6, 1e-3) and, at the second level, twice those moments
// up to the last point, (3.6e6, 1e-3).
void mphi_set() {
    MphiTables& T = MPHI_TABLES;
    T.MPHI_NLEVELS(1) = 2;
    T.MPHI_AXIAL_LOAD(1, 1) = 0.0;
    T.MPHI_AXIAL_LOAD(1, 2) = 1.0e5;
    const double phi[4] = {0.0, 1e-4, 3e-4, 1e-3};
    const double mom[4] = {0.0, 1e6, 1.5e6, 1.8e6};
    for (int g = 1; g <= 2; ++g) {
        T.MPHI_NPTS(1, g) = 4;
        for (int k = 1; k <= 4; ++k) {
            T.MPHI_B(1, g, k) = phi[k - 1];
            T.MPHI_A(1, g, k) = g * mom[k - 1];
        }
    }
    PILE_SECTIONS.SECT_EIZ_SET(1, 1) = 1;
}

void elastic_model(int n) {
    RESET_RUN();
    ONE_PILE({.head = 0.0, .length = 800.0, .n = n, .EI = 1.0e10});
    ELASTIC_USER_PY(1000.0);
    int status = 0;
    SETUP_PILE_STATIONS(1, status);
}

TEST(MomentCurvature, SecantRigidityAndAxialLevelsByHand) {
    elastic_model(10);  // h = 80
    mphi_set();
    const double h2 = 80.0 * 80.0;
    struct Case {
        double phi, Q, EI;
    };
    const Case cases[] = {
        {0.0, 0.0, 1.0e10},     // the initial slope, M2 / phi2
        {5e-5, 0.0, 1.0e10},    // on the first segment
        {2e-4, 0.0, 6.25e9},    // (1e6 + 1e-4 * 2.5e9) / 2e-4
        {2e-3, 0.0, 9.0e8},     // beyond the last point: 1.8e6 / 2e-3
        {2e-4, -1e4, 6.25e9},   // below the first level
        {2e-4, 2e5, 1.25e10},   // above the last level
        {2e-4, 5e4, 9.375e9},   // halfway: 1.25e10 - 0.5 (1.25e10 - 6.25e9)
        {0.0, 2.5e4, 1.25e10},  // 2e10 - 0.75 (2e10 - 1e10)
    };
    for (const Case& c : cases) {
        PlaneArray EI, Y;
        for (int s = 0; s <= 14; ++s) EI(s) = 5.0;
        Y(6) = c.phi * h2;  // curvature phi at station 5
        UPDATE_EI_FROM_MPHI_1(1, c.Q, EI, Y);
        EXPECT_NEAR(EI(5), c.EI, 1e-9 * c.EI) << c.phi << " " << c.Q;
        EXPECT_EQ(EI(0), 5.0);
        EXPECT_EQ(EI(12), 5.0);
    }
    // A section without a set keeps its rigidity.
    PILE_SECTIONS.SECT_EIZ_SET(1, 1) = 0;
    PlaneArray EI, Y;
    EI(5) = 5.0;
    UPDATE_EI_FROM_MPHI_1(1, 0.0, EI, Y);
    EXPECT_EQ(EI(5), 5.0);
}

TEST(MomentCurvature, RigidityFallsAsTheMomentGrows) {
    double first_head_ei = 0.0;
    for (const double yt : {1e-4, 0.5, 2.0}) {
        elastic_model(50);
        mphi_set();
        PILE_CONNECTION.PILE_CONN_1(1) = 2;
        double V = 0.0, M = 0.0;
        int status = 0;
        HeadDisp2D ul;
        HeadTransform2D T;
        AXIAL_PROFILE_ARRAY move, load;
        ANALYZE_PILE_LATERAL_2D(1, yt, 0.0, 0.0, V, M, status, ul, T, move, load);
        ASSERT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0) << yt;
        const double head_ei = LATERAL_PILE_WORK.plane1.EI(1);
        if (yt == 1e-4) {
            EXPECT_NEAR(head_ei, 1.0e10, 1.0);  // small curvature: M2 / phi2
            first_head_ei = head_ei;
        } else {
            EXPECT_LT(head_ei, first_head_ei) << yt;
            first_head_ei = head_ei;
        }
        // The moment at the head agrees with the table at its curvature.
        const PlaneArray& y = LATERAL_PILE_WORK.plane1.y;
        const double phi = std::fabs(y(0) - 2.0 * y(1) + y(2)) / (16.0 * 16.0);
        EXPECT_NEAR(std::fabs(M), head_ei * phi, 1e-9 * std::fabs(M)) << yt;
    }
}

TEST(DistributedLoad, StationsBetweenNodes) {
    elastic_model(8);  // stations every 100 from the head
    PILE_HAS_DIST_LOAD(1) = 4;
    const double pos[4] = {150.0, 400.0, 400.000001, 650.0};
    const double val[4] = {10.0, 20.0, 40.0, 50.0};
    for (int k = 0; k < 4; ++k) {
        DIST_LOAD_TABLE.NODE_POSITION(1, k) = pos[k];
        DIST_LOAD_TABLE.LOAD_DIR1(1, k) = val[k];
        DIST_LOAD_TABLE.LOAD_DIR2(1, k) = -val[k];
    }
    PyStationVector L1, L2;
    INTERP_DIST_LOAD_1(1, 1, L1);
    INTERP_DIST_LOAD_2(1, 1, L2);
    // 0, 100: before the first node; 200, 300: interpolated; 400: node 1
    // (the first node not before it); 500, 600: between nodes 2 and 3; 700,
    // 800: after the last node.
    const double want[9] = {0.0, 0.0, 12.0, 16.0, 20.0, 40.0 + 10.0 * (100.0 - 1e-6) / (250.0 - 1e-6),
                            40.0 + 10.0 * (200.0 - 1e-6) / (250.0 - 1e-6), 0.0, 0.0};
    for (int s = 1; s <= 9; ++s) {
        EXPECT_NEAR(L1(s), want[s - 1], 1e-12) << s;
        EXPECT_NEAR(L2(s), -want[s - 1], 1e-12) << s;
    }
    // Two nodes closer than 1e-5: their mean.
    DIST_LOAD_TABLE.NODE_POSITION(1, 2) = 400.0;
    DIST_LOAD_TABLE.NODE_POSITION(1, 1) = 399.999999;
    INTERP_DIST_LOAD_1(1, 1, L1);
    EXPECT_EQ(L1(5), 30.0);
}

// The output pass of a converged loading: the pile-top rows, the along-pile
// quantities and their envelopes.
class LateralStores : public ::testing::Test {
protected:
    void analyse(double yt, double Q) {
        int status = 0;
        SETUP_PILE_STATIONS(1, status);
        ul(1) = 0.01;
        ul(2) = yt;
        ul(3) = 0.0;
        // Head forces to cap axes for a vertical pile: axial down X, lateral along Y.
        T(1, 1) = 1.0;
        T(2, 2) = 1.0;
        T(3, 3) = 1.0;
        ANALYZE_PILE_LATERAL_2D(1, yt, 0.0, Q, V, M, status, ul, T, move, load);
        ASSERT_EQ(status, 0);
    }
    double V = 0.0, M = 0.0;
    HeadDisp2D ul;
    HeadTransform2D T;
    AXIAL_PROFILE_ARRAY move, load;
};

TEST_F(LateralStores, OutputPassAndEnvelopes) {
    const int n = 20;
    elastic_model(n);
    PILE_CONNECTION.PILE_CONN_1(1) = 2;
    PILE_SECTIONS.SECT_MN_TOP(1, 1) = PILE_SECTIONS.SECT_MN_BOT(1, 1) = 1.0e7;
    PILE_SECTIONS.SECT_VN_TOP(1, 1) = PILE_SECTIONS.SECT_VN_BOT(1, 1) = 1.0e5;
    // Rows this pile never writes keep what they hold.
    const int untouched[] = {7, 12, 20, 25, PROFILE_ROW(2, 3), PROFILE_ROW(2, n + 5), PROFILE_ROW(25, 107)};
    for (int r : untouched) PILE_RESULTS(1, r) = 7.0;

    SOLVER_STATUS_WORDS.PASS_MODE = PASS_MODE_OUTPUT;
    CASE_COUNT_DONE = 1;
    CURRENT_LOADING_INDEXES.BENDING_RF = 1.0;
    CURRENT_LOADING_INDEXES.SHEAR_RF = 1.0;
    const double Q = 1.0e4;
    analyse(0.5, Q);
    const LateralPlane& P = LATERAL_PILE_WORK.plane1;
    const double stress_head = std::fabs(P.M(1)) * 24.0 / (2.0 * 1.0e4) + Q / 100.0;
    const double top[][2] = {{0, 0.01}, {1, 0.5}, {2, 0.0}, {3, Q}, {4, V}, {5, M}, {6, stress_head},
                             {13, 0.01}, {14, 0.5}, {15, 0.0}, {16, Q}, {17, V}, {18, M}, {19, stress_head}};
    for (const auto& [r, v] : top) {
        EXPECT_DOUBLE_EQ(PILE_RESULTS(1, int(r)), v) << r;
        EXPECT_EQ(RESULT_ENVELOPE_MIN.PILES(1, int(r)), PILE_RESULTS(1, int(r))) << r;
        EXPECT_EQ(RESULT_ENVELOPE_MAX.PILES(1, int(r)), PILE_RESULTS(1, int(r))) << r;
    }
    for (int s = 1; s <= n + 1; ++s) {
        const int j = s + 3;
        EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(2, j)), P.y(s)) << s;
        EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(6, j)), P.y(s)) << s;  // vertical pile
        EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(9, j)), -P.M(s)) << s;
        EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(12, j)), P.V(s)) << s;
        EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(15, j)), P.K(s) * P.y(s)) << s;
        EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(18, j)), Q) << s;  // without axial variation
        EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(20, j)), 1.0e10) << s;
        for (int q : {1, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 21, 22, 23, 24, 25}) {
            EXPECT_EQ(PILE_RESULTS(1, PROFILE_ROW(q, j)), 0.0) << q << " " << s;
        }
    }
    for (int r : untouched) EXPECT_EQ(PILE_RESULTS(1, r), 7.0) << r;

    // A later loading, a combination with factors: the maxima stay, the
    // minima follow the smaller values, the ratios appear.
    const double y_head_first = PILE_RESULTS(1, 14);
    const double m_first = PILE_RESULTS(1, PROFILE_ROW(9, 4));
    CASE_COUNT_DONE = 2;
    CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX = 1;
    CURRENT_LOADING_INDEXES.BENDING_RF = 0.9;
    CURRENT_LOADING_INDEXES.SHEAR_RF = 0.75;
    analyse(0.25, Q);
    EXPECT_EQ(PILE_RESULTS(1, 14), 0.25);
    EXPECT_EQ(RESULT_ENVELOPE_MAX.PILES(1, 14), y_head_first);
    EXPECT_EQ(RESULT_ENVELOPE_MIN.PILES(1, 14), 0.25);
    EXPECT_EQ(RESULT_ENVELOPE_MAX.PILES(1, PROFILE_ROW(9, 4)), std::max(m_first, PILE_RESULTS(1, PROFILE_ROW(9, 4))));
    EXPECT_DOUBLE_EQ(PILE_RESULTS(1, PROFILE_ROW(24, 4)), std::fabs(P.M(1)) / 1.0e7 / 0.9);
    EXPECT_DOUBLE_EQ(PILE_RESULTS(1, PROFILE_ROW(25, 4)), std::fabs(P.V(1)) / 1.0e5 / 0.75);
}

TEST_F(LateralStores, EquivalentStiffnessPass) {
    const int n = 10;
    elastic_model(n);
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_MODE_STIFFNESS;
    analyse(0.5, 2.0e4);
    const EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
    EXPECT_EQ(E.HEAD_AXIAL_FORCE(1), 2.0e4);
    EXPECT_EQ(E.HEAD_AXIAL_SECANT(1), 2.0e4 / 0.01);
    EXPECT_EQ(E.STATION_SPACING(1), 80.0);
    for (int s = 1; s <= n + 1; ++s) {
        EXPECT_EQ(E.STATION_POSITION(1, s + 3), (s - 1) * 80.0) << s;
        EXPECT_NEAR(E.EQUIV_SOIL_MODULUS_1(1, s + 3), 1000.0, 1e-2) << s;  // the interpolated curve at tiny deflections
    }
    // Nothing of the results pass.
    EXPECT_EQ(PILE_RESULTS(1, 14), 0.0);
    // A head the load does not move axially (1e-14 or less) has no secant
    // and takes the initial slope of its axial curve, here user curve 1 of
    // points (-0.5, -3e4), (0, 0), (0.02, 5e4), (0.1, 1.2e5): the segment
    // from the origin, 5e4 / 0.02. The pile without a curve gets 0.
    const double disp[] = {-0.5, 0.0, 0.02, 0.1};
    const double force[] = {-3.0e4, 0.0, 5.0e4, 1.2e5};
    USER_LS_TABLE.USER_LS_NPTS(1) = 4;
    for (int k = 1; k <= 4; ++k) {
        USER_LS_TABLE.USER_LS_DISP(1, k) = disp[k - 1];
        USER_LS_TABLE.USER_LS_LOAD(1, k) = force[k - 1];
    }
    struct Case {
        int curve;
        double ua, Q, secant;
    };
    const Case cases[] = {
        {1, 0.0, 0.0, 2.5e6},
        {1, 1.0e-14, 0.0, 2.5e6},
        {1, -1.0e-14, 0.0, 2.5e6},
        {1, 2.0e-14, 5.0e-8, 5.0e-8 / 2.0e-14},  // just above: the secant
        {0, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        PILE_GEOM.PILE_LS_CURVE(1) = c.curve;
        ul(1) = c.ua;
        int status = 0;
        ANALYZE_PILE_LATERAL_2D(1, 0.5, 0.0, c.Q, V, M, status, ul, T, move, load);
        ASSERT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(E.HEAD_AXIAL_SECANT(1), c.secant) << c.curve << " " << c.ua;
    }
}

}  // namespace

namespace {

// The three-dimensional stores: 26 pile-top rows in their order, and the
// profile block packed from 25 arrays then stored for stations 1 .. n + 1.
TEST(PileResultStores, ThreeDimensionalTopAndPackedProfile) {
    RESET_ALL_STORAGE();
    CASE_COUNT_DONE = 1;
    FArray<double, 6> gd, ld, gf, lf;
    for (int k = 1; k <= 6; ++k) {
        gd(k) = 10 + k;
        ld(k) = 20 + k;
        gf(k) = 30 + k;
        lf(k) = 40 + k;
    }
    STORE_PILE_TOP_3D(5, 99.0, gd, ld, gf, lf);
    const double want[26] = {11, 12, 13, 14, 15, 16, 31, 32, 33, 34, 35, 36, 99,
                             21, 22, 23, 24, 25, 26, 41, 42, 43, 44, 45, 46, 99};
    for (int r = 0; r <= 25; ++r) EXPECT_EQ(PILE_RESULTS(5, r), want[r]) << r;

    static PileProfileBlock block;
    for (int q = 1; q <= PROFILE_QUANTITIES; ++q) {
        for (int j = 1; j <= PROFILE_ROWS; ++j) block(j, q) = 1000.0 * q + j;
    }
    const int n = 3;
    STORE_PILE_PROFILE(5, n + 4, block);
    for (int q = 1; q <= PROFILE_QUANTITIES; ++q) {
        for (int j = 1; j <= PROFILE_ROWS; ++j) {
            const double v = j >= 4 && j <= n + 4 ? 1000.0 * q + j : 0.0;
            EXPECT_EQ(PILE_RESULTS(5, PROFILE_ROW(q, j)), v) << q << " " << j;
            EXPECT_EQ(RESULT_ENVELOPE_MAX.PILES(5, PROFILE_ROW(q, j)), v) << q << " " << j;
        }
    }
    // A last row below 4 stores nothing.
    PILE_RESULTS(6, PROFILE_ROW(1, 4)) = 3.0;
    STORE_PILE_PROFILE(6, 3, block);
    EXPECT_EQ(PILE_RESULTS(6, PROFILE_ROW(1, 4)), 3.0);
}

}  // namespace

namespace {

// The stress and capacity ratios of a station: circular and other sections,
// and no division by a missing inertia, area, capacity or factor.
TEST(StationStress, FormulasAndMissingDivisors) {
    struct Case {
        const char* what;
        int shape;
        double Iz, area, depth_z, Mn, Vn, bending_rf, shear_rf;
        int comb;
        double stress, rm, rv;
    };
    // M = -2e6, V = 3e4, Q = -5e3, diameter 24 at the station.
    const Case cases[] = {
        {"circular", 1, 1e4, 100.0, 10.0, 4e6, 6e4, 0.8, 0.5, 1, 2e6 * 24 / 2e4 + 50.0, 2e6 / 4e6 / 0.8, 3e4 / 6e4 / 0.5},
        {"other shape: its depth", 3, 1e4, 100.0, 10.0, 4e6, 6e4, 1.0, 1.0, 1, 2e6 * 10 / 2e4 + 50.0, 0.5, 0.5},
        {"load case: no ratios", 1, 1e4, 100.0, 10.0, 4e6, 6e4, 1.0, 1.0, 0, 2e6 * 24 / 2e4 + 50.0, 0.0, 0.0},
        {"no inertia, no area", 1, 0.0, 0.0, 10.0, 4e6, 6e4, 1.0, 1.0, 1, 0.0, 0.5, 0.5},
        {"no capacities", 1, 1e4, 100.0, 10.0, 0.0, 0.0, 1.0, 1.0, 1, 2e6 * 24 / 2e4 + 50.0, 0.0, 0.0},
        {"no factors", 1, 1e4, 100.0, 10.0, 4e6, 6e4, 0.0, 0.0, 1, 2e6 * 24 / 2e4 + 50.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        elastic_model(4);
        PileSections& S = PILE_SECTIONS;
        S.SECT_SHAPE(1, 1) = c.shape;
        S.SECT_IZ_TOP(1, 1) = S.SECT_IZ_BOT(1, 1) = c.Iz;
        S.SECT_AREA_TOP(1, 1) = S.SECT_AREA_BOT(1, 1) = c.area;
        S.SECT_DEPTH_Z(1, 1) = c.depth_z;
        S.SECT_MN_TOP(1, 1) = S.SECT_MN_BOT(1, 1) = c.Mn;
        S.SECT_VN_TOP(1, 1) = S.SECT_VN_BOT(1, 1) = c.Vn;
        CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX = c.comb;
        CURRENT_LOADING_INDEXES.BENDING_RF = c.bending_rf;
        CURRENT_LOADING_INDEXES.SHEAR_RF = c.shear_rf;
        const double X = STATION_AXIAL_POS(1, 3);
        EXPECT_DOUBLE_EQ(STATION_STRESS(1, X, -2e6, -5e3), c.stress) << c.what;
        double rm = -1.0, rv = -1.0;
        CAPACITY_RATIOS(1, X, -2e6, 3e4, rm, rv);
        EXPECT_DOUBLE_EQ(rm, c.rm) << c.what;
        EXPECT_DOUBLE_EQ(rv, c.rv) << c.what;
    }
}

}  // namespace
