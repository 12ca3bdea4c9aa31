// The loads of a loading: the resultant of a combination, the values
// prescribed at a point of definition, the distributed loads spread over the
// piles and their axial parts moved to the pile heads. Values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/storage_reset.h"
#include "control/case_load_resultant.h"
#include "control/loading_assembly.h"
#include "control/pile_loads.h"
#include "control/prescribed_dofs.h"
#include "model/current_loading_indexes.h"
#include "model/dist_load_sets.h"
#include "model/dist_load_table.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/pile_geom.h"
#include "model/pile_has_dist_load.h"
#include "model/pile_head_axial_load.h"
#include "model/pile_sections.h"

namespace {

class LoadsOfALoading : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
        T.NUM_LOAD_CASES = 3;
        for (int q = 1; q <= 3; ++q) T.CASE_SCALE(q) = 1.0;
        // Ten piles of property 1: 4 increments over 40 (nodes every 10).
        PILE_GEOM.NPILE = 10;
        for (int p = 1; p <= 10; ++p) {
            PILE_GEOM.PILE_PROPERTY(p) = 1;
            PILE_GEOM.PILE_BETA(p) = std::acos(-1.0) / 2;
            PILE_GEOM.PILE_ROW_COUNT(p) = 1.0;
        }
        PILE_SECTIONS.SECT_TYPE_INCREMENTS(1) = 4;
        PILE_SECTIONS.SECT_TYPE_LENGTH(1) = 40.0;
    }
    void conc(int q, int l, const double (&v)[9]) {
        T.CASE_NCONC(q) = std::max(T.CASE_NCONC(q), l);
        for (int k = 1; k <= 9; ++k) T.CASE_CONC_LOAD(q, l, k) = v[k - 1];
    }
    // Entry e of case q: AXIS, INI, END, INC, SET_Y, FACTOR_Y (SET_Z 0).
    void entry(int q, int e, int axis, int ini, int end, int inc, int set_y, double fy) {
        T.CASE_NDIST(q) = std::max(T.CASE_NDIST(q), e);
        T.CASE_DIST_INT(q, e, 1) = e;
        T.CASE_DIST_INT(q, e, 2) = axis;
        T.CASE_DIST_INT(q, e, 3) = ini;
        T.CASE_DIST_INT(q, e, 4) = end;
        T.CASE_DIST_INT(q, e, 5) = inc;
        T.CASE_DIST_INT(q, e, 6) = set_y;
        T.CASE_DIST_FACTOR_Y(q, e) = fy;
    }
    void set(int s, const std::vector<std::pair<double, double>>& pts) {
        DIST_LOAD_SETS.NUM_DLSETS = std::max(DIST_LOAD_SETS.NUM_DLSETS, s);
        DIST_LOAD_SETS.DLSET_NPTS(s) = int(pts.size());
        for (std::size_t j = 0; j < pts.size(); ++j) {
            DIST_LOAD_SETS.DLSET_DEPTH(s, int(j) + 1) = pts[j].first;
            DIST_LOAD_SETS.DLSET_LOAD(s, int(j) + 1) = pts[j].second;
        }
    }
    std::vector<int> loaded_piles() const {
        std::vector<int> out;
        for (int p = 1; p <= PILE_GEOM.NPILE; ++p)
            if (PILE_HAS_DIST_LOAD(p) != 0) out.push_back(p);
        return out;
    }
    LoadCaseTable& T = LOAD_CASE_TABLE;
};

TEST_F(LoadsOfALoading, CombinationSumsFactoredCaseResultantsWithTheirOwnScale) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    // Case 1 (scale 2): V 10 at (1, 2, 3); case 2 (scale 1): H-Z 4 at (0, 5, 0);
    // case 3 is given at a point and adds nothing.
    T.CASE_SCALE(1) = 2.0;
    conc(1, 1, {10.0, 0, 0, 0, 0, 0, 1.0, 2.0, 3.0});
    conc(2, 1, {0, 0, 0, 4.0, 0, 0, 0.0, 5.0, 0.0});
    conc(3, 1, {99.0, 0, 0, 0, 0, 0, 0, 0, 0});
    T.CASE_SPEC_FLAG(3) = 1;
    LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    M.NUM_LOAD_COMBS = 1;
    M.COMB_NCASES(1) = 3;
    const int cases[] = {1, 2, 3};
    const double factors[] = {1.25, -0.5, 7.0};
    for (int i = 1; i <= 3; ++i) {
        M.COMB_CASE_NO(1, i) = cases[i - 1];
        M.COMB_CASE_FACTOR(1, i) = factors[i - 1];
    }
    FArray<double, 6> L;
    COMB_LOAD_RESULTANT(1, L);
    // Case 1: F (10,0,0); M = (0, z Fx, -y Fx) = (0, 30, -20), times 2.
    // Case 2: F (0,0,4); M = (y Fz, -x Fz, 0) = (20, 0, 0).
    const double want[6] = {1.25 * 20.0, 0.0, -0.5 * 4.0, -0.5 * 20.0, 1.25 * 60.0, 1.25 * -40.0};
    for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(L(k), want[k - 1]) << k;
}

// Record columns of the prescribed values: switches in the order of degrees of
// freedom 1, 2, 6, 3, 5, 4; the A record DOF 1, 2, 6 and the B record DOF 3,
// 5, 4, each as displacement then load.
TEST_F(LoadsOfALoading, PrescribedValuesAtAPointInThreeDimensions) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    const int q = 2;
    T.CASE_SPEC_FLAG(q) = 1;
    T.CASE_SCALE(q) = 2.0;
    const int sw[6] = {1, 0, 1, 1, 2, 1};  // DOF 1, 2, 6, 3, 5, 4
    const double a[6] = {0.1, 10.0, 0.2, 20.0, 0.3, 30.0};  // DOF 1, 2, 6
    const double b[6] = {0.4, 40.0, 0.5, 50.0, 0.6, 60.0};  // DOF 3, 5, 4
    for (int c = 1; c <= 6; ++c) {
        T.CASE_SPEC_DOF(q, c) = sw[c - 1];
        T.CASE_SPEC_A(q, c) = a[c - 1];
        T.CASE_SPEC_B(q, c) = b[c - 1];
    }
    T.CASE_SPEC_POINT(q, 1) = 1.0;
    T.CASE_SPEC_POINT(q, 2) = 2.0;
    T.CASE_SPEC_POINT(q, 3) = 3.0;
    FArray<double, 6> L, LP, DP;
    FArray<double, 3> P;
    FArray<int, 6> F;
    SET_PRESCRIBED_DOFS(q, L, LP, DP, P, F);
    // Per DOF 1..6: switch, displacement, load after the switch rule.
    const int wf[6] = {1, 0, 1, 1, 2, 1};
    const double wd[6] = {0.0, 0.2, 0.0, 0.0, 0.5, 0.0};
    const double wl[6] = {10.0, 0.0, 40.0, 60.0, 50.0, 30.0};
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(F(d), wf[d - 1]) << d;
        EXPECT_DOUBLE_EQ(DP(d), 2.0 * wd[d - 1]) << d;
        EXPECT_DOUBLE_EQ(LP(d), 2.0 * wl[d - 1]) << d;
    }
    // Carried to the origin: M4 + Y F3 - Z F2 = 60 + 80 - 0; M5 + Z F1 - X F3 =
    // 50 + 30 - 40; M6 + X F2 - Y F1 = 30 + 0 - 20.
    const double wL[6] = {10.0, 0.0, 40.0, 140.0, 40.0, 10.0};
    for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(L(k), 2.0 * wL[k - 1]) << k;
    EXPECT_EQ(P(1), 1.0);
    EXPECT_EQ(P(2), 2.0);
    EXPECT_EQ(P(3), 3.0);
}

TEST_F(LoadsOfALoading, PrescribedValuesInTwoDimensionsGoToTheSolverOrder) {
    const int q = 1;
    T.CASE_SPEC_FLAG(q) = 1;
    const int sw[6] = {1, 1, 0, 5, 5, 5};
    const double a[6] = {0.1, 10.0, 0.2, 20.0, 0.3, 30.0};
    for (int c = 1; c <= 6; ++c) {
        T.CASE_SPEC_DOF(q, c) = sw[c - 1];
        T.CASE_SPEC_A(q, c) = a[c - 1];
        T.CASE_SPEC_B(q, c) = 99.0;
    }
    T.CASE_SPEC_POINT(q, 1) = 3.0;
    T.CASE_SPEC_POINT(q, 2) = 4.0;
    LoadingLoads L;
    L.NDOF = 3;
    ASSEMBLE_CASE_LOADS(q, L);
    // F1 10, F2 20, rotation 0.3 given at (3, 4): moment at the origin
    // 0 + 3*20 - 4*10 = 20 in the third place.
    EXPECT_DOUBLE_EQ(L.BASE_LOAD(1), 10.0);
    EXPECT_DOUBLE_EQ(L.BASE_LOAD(2), 20.0);
    EXPECT_DOUBLE_EQ(L.BASE_LOAD(3), 20.0);
    EXPECT_EQ(L.DOFFLAG(3), 0);
    EXPECT_DOUBLE_EQ(L.DISPP(3), 0.3);
    EXPECT_DOUBLE_EQ(L.LOADP(3), 0.0);
    EXPECT_DOUBLE_EQ(L.LOADP(1), 10.0);
    EXPECT_DOUBLE_EQ(L.LOADP(2), 20.0);
}

// A case whose point-of-definition switch is 2 is an ordinary case: the
// reader does not read its point record, so nothing of it may be used. Its
// concentrated loads make its load, and the prescribed values stay as they
// were.
TEST_F(LoadsOfALoading, OnlySwitchOneMakesACaseGivenAtAPoint) {
    for (int flag : {0, 2, -1}) {
        SCOPED_TRACE(flag);
        T.CASE_SPEC_FLAG(1) = flag;
        T.CASE_SPEC_A(1, 2) = 77.0;
        T.CASE_SPEC_DOF(1, 1) = 1;
        conc(1, 1, {10.0, 0, 0, 0, 0, 0, 0.0, 2.0, 0.0});
        EXPECT_FALSE(CASE_HAS_POINT_OF_DEFINITION(1));
        LoadingLoads L;
        L.NDOF = 3;
        L.DOFFLAG.fill(-7);
        ASSEMBLE_CASE_LOADS(1, L);
        EXPECT_DOUBLE_EQ(L.BASE_LOAD(1), 10.0);
        EXPECT_DOUBLE_EQ(L.BASE_LOAD(3), -20.0);
        EXPECT_DOUBLE_EQ(L.LOADP(1), 0.0);
        EXPECT_EQ(L.DOFFLAG(1), -7);
    }
    T.CASE_SPEC_FLAG(1) = 1;
    EXPECT_TRUE(CASE_HAS_POINT_OF_DEFINITION(1));
}

TEST_F(LoadsOfALoading, PileRangesOfAnEntry) {
    set(1, {{0.0, 1.0}, {40.0, 1.0}});
    const struct {
        int ini, end, inc;
        std::vector<int> piles;
    } rows[] = {
        {3, 7, 2, {3, 5, 7}},  {3, 7, 0, {3, 7}},   {4, 0, 0, {4}},     {7, 3, 2, {3, 5, 7}},
        {4, 4, 0, {4}},        {2, 9, 3, {2, 5, 8}}, {0, 3, 1, {}},     {8, 14, 1, {8, 9, 10}},
        {5, 0, 3, {5}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.ini << " " << r.end << " " << r.inc);
        T.CASE_NDIST(1) = 0;
        entry(1, 1, 0, r.ini, r.end, r.inc, 1, 1.0);
        SET_CASE_PILE_LOADS(1);
        EXPECT_EQ(loaded_piles(), r.piles);
    }
}

TEST_F(LoadsOfALoading, LoadOfASetAlongThePile) {
    set(1, {{5.0, 2.0}, {15.0, 4.0}, {25.0, 0.0}});
    set(2, {{5.0, 2.0}});
    const double tol = 9.99999993922529e-9;
    const struct {
        int s;
        double z, want;
    } rows[] = {
        {1, 5.0, 2.0},  {1, 5.0 - 0.5 * tol, 2.0}, {1, 25.0 + 0.5 * tol, 0.0}, {1, 10.0, 3.0},
        {1, 20.0, 2.0}, {1, 15.0, 4.0},            {1, 4.0, 0.0},              {1, 25.1, 0.0},
        {0, 10.0, 0.0}, {-1, 10.0, 0.0},           {2, 5.0, 0.0},
    };
    for (const auto& r : rows) EXPECT_DOUBLE_EQ(DIST_LOAD_SET_AT(r.s, r.z), r.want) << r.s << " " << r.z;
    // The last point within the tolerance takes the last load, not 0.
    set(3, {{0.0, 1.0}, {40.0, 8.0}});
    EXPECT_EQ(DIST_LOAD_SET_AT(3, 40.0 + 0.5 * tol), 8.0);
    EXPECT_EQ(DIST_LOAD_SET_AT(3, 40.0 + 2.0 * tol), 0.0);
}

TEST_F(LoadsOfALoading, NodesOfAPileInPileAndGlobalAxes) {
    // Set 1: 0 at the head rising to 4 at 40; pile 2 in pile axes, pile 3 in
    // global axes battered by 30 degrees; entry factors 0.5, case scale 2.
    set(1, {{0.0, 0.0}, {40.0, 4.0}});
    T.CASE_SCALE(1) = 2.0;
    const double b = std::acos(-1.0) / 6;
    PILE_GEOM.PILE_VERT_ANGLE(3) = b;
    entry(1, 1, 0, 2, 0, 0, 1, 0.5);
    entry(1, 2, 1, 3, 0, 0, 1, 0.5);
    entry(1, 3, 0, 2, 0, 0, 1, 0.5);  // a second entry on pile 2 adds up
    SET_CASE_PILE_LOADS(1);
    EXPECT_EQ(PILE_HAS_DIST_LOAD(2), 5);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_DOUBLE_EQ(DIST_LOAD_TABLE.NODE_POSITION(2, k), 10.0 * k);
        EXPECT_DOUBLE_EQ(DIST_LOAD_TABLE.LOAD_DIR1(2, k), 2.0 * k * 1.0) << k;  // 2 x (k x 1) x 0.5 x 2
        EXPECT_DOUBLE_EQ(DIST_LOAD_TABLE.LOAD_DIR1(3, k), k * 1.0 * std::cos(b)) << k;
        EXPECT_EQ(DIST_LOAD_TABLE.LOAD_DIR2(2, k), 0.0);
    }
    // Without the case's switch the axial part goes nowhere.
    EXPECT_EQ(PILE_HEAD_AXIAL_LOAD(3), 0.0);
    EXPECT_EQ(CURRENT_LOADING_INDEXES.HEAD_AXIAL_LOAD_FLAG, 0);
}

// A battered 2D pile under a uniform global load q over its length L: the
// axial part q L sin b goes to the head and the cap load gains that force
// along the pile axis with its moment about the origin.
TEST_F(LoadsOfALoading, AxialPartOfAGlobalLoadMovedToTheHeadOfABatteredPile) {
    set(1, {{0.0, 3.0}, {40.0, 3.0}});
    const double b = 0.25;
    const int p = 4;
    PILE_GEOM.PILE_VERT_ANGLE(p) = b;
    PILE_GEOM.PILE_COORD_X(p) = 2.0;
    PILE_GEOM.PILE_HEAD_Y(p) = -6.0;
    T.CASE_OPTION_INT(1, 7) = 1;
    entry(1, 1, 1, p, 0, 0, 1, 1.0);
    conc(1, 1, {100.0, 0, 0, 0, 0, 0, 0, 0, 0});
    LoadingLoads L;
    L.NDOF = 3;
    ASSEMBLE_CASE_LOADS(1, L);
    const double P = 3.0 * 40.0 * std::sin(b);
    EXPECT_NEAR(PILE_HEAD_AXIAL_LOAD(p), P, 1e-12);
    EXPECT_EQ(CURRENT_LOADING_INDEXES.HEAD_AXIAL_LOAD_FLAG, 1);
    EXPECT_NEAR(L.BASE_LOAD(1), 100.0 + P * std::cos(b), 1e-12);
    EXPECT_NEAR(L.BASE_LOAD(2), P * std::sin(b), 1e-12);
    EXPECT_NEAR(L.BASE_LOAD(3), 2.0 * P * std::sin(b) + 6.0 * P * std::cos(b), 1e-12);
    // The next assembly starts from clean pile loads.
    T.CASE_OPTION_INT(1, 7) = 0;
    ASSEMBLE_CASE_LOADS(1, L);
    EXPECT_EQ(PILE_HEAD_AXIAL_LOAD(p), 0.0);
    EXPECT_DOUBLE_EQ(L.BASE_LOAD(1), 100.0);
}

TEST_F(LoadsOfALoading, GlobalLoadsOnThreeDimensionalPiles) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    set(1, {{0.0, 2.0}, {40.0, 2.0}});
    // Pile 1 vertical (beta pi/2, theta 0): the Y load is lateral direction 1
    // and has no axial part. Pile 2 with beta 60 degrees in the X-Y plane
    // (alpha 0, theta 0): lateral 2 sin(60), axial 2 cos(60) per length.
    const double B = std::acos(-1.0) / 3;
    PILE_GEOM.PILE_BETA(2) = B;
    PILE_GEOM.PILE_HEAD_Z(2) = 5.0;
    T.CASE_OPTION_INT(1, 7) = 1;
    entry(1, 1, 1, 1, 2, 0, 1, 1.0);
    LoadingLoads L;
    L.NDOF = 6;
    ASSEMBLE_CASE_LOADS(1, L);
    EXPECT_NEAR(DIST_LOAD_TABLE.LOAD_DIR1(1, 2), 2.0, 1e-15);
    EXPECT_NEAR(DIST_LOAD_TABLE.LOAD_DIR2(1, 2), 0.0, 1e-15);
    EXPECT_NEAR(PILE_HEAD_AXIAL_LOAD(1), 0.0, 1e-12);
    EXPECT_NEAR(DIST_LOAD_TABLE.LOAD_DIR1(2, 2), 2.0 * std::sin(B), 1e-15);
    const double P = 2.0 * 40.0 * std::cos(B);
    EXPECT_NEAR(PILE_HEAD_AXIAL_LOAD(2), P, 1e-12);
    // F = P (sin B, cos B, 0) at (0, 0, 5): M4 = -z F2, M5 = z F1.
    const double F1 = P * std::sin(B), F2 = P * std::cos(B);
    const double want[6] = {F1, F2, 0.0, -5.0 * F2, 5.0 * F1, 0.0};
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(L.BASE_LOAD(k), want[k - 1], 1e-12) << k;
}

}  // namespace
