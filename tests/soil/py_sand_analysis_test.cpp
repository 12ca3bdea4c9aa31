// The sand p-y models in the analysis mode: the moduli and reactions of a
// pile's stations, the running integral of the ultimate resistance, the
// equivalent depth of a lower sand layer, and the input errors (zero friction
// angle, unit weight or width). The laws and the source of the expected
// values are described in py_sand_test.cpp (py_sand_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_ground_offset.h"
#include "model/py_layer_integrals.h"
#include "model/soil_lookups.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/py_sand_fixture.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

using namespace py_sand_test;

// Code 4: the integral of pu from the triangle above the head, 0.5 pu(12) 12,
// in steps of 30 at every station, plus (615 - 612) pu(612); pu whatever the
// loading, so loading 2 (cyclic coefficients) integrates as cyclic.
TEST_F(PySandAnalysis, SandModuliAndIntegral) {
    struct Case {
        int loading;
        double es[4];  // stations 1, 5 (zero deflection: Es0 = k z = 90 132), 9, 21
        double integral;
    };
    const Case cases[] = {
        {1, {445.35399622149515, 11880.0, 10965.716094574134, 50532.110753967616}, 7090730.951994195},
        {0, {183.45240732130065, 11880.0, 12664.718490514162, 55080.0}, 7079942.568769002},
        {2, {183.45240732130065, 11880.0, 12664.718490514162, 55080.0}, 7079942.568769002},
    };
    layer(1, 4, 0.0, 615.0, 0.0361, 35.0, 90.0);
    pile(12.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loading);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        ASSERT_EQ(eval(), 0);
        const int at[4] = {1, 5, 9, 21};
        for (int j = 0; j < 4; ++j) EXPECT_PRED2(within, v.ES(at[j]), c.es[j]) << at[j];
        EXPECT_EQ(v.P(5), 0.0);
        expect_reactions();
        EXPECT_PRED2(within, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), c.integral);
    }
}

// Code 8: the integral of A pu; a head more than 1e-5 below the ground gives
// 0.5 A pu(612) 615 instead; closer to the ground the triangle takes the curve
// at 3D/80, -0.5 A pu tanh((3D/80)/yref) PILE_GROUND; loading 2 adds no steps
// but still the rest of the layer below the last station.
TEST_F(PySandAnalysis, ApiSandModuliAndIntegral) {
    struct Case {
        double ground;
        int loading;
        double es[4];
        double integral;
    };
    const Case cases[] = {
        {-12.0, 1, {604.7802251067873, 10560.0, 15062.29000679866, 45802.24734233094}, 5402197.540590389},
        {-5e-06, 1, {0.0002208284791721529, 9600.0004, 14045.718043814937, 44904.16443531014}, 5134137.92767061},
        {-5e-06, 0, {7.08909458067634e-05, 9600.0004, 14045.718043814937, 44904.16443531014}, 5127814.82014653},
        {-5e-06, 2, {7.08909458067634e-05, 9600.0004, 14045.718043814937, 44904.16443531014}, 258354.65255266277},
    };
    layer(1, 8, 0.0, 615.0, 0.0361, 32.0, 80.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ground << " " << c.loading);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        pile(-c.ground);
        ASSERT_EQ(eval(), 0);
        const int at[4] = {1, 5, 9, 21};
        for (int j = 0; j < 4; ++j) EXPECT_PRED2(within, v.ES(at[j]), c.es[j]) << at[j];
        expect_reactions();
        EXPECT_PRED2(within, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), c.integral);
    }
}

// Code 8 with the pile head 5e-6 below the ground: the triangle above the head
// takes the curve at 3D/80 of the first station, 0.5 A pu tanh((3D/80)/yref)
// 5e-6, not A pu. Under loading 2 nothing else is added when the layer ends
// at its last station.
TEST_F(PySandAnalysis, ApiSandSurfaceTriangle) {
    CURRENT_LOADING_CONTROL.LOADING_STATIC = 2;
    pile(5e-6);
    const double bottom = STATION_DEPTH(1, 2);
    layer(1, 8, 0.0, bottom, 0.0361, 32.0, 0.5);  // a small k: yref 4.6 against 3D/80 = 0.9
    layer(2, 8, bottom, 615.0, 0.0361, 32.0, 0.5);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 2);
    PY_TEST_LAYER_STATIONS(1, 2, 0, 0);
    ASSERT_EQ(generate(8, 1), 0);
    // A = 0.9 at z = 5e-6: A pu = 1.1491051194517007e-05, yref = 4.596420477806802,
    // A pu tanh((3D/80)/yref) = 2.2216796712273647e-06
    EXPECT_PRED2(within, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 0.5 * 2.2216796712273647e-06 * 5e-6);
}

// Code 11 (SI), pile head at the ground surface, D = 0.4, stations every 0.5
// to X = 5, the layer to 5.3, multipliers 0.7 (p) and 1.3 (y): y = |Y|/1.3
// (the first default deflection when 0), pf = 0.7 p(y), ES = pf / y / 1.3.
// The integral: trapezoids of 0.25 (pu before + pu), from pu = 0 before
// station 2, plus (5.3 - 5) pu(5).
TEST_F(PySandAnalysis, LiquefiedSandAnalysis) {
    units(2);
    layer(1, 11, 0.0, 5.3, 8.0, 0.0, 0.0);
    PY_TEST_PILE(1, 1, 0.0, 0.0, 5.0, 10, 0.4, 0.4);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
    const double Y[11] = {0.0, 0.02, -0.05, 0.0, 0.001, 0.2, -0.004, 0.1, 0.03, 0.0, 0.07};
    for (int i = 1; i <= 11; ++i) v.Y(i) = Y[i - 1];
    struct Station {
        int i;
        double es, p;
    };
    const Station expected[] = {
        {2, 2.5211829075546093, -0.050423658151092184},
        {3, 15.796438894908722, 0.7898219447454361},
        {4, 0.014274319575972704, 2.783492246997747e-07},  // zero deflection
        {5, 1.7118649158133812, -0.001711864915813381},
        {6, 110.71894410268723, -22.14378882053745},
        {7, 20.11259366521711, 0.08045037466086843},
        {8, 198.52740150241567, -19.85274015024157},
        {9, 150.73722661728686, -4.5221167985186055},
        {10, 6.610503881223464, 4.76665543362862e-05},  // zero deflection
        {11, 316.33984029339206, -22.14378882053745},
    };
    for (double cycles : {0.0, -2.0, 3.0}) {
        SCOPED_TRACE(cycles);
        CURRENT_LOADING_CONTROL.CYCLES = cycles;
        ASSERT_EQ(eval(), 0);
        for (const Station& s : expected) {
            EXPECT_PRED2(within, v.ES(s.i), s.es) << s.i;
            EXPECT_PRED2(within, v.P(s.i), s.p) << s.i;
        }
        EXPECT_EQ(v.ES(1), 0.0);  // at the ground surface: not evaluated
        EXPECT_EQ(v.P(1), -777.0);
        EXPECT_PRED2(within, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 144.96772196404737);
        // The law does not depend on the number of cycles, and the generator
        // leaves it as the loading's control set it.
        EXPECT_EQ(CURRENT_LOADING_CONTROL.CYCLES, cycles);
    }
}

// With soil movement a station that moves with the soil has no relative
// deflection: it takes the secant modulus of the first default deflection,
// as at zero deflection (not divided by the y-multiplier), and ESMOVE = ES ys.
TEST_F(PySandAnalysis, LiquefiedSandMovingWithTheSoil) {
    units(2);
    layer(1, 11, 0.0, 5.3, 8.0, 0.0, 0.0);
    PY_TEST_PILE(1, 1, 0.0, 0.0, 5.0, 10, 0.4, 0.4);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 2;
    for (int i = 1; i <= 11; ++i) {
        v.MOVE1(i) = 0.01;
        v.Y(i) = 0.01;
    }
    v.Y(6) = 0.03;  // 0.02 ahead of the soil
    ASSERT_EQ(eval(), 0);
    // Station 4 (X = 1.5) and station 10 (X = 4.5) as in the analysis case
    // without movement: 0.7 p(y1) / y1 / 1.3.
    EXPECT_PRED2(within, v.ES(4), 0.014274319575972704);
    EXPECT_PRED2(within, v.ES(10), 6.610503881223464);
    EXPECT_PRED2(within, v.ESMOVE(4), 0.014274319575972704 * 0.01);
    EXPECT_PRED2(within, v.P(4), 2.783492246997747e-07);
    for (int i = 2; i <= 11; ++i) {
        EXPECT_TRUE(std::isfinite(v.ES(i)) && v.ES(i) > 0.0) << i;
    }
    // Station 6 (X = 2.5): y = 0.02, not divided by the multiplier; the
    // reaction opposes the pile moving ahead of the soil.
    EXPECT_LT(v.P(6), 0.0);
    EXPECT_PRED2(PY_CLOSE, v.ES(6), -v.P(6) / 0.02 / 1.3);
}

// ------------------------------------------------------------ layered soil

// A sand layer below another: the true depth of its top when the layer above
// has the same model or the transition lies above the top; otherwise the
// equivalent depth from the sand's own values.
TEST_F(PySandAnalysis, EquivalentDepthOfLowerSandLayer) {
    struct Case {
        const char* what;
        int code, upper;
        double top;
        bool true_depth;
    };
    const Case cases[] = {
        {"sand below sand", 4, 4, 120.0, true},
        {"sand below clay, wedge at the top", 4, 1, 120.0, false},
        {"sand below clay, flow around at the top (Pst > Psd)", 4, 1, 480.0, true},
        {"API sand below API sand", 8, 8, 120.0, true},
        {"API sand below clay, flow around at the top", 8, 1, 120.0, false},
        {"API sand below clay, below the crossing depth 372", 8, 1, 480.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        layer(1, c.upper, 0.0, c.top, 0.0361, c.upper == 1 ? 0.0 : 35.0, 90.0, 5.0);
        layer(2, c.code, c.top, 615.0, 0.0361, 33.0, 90.0);
        pile(0.0);
        PY_TEST_LAYER_STATIONS(1, 1, 0, 0);
        const int first = int(c.top / 30.0) + 1;
        PY_TEST_LAYER_STATIONS(1, 2, first, 21);
        PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1) = 80000.0;  // what the layer above left
        PILE_GROUND_OFFSET(1) = 0.0;
        ASSERT_EQ(generate(c.code, 2), 0);
        const double eq = PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2);
        if (c.true_depth) {
            EXPECT_EQ(eq, c.top);
            continue;
        }
        // The sand's values at the layer's top, handed over as the
        // equivalent-depth routine takes them.
        int status = 0;
        const double gamma = SOIL_AVG_UNIT_WEIGHT(c.top, status);
        const double cu = c.code == 8 ? SOIL_STRENGTH_AT(c.top, status) : 0.0;
        const double phi = radians(33.0);
        const double ka = std::pow(std::tan(PI / 4.0 - phi / 2.0), 2);
        const double t = std::pow(std::tan(PI / 4.0 + phi / 2.0), 2);
        PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2) = 0.0;
        PY_EQUIVALENT_DEPTH(1, 2, 1, 24.0, cu, 0.0, gamma, phi, phi / 2.0, PI / 4.0 + phi / 2.0,
                            0.4, ka, t, c.top, 0.0, PY_SAND_DEPTH_RATIOS);
        EXPECT_PRED2(within, eq, PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2));
        EXPECT_NE(eq, c.top);
    }
}

// ------------------------------------------------------------ input errors

// API sand with no friction angle: the layer's first station is computed
// (no resistance, no NaN even without k), the second stops the run with
// status 30 after the warning on the runtime log and the echo file.
// Sand (code 4) stops at its first station.
TEST_F(PySandAnalysis, ZeroFrictionAngleStops) {
    struct Case {
        int code;
        int stop_station;
    };
    for (const Case c : {Case{8, 2}, Case{4, 1}}) {
        SCOPED_TRACE(c.code);
        SetUp();
        v = PyTestVectors();
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("log"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        layer(1, c.code, 0.0, 615.0, 0.0361, 0.0, 0.0);
        pile(12.0);
        EXPECT_EQ(eval(), ZORVA_STATUS_SAND_NO_FRICTION);
        UNIT_CLOSE_ALL();
        const std::string block =
            "\n"
            "       --------------------WARNING----------------------\n"
            "       THE FRICTION ANGLE IS 0 FOR SAND ACCORING TO THE INPUT\n"
            "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\n";
        EXPECT_EQ(folder.read_file("log"), block);
        EXPECT_EQ(folder.read_file("echo"), block);
        for (int i = 1; i < c.stop_station; ++i) {
            EXPECT_EQ(v.ES(i), 0.0) << i;  // p = 0 at Y = 0.3 cos 1
            EXPECT_EQ(v.P(i), 0.0) << i;
        }
        EXPECT_EQ(v.ES(c.stop_station), 0.0);
        EXPECT_EQ(v.P(c.stop_station), -777.0);
        EXPECT_EQ(v.ES(c.stop_station + 1), -777.0);
    }
}

// A zero unit weight leaves the sands without resistance: zero reactions and
// finite moduli (Es0 = k z at zero deflection), no NaN.
TEST_F(PySandAnalysis, ZeroUnitWeightGivesNoResistance) {
    for (int code : {4, 8, 11}) {
        SCOPED_TRACE(code);
        SetUp();
        v = PyTestVectors();
        layer(1, code, 0.0, 615.0, 0.0, 35.0, 90.0);
        pile(12.0);
        ASSERT_EQ(eval(), 0);
        for (int i = 1; i <= 21; ++i) {
            EXPECT_TRUE(std::isfinite(v.ES(i))) << i;
            if (code != 11) {
                EXPECT_EQ(v.P(i), 0.0) << i;
            }
        }
        if (code != 11) {
            EXPECT_PRED2(within, v.ES(5), 90.0 * 132.0);
        }
    }
}

// A zero width (here the cap's, in front of an embedded cap): no resistance,
// finite points, no NaN.
TEST_F(PySandAnalysis, ZeroWidthGivesNoResistance) {
    for (int code : {4, 8, 11}) {
        SCOPED_TRACE(code);
        SetUp();
        layer(1, code, 0.0, 615.0, 0.0361, 35.0, 90.0);
        pile(12.0);
        INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
        CAP_DIMENSIONS(1) = 100.0;
        CAP_DIMENSIONS(2) = 0.0;  // the cap's width
        CAP_DIMENSIONS(3) = 20.0;
        place_curve(6.0);  // within the cap, 6 below the ground
        for (bool defaults : {false, true}) {
            SCOPED_TRACE(defaults);
            curve_mode(defaults ? std::vector<double>{} : std::vector<double>{0.0, 0.01, 1.0});
            ASSERT_EQ(generate(code, 1), 0);
            for (int k = 1; k <= (defaults ? 17 : 3); ++k) {
                EXPECT_TRUE(std::isfinite(PLOT_CURVE_BUFFER.PLOT_Y(k))) << k;
                EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_P(k), 0.0) << k;
            }
        }
    }
}

}  // namespace
