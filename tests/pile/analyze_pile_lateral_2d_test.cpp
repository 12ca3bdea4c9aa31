// The lateral analysis of one two-dimensional pile: an elastic long pile on a
// constant subgrade against the closed forms (with and without an axial
// force), the order of the discretisation error, the head connections, the
// closure, and nonlinear soils.
#include "pile/analyze_pile_lateral_2d.h"

#include <cmath>
#include <thread>
#include <vector>

#include "model/group_step_state.h"
#include "model/soil_movement_input.h"
#include "model/solver_status_words.h"
#include "pile/lateral_pile_work.h"
#include "pile/setup_pile_stations.h"
#include "pile_test_model.h"

namespace {

using namespace pile_test;

constexpr double EI = 1.0e10;
constexpr double ES = 1000.0;
constexpr double LENGTH = 800.0;  // lambda L = 10: a long pile

struct HeadResult {
    double V = 0.0, M = 0.0;
    int status = 0;
};

// The elastic pile of N increments with head connection CODE (spring KR),
// deflected by YT with the rotation THETA under the axial force Q.
HeadResult elastic_pile(int n, int code, double yt, double theta, double Q, double kr = 0.0) {
    RESET_RUN();
    ONE_PILE({.head = 0.0, .length = LENGTH, .n = n, .EI = EI});
    ELASTIC_USER_PY(ES);
    PILE_CONNECTION.PILE_CONN_1(1) = code;
    PILE_GEOM.PILE_SPRING_1(1) = kr;
    HeadResult r;
    SETUP_PILE_STATIONS(1, r.status);
    HeadDisp2D ul;
    ul(2) = yt;
    ul(3) = theta;
    HeadTransform2D T;
    AXIAL_PROFILE_ARRAY move, load;
    ANALYZE_PILE_LATERAL_2D(1, yt, theta, Q, r.V, r.M, r.status, ul, T, move, load);
    return r;
}

// The infinite beam-column on a Winkler subgrade, y = e^(-ax) (C1 cos bx +
// C2 sin bx): the soil reaction integrated along the pile and the head moment
// -EI y''(0), for a pinned head or a head fixed against rotation.
struct ClosedForm {
    double H, M;
};
ClosedForm closed_form(bool fixed, double yt, double Q) {
    const double lambda2 = std::sqrt(ES / (4.0 * EI));
    const double q = Q / (4.0 * EI);
    const double a = std::sqrt(lambda2 - q);
    const double b = std::sqrt(lambda2 + q);
    const double C1 = yt;
    const double C2 = fixed ? a * yt / b : (a * a - b * b) * yt / (2.0 * a * b);
    const double H = ES * (C1 * a + C2 * b) / (a * a + b * b);
    const double ypp = (a * a - b * b) * C1 - 2.0 * a * b * C2;
    return {H, -EI * ypp};
}

double rel(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

TEST(LateralPile2D, LongElasticPileAgainstClosedForms) {
    const double yt = 0.5;
    const double lambda = std::pow(ES / (4.0 * EI), 0.25);
    // Without axial force the closed forms read H = 2 EI l^3 y (pinned),
    // H = 4 EI l^3 y and |M| = 2 EI l^2 y (fixed).
    const ClosedForm pinned = closed_form(false, yt, 0.0);
    const ClosedForm fixed = closed_form(true, yt, 0.0);
    EXPECT_NEAR(pinned.H, 2.0 * EI * std::pow(lambda, 3) * yt, 1e-9 * pinned.H);
    EXPECT_NEAR(fixed.H, 4.0 * EI * std::pow(lambda, 3) * yt, 1e-9 * fixed.H);
    EXPECT_NEAR(std::fabs(fixed.M), 2.0 * EI * lambda * lambda * yt, 1e-9 * std::fabs(fixed.M));

    struct Case {
        const char* what;
        int code;
        double Q;
    };
    const double Q = EI * lambda * lambda;  // q = lambda^2 / 4
    for (const Case& c : {Case{"pinned", 1, 0.0}, Case{"fixed", 2, 0.0}, Case{"pinned, Q", 1, Q},
                          Case{"fixed, Q", 2, Q}}) {
        const ClosedForm cf = closed_form(c.code == 2, yt, c.Q);
        const HeadResult r100 = elastic_pile(100, c.code, yt, 0.0, c.Q);
        const HeadResult r50 = elastic_pile(50, c.code, yt, 0.0, c.Q);
        ASSERT_EQ(r100.status, 0) << c.what;
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0) << c.what;
        const double e100 = rel(r100.V, cf.H);
        const double e50 = rel(r50.V, cf.H);
        EXPECT_LT(e100, 0.01) << c.what;
        // Second order: halving the increment divides the error by about four.
        EXPECT_NEAR(e50 / e100, 4.0, 0.5) << c.what << " " << e50 << " " << e100;
        if (c.code == 2) {
            EXPECT_LT(rel(r100.M, cf.M), 0.01) << c.what;
            EXPECT_NEAR(rel(r50.M, cf.M) / rel(r100.M, cf.M), 4.0, 0.5) << c.what;
        } else {
            EXPECT_NEAR(r100.M, 0.0, 1e-12 * std::fabs(cf.H) * LENGTH) << c.what;
        }
    }
}

TEST(LateralPile2D, RotationalSpringBetweenPinnedAndFixed) {
    const double yt = 0.5, theta = 0.001;
    const HeadResult pinned = elastic_pile(100, 1, yt, theta, 0.0);
    const HeadResult fixed = elastic_pile(100, 2, yt, theta, 0.0);
    const HeadResult free_spring = elastic_pile(100, 3, yt, theta, 0.0, 0.0);
    const HeadResult stiff_spring = elastic_pile(100, 3, yt, theta, 0.0, 1.0e20);
    EXPECT_NEAR(free_spring.V, pinned.V, 1e-12 * std::fabs(pinned.V));
    EXPECT_NEAR(free_spring.M, pinned.M, 1e-6);
    EXPECT_NEAR(stiff_spring.V, fixed.V, 1e-6 * std::fabs(fixed.V));
    EXPECT_NEAR(stiff_spring.M, fixed.M, 1e-6 * std::fabs(fixed.M));
    const HeadResult mid = elastic_pile(100, 3, yt, theta, 0.0, 1.0e9);
    EXPECT_GT(mid.V, pinned.V);
    EXPECT_LT(mid.V, fixed.V);
}

constexpr const char* NO_CLOSURE =
    "\n\n     ** WARNING **  NO CLOSURE OF A LLP AFTER     1  ITERATIONS          PILE GROUP    1\n";

TEST(LateralPile2D, OneIterationNeverCloses) {
    RunFolder folder;
    HeadResult r;
    const Output out = CAPTURE(folder, [&] {
        RESET_RUN();
        ONE_PILE({.head = 0.0, .length = LENGTH, .n = 20, .EI = EI});
        ELASTIC_USER_PY(ES);
        CURRENT_LOADING_CONTROL.MAX_PILE_ITER = 1;
        SETUP_PILE_STATIONS(1, r.status);
        HeadDisp2D ul;
        HeadTransform2D T;
        AXIAL_PROFILE_ARRAY move, load;
        r.V = r.M = 123.0;
        ANALYZE_PILE_LATERAL_2D(1, 0.5, 0.0, 0.0, r.V, r.M, r.status, ul, T, move, load);
    });
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, PILE_STATUS_NO_CLOSURE);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(out.results, NO_CLOSURE);
    EXPECT_EQ(out.log, NO_CLOSURE);
    // No garbage for a caller that sums the forces anyway.
    EXPECT_EQ(r.V, 0.0);
    EXPECT_EQ(r.M, 0.0);
}

TEST(LateralPile2D, AStatusAlreadySetReturnsZeroForces) {
    RESET_RUN();
    ONE_PILE({.head = 0.0, .length = LENGTH, .n = 20, .EI = EI});
    ELASTIC_USER_PY(ES);
    int status = 0;
    SETUP_PILE_STATIONS(1, status);
    status = 13;
    double V = 5.0, M = 5.0;
    HeadDisp2D ul;
    HeadTransform2D T;
    AXIAL_PROFILE_ARRAY move, load;
    ANALYZE_PILE_LATERAL_2D(1, 0.5, 0.0, 0.0, V, M, status, ul, T, move, load);
    EXPECT_EQ(status, 13);
    EXPECT_EQ(V, 0.0);
    EXPECT_EQ(M, 0.0);
}

// Nonlinear soils: a pile 2 ft above the ground in soft clay, sand and stiff
// clay without free water closes, with a head force that grows less than the
// deflection; the same pile analysed from four threads at once gives the same
// bits.
TEST(LateralPile2D, NonlinearSoilsClose) {
    struct Case {
        const char* what;
        SoilLayer layer;
    };
    const Case cases[] = {
        {"soft clay", {1, 0.0, 2000.0, 0.035, 3.0, 8.0, 0.0, 0.0, 0.01}},
        {"sand", {4, 0.0, 2000.0, 0.04, 0.0, 0.0, 34.0, 90.0, 0.0}},
        {"stiff clay", {3, 0.0, 2000.0, 0.04, 15.0, 25.0, 0.0, 500.0, 0.005}},
        {"three layers", {1, 0.0, 120.0, 0.035, 3.0, 4.0, 0.0, 0.0, 0.01}},
    };
    for (const Case& c : cases) {
        auto setup = [&] {
            RESET_RUN();
            if (std::string(c.what) == "three layers") {
                SOIL_LAYERS({c.layer, {4, 120.0, 360.0, 0.04, 0.0, 0.0, 32.0, 60.0, 0.0},
                             {3, 360.0, 2000.0, 0.04, 20.0, 30.0, 0.0, 1000.0, 0.004}});
            } else {
                SOIL_LAYERS({c.layer});
            }
            ONE_PILE({.head = -24.0, .length = 960.0, .n = 100, .EI = 2.0e10, .D = 24.0});
            PILE_GEOM.PILE_GROUND(1) = 24.0;
            PILE_CONNECTION.PILE_CONN_1(1) = 2;
            CURRENT_LOADING_CONTROL.TOL_PILE_DEFLECTION = 1e-6;
        };
        setup();
        std::vector<double> V(3), M(3);
        const double yts[3] = {0.05, 0.5, 2.0};
        for (int k = 0; k < 3; ++k) {
            int status = 0;
            SETUP_PILE_STATIONS(1, status);
            HeadDisp2D ul;
            HeadTransform2D T;
            AXIAL_PROFILE_ARRAY move, load;
            ANALYZE_PILE_LATERAL_2D(1, yts[k], 0.0, 0.0, V[k], M[k], status, ul, T, move, load);
            ASSERT_EQ(status, 0) << c.what;
            ASSERT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0) << c.what << " " << yts[k];
        }
        EXPECT_GT(V[0], 0.0) << c.what;
        EXPECT_GT(V[1], V[0]) << c.what;
        EXPECT_GT(V[2], V[1]) << c.what;
        // Softening: the secant head stiffness falls with the deflection.
        EXPECT_LT(V[2] / yts[2], V[1] / yts[1]) << c.what;
        EXPECT_LT(V[1] / yts[1], V[0] / yts[0]) << c.what;

        // Four threads at once on the same pile.
        std::vector<double> tv(4), tm(4);
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&, i] {
                int status = 0;
                HeadDisp2D ul;
                HeadTransform2D T;
                AXIAL_PROFILE_ARRAY move, load;
                ANALYZE_PILE_LATERAL_2D(1, 0.5, 0.0, 0.0, tv[i], tm[i], status, ul, T, move, load);
            });
        }
        for (std::thread& t : threads) t.join();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tv[i], V[1]) << c.what;
            EXPECT_EQ(tm[i], M[1]) << c.what;
        }
    }
}

}  // namespace

namespace {

// A pile whose head follows a uniform free-field soil movement m: from the
// second solve on the load includes Es m, and the pile moves with the soil,
// y = m at every station without bending. The first solve carries no
// movement load, so two solves cannot close: a third is needed.
TEST(LateralPile2D, SoilMovementEntersFromTheSecondSolve) {
    const double m = 0.3;
    for (const int max_iter : {2, 3}) {
        RESET_RUN();
        SOIL_LAYERS({{1, 0.0, 2000.0, 0.035, 3.0, 8.0, 0.0, 0.0, 0.01}});
        ONE_PILE({.head = 0.0, .length = 480.0, .n = 40, .EI = 1.0e10});
        TCUR = 1.0;
        SoilMovementInput& in = SOIL_MOVEMENT_INPUT;
        in.NUM_SOILMOVE_POINTS = 2;
        in.SOILMOVE_DEPTH(1) = 0.0;
        in.SOILMOVE_DEPTH(2) = 2000.0;
        in.SOILMOVE_Y(1) = in.SOILMOVE_Y(2) = m;
        CURRENT_LOADING_CONTROL.MAX_PILE_ITER = max_iter;
        int status = 0;
        SETUP_PILE_STATIONS(1, status);
        double V = 0.0, M = 0.0;
        HeadDisp2D ul;
        HeadTransform2D T;
        AXIAL_PROFILE_ARRAY move, load;
        ANALYZE_PILE_LATERAL_2D(1, m, 0.0, 0.0, V, M, status, ul, T, move, load);
        ASSERT_EQ(status, 0);
        if (max_iter == 2) {
            EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, PILE_STATUS_NO_CLOSURE);
            continue;
        }
        EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, 0);
        const LateralPlane& P = LATERAL_PILE_WORK.plane1;
        for (int s = 1; s <= 41; ++s) EXPECT_NEAR(P.y(s), m, 1e-12) << s;
        EXPECT_NEAR(M, 0.0, 1e-3);
        // The load carries full weight at both ends, the soil reaction half.
        EXPECT_NEAR(V, -0.5 * 12.0 * m * (P.K(1) + P.K(41)), 1e-9 * std::fabs(V) + 1e-9);
    }
}

}  // namespace
