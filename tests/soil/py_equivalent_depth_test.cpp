// The equivalent depth of a layer top in layered soil: the closed forms of
// the clays, the numerical integrals of stiff clay with free water, sand,
// API sand and silt, and, through the soft clay generator, the rule that a
// layer below one of the same model (or below its own transition depth)
// keeps the true depth of its top.
//
// Hand values: py_soft_clay_reference.py (double precision, the same
// formulas), with S the sum of PU_INTEGRAL over the layers above:
//   root rule:  a = 0.25 c + 0.5 gamma D, b = 3 c D,
//               zeq = (sqrt(b^2 + 4 a S) - b) / (2 a);
//   code 1:     zr = 6 c D / (0.5 c + gamma D), Ir = (a zr + b) zr, pd = 9 c D
//               (Ir and pd times 0.72 for cyclic loading);
//               S <= Ir: the root rule, else zr + (S - Ir) / pd;
//   13, 14:     zr = 6 c D / (J c + gamma D),
//               Ir = ((J D gamma + 0.25 c) zr + 3 c D) zr, otherwise as code 1;
//   3, 10:      zr = (9 c - 3 ca) D / (0.5 c + gamma D), Ir = (a zr + b) zr,
//               S <= Ir: the root rule, else zr + (S - Ir) / (9 c D);
//   2:          zr = (11 c - 2 ca) D / (gamma D + 2.83 ca), 40 steps of zr / 40,
//               I += step F ((gamma D + 2.83 ca) z + 2 ca D) with
//               F = 1.225 sqrt(As) - 0.411 - 0.75 As (static) or
//               0.936 Ac - 0.418 As (cyclic), As, Ac at z / D; at the first I > S
//               zeq = z - step (I - S) / (I - I_prev), else zr + (S - I) / (11 c F D);
//   4, 7, 8:    zc = (C3 - C2) D / C1, 50 steps of zc / 50, the model's shallow
//               resistance integrated (codes 4 and 7 with the sand A table at
//               z / D), interpolated as code 2, else extended by the deep
//               resistance 0.88 ZG C3 gamma D (+ 9 c D for silt).
#include <gtest/gtest.h>

#include <cmath>

#include "model/pile_ground_offset.h"
#include "model/py_layer_integrals.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/py_frame_fixture.h"
#include "support/input_layer.h"

namespace {

bool NEAR_9(double a, double b) { return PY_WITHIN(a, b, 1e-9); }

struct EqCase {
    int code;
    int loading;  // 1 static, 0 cyclic, 2 neither: cyclic
    double S;
    double c, ca, gamma, phi_deg, J;
    double zeq;
    const char* branch;
};

// D 24, ground level 0; sand-type layers at a station 60 below the ground.
const EqCase EQ_CASES[] = {
    // Soft clay, c 5, gamma 0.03: zr = 223.60, Ir = 160993.8 (cyclic 115915.5).
    {1, 1, 50000.0, 5.0, 0.0, 0.03, 0.0, 0.0, 96.89810703616698, "root"},
    {1, 1, 300000.0, 5.0, 0.0, 0.03, 0.0, 0.0, 352.31193926846106, "deep"},
    {1, 0, 100000.0, 5.0, 0.0, 0.03, 0.0, 0.0, 161.3494835688947, "root, no cyclic factor"},
    {1, 0, 200000.0, 5.0, 0.0, 0.03, 0.0, 0.0, 331.7358075812182, "deep, 0.72 Ir and 0.72 pd"},
    {1, 2, 200000.0, 5.0, 0.0, 0.03, 0.0, 0.0, 331.7358075812182, "any other loading: cyclic"},
    {5, 1, 300000.0, 5.0, 0.0, 0.03, 0.0, 0.0, 352.31193926846106, "no law of its own: soft clay"},
    // J 0.8: zr = 152.54, Ir = 97404.8 (cyclic 70131.4).
    {13, 1, 50000.0, 5.0, 0.0, 0.03, 0.0, 0.8, 96.89810703616698, "root"},
    {13, 1, 200000.0, 5.0, 0.0, 0.03, 0.0, 0.8, 247.53795737708407, "deep"},
    {13, 0, 50000.0, 5.0, 0.0, 0.03, 0.0, 0.8, 96.89810703616698, "root"},
    {13, 0, 150000.0, 5.0, 0.0, 0.03, 0.0, 0.8, 255.25400675980012, "deep"},
    {14, 0, 150000.0, 5.0, 0.0, 0.03, 0.0, 0.8, 255.25400675980012, "deep"},
    // Stiff clay, c 10, ca 6: zr = 302.10, Ir = 478523.1, no cyclic factor.
    {3, 1, 200000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 166.99848379541152, "root"},
    {3, 1, 600000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 358.33721833721836, "deep"},
    {10, 0, 600000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 358.33721833721836, "deep"},
    // Free water, c 10, ca 6: zr = 132.88, step 3.3220.
    {2, 1, 10.0, 10.0, 6.0, 0.03, 0.0, 0.0, 1.7249349819387219, "first step"},
    {2, 1, 5000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 68.88526390561117, "step 21"},
    {2, 1, 60000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 319.01522680748843, "beyond 40 steps"},
    {2, 0, 5000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 92.17185138319012, "step 28"},
    {2, 0, 40000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 539.1895631803168, "beyond 40 steps"},
    {2, 2, 40000.0, 10.0, 6.0, 0.03, 0.0, 0.0, 539.1895631803168, "any other loading: cyclic"},
    // API sand, phi 35: zc = 407.00.
    {8, 1, 100.0, 0.0, 0.0, 0.03, 35.0, 0.0, 1.412577675580076, "first step"},
    {8, 1, 2000.0, 0.0, 0.0, 0.03, 35.0, 0.0, 16.884426046426494, "step 3"},
    {8, 1, 3e6, 0.0, 0.0, 0.03, 35.0, 0.0, 870.8891589857761, "beyond 50 steps"},
    {8, 0, 100.0, 0.0, 0.0, 0.03, 35.0, 0.0, 4.282722590434327, "first step"},
    {8, 0, 2000.0, 0.0, 0.0, 0.03, 35.0, 0.0, 27.68755591839304, "step 4"},
    {8, 0, 3e6, 0.0, 0.0, 0.03, 35.0, 0.0, 874.4595116970137, "beyond 50 steps"},
    // Sand, phi 35.
    {4, 1, 100.0, 0.0, 0.0, 0.03, 35.0, 0.0, 1.4867230333707075, "first step"},
    {4, 1, 2000.0, 0.0, 0.0, 0.03, 35.0, 0.0, 17.26933438249027, "step 3"},
    {4, 1, 3e6, 0.0, 0.0, 0.03, 35.0, 0.0, 890.837122695795, "beyond 50 steps"},
    {4, 0, 100.0, 0.0, 0.0, 0.03, 35.0, 0.0, 4.419729050242685, "first step"},
    {4, 0, 2000.0, 0.0, 0.0, 0.03, 35.0, 0.0, 26.088005514110275, "step 4"},
    {4, 0, 3e6, 0.0, 0.0, 0.03, 35.0, 0.0, 895.07373035612, "beyond 50 steps"},
    // Silt, c 2, phi 30: zc = 327.40.
    {7, 1, 100.0, 2.0, 0.0, 0.03, 30.0, 0.0, 0.5130065911069499, "first step"},
    {7, 1, 2000.0, 2.0, 0.0, 0.03, 30.0, 0.0, 9.418365382328401, "step 2"},
    {7, 1, 3e6, 2.0, 0.0, 0.03, 30.0, 0.0, 1737.4111928737345, "beyond 50 steps"},
    {7, 0, 100.0, 2.0, 0.0, 0.03, 30.0, 0.0, 0.5951959433500464, "first step"},
    {7, 0, 2000.0, 2.0, 0.0, 0.03, 30.0, 0.0, 11.058481736555194, "step 2"},
    {7, 0, 3e6, 2.0, 0.0, 0.03, 30.0, 0.0, 1741.3889071604651, "beyond 50 steps"},
};

// Pile 1: head at the ground surface X = 0, diameter 24. Layers 1 and 2
// above layer 3 (top at X 250), whose equivalent depth is computed.
class PyEquivalentDepth : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        const PyLayerSpec layers[] = {
            {1, 0.0, 100.0, 0.03, 0.03, 5.0, 5.0, 0.0, 0.0},
            {1, 100.0, 250.0, 0.03, 0.03, 5.0, 5.0, 0.0, 0.0},
            {1, 250.0, 600.0, 0.03, 0.03, 5.0, 5.0, 0.0, 0.0},
        };
        PY_TEST_SOIL(layers);
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 0.0, 0.0, 480.0, 20, 24.0, 24.0);
        PILE_GROUND_OFFSET(1) = 0.0;  // the ground level, as a generator leaves it
    }

    // The sum S split over the two layers above; the layer's own running
    // integral does not count.
    double run(int code, int loading, double S, double c, double ca, double gamma, double phi_deg,
               double J) {
        SOIL_MODEL_CODE(3) = code;
        CURRENT_LOADING_CONTROL.LOADING_STATIC = loading;
        PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1) = 0.4 * S;
        PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2) = 0.6 * S;
        PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 3) = 1e9;
        PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 3) = -1.0;
        const double pi = NUMERIC_CONSTANTS.PI;
        const double phi = phi_deg * pi / 180.0;
        const double alpha = phi / 2.0;
        const double beta = pi / 4.0 + phi / 2.0;
        const double K0 = 0.4;
        const double ka = std::tan(pi / 4.0 - phi / 2.0);
        const double KA = ka * ka;
        const double tb = std::tan(beta);
        const double T = tb * tb;
        const double D = 24.0;
        const double ZG = 60.0;
        PY_EQUIVALENT_DEPTH(1, 3, 1, D, c, ca, gamma, phi, alpha, beta, K0, KA, T, ZG, J,
                            PY_SAND_DEPTH_RATIOS);
        return PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 3);
    }
};

TEST_F(PyEquivalentDepth, EveryLawMatchesHandValues) {
    for (const EqCase& c : EQ_CASES) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " loading " << c.loading
                                          << " S " << c.S << ": " << c.branch);
        EXPECT_PRED2(NEAR_9, run(c.code, c.loading, c.S, c.c, c.ca, c.gamma, c.phi_deg, c.J),
                     c.zeq);
    }
}

// The argument set handed over by a model of the generator skeleton gives the
// same depth.
TEST_F(PyEquivalentDepth, ArgumentSetMatchesArguments) {
    for (const EqCase& c : EQ_CASES) {
        if (c.code != 13 && c.code != 7 && c.code != 2) continue;
        SCOPED_TRACE(c.code);
        const double zeq = run(c.code, c.loading, c.S, c.c, c.ca, c.gamma, c.phi_deg, c.J);
        PyEquivDepthArgs a;
        a.D = 24.0;
        a.CU = c.c;
        a.CA = c.ca;
        a.GAMMA = c.gamma;
        a.PHI = c.phi_deg * NUMERIC_CONSTANTS.PI / 180.0;
        a.ALPHA = a.PHI / 2.0;
        a.BETA = NUMERIC_CONSTANTS.PI / 4.0 + a.PHI / 2.0;
        a.K0 = 0.4;
        a.KA = std::pow(std::tan(NUMERIC_CONSTANTS.PI / 4.0 - a.PHI / 2.0), 2);
        a.TAN2BETA = std::pow(std::tan(a.BETA), 2);
        a.ZG = 60.0;
        a.J = c.J;
        PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 3) = -1.0;
        PY_EQUIVALENT_DEPTH(1, 3, 1, a);
        EXPECT_PRED2(NEAR_9, PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 3), zeq);
    }
}

// A law that offers no resistance to reach S (zero strength, zero unit
// weight, zero friction angle) leaves the layer top at its true depth, 250.
TEST_F(PyEquivalentDepth, NoResistanceKeepsTrueDepth) {
    struct Case {
        int code, loading;
        double c, ca, gamma, phi_deg;
    };
    const Case cases[] = {
        {1, 1, 0.0, 0.0, 0.03, 0.0},  // zr = 0, Ir = 0, pd = 0
        {1, 0, 0.0, 0.0, 0.0, 0.0},   // a = b = 0
        {13, 1, 0.0, 0.0, 0.0, 0.0},
        {3, 1, 0.0, 0.0, 0.0, 0.0},
        {2, 1, 0.0, 0.0, 0.03, 0.0},  // zr = 0: nothing integrated, 11 c F D = 0
        {2, 0, 0.0, 0.0, 0.0, 0.0},   // 0 / 0
        {8, 1, 0.0, 0.0, 0.03, 0.0},  // C1 = 0
        {4, 0, 0.0, 0.0, 0.03, 0.0},
        {7, 1, 2.0, 0.0, 0.03, 0.0},
        {8, 1, 0.0, 0.0, 0.0, 35.0},  // gamma 0: no resistance, deep 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code);
        EXPECT_EQ(run(c.code, c.loading, 5000.0, c.c, c.ca, c.gamma, c.phi_deg, 0.5), 250.0);
    }
}

// Through the soft clay generator in the analysis mode: pile head at the
// ground surface X = 0, D 24, stations X = 0, 20, ..., 400; layer 1 (X 0 to
// 100, code 1, c 2, gamma 0.03, e50 0.02) holds stations 1 to 5, layer 2
// (X 100 to 400, c 8, gamma 0.035, e50 0.005, J 0.5) stations 6 to 21; Y 0.5.
// Layer 1 integrates S = 20 (pu(20) + pu(40) + pu(60) + pu(80)) = 18400
// (pu = (3 + 0.015 z + z / 48) 48). At X 100, c = 8 and the average unit
// weight 0.03: the transition depth 6 c D / (gamma D + J c) = 244.07 is below
// the layer top, and code 13 under code 1 gets zeq = 28.5944 (root rule).
// At X 140 (zq = zeq + 40, gamma = 4.4 / 140): ES = p(0.5) / 0.5.
class PyLayeredSoftClay : public ::testing::Test {
protected:
    void build(int code2, double c2) {
        PY_TEST_CONSTANTS();
        SoilLayerInput& in = SOIL_LAYER_INPUT;
        in.NUM_SOIL_LAYERS_IN = 2;
        const double rows[2][7] = {{0.0, 100.0, 0.03, 2.0, 0.02, 0.5, 1.0},
                                   {100.0, 400.0, 0.035, c2, 0.005, 0.5, 0.0}};
        for (int L = 1; L <= 2; ++L) {
            const double* v = rows[L - 1];
            SET_INPUT_LAYER(L, L == 1 ? 1 : code2, v[0], v[1],
                            {{1, v[2], v[2]}, {2, v[3], v[3]}, {6, v[4], v[4]}, {7, v[5], v[5]}});
        }
        BUILD_SOIL_PROFILE();
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 0.0, 0.0, 400.0, 20, 24.0, 24.0);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 5);
        PY_TEST_LAYER_STATIONS(1, 2, 6, 21);
        for (int i = 1; i <= 21; ++i) v.Y(i) = 0.5;
        int status = 0;
        PY_TEST_EVAL(status, 1, v);
        ASSERT_EQ(status, 0);
    }
    PyTestVectors v;
};

TEST_F(PyLayeredSoftClay, EquivalentDepthOrTrueDepth) {
    struct Case {
        const char* what;
        int code2;
        double c2;
        double zeq;
        double es_140;  // ES at X 140
    };
    const Case cases[] = {
        {"code 13 under code 1: the equivalent depth", 13, 8.0, 28.594394206738194,
         1133.4367474194744},
        {"code 1 under code 1: the true depth", 1, 8.0, 100.0, 1472.0795756182872},
        // 6 c D / (gamma D + J c) = 72 / 0.97 = 74.2, above the layer top
        {"code 13 below its transition depth: the true depth", 13, 0.5, 100.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.code2, c.c2);
        EXPECT_PRED2(NEAR_9, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 18400.0);
        EXPECT_PRED2(NEAR_9, PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), c.zeq);
        if (c.es_140 > 0.0) {
            EXPECT_PRED2(NEAR_9, v.ES(8), c.es_140);
        }
    }
}

}  // namespace
