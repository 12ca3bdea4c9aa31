// Three-dimensional loadings with an embedded cap (passive resistance) and
// with loads and displacements given at a point of definition, solved on
// piles whose head forces are linear springs in cap axes. The solved cap is
// checked against the equilibrium of the piles' forces, summed again at the
// solved displacement, with the cap's soil force, and against the given
// loads and displacements at the point. Pile 1 stands at the origin, so the
// head displacement it receives in the output pass is the solved cap
// displacement to every digit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "group/cap_passive.h"
#include "group/cap_pseudo_pile.h"
#include "group/fvec.h"
#include "group/solve_group_3d.h"
#include "group_2d_fixture.h"
#include "model/cap_input.h"
#include "model/cap_pseudo_pile.h"
#include "model/group_factor_block.h"
#include "model/group_step_state.h"
#include "model/numeric_constants.h"
#include "model/soil_profile.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/pile_geom.h"
#include "model/pile_ground_offset.h"
#include "model/py_cap_resistance.h"
#include "model/solver_status_words.h"
#include "model/target_deflection_state.h"
#include "pile/analyze_pile_3d.h"
#include "pile/pile_test_model.h"

namespace {

constexpr double PI = 3.141592653589793;

CapVector6 solved_u;  // the head displacement of pile 1 in the output pass

// Head forces on the cap, in cap axes: -k UH, with a lateral-rotation
// coupling in both planes.
void SPRING_PILE(const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& UH, int&) {
    const double k[7] = {0.0, 8.0e5, 6.0e3, 6.0e3, 3.0e5, 9.0e6, 9.0e6};
    for (int i = 1; i <= 6; ++i) F(i) = -k[i] * UH(i);
    F(2) -= -4.0e4 * UH(6);
    F(6) -= -4.0e4 * UH(2);
    F(3) -= 4.0e4 * UH(5);
    F(5) -= 4.0e4 * UH(3);
    if (PILE == 1 && SOLVER_STATUS_WORDS.PASS_MODE == PASS_OUTPUT) solved_u = UH;
}

// Five vertical piles: one at the origin, four at the corners of a square,
// heads at x = 30 (the cap bottom).
class Cap3D : public ::testing::Test {
protected:
    Group2D g;  // the run files and a loading's control values
    void SetUp() override {
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
        CURRENT_LOADING_CONTROL.TOL_CAP_MOVEMENT = 1e-10;
        PILE_FORCES_3D = SPRING_PILE;
        PileGeom& p = PILE_GEOM;
        p.NPILE = 5;
        const double yz[6][2] = {{0, 0}, {0.0, 0.0}, {-60, -60}, {60, -60}, {60, 60}, {-60, 60}};
        for (int q = 1; q <= 5; ++q) {
            p.PILE_COORD_X(q) = q == 1 ? 0.0 : 30.0;
            p.PILE_HEAD_Y(q) = yz[q][0];
            p.PILE_HEAD_Z(q) = yz[q][1];
            p.PILE_BETA(q) = PI / 2.0;
            p.PILE_ROW_COUNT(q) = 1.0;
        }
    }
    void TearDown() override {
        PILE_FORCES_3D = ANALYZE_PILE_3D;
    }
    // The piles' resultant at the solved displacement.
    static CapVector6 resultant() {
        CapVector6 f;
        int status = 0;
        FVEC(f, solved_u, status);
        EXPECT_EQ(status, 0);
        return f;
    }
    static int solve(CapVector6 load, const CapVector6& loadp = {}, CapVector6 dispp = {},
                     const FArray<double, 3>& point = {}, const FArray<int, 6>& flags = {}) {
        int kind = 0, status = 0;
        CapVector6 cap_load, cap_disp;
        SOLVE_GROUP_3D(kind, status, cap_load, cap_disp, TARGET_DEFLECTION_STATE, load, loadp, dispp, point,
                       flags);
        return status;
    }
};

TEST_F(Cap3D, PassiveResistanceBalancesPartOfTheLateralLoad) {
    CapVector6 load;
    load(1) = 5.0e4;
    load(2) = 1.2e4;
    load(3) = -6.0e3;
    ASSERT_EQ(solve(load), 0);
    const CapVector6 plain = solved_u;

    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
    CAP_DIMENSIONS(2) = 60.0;
    CAP_DIMENSIONS(3) = 24.0;
    for (int p = 1; p <= 5; ++p) {
        PILE_GROUND_OFFSET(p) = -48.0;
        PY_CAP_RESISTANCE(p) = 100.0;
    }
    ASSERT_EQ(solve(load), 0);
    // x0 = 30: c = 1800 split by |u_y| : |u_z|, against the movement.
    PassiveForce pf;
    PASSIVE_FORCE_RULE(-48.0, 100.0, 24.0, 30.0, pf);
    ASSERT_NEAR(pf.C, 1800.0, 1e-9);
    FArray<double, 6> r;
    PASSIVE_SPLIT_3D(r, solved_u, pf);
    const CapVector6 f = resultant();
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(f(i) + r(i), -load(i), 1e-6 * 5.0e4) << i;
    EXPECT_GT(solved_u(2), 0.0);
    EXPECT_LT(solved_u(3), 0.0);
    // The passive force, split by |u_y| : |u_z| = 2 : 1, is a tenth of the
    // lateral load here.
    EXPECT_LT(std::hypot(solved_u(2), solved_u(3)), 0.95 * std::hypot(plain(2), plain(3)));
    g.close_files();
    EXPECT_NE(g.file(RESULTS_FILE).find("* PASSIVE RESISTANCE IN PILE CAP *"), std::string::npos);
    EXPECT_NE(g.file(RESULTS_FILE).find("HOR. LOAD Y,KIP    HOR. LOAD Z,KIP      POSITION, FT      EQ. DIAM, FT"),
              std::string::npos);
    const std::vector<double> passive = g.plot_values("* PASSIVE RESISTANCE IN PILE CAP *");
    ASSERT_EQ(passive.size(), 3u);
    EXPECT_NEAR(passive[0], r(2), 1e-6);
    EXPECT_NEAR(passive[1], r(3), 1e-6);
    EXPECT_NEAR(std::fabs(passive[0]) + std::fabs(passive[1]), 1800.0, 1e-6);
}

struct PointCase {
    double x, y, z;
    int flags[6];
    double given[6];
    double increment;
};

TEST_F(Cap3D, GivenLoadsAndDisplacementsHoldAtThePoint) {
    const PointCase cases[] = {
        {-20.0, 30.0, -15.0, {1, 0, 1, 1, 1, 0}, {4.0e4, 0.4, 3.0e3, 1.0e5, -2.0e5, 0.002}, 0.5},
        {10.0, -25.0, 40.0, {0, 1, 0, 0, 1, 1}, {0.05, 2.0e3, -0.3, 0.001, 5.0e4, -8.0e4}, 1.0},
        {0.0, 0.0, 0.0, {1, 0, 1, 1, 1, 1}, {3.0e4, 0.25, 0.0, 0.0, 0.0, 0.0}, 1.0},
    };
    for (const PointCase& k : cases) {
        LOAD_CASE_TABLE.CASE_SPEC_FLAG(1) = 1;
        CURRENT_LOADING_CONTROL.LOAD_INCREMENT = k.increment;
        CapVector6 load, loadp, dispp;
        FArray<double, 3> point;
        FArray<int, 6> flags;
        point(1) = k.x;
        point(2) = k.y;
        point(3) = k.z;
        for (int i = 1; i <= 6; ++i) {
            flags(i) = k.flags[i - 1];
            (flags(i) == 1 ? loadp(i) : dispp(i)) = k.given[i - 1];
        }
        // The point loads moved to the origin, as the driver hands them over.
        const double x = k.x, y = k.y, z = k.z;
        for (int i = 1; i <= 3; ++i) load(i) = loadp(i);
        load(4) = loadp(4) + y * loadp(3) - z * loadp(2);
        load(5) = loadp(5) + z * loadp(1) - x * loadp(3);
        load(6) = loadp(6) + x * loadp(2) - y * loadp(1);
        int kind = 0, status = 0;
        CapVector6 cap_load, cap_disp;
        SOLVE_GROUP_3D(kind, status, cap_load, cap_disp, TARGET_DEFLECTION_STATE, load, loadp, dispp, point,
                       flags);
        ASSERT_EQ(status, 0);

        const CapVector6& u = solved_u;
        const double motion[6] = {u(1) + z * u(5) - y * u(6), u(2) - z * u(4) + x * u(6),
                                  u(3) + y * u(4) - x * u(5), u(4), u(5), u(6)};
        // The load the piles carry, at the point: P = -F, M_p = M_o - r x P.
        const CapVector6 f = resultant();
        const double P[3] = {-f(1), -f(2), -f(3)};
        const double at_point[6] = {P[0], P[1], P[2], -f(4) - (y * P[2] - z * P[1]), -f(5) - (z * P[0] - x * P[2]),
                                    -f(6) - (x * P[1] - y * P[0])};
        for (int i = 0; i < 6; ++i) {
            if (k.flags[i] == 1) {
                EXPECT_NEAR(at_point[i], k.given[i], 1e-6 * 1.0e5) << k.x << " dof " << i + 1;
                // The load at the origin handed back holds the given force.
                if (i < 3) {
                    EXPECT_EQ(load(i + 1), k.given[i]) << k.x << " dof " << i + 1;
                }
            } else {
                EXPECT_NEAR(motion[i], k.given[i], 1e-9 * std::fabs(k.given[i])) << k.x << " dof " << i + 1;
            }
        }
        // The given displacements come back at the converged factor 1.
        for (int i = 1; i <= 6; ++i)
            if (flags(i) == 0) {
                EXPECT_EQ(dispp(i), k.given[i - 1]) << k.x << " dof " << i;
            }
    }
    g.close_files();
    const std::string results = g.file(RESULTS_FILE);
    // Two of the three points are away from the origin.
    size_t n = 0;
    for (size_t at = results.find("* POINT OF DEFINITION DISPLACEMENT/LOADS *"); at != std::string::npos;
         at = results.find("* POINT OF DEFINITION DISPLACEMENT/LOADS *", at + 1))
        ++n;
    EXPECT_EQ(n, 2u);
    EXPECT_NE(results.find("VERT. LOAD,KIPS*   HOR. LOAD Y,KIPS   HOR. LOAD Z,KIPS*"), std::string::npos);
    EXPECT_NE(results.find("MOMENT X ,KIP-IN*   MOMENT Y,KIP-IN*   MOMENT Z,KIP-IN "), std::string::npos);
    EXPECT_NE(results.find("  VERTICAL ,IN      HORIZONTAL Y,IN*    HORIZONTAL Z,IN "), std::string::npos);
    EXPECT_NE(results.find("ANGLE ROT. X,RAD    ANGLE ROT. Y,RAD    ANGLE ROT. Z,RAD*"), std::string::npos);
    const std::string summary = g.file(SUMMARY_FILE);
    EXPECT_NE(summary.find("VERT. LOAD,KIPS    HOR. LOAD Y,KIPS   HOR. LOAD Z,KIPS"), std::string::npos);
    EXPECT_EQ(summary.find("KIPS*"), std::string::npos);
}

TEST(CapPseudoPile, WeightsAndLeverArmsByHand) {
    struct Case {
        int n;
        double h;
        std::vector<double> w, a;
    };
    const Case cases[] = {
        {1, 24.0, {12.0, 12.0}, {6.0, 18.0}},
        {4, 6.0, {3.0, 6.0, 6.0, 6.0, 3.0}, {1.5, 6.0, 12.0, 18.0, 22.5}},
    };
    for (const Case& k : cases) {
        FArray<double, 107> w, a;
        CAP_PSEUDO_PILE_WEIGHTS(k.n, k.h, w, a);
        double sum = 0.0;
        for (int i = 1; i <= k.n + 1; ++i) {
            EXPECT_EQ(w(i), k.w[size_t(i - 1)]) << k.n << " station " << i;
            EXPECT_EQ(a(i), k.a[size_t(i - 1)]) << k.n << " station " << i;
            sum += w(i);
        }
        // The weights integrate over the whole thickness.
        EXPECT_EQ(sum, k.n * k.h);
    }
}

}  // namespace

namespace {

// The pseudo-pile of a cap 24 thick and 60 wide in four increments, its top
// 6 below the ground surface, in an elastic subgrade whose modulus gives the
// cap width the secant modulus ES (slot 1: no piles).
constexpr double ES = 50.0;
constexpr double THICK = 24.0;

// The embedded cap as pile Q of N increments, its top at 6 and the ground
// at 0, in an elastic subgrade of modulus K per unit width.
void cap_as_pile(int q, int n, double k) {
    NUMERIC_CONSTANTS.PI = PI;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    pile_test::SOIL_LAYERS({{12, 0.0, 600.0, 0.04, 0.0, 0.0, 0.0, k, 0.0}});
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 2;
    EMBEDDED_CAP_INPUT.EMB_CAP_MODEL = 1;
    EMBEDDED_CAP_INPUT.EMB_CAP_INCREMENTS = n;
    CAP_DIMENSIONS(2) = 60.0;
    CAP_DIMENSIONS(3) = THICK;
    CAP_PSEUDO_PILE.CAP_PILE_HEAD_X = 6.0;
    CAP_PSEUDO_PILE.CAP_PILE_LENGTH = THICK;
    CAP_PSEUDO_PILE.CAP_PILE_WIDTH = 60.0;
    PileGeom& g = PILE_GEOM;
    g.PILE_HEAD_X(q) = 6.0;
    g.PILE_COORD_X(q) = 6.0;
    g.PILE_GROUND(q) = -6.0;
    g.PILE_BETA(q) = PI / 2.0;
    g.PILE_ROW_COUNT(q) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(q) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(q) = 1.0;
}

void pseudo_pile_on_straight_curves() {
    PILE_GEOM.NPILE = 0;
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    cap_as_pile(1, 4, ES / 60.0);
}

TEST(CapPseudoPile, TranslationOfTheCapAgainstStraightCurves) {
    Group2D g;  // the run files
    pseudo_pile_on_straight_curves();
    // A rigid translation y: V = -ES y T and the moment about the cap top
    // -ES y T^2 / 2 (the weights and lever arms integrate a constant
    // exactly), in each plane.
    double v1 = 0, v2 = 0, ma = 0, mb = 0;
    int status = 0;
    FArray<double, 6> fh, uh;
    uh(2) = 0.1;
    uh(3) = -0.05;
    CAP_PSEUDO_PILE_FORCES(fh, uh, status);
    ASSERT_EQ(status, 0);
    CAP_PSEUDO_PILE_LLP(0.1, 0.0, -0.05, 0.0, v1, v2, ma, mb, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(v1, -ES * 0.1 * THICK, 1e-9);
    EXPECT_NEAR(v2, ES * 0.05 * THICK, 1e-9);
    EXPECT_NEAR(ma, -ES * 0.1 * THICK * THICK / 2.0, 1e-9);
    EXPECT_NEAR(mb, -ES * 0.05 * THICK * THICK / 2.0, 1e-9);
    // In cap axes the shears oppose the movement.
    EXPECT_NEAR(fh(2), -ES * 0.1 * THICK, 1e-9);
    EXPECT_NEAR(fh(3), ES * 0.05 * THICK, 1e-9);
    EXPECT_NEAR(fh(1), 0.0, 1e-9);
    EXPECT_NEAR(fh(4), 0.0, 1e-9);
}

// The cap's share for the passive-resistance table: a rigid translation
// meets a uniform reaction over the cap's thickness, so the share acts at
// mid-height, X = 6 + 24/2, whether it lies along Y, along Z or both; a
// cap that does not move has no share, placed at its bottom, X = 30.
TEST(CapPseudoPile, ShareOfTheLoadActsWhereTheReactionDoes) {
    Group2D g;
    pseudo_pile_on_straight_curves();
    struct Case {
        double u2, u3, position;
    };
    const Case cases[] = {
        {0.1, 0.0, 6.0 + THICK / 2.0},
        {0.0, -0.05, 6.0 + THICK / 2.0},
        {0.1, -0.05, 6.0 + THICK / 2.0},
        {0.0, 0.0, 6.0 + THICK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.u2 << ", " << c.u3);
        FArray<double, 6> u;
        u(2) = c.u2;
        u(3) = c.u3;
        int status = 0;
        CAP_PSEUDO_PILE_SHARE(u, status);
        ASSERT_EQ(status, 0);
        const CapPassiveState& s = CAP_PASSIVE_STATE;
        EXPECT_NEAR(s.PASSIVE_FORCE_Y, -ES * c.u2 * THICK, 1e-9);
        EXPECT_NEAR(s.PASSIVE_FORCE_Z, -ES * c.u3 * THICK, 1e-9);
        EXPECT_NEAR(s.PASSIVE_POSITION, c.position, 1e-9);
    }
}

TEST(CapPseudoPile, AnEarlierFailureIsNotWipedAndAFailureGivesNoForce) {
    Group2D g;
    pseudo_pile_on_straight_curves();
    FArray<double, 6> fh, uh;
    uh(2) = 0.1;
    // A code stored earlier in the iteration survives a good evaluation.
    int status = 7;
    CAP_PSEUDO_PILE_FORCES(fh, uh, status);
    EXPECT_EQ(status, 7);
    EXPECT_NE(fh(2), 0.0);
    // The cap below the deepest layer: the fatal message, status 3, no force.
    LAYER_BOTTOM_DEPTH(1) = 20.0;
    status = 0;
    FArray<double, 6> r, u;
    u(2) = 0.1;
    CAP_SOIL_REACTION_3D(r, u, status);
    EXPECT_EQ(status, 3);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(r(i), 0.0) << i;
    g.close_files();
    EXPECT_NE(g.file(RESULTS_FILE).find("BOTTOM OF THE DEEPEST LAYER."), std::string::npos);
    EXPECT_NE(g.file(RUNTIME_FILE).find("BOTTOM OF THE DEEPEST LAYER."), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Cap3D, CapAsAnExtraPileBalancesPartOfTheLateralLoad) {
    CapVector6 load;
    load(1) = 5.0e4;
    load(2) = 1.2e4;
    load(3) = -6.0e3;
    ASSERT_EQ(solve(load), 0);
    const CapVector6 plain = solved_u;

    // The pseudo-pile in slot 6: the top of the cap 6 below the ground, the
    // cap 24 thick down to the pile heads at 30, in an elastic subgrade.
    cap_as_pile(6, 6, 10.0);
    ASSERT_EQ(solve(load), 0);

    FArray<double, 6> r;
    int status = 0;
    CAP_SOIL_REACTION_3D(r, solved_u, status);
    ASSERT_EQ(status, 0);
    const CapVector6 f = resultant();
    for (int i = 1; i <= 6; ++i) EXPECT_NEAR(f(i) + r(i), -load(i), 1e-6 * 5.0e4) << i;
    // The soil in front of the cap carries a good part of the lateral load.
    EXPECT_GT(-r(2), 0.2 * load(2));
    EXPECT_LT(-r(2), load(2));
    EXPECT_LT(std::hypot(solved_u(2), solved_u(3)), 0.8 * std::hypot(plain(2), plain(3)));
}

}  // namespace
