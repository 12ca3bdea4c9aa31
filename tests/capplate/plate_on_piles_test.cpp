// The plate carried on piles: the generated deck of a cap on seven piles
// (four vertical on nodes, one battered, one with its head below the
// mid-surface, one inside an element) read back and solved by Newton
// iterations of the element pass, the loads and the frontal solver, the
// piles being linear springs in cap axes. A plate far stiffer than the piles
// must move as the rigid cap, whose displacement is the closed solution of
// the piles' springs; the pile forces must balance the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "capplate/apply_cap_displ.h"
#include "capplate/form_plate_loads.h"
#include "capplate/pile_axes_map.h"
#include "capplate/plate_deck_fixture.h"
#include "capplate/plate_piles.h"
#include "capplate/plate_stiffness.h"
#include "capplate/solve_frontal.h"
#include "capplate/write_cap_plate_decks.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/fvec.h"
#include "group/matrix_inversion.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/soil_movement_input.h"
#include "model/solver_status_words.h"
#include "model/unit_scaling.h"
#include "pile/analyze_pile_3d.h"
#include "pile/pile_transforms.h"
#include "support/run_folder.h"

namespace {

constexpr double PI = 3.141592653589793;

// The pile springs: head forces on the cap -K uh, K with lateral-rotation
// coupling in both planes (symmetric, positive definite).
void spring_matrix(FArray<double, 6, 6>& K) {
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) K(i, j) = 0.0;
    const double d[7] = {0.0, 2.0e5, 3.0e4, 3.0e4, 1.0e4, 5.0e5, 5.0e5};
    for (int i = 1; i <= 6; ++i) K(i, i) = d[i];
    K(2, 6) = K(6, 2) = -4.0e4;
    K(3, 5) = K(5, 3) = 4.0e4;
}

// The piles run in parallel loops: what they record is atomic.
std::atomic<int> g_calls{0};               // pile analyses made
int g_fail_code[8] = {};                   // pile p stores g_fail_code[p] in STATUS when not 0
int g_raise_pile = 0;                      // this pile raises PILE_NO_CLOSURE
std::atomic<double> g_seen_tcur{-1.0};     // TCUR and the soil movement the piles saw
std::atomic<double> g_seen_move{-1.0};
std::atomic<int> g_output_runs{0};          // analyses made in the output mode

void SPRING_PILE(const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& UH, int& STATUS) {
    g_calls += 1;
    g_seen_tcur = TCUR;
    g_seen_move = SOIL_MOVEMENT_INPUT.SOILMOVE_Y(1);
    FArray<double, 6, 6> K;
    spring_matrix(K);
    for (int i = 1; i <= 6; ++i) {
        F(i) = 0.0;
        for (int j = 1; j <= 6; ++j) F(i) -= K(i, j) * UH(j);
    }
    if (PILE >= 1 && PILE <= 7 && g_fail_code[PILE] != 0) {
        for (int i = 1; i <= 6; ++i) F(i) = 0.0;
        STATUS = g_fail_code[PILE];
    }
    if (PILE == g_raise_pile) RAISE_PILE_STATUS(PILE_NO_CLOSURE);
}

struct PileSpec {
    double x, y, z, alpha_deg, beta_deg;
};

const std::vector<PileSpec> SEVEN_PILES = {
    {0.0, -2.0, -1.0, 0.0, 90.0}, {0.0, 2.0, -1.0, 0.0, 90.0}, {0.0, 2.0, 1.0, 0.0, 90.0},
    {0.0, -2.0, 1.0, 0.0, 90.0},  {0.0, 0.0, 0.5, 30.0, 80.0}, {0.6, -1.0, -1.5, 0.0, 90.0},
    {0.0, 1.3, 0.7, 0.0, 90.0},
};

std::vector<PileSpec> three_by_three() {
    std::vector<PileSpec> p;
    for (double z : {-1.0, 0.0, 1.0})
        for (double y : {-2.0, 0.0, 2.0}) p.push_back({0.0, y, z, 0.0, 90.0});
    return p;
}

// Cap 6 x 4 x 1 on the piles, mesh 6 x 4, plate modulus 1e4 times a
// concrete's 3.0E6.
void set_model(const std::vector<PileSpec>& piles) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    CAP_DIMENSIONS(1) = 6.0;
    CAP_DIMENSIONS(2) = 4.0;
    CAP_DIMENSIONS(3) = 1.0;
    CapPlateInput& c = CAP_PLATE_INPUT;
    c.CAP_PLATE_WIDTH = 4.0;
    c.CAP_PLATE_NX = 6;
    c.CAP_PLATE_NY = 4;
    c.CAP_PLATE_E = 3.0e10;
    c.CAP_PLATE_NU = 0.2;
    CurrentLoadingControl& l = CURRENT_LOADING_CONTROL;
    l.LOAD_INCREMENT = 1.0;
    l.MIN_LOAD_INCREMENT = 0.25;
    l.MAX_CAP_ITER = 100;
    l.TOL_CAP_MOVEMENT = 1.0e-5;
    PileGeom& g = PILE_GEOM;
    g.NPILE = int(piles.size());
    for (int p = 1; p <= g.NPILE; ++p) {
        const PileSpec& s = piles[p - 1];
        g.PILE_COORD_X(p) = s.x;
        g.PILE_HEAD_Y(p) = s.y;
        g.PILE_HEAD_Z(p) = s.z;
        g.PILE_ALPHA(p) = s.alpha_deg * PI / 180.0;
        g.PILE_BETA(p) = s.beta_deg * PI / 180.0;
        g.PILE_ROW_COUNT(p) = 1.0;
        PILE_CONNECTION.PILE_CONN_1(p) = 2;
    }
}

// The rigid cap: sum of FORCE_TRANSFER K DISP_TRANSFER, solved for LOAD.
FArray<double, 6> rigid_solution(const FArray<double, 6>& load) {
    FArray<double, 6, 6> kr, K;
    spring_matrix(K);
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) kr(i, j) = 0.0;
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        PileTransform3D force, disp, p2c, c2p;
        BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                double s = 0.0;
                for (int m = 1; m <= 6; ++m)
                    for (int n = 1; n <= 6; ++n) s += force(i, m) * K(m, n) * disp(n, j);
                kr(i, j) += s;
            }
    }
    int singular = 0;
    INVERT_MATRIX_GJ(kr, 6, 6, singular);
    EXPECT_EQ(singular, 0);
    FArray<double, 6> u;
    for (int i = 1; i <= 6; ++i) {
        u(i) = 0.0;
        for (int j = 1; j <= 6; ++j) u(i) += kr(i, j) * load(j);
    }
    return u;
}

double norm(const DArray<double, 1>& v, int n) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += v(i) * v(i);
    return std::sqrt(s);
}

class PlateOnPiles : public ::testing::Test {
protected:
    void SetUp() override { PILE_FORCES_3D = SPRING_PILE; }
    void TearDown() override {
        PILE_FORCES_3D = ANALYZE_PILE_3D;
        for (int& code : g_fail_code) code = 0;
        g_raise_pile = 0;
        deck.reset();
    }

    // Writes the decks of the model for LOAD and reads the numeric one.
    void load_deck(const std::vector<PileSpec>& piles, const FArray<double, 6>& load) {
        deck.reset();
        set_model(piles);
        int status = 0;
        WRITE_CAP_PLATE_DECKS(load, folder.path("cap.pdk"), folder.path("cap.pkw"), status);
        ASSERT_EQ(status, 0);
        deck = std::make_unique<PlateDeckFixture>(folder.read_file("cap.pdk"));
        set_model(piles);  // the fixture cleared the storage
        UNIT_OPEN(PLATE_TRACE_FILE, deck->folder.path("plate.trace"), UnitMode::WRITE_NEW);
        ASSERT_EQ(deck->read(), 0) << deck->echo();
        PLATE_FE_CONTROL.PLATE_TCUR = 1.0;
    }

    // Newton iterations at the factor 1 until the correction is below 1e-8
    // of the displacement; ASDIS receives the result.
    int solve() {
        PlateFeArrays& a = PLATE_FE_ARRAYS;
        const int n = 6 * PLATE_FE_CONTROL.NPOIN;
        a.ASDIS.fill(0.0);
        a.TSDIS.fill(0.0);
        int status = 0;
        for (int it = 1; it <= 60; ++it) {
            a.ELEMENT_VECTORS.fill(0.0);
            a.DSDIS.fill(0.0);
            a.NODAL_RHS.fill(0.0);
            FORM_PLATE_STIFFNESS(a.NODE_COORDS, a.MATERIAL_PROPS, a.ASDIS, a.TSDIS, a.ELEMENT_VECTORS,
                                 a.ELEMENT_STIFFNESS, a.ELEMENT_NODES, a.ELEMENT_PROPERTY, a.PLATE_STRESS_RECORDS,
                                 status);
            if (status != 0) return status;
            FORM_PLATE_LOADS(a.NODE_COORDS, a.ELEMENT_VECTORS, a.NODAL_LOAD, a.DIST_LOAD, a.CONC_LOAD, a.EDGE_LOAD,
                             a.CONC_LOAD_POINT, a.NODAL_LOAD_NODE, a.DIST_LOAD_ELEMENT, a.CONC_LOAD_ELEMENT,
                             a.EDGE_LOAD_KEY, a.ELEMENT_NODES, status);
            if (status != 0) return status;
            SOLVE_FRONTAL(a.RESTRAINT_VALUE, a.DSDIS, a.ELEMENT_VECTORS, a.RESTRAINED_NODE, a.NODAL_RHS,
                          a.ELEMENT_STIFFNESS, a.RESTRAINT_CODE, a.ELEMENT_NODES, status);
            if (status != 0) return status;
            for (int i = 1; i <= n; ++i) a.TSDIS(i) += a.DSDIS(i);
            iterations = it;
            if (norm(a.DSDIS, n) <= 1e-8 * norm(a.TSDIS, n)) break;
        }
        for (int i = 1; i <= n; ++i) a.ASDIS(i) = a.TSDIS(i);
        return 0;
    }

    // The head displacement of pile p from the plate's ASDIS.
    FArray<double, 6> head_of(int p) {
        const PlateFeArrays& a = PLATE_FE_ARRAYS;
        const int e = a.PILE_POINT_ELEMENT(p);
        FArray<double, 2, 9> xy, g;
        FArray<double, 6, 9> u;
        for (int k = 1; k <= 8; ++k) {
            const int node = a.ELEMENT_NODES(k, e);
            xy(1, k) = a.NODE_COORDS(1, node);
            xy(2, k) = a.NODE_COORDS(2, node);
            for (int d = 1; d <= 6; ++d) u(d, k) = a.ASDIS(6 * (node - 1) + d);
        }
        FArray<double, 6> w, wstar, uh;
        double detj = 0.0;
        PLATE_POINT_VALUES(8, xy, u, a.PILE_POINT(1, p), a.PILE_POINT(2, p), w, wstar, g, detj);
        PLATE_TO_PILE_HEAD(p, wstar, uh);
        return uh;
    }

    RunFolder folder;
    std::unique_ptr<PlateDeckFixture> deck;
    int iterations = 0;
};

FArray<double, 6> unit_load(int k, double f) {
    FArray<double, 6> l;
    for (int i = 1; i <= 6; ++i) l(i) = i == k ? f : 0.0;
    return l;
}

// Each of F1 to F6 alone: the plate at the origin and every pile head equal
// the rigid cap's (1 % of the largest translation and of the largest
// rotation); the pile forces at the origin balance the load (1e-3).
TEST_F(PlateOnPiles, StiffPlateMovesAsTheRigidCap) {
    const double magnitude[7] = {0.0, 1.0e3, 1.0e3, 1.0e3, 1.0e3, 1.0e3, 1.0e3};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("load component " + std::to_string(k));
        const FArray<double, 6> load = unit_load(k, magnitude[k]);
        load_deck(SEVEN_PILES, load);
        ASSERT_EQ(solve(), 0);
        EXPECT_LT(iterations, 60);
        const FArray<double, 6> U = rigid_solution(load);
        const double tmax = std::max({std::fabs(U(1)), std::fabs(U(2)), std::fabs(U(3))});
        const double rmax = std::max({std::fabs(U(4)), std::fabs(U(5)), std::fabs(U(6))});
        auto tol = [&](int i) { return 0.01 * (i <= 3 ? tmax : rmax) + 1e-300; };

        FArray<double, 6> u0;
        const PlateFeArrays& a = PLATE_FE_ARRAYS;
        ASSERT_TRUE(PLATE_DISPLACEMENT_IN_CAP_AXES(0.0, 0.0, a.ASDIS, a.ELEMENT_NODES, a.NODE_COORDS, u0));
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(u0(i), U(i), tol(i)) << "origin " << i;

        FArray<double, 6> fsum;
        for (int i = 1; i <= 6; ++i) fsum(i) = 0.0;
        for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
            PileTransform3D force, disp, p2c, c2p;
            BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
            FArray<double, 6> rigid, uh = head_of(p), f, fo;
            PILE_MAT6_APPLY(disp, U, rigid);
            for (int i = 1; i <= 6; ++i) EXPECT_NEAR(uh(i), rigid(i), tol(i)) << "pile " << p << " comp " << i;
            int st = 0;
            SPRING_PILE(p, f, uh, st);
            PILE_MAT6_APPLY(force, f, fo);
            for (int i = 1; i <= 6; ++i) fsum(i) += fo(i);
        }
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(fsum(i), -load(i), 1e-3 * magnitude[k]) << "equilibrium " << i;
    }
}

// A symmetric 3 x 3 group under the vertical load alone does not turn.
TEST_F(PlateOnPiles, SymmetricGroupUnderVerticalLoadDoesNotTurn) {
    load_deck(three_by_three(), unit_load(1, 9.0e3));
    ASSERT_EQ(solve(), 0);
    FArray<double, 6> u0;
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    ASSERT_TRUE(PLATE_DISPLACEMENT_IN_CAP_AXES(0.0, 0.0, a.ASDIS, a.ELEMENT_NODES, a.NODE_COORDS, u0));
    EXPECT_NEAR(u0(1), 9.0e3 / (9 * 2.0e5), 1e-3 * u0(1));  // the rigid cap's settlement
    for (int i = 2; i <= 6; ++i) EXPECT_NEAR(u0(i), 0.0, 1e-10 * u0(1)) << i;
}

// One pass over the elements: every pile analysed once for its forces plus
// thirteen times for its stiffness, at the plate's factor, with the pass's
// pile status cleared first; a pile that does not close fails the pass; the
// code of the lowest-numbered pile that stores one is the pass's.
TEST_F(PlateOnPiles, PassStatusFactorAndPileCodes) {
    load_deck(SEVEN_PILES, unit_load(1, 1.0e3));
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 1;
    SOIL_MOVEMENT_INPUT.SOILMOVE_Y_INPUT(1) = 2.0;
    PLATE_FE_CONTROL.PLATE_TCUR = 0.75;
    RAISE_PILE_STATUS(PILE_NO_CLOSURE);  // left over from an earlier pass
    auto pass = [&]() {
        a.ELEMENT_VECTORS.fill(0.0);
        int status = 0;
        FORM_PLATE_STIFFNESS(a.NODE_COORDS, a.MATERIAL_PROPS, a.ASDIS, a.TSDIS, a.ELEMENT_VECTORS,
                             a.ELEMENT_STIFFNESS, a.ELEMENT_NODES, a.ELEMENT_PROPERTY, a.PLATE_STRESS_RECORDS, status);
        return status;
    };
    g_calls = 0;
    EXPECT_EQ(pass(), 0);
    EXPECT_EQ(g_calls, 7 * 14);
    EXPECT_DOUBLE_EQ(g_seen_tcur, 0.75);
    EXPECT_DOUBLE_EQ(g_seen_move, 1.5);
    EXPECT_EQ(PASS_FAILURE_CODE(), 0);

    g_raise_pile = 3;
    EXPECT_EQ(pass(), 0);
    EXPECT_EQ(PASS_FAILURE_CODE(), PILE_NO_CLOSURE);
    g_raise_pile = 0;

    // Every pile is analysed; the pass's code is the lowest-numbered
    // failing pile's, whatever the order the threads meet them in. A pile
    // whose stiffness run stores a code makes no force run.
    g_fail_code[6] = 7;
    g_calls = 0;
    EXPECT_EQ(pass(), 7);
    EXPECT_EQ(g_calls, 6 * 14 + 13);
    g_fail_code[5] = 3;
    g_calls = 0;
    EXPECT_EQ(pass(), 3);
    EXPECT_EQ(g_calls, 5 * 14 + 2 * 13);
    g_fail_code[5] = g_fail_code[6] = 0;
    EXPECT_EQ(pass(), 0);  // the next pass starts clean
}

// The final pass: the piles at the converged plate and the factor of the
// last converged step, in the output mode (the seven pile points are the
// group's seven piles), and the plate log's table of the heads in cap axes:
// one headed row per pile, its six head displacements and the six forces of
// its head on the cap.
TEST_F(PlateOnPiles, FinalPassWritesTheHeadsInCapAxes) {
    load_deck(SEVEN_PILES, unit_load(2, 1.0e3));
    ASSERT_EQ(solve(), 0);
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    g_calls = 0;
    int status = 0;
    PlateLoadingOutcome outcome;
    outcome.FACTOR = 0.5;
    PILE_FORCES_3D = [](const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& UH, int& STATUS) {
        SPRING_PILE(PILE, F, UH, STATUS);
        if (SOLVER_STATUS_WORDS.PASS_MODE == PASS_OUTPUT) g_output_runs += 1;
    };
    g_output_runs = 0;
    APPLY_CAP_DISPL_TO_PILES(a.ASDIS, a.ELEMENT_NODES, a.NODE_COORDS, outcome, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(g_calls, 7);
    EXPECT_EQ(g_output_runs, 7);
    EXPECT_EQ(SOLVER_STATUS_WORDS.PASS_MODE, PASS_ITERATION);
    EXPECT_DOUBLE_EQ(g_seen_tcur, 0.5);
    EXPECT_EQ(outcome.PILES_STORED, 1);
    FArray<double, 6> u0;
    ASSERT_TRUE(PLATE_DISPLACEMENT_IN_CAP_AXES(0.0, 0.0, a.ASDIS, a.ELEMENT_NODES, a.NODE_COORDS, u0));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(outcome.ORIGIN_DISP(i), u0(i));

    const std::string log = deck->plate_log();
    const size_t at = log.find(" PLATE AT CAP ORIGIN, CAP AXES\n");
    ASSERT_NE(at, std::string::npos) << log;
    const std::string title = " PILE HEADS IN CAP AXES AT LOAD FACTOR 0.5000: HEAD DISPLACEMENTS, AND FORCES OF THE "
                              "HEADS ON THE CAP\n";
    const size_t heads = log.find(title, at);
    ASSERT_NE(heads, std::string::npos) << log;
    // The column headings, then seven piles, one line each.
    std::string rest = log.substr(heads + title.size());
    EXPECT_EQ(rest.substr(0, 6 + 13), "  PILE      DISP X,");
    EXPECT_NE(rest.find("       MOM Z,"), std::string::npos);
    rest = rest.substr(rest.find('\n') + 1);
    EXPECT_EQ(std::count(rest.begin(), rest.end(), '\n'), 7);
    EXPECT_EQ(rest.substr(0, 6), "     1");
    // The row of pile 1: its head displacement and its forces -K uh.
    FArray<double, 6> uh = head_of(1), f;
    int st = 0;
    SPRING_PILE(1, f, uh, st);
    EXPECT_NEAR(std::stod(rest.substr(6 + 13, 13)), uh(2), 1e-4 * std::fabs(uh(2)));
    EXPECT_NEAR(std::stod(rest.substr(6 + 13 * 7, 13)), FORCE_TO_OUTPUT(f(2)), 1e-4 * std::fabs(f(2)));
}

}  // namespace
