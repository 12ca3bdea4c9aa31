// The course that the p-y generators of the soil models share, run with a
// simple test law: the cap pass in front of an embedded cap, the cap filter
// of the output modes, the running integral of the ultimate resistance and
// the equivalent depth of a lower layer.
//
// Test law: pu = c D (3 + zq/D), Es0 = 2.5 c D, p = min(Es0 y, pu); the
// integrand is pu (static) or 0.72 pu (cyclic).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/input_control_record.h"
#include "model/py_cap_resistance.h"
#include "model/py_layer_integrals.h"
#include "model/py_requests.h"
#include "model/soil_lookups.h"
#include "soil/lateral/py_skeleton.h"
#include "soil/py_frame_fixture.h"
#include "support/run_folder.h"

namespace {

struct TestLaw {
    static constexpr int MODEL_ID = 99;
    static constexpr bool EQUIV_DEPTH = true;
    static constexpr bool SMALL_WARNING = true;

    int pile = 1;
    int layer = 1;
    bool transition = false;
    int equivalent_depth_calls = 0;
    double c = 0.0;
    double pu_ = 0.0;
    double es0_ = 0.0;

    bool lookup(const PyStation& st, int& STATUS) {
        c = SOIL_STRENGTH_AT(st.x, STATUS);
        return STATUS == 0;
    }
    bool transition_above(const PyStation&, double) const { return transition; }
    void equivalent_depth(const PyStation&, double) {
        ++equivalent_depth_calls;
        PY_LAYER_INTEGRALS.EQUIV_DEPTH(pile, layer) = 42.0;
    }
    void print_parameters(const PyStation&, double, double) { WRITE_LAYOUT(ECHO_FILE, "('PARAMETERS')"); }
    void print_column_header() { WRITE_LAYOUT(ECHO_FILE, "('COLUMNS')"); }
    void prepare(const PyStation&, double D, double zq) {
        pu_ = c * D * (3.0 + zq / D);
        es0_ = 2.5 * c * D;
    }
    double es0() const { return es0_; }
    double p_at(double y) const { return std::min(es0_ * y, pu_); }
    double p_small(double y) const { return y * es0_; }
    bool cap_resistance_small() const { return true; }
    double pu() const { return pu_; }
    double integrand_static() const { return pu_; }
    double integrand_cyclic() const { return 0.72 * pu_; }
    double default_y(int k) const { return 0.01 * (k - 1); }
};

// Pile 1, head at X = 30 below the ground surface at X = 0 (PILE_GROUND -30),
// diameter 20, 10 increments of 30: stations at X = 30, 60, ..., 330.
// Layer 1, X 0 to 100, c = 2: stations 1 to 3; layer 2, X 100 to 400, c = 4:
// stations 4 to 11.
class PySkeleton : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        const PyLayerSpec layers[] = {
            {1, 0.0, 100.0, 0.04, 0.04, 2.0, 2.0, 0.0, 0.0},
            {1, 100.0, 400.0, 0.05, 0.05, 4.0, 4.0, 0.0, 0.0},
        };
        PY_TEST_SOIL(layers);
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 30.0, -30.0, 300.0, 10, 20.0, 20.0);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 3);
        PY_TEST_LAYER_STATIONS(1, 2, 4, 11);
        CAP_DIMENSIONS(1) = 200.0;
        CAP_DIMENSIONS(2) = 120.0;
        CAP_DIMENSIONS(3) = 40.0;
        for (int i = 1; i <= 11; ++i) v.Y(i) = 0.5;
    }

    void run(TestLaw& law, int L) {
        law.layer = L;
        int status = 0;
        const int itype = 1;
        const int pile = 1;
        PY_STANDARD_GENERATOR(law, itype, L, status, pile, pile, v.Y, v.ES, v.MOVE1, v.ESMOVE, v.P);
        ASSERT_EQ(status, 0);
    }
    void run_pile(TestLaw& law) {
        run(law, 1);
        run(law, 2);
    }

    // Station 1 at the coordinate d, the only station of layer 1.
    void place_curve(double d) {
        STATION_DEPTH(1, 2) += d - STATION_DEPTH(1, 1);
        STATION_DEPTH(1, 1) = d;
        STATION_AXIAL_POS(1, 1) = d;
        PY_TEST_LAYER_STATIONS(1, 1, 1, 1);
        PY_TEST_LAYER_STATIONS(1, 2, 0, 1);
    }
    void curve_file_mode(int count) {
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
        PY_REQUEST_STATE.PY_PRINT_MODE = 1;
        PY_REQUEST_STATE.CURRENT_REQUEST = 1;
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = count;
        CURVE_STORE_FLAG = 1;
    }

    PyTestVectors v;
};

// Layer 1 starts from the triangle between the ground surface and the pile
// head, 0.5 pu(head) 30; each evaluated station adds 30 times the integrand.
// The first station of layer 2 adds nothing.
TEST_F(PySkeleton, RunningIntegralByLoading) {
    struct Case {
        int loading;
        double layer1, layer2;
    };
    const Case cases[] = {
        {1, 2700.0 + 5400.0 + 7200.0 + 9000.0, 252000.0},  // pu 180, 240, 300 in layer 1
        {0, 18252.0, 181440.0},                           // 0.72 pu, the triangle with pu
        {2, 2700.0, 0.0},                                 // neither: the triangle only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loading);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        TestLaw law;
        run_pile(law);
        EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), c.layer1);
        EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2), c.layer2);
    }
}

TEST_F(PySkeleton, EquivalentDepthOfLowerLayer) {
    struct Case {
        const char* what;
        int code2;
        bool transition;
        double equiv;
        int calls;
    };
    const Case cases[] = {
        {"same model as the layer above: the true depth of the top", 1, false, 100.0, 0},
        {"transition depth above the station: the true depth", 3, true, 100.0, 0},
        {"otherwise the model's equivalent depth, once", 3, false, 42.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2) = 0.0;
        SOIL_MODEL_CODE(2) = c.code2;
        TestLaw law;
        law.transition = c.transition;
        v.Y(11) = 10.0;  // beyond the linear branch: p = pu
        run_pile(law);
        run_pile(law);  // a later iteration keeps the value
        EXPECT_EQ(PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), c.equiv);
        EXPECT_EQ(law.equivalent_depth_calls, c.calls);
        // zq at the last station (X = 330): equivalent depth - top + X.
        const double zq = c.equiv - 100.0 + 330.0;
        const double pu = 4.0 * 20.0 * (3.0 + zq / 20.0);
        EXPECT_PRED2(PY_CLOSE, v.ES(11), std::min(200.0 * 10.0, pu) / 10.0);
    }
    // The output modes use the stored value as it stands.
    PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2) = 0.0;
    SOIL_MODEL_CODE(2) = 3;
    curve_file_mode(1);
    TestLaw law;
    run(law, 2);
    EXPECT_EQ(PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), 0.0);
    EXPECT_EQ(law.equivalent_depth_calls, 0);
}

// The cap pass evaluates station 1 with the cap's width and keeps its
// unfactored reaction when the solution takes the cap's passive resistance
// (option 1; in three dimensions also a higher option with model 0); the
// station pass then gives station 1 the pile's own values, and the layer's
// integral is that of the station pass.
TEST_F(PySkeleton, CapPassKeepsCapResistance) {
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
    struct Case {
        int dim;
        int embed;
        int model;
        double y1;
        double cap_resistance;
    };
    const Case cases[] = {
        {2, 1, 0, 0.5, 300.0},  // Es0 = 2.5 2 120 = 600, pu = 2 120 (3 + 30/120) = 780
        {3, 1, 0, 0.5, 300.0},
        {2, 1, 0, 0.0, 0.0},    // below 1e-14: y Es0
        {3, 2, 0, 0.5, 300.0},  // the equivalent lateral load of a higher option
        {3, 3, 0, 0.5, 300.0},
        {3, 2, 1, 0.5, -1.0},   // the cap analysed as a pile: nothing kept
        {2, 2, 0, 0.5, -1.0},   // no passive resistance in 2D above option 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dim << "D, option " << c.embed << ", model " << c.model);
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = c.dim;
        INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = c.embed;
        EMBEDDED_CAP_INPUT.EMB_CAP_MODEL = c.model;
        PY_CAP_RESISTANCE(1) = -1.0;
        v.Y(1) = c.y1;
        TestLaw law;
        run(law, 1);
        EXPECT_EQ(PY_CAP_RESISTANCE(1), c.cap_resistance);
        // Station 1 with the pile's diameter: Es0 = 100, pu = 180.
        const double es = c.y1 == 0.0 ? 100.0 : 0.7 * std::min(100.0 * c.y1, 180.0) / c.y1 / 1.3;
        EXPECT_PRED2(PY_CLOSE, v.ES(1), es);
        EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 24300.0);
    }
}

// In the output modes a curve within the cap's height (between the cap top
// at X = -10 and the pile head at X = 30) is the cap pass's curve, with the
// cap's width and without multipliers; a curve below the head is the pile's.
TEST_F(PySkeleton, OutputModesCapFilter) {
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
    curve_file_mode(3);
    CURVE_FILE_OPTIONS.CURVE_FILE_Y(1) = 0.1;
    CURVE_FILE_OPTIONS.CURVE_FILE_Y(2) = 0.5;
    CURVE_FILE_OPTIONS.CURVE_FILE_Y(3) = 1.0;
    struct Case {
        double x;
        double y[3], p[3];
    };
    const Case cases[] = {
        // X = 20: D = 120, Es0 = 600, pu = 2 120 (3 + 20/120) = 760
        {20.0, {0.1, 0.5, 1.0}, {60.0, 300.0, 600.0}},
        // X = 50: D = 20, Es0 = 100, pu = 2 20 (3 + 50/20) = 220; (1.3 y, 0.7 p)
        {50.0, {0.13, 0.65, 1.3}, {7.0, 35.0, 70.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        place_curve(c.x);
        TestLaw law;
        run(law, 1);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_Y(k), c.y[k - 1]) << k;
            EXPECT_PRED2(PY_CLOSE, PLOT_CURVE_BUFFER.PLOT_P(k), c.p[k - 1]) << k;
        }
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 99);
    }
}

// Printed curve: the model's header, the equivalent-depth line, its column
// header, then the points; a point after the first below 1e-14 is followed
// by the warning with the small-deflection modulus.
TEST_F(PySkeleton, PrintedCurveLines) {
    RunFolder folder;
    ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
    ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
    curve_file_mode(2);
    CURVE_STORE_FLAG = 0;
    PY_REQUESTS.PYREQ_Y(1, 1) = 0.5;
    PY_REQUESTS.PYREQ_Y(1, 2) = 0.0;
    place_curve(48.0);  // z = zq = 48: 4.00 ft
    TestLaw law;
    run(law, 1);
    UNIT_CLOSE_ALL();
    std::vector<std::string> echo;
    std::istringstream in(folder.read_file("echo"));
    for (std::string line; std::getline(in, line);) echo.push_back(line);
    ASSERT_EQ(echo.size(), 9u);
    EXPECT_EQ(echo[0], "PARAMETERS");
    EXPECT_EQ(echo[1], std::string(13, ' ') + "EQ. DEPTH =    4.00 FT");
    EXPECT_EQ(echo[2], "COLUMNS");
    EXPECT_EQ(echo[3].substr(0, 21), std::string(21, ' '));
    EXPECT_EQ(echo[5], "");
    EXPECT_EQ(echo[6], std::string(29, ' ') + "**** WARNING ****");
    EXPECT_EQ(echo[7], "     DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM");
    EXPECT_EQ(echo[8], "     USED A SOIL MODULUS OF   0.1000E+03");
}

}  // namespace
