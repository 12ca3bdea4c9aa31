// The soft clay p-y curves: soft clay (code 1), soft clay with the layer's J
// (code 13) and modified soft clay with an initial k (code 14), static and
// cyclic, in English and SI units, evaluated through EVAL_PY_CURVES.
//
// Hand values (py_soft_clay_reference.py computes them in double precision
// with the same formulas; single-precision defaults as floats):
//   Np = 3 + gamma z / c + J zq / D (0 for c <= 0), pu = min(Np, 9) c D,
//   y50 = 2.5 e50 D, zr = 6 c D / (gamma D + J c) (D when below 1e-6);
//   y <= 3 y50:             p = 0.5 pu (y / y50)^(1/3);
//   static, y > 3 y50:      the same up to 8 y50, pu beyond;
//   cyclic, y > 3 y50:      0.72 pu when zq >= zr, else with pr = 0.72 pu zq / zr
//                           p = 0.72 pu + (y - 3 y50)(pr - 0.72 pu) / (12 y50)
//                           up to 15 y50, pr beyond;
//   code 14:                p = min(p, k zq y);
//   y < 1e-14:              p = y Es0, Es0 = 0.5 pu (y50 / 1e-14)^(2/3) / y50
//                           (code 14: the capped curve, Es0 = k zq).
// Default e50 (profile e50 <= 0): 0.02, 0.01, 0.005, 0.005, 0.004 by c
// against 3.4722223 psi or 23.94013 kPa. Default k (code 14, profile k <= 0):
// 250/100 pci (static/cyclic) or 67861.781/27144.711 kN/m3 for c below
// 6.9444447 psi or 47.88026 kPa.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_ground_offset.h"
#include "model/py_cap_resistance.h"
#include "model/py_layer_integrals.h"
#include "model/py_requests.h"
#include "soil/py_frame_fixture.h"
#include "support/input_layer.h"
#include "support/run_folder.h"

namespace {

bool NEAR_9(double a, double b) { return PY_WITHIN(a, b, 1e-9); }

// One soil layer with constant values over its depth range (e50 and J are
// values 6 and 7 of an input layer row).
struct ClayLayer {
    int code;
    double top, bottom;
    double gamma, c, k, e50, J;
};

template <int N>
void soil(const ClayLayer (&layers)[N]) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = N;
    for (int L = 1; L <= N; ++L) {
        const ClayLayer& s = layers[L - 1];
        SET_INPUT_LAYER(L, s.code, s.top, s.bottom,
                        {{1, s.gamma, s.gamma}, {2, s.c, s.c}, {4, s.k, s.k}, {6, s.e50, s.e50}, {7, s.J, s.J}});
    }
    BUILD_SOIL_PROFILE();
}

// The run's constants in unit system u (1 English, 2 SI) and loading
// (1 static, 0 cyclic).
void constants(int unit, int loading) {
    PY_TEST_CONSTANTS();
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = unit;
    SET_UNIT_LABELS(unit, 0);
    CURRENT_LOADING_CONTROL.LOADING_STATIC = loading;
}

// Pile 1 of diameter D, head at the ground surface X = 0, with station 1
// moved to X (the only station of layer 1), as the curve file lays out a
// curve; the curve-file mode with the deflections ys.
void curve_at(double D, double X, const std::vector<double>& ys) {
    PILE_GEOM.NPILE = 1;
    const double length = 20.0 * D;
    PY_TEST_PILE(1, 1, 0.0, 0.0, length, 20, D, D);
    STATION_DEPTH(1, 2) += X - STATION_DEPTH(1, 1);
    STATION_DEPTH(1, 1) = X;
    STATION_AXIAL_POS(1, 1) = X;
    PY_TEST_LAYER_STATIONS(1, 1, 1, 1);
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
    PY_REQUEST_STATE.PY_PRINT_MODE = 1;
    PY_REQUEST_STATE.CURRENT_REQUEST = 1;
    PY_REQUEST_STATE.CURRENT_POINT_COUNT = static_cast<int>(ys.size());
    CURVE_STORE_FLAG = 1;
    for (std::size_t k = 0; k < ys.size(); ++k) CURVE_FILE_OPTIONS.CURVE_FILE_Y(k + 1) = ys[k];
}

struct CurveCase {
    const char* what;
    int code, unit, loading;
    double c, gamma, e50, J, k;  // e50 0 or k 0: the default
    double D, X;                 // X = z = zq (layer 1, ground at 0)
    std::vector<double> y, p;
};

// English: D 24 in; c 5 psi, gamma 0.03 pci, J 0.5: at X 60 Np = 4.61,
// pu = 553.2, zr = 720 / 3.22 = 223.60; at X 300 Np = 11.05 > 9, pu = 1080.
// With e50 0.01 (given or the default for 3.4722 <= c < 6.9444), y50 = 0.6:
// 3 y50 = 1.8, 8 y50 = 4.8, 15 y50 = 9.
// SI: D 0.6 m, c 30 kPa, gamma 8 kN/m3, X 1.5 m: Np = 4.65, pu = 83.7, e50 the
// default 0.01 (23.94 <= c < 47.88), y50 = 0.015, zr = 108 / 19.8 = 5.4545.
const CurveCase CURVE_CASES[] = {
    {"code 1, static, shallow: cube root to 8 y50, pu beyond", 1, 1, 1,
     5.0, 0.03, 0.01, 0.5, 0.0, 24.0, 60.0,
     {5e-15, 0.001, 0.05, 1.8, 3.0, 4.8, 6.0, 20.0},
     {0.0035326864833342755, 32.79455626739838, 120.81617827303012, 398.9262311470291,
      472.9793468507743, 553.1999999999998, 553.1999999999999, 553.1999999999999}},
    {"code 1, static, deep (Np above 9), default e50", 1, 1, 1,
     5.0, 0.03, 0.0, 0.5, 0.0, 24.0, 300.0,
     {5e-15, 0.02, 1.8, 4.8, 7.0},
     {0.006896784942927022, 173.78809052383554, 778.8147737686228, 1080.0, 1080.0}},
    {"code 1, cyclic, shallow: down to 0.72 pu zq / zr at 15 y50", 1, 1, 0,
     5.0, 0.03, 0.01, 0.5, 0.0, 24.0, 60.0,
     {5e-15, 0.01, 1.8, 2.0, 5.0, 9.0, 12.0},
     {0.0035326864833342755, 70.65372966668559, 398.9262311470291, 390.20883999999995,
      268.78144, 106.87824, 106.87823999999998}},
    {"code 1, cyclic, deep (zq beyond zr): 0.72 pu beyond 3 y50", 1, 1, 0,
     5.0, 0.03, 0.01, 0.5, 0.0, 24.0, 300.0,
     {0.3, 1.8, 3.0, 12.0, 40.0},
     {428.5982840314138, 778.8147679660004, 777.6, 777.6, 777.6}},
    // c 4e-9 psi: 6 c D / (gamma D + J c) = 8e-7 is taken as zr = D = 24, so
    // at X 12 the curve still falls to pr = 0.72 pu 12 / 24 (pu = 9 c D).
    {"code 1, cyclic, transition depth below 1e-6: zr = D", 1, 1, 0,
     4e-9, 0.03, 0.0, 0.5, 0.0, 24.0, 12.0,
     {0.5, 6.0, 30.0},
     {3.2266114415612874e-07, 5.702399971032142e-07, 3.1104e-07}},
    {"code 1, SI, static, default e50", 1, 2, 1,
     30.0, 8.0, 0.0, 0.5, 0.0, 0.6, 1.5,
     {5e-15, 0.001, 0.045, 0.1, 0.12, 0.2},
     {0.0018279671360801203, 16.969343694081253, 60.35814496706827, 78.76471620418495, 83.7,
      83.7}},
    {"code 1, SI, cyclic, default e50", 1, 2, 0,
     30.0, 8.0, 0.0, 0.5, 0.0, 0.6, 1.5,
     {0.001, 0.045, 0.1, 0.2, 0.225, 0.3},
     {16.969343694081253, 60.263999755855274, 46.91384945745616, 22.64084891491232, 16.5726,
      16.5726}},
    // c 3 psi: default e50 0.02, y50 1.2; Np = 3 + 0.6 + 2 = 5.6, pu = 403.2,
    // zr = 432 / 3.12 = 138.46.
    {"code 13, J 0.8, static, c 3 psi: default e50 0.02", 13, 1, 1,
     3.0, 0.03, 0.0, 0.8, 0.0, 24.0, 60.0,
     {5e-15, 0.01, 3.6, 6.0, 9.6, 12.0},
     {0.0020436198857388147, 40.87239771477634, 290.7575155402858, 344.7311534184693,
      403.19999999999993, 403.19999999999993}},
    {"code 13, J 0.8, cyclic", 13, 1, 0,
     3.0, 0.03, 0.0, 0.8, 0.0, 24.0, 60.0,
     {0.01, 3.6, 6.0, 18.0, 30.0},
     {40.87239771477634, 290.3039990807532, 262.8863984679221, 125.79839999999997,
      125.79839999999997}},
    // No unit weight and J 0: Np = 3 at every depth, pu = 360; the resistance
    // never reaches 9, so there is no transition depth (zr infinite) and the
    // cyclic curve falls to pr = 0 at 15 y50.
    {"code 13, no unit weight and J 0, cyclic: no transition depth", 13, 1, 0,
     5.0, 0.0, 0.01, 0.0, 0.0, 24.0, 60.0,
     {0.01, 1.8, 5.0, 8.0, 12.0},
     {45.978565943613184, 259.6049226553335, 144.0, 36.00000000000006, 0.0}},
    // J 0.25, e50 0.012: Np = 3 + 0.4 + 0.625, pu = 72.45, y50 = 0.018, zr = 8.78.
    {"code 13, J 0.25, SI, cyclic", 13, 2, 0,
     30.0, 8.0, 0.012, 0.25, 0.0, 0.6, 1.5,
     {5e-15, 0.01, 0.054, 0.2, 0.27, 0.5},
     {0.00148897553987702, 29.77951079754043, 52.164, 22.928412499999993, 8.911350000000002,
      8.911350000000002}},
    // Default k 250 pci (c below 6.9444 psi): k zq = 15000.
    {"code 14, static, default k: k zq y until it meets the curve", 14, 1, 1,
     5.0, 0.03, 0.01, 0.5, 0.0, 24.0, 60.0,
     {5e-15, 0.001, 0.002, 0.01, 1.8, 3.0, 6.0},
     {7.5e-11, 15.0, 30.0, 70.65372966668559, 398.9262311470291, 472.9793468507743,
      553.1999999999999}},
    {"code 14, cyclic, k 40 pci: k zq = 2400", 14, 1, 0,
     5.0, 0.03, 0.01, 0.5, 40.0, 24.0, 60.0,
     {5e-15, 0.001, 0.02, 0.1, 1.8, 5.0, 12.0},
     {1.2e-11, 2.4, 48.0, 152.21884617404228, 398.9262311470291, 268.78144,
      106.87823999999998}},
    // Default k 67861.781 kN/m3 static, 27144.711 cyclic (c below 47.88 kPa).
    {"code 14, SI, static, default k", 14, 2, 1,
     30.0, 8.0, 0.0, 0.5, 0.0, 0.6, 1.5,
     {5e-15, 1e-5, 1e-4, 0.001, 0.1, 0.2},
     {5.08963359375e-10, 1.01792671875, 7.8764716204184975, 16.969343694081253,
      78.76471620418495, 83.7}},
    {"code 14, SI, cyclic, default k", 14, 2, 0,
     30.0, 8.0, 0.0, 0.5, 0.0, 0.6, 1.5,
     {5e-15, 1e-5, 1e-4, 0.001, 0.1, 0.3},
     {2.0358533203125e-10, 0.4071706640625, 4.071706640625, 16.969343694081253,
      46.91384945745616, 16.5726}},
};

// The case of CURVE_CASES described by `what`.
const CurveCase& curve_case(const char* what) {
    for (const CurveCase& c : CURVE_CASES) {
        if (std::string(c.what) == what) return c;
    }
    ADD_FAILURE() << "no case " << what;
    return CURVE_CASES[0];
}

void run_curve(const CurveCase& c) {
    constants(c.unit, c.loading);
    const double bottom = c.unit == 1 ? 1000.0 : 30.0;
    const ClayLayer layers[] = {{c.code, 0.0, bottom, c.gamma, c.c, c.k, c.e50, c.J}};
    soil(layers);
    curve_at(c.D, c.X, c.y);
    PyTestVectors v;
    int status = 0;
    PY_TEST_EVAL(status, 1, v);
    ASSERT_EQ(status, 0);
}

TEST(PySoftClay, CurvesMatchHandValues) {
    for (const CurveCase& c : CURVE_CASES) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.y.size(), c.p.size());
        run_curve(c);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 1);
        for (std::size_t k = 0; k < c.y.size(); ++k) {
            SCOPED_TRACE(c.y[k]);
            EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_Y(k + 1), c.y[k]);
            EXPECT_PRED2(NEAR_9, PLOT_CURVE_BUFFER.PLOT_P(k + 1), c.p[k]);
        }
    }
}

// Code 13 with J = 0.5 is code 1; codes outside 1..14 are code 1 too.
TEST(PySoftClay, UserJOfOneHalfAndUnknownCodesAreSoftClay) {
    for (int loading : {1, 0}) {
        const char* what = loading == 1
                               ? "code 1, static, shallow: cube root to 8 y50, pu beyond"
                               : "code 1, cyclic, shallow: down to 0.72 pu zq / zr at 15 y50";
        CurveCase c = curve_case(what);
        for (int code : {13, 0, 15}) {
            SCOPED_TRACE(code);
            c.code = code;
            run_curve(c);
            for (std::size_t k = 0; k < c.y.size(); ++k) {
                EXPECT_PRED2(NEAR_9, PLOT_CURVE_BUFFER.PLOT_P(k + 1), c.p[k]) << c.y[k];
            }
        }
    }
}

// Without a list, the 17 default deflections f 8 y50, f = 0, 0.00025, ...,
// 1.2 (y50 = 0.6).
TEST(PySoftClay, DefaultDeflections) {
    const double y[17] = {0.0, 0.0012000000000000001, 0.012000000000000002, 0.036000000000000004,
                          0.09600000000000002, 0.19200000000000003, 0.28800000000000003,
                          0.4800000000000001, 0.7200000000000001, 1.0800000000000003,
                          1.4400000000000002, 1.9200000000000004, 2.4000000000000004,
                          3.1200000000000006, 3.8400000000000007, 4.800000000000001,
                          5.760000000000001};
    const double p[17] = {0.0, 34.84941624009219, 75.08079127501512, 108.28523895473076,
                          150.16158255003023, 189.19173874030975, 216.57047790946152,
                          256.7726942754589, 293.93136023591023, 336.4674143951205,
                          370.33030798545616, 407.6012450095723, 439.07513097440386,
                          479.20347307458735, 513.5453885509178, 553.1999999999999,
                          553.1999999999999};
    CurveCase c = curve_case("code 1, static, shallow: cube root to 8 y50, pu beyond");
    c.y.clear();
    run_curve(c);
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        EXPECT_PRED2(NEAR_9, PLOT_CURVE_BUFFER.PLOT_Y(k), y[k - 1]);
        EXPECT_PRED2(NEAR_9, PLOT_CURVE_BUFFER.PLOT_P(k), p[k - 1]);
    }
}

// The analysis mode over a whole pile: head at X = 10, 10 below the ground
// surface at X = 0 (PILE_GROUND -10), D 24, 20 increments of 20 (stations at
// X = 10 .. 410), one code-1 layer (c 5, gamma 0.03, e50 0.01). Y = 0.3
// everywhere but station 5 (0) and station 6 (-2).
class PySoftClayPile : public ::testing::Test {
protected:
    void SetUp() override {
        constants(1, 1);
        const ClayLayer layers[] = {{1, 0.0, 500.0, 0.03, 5.0, 0.0, 0.01, 0.0}};
        soil(layers);
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 10.0, -10.0, 400.0, 20, 24.0, 24.0);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 21);
        for (int i = 1; i <= 21; ++i) v.Y(i) = 0.3;
        v.Y(5) = 0.0;
        v.Y(6) = -2.0;
    }
    void eval() {
        int status = 0;
        PY_TEST_EVAL(status, 1, v);
        ASSERT_EQ(status, 0);
    }
    PyTestVectors v;
};

// ES = p / y and P = -p (Y > 0) or +p; at Y = 0 ES = Es0 and P = 0. The
// running integral starts from the triangle 0.5 pu(X 10) 10 above the head
// and adds 20 pu (static) or 20 (0.72 pu) (cyclic) at each station.
TEST_F(PySoftClayPile, ModuliReactionsAndIntegral) {
    struct Station {
        int i;
        double es, p;
    };
    struct Case {
        int loading;
        double integral;
        Station st[6];
    };
    const Case cases[] = {
        {1, 375085.0,
         {{1, 518.8155771516066, -155.64467314548196},  // z 10, pu 3.3333 c D
          {2, 604.0061002739, -181.20183008216998},
          {5, 829913115282.2169, 0.0},  // Es0 at z 70
          {6, 266.7182724992606, 533.4365449985212},  // y 2 > 3 y50: still the cube root
          {12, 1428.6609467713795, -428.5982840314138},  // deep: pu = 9 c D
          {21, 1428.6609467713795, -428.5982840314138}}},
        {0, 270610.28,
         {{1, 518.8155771516066, -155.64467314548196},
          {2, 604.0061002739, -181.20183008216998},
          {5, 829913115282.2169, 0.0},
          {6, 253.48346722222226, 506.9669344444445},  // y 2: the cyclic decline
          {12, 1428.6609467713795, -428.5982840314138},
          {21, 1428.6609467713795, -428.5982840314138}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loading);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        eval();
        for (const Station& s : c.st) {
            SCOPED_TRACE(s.i);
            EXPECT_PRED2(NEAR_9, v.ES(s.i), s.es);
            EXPECT_PRED2(NEAR_9, v.P(s.i), s.p);
        }
        EXPECT_PRED2(NEAR_9, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), c.integral);
    }
}

// The cap pass in front of an embedded cap: station 1 with the cap's width
// 120 (z 10: Np = 3.1017, y50 = 3). Codes 1 and 13 keep y Es0 below 1e-14
// (0 at Y = 0); code 14 keeps nothing there.
TEST_F(PySoftClayPile, CapPassResistance) {
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
    CAP_DIMENSIONS(1) = 200.0;
    CAP_DIMENSIONS(2) = 120.0;
    CAP_DIMENSIONS(3) = 40.0;
    struct Case {
        int code;
        double y1;
        double resistance;
    };
    const Case cases[] = {
        {1, 0.3, 431.8998409676691},  // 0.5 pu (0.3 / 3)^(1/3)
        {14, 0.3, 431.8998409676691},  // k zq y = 1500 is the larger
        {1, 0.0, 0.0},
        {14, 0.0, -5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SOIL_MODEL_CODE(1) = c.code;
        SOIL_PROFILE.PROFILE_K(1) = SOIL_PROFILE.PROFILE_K(2) = 500.0;
        SOIL_PROFILE.PROFILE_J(1) = SOIL_PROFILE.PROFILE_J(2) = 0.5;
        PY_CAP_RESISTANCE(1) = -5.0;
        v.Y(1) = c.y1;
        eval();
        EXPECT_PRED2(NEAR_9, PY_CAP_RESISTANCE(1), c.resistance);
    }
}

// A zero strength gives no resistance at any deflection, with or without a
// unit weight, under either loading: p = 0 and ES = 0 (codes 1, 13) or the
// k zq of code 14 at zero deflection, never a NaN.
TEST_F(PySoftClayPile, ZeroStrengthGivesNoResistance) {
    for (int code : {1, 13, 14}) {
        for (double gamma : {0.03, 0.0}) {
            for (int loading : {1, 0}) {
                SCOPED_TRACE(::testing::Message() << code << " " << gamma << " " << loading);
                const ClayLayer layers[] = {{code, 0.0, 500.0, gamma, 0.0, 100.0, 0.0, 0.0}};
                soil(layers);
                CURRENT_LOADING_CONTROL.LOADING_STATIC = loading;
                for (int i = 1; i <= 21; ++i) v.Y(i) = 0.1 * (i - 5);
                eval();
                for (int i = 1; i <= 21; ++i) {
                    const double zq = 10.0 + 20.0 * (i - 1);
                    EXPECT_EQ(v.P(i), 0.0) << i;
                    EXPECT_EQ(v.ES(i), code == 14 && i == 5 ? 100.0 * zq : 0.0) << i;
                }
                EXPECT_EQ(PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 0.0);
            }
        }
    }
}

// A station below the soil profile: the strength lookup sets status 23 and
// the generator ends there (that station keeps ES 0, its P as passed).
TEST_F(PySoftClayPile, ProfileTooShortSetsStatus) {
    const ClayLayer layers[] = {{1, 0.0, 300.0, 0.03, 5.0, 0.0, 0.01, 0.0}};
    soil(layers);
    for (int code : {1, 13, 14}) {
        SCOPED_TRACE(code);
        SOIL_MODEL_CODE(1) = code;
        PyTestVectors w;
        w.Y = v.Y;
        int status = 0;
        PY_TEST_EVAL(status, 1, w);
        EXPECT_EQ(status, 23);
        EXPECT_GT(w.ES(15), 0.0);  // X 290
        EXPECT_EQ(w.ES(16), 0.0);  // X 310
        EXPECT_EQ(w.P(16), -777.0);
        EXPECT_EQ(w.ES(17), -777.0);
    }
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// The printed curves (English, X 60, D 24, gamma 0.03 pci): the parameter
// header (with J for codes 13 and 14), the equivalent depth, the column
// header, then the points at y = 0, 0 and y50; the point after the first
// below 1e-14 is followed by the warning with Es0 (k zq for code 14).
TEST(PySoftClayPrinted, HeaderAndSmallDeflectionWarning) {
    struct Case {
        const char* curve;        // the case of CURVE_CASES
        const char* c_gamma_e50;  // the values of c (psf), gamma (pcf) and e50
        const char* j;            // the J field, codes 13 and 14
        const char* es0;          // Es0 as printed in the warning
        double y50, p50;          // the third point: p = 0.5 pu at y50
    };
    const Case cases[] = {
        {"code 1, static, shallow: cube root to 8 y50, pu beyond",
         " 0.7200E+03   0.5184E+02   0.1000E-01", "", "  0.7065E+12", 0.6, 276.6},
        // c 3 psi, default e50 0.02, J 0.8: Es0 = 0.5 pu (y50 / 1e-14)^(2/3) / y50
        {"code 13, J 0.8, static, c 3 psi: default e50 0.02",
         " 0.4320E+03   0.5184E+02   0.2000E-01", "  0.8000E+00", "  0.4087E+12", 1.2, 201.6},
        // default k 250 pci: Es0 = k zq = 15000
        {"code 14, static, default k: k zq y until it meets the curve",
         " 0.7200E+03   0.5184E+02   0.1000E-01", "  0.5000E+00", "  0.1500E+05", 0.6, 276.6},
    };
    auto blanks = [](int n) { return std::string(n, ' '); };
    for (const Case& pc : cases) {
        SCOPED_TRACE(pc.curve);
        RunFolder folder;
        CurveCase c = curve_case(pc.curve);
        c.y = {0.0, 0.0, pc.y50};
        run_curve(c);  // sets the profile and the pile; now print instead
        CURVE_STORE_FLAG = 0;
        PY_REQUESTS.PYREQ_Y(1, 1) = 0.0;
        PY_REQUESTS.PYREQ_Y(1, 2) = 0.0;
        PY_REQUESTS.PYREQ_Y(1, 3) = pc.y50;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
        PyTestVectors v;
        int status = 0;
        PY_TEST_EVAL(status, 1, v);
        ASSERT_EQ(status, 0);
        UNIT_CLOSE_ALL();

        const std::vector<std::string> echo = lines_of(folder.read_file("echo"));
        const bool with_j = pc.j[0] != '\0';
        const std::vector<std::string> expected = {
            "",
            blanks(9) + "DEPTH BELOW GS" + blanks(6) + "DIAM" + blanks(9) + "C" + blanks(9) +
                "GAMMA" + blanks(9) + "E50" + (with_j ? blanks(11) + "J" : ""),
            blanks(15) + "FT" + blanks(13) + "IN" + blanks(7) + "LBS/FT**2" + blanks(4) +
                "LBS/FT**3",
            // z 60 in = 5 ft, D 24 in, c and gamma per foot, e50, J
            blanks(8) + "      5.00" + blanks(6) + "    24.000" + blanks(3) + pc.c_gamma_e50 +
                pc.j,
            blanks(13) + "EQ. DEPTH =    5.00 FT",
            "",
            blanks(37) + "Y,IN" + blanks(13) + "P,LBS/IN",
        };
        ASSERT_GE(echo.size(), expected.size() + 7);
        for (std::size_t j = 0; j < expected.size(); ++j) EXPECT_EQ(echo[j], expected[j]) << j;
        const std::size_t n = expected.size();
        EXPECT_EQ(echo[n + 2], "");
        EXPECT_EQ(echo[n + 3], blanks(29) + "**** WARNING ****");
        EXPECT_EQ(echo[n + 4], blanks(5) + "DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM");
        EXPECT_EQ(echo[n + 5], blanks(5) + "USED A SOIL MODULUS OF " + pc.es0);
        ASSERT_EQ(echo.size(), n + 7);
        EXPECT_PRED3(PY_WITHIN, std::strtod(echo[n + 6].substr(41, 20).c_str(), nullptr), pc.p50,
                     1e-4);
    }
}

}  // namespace
