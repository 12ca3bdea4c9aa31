// The p-y evaluation frame of a pile in the analysis mode, with the elastic
// subgrade (code 12) as its generator: reactions and moduli at every
// station, the stations above the ground, the ground offset, soil movement,
// the tip station, status codes, the dispatch of the soil models and the
// modification factors by depth.
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <thread>
#include <vector>

#include "model/group_step_state.h"
#include "model/pile_ground_offset.h"
#include "model/py_layer_integrals.h"
#include "soil/py_frame_fixture.h"

namespace {

class EvalPyCurves : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_TWO_LAYER_MODEL();
        SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 2;
        // Deflections and the signed soil movement in the plane, station 1..11
        // (X = -30, 0, 30, ..., 270).
        const double y[11] = {0.5, 0.4, 0.02, -0.05, 0.01, -0.03, 0.08, 0.003, -0.001, 0.0, 0.001};
        const double m[11] = {0.0, 0.0, -0.01, 0.02, 0.01, -0.05, 0.0, 0.0, 0.0, 0.0, -0.002};
        for (int i = 1; i <= 11; ++i) {
            v.Y(i) = y[i - 1];
            v.MOVE1(i) = m[i - 1];
            v.MOVE2(i) = 0.25;  // the other plane's movement takes no part
        }
    }
    PyTestVectors v;
};

// Expected values by hand: at station X, z = X (ground at 0), D = 24 - 6 (X +
// 30)/300, smax and k interpolated in the layer, Es0 = D k, ylim = smax/k;
// y = |Y - m|; p = Es0 y (below ylim or without smax) or D smax; pf = 0.7 p;
// ES = pf / y / 1.3 (Es0 / 1.3 at y = 0) times pm / ym; P = -pf (Y > m) or
// +pf, times pm; ESMOVE = ES m.
struct StationCase {
    int i;
    double es, p, esmove;
};
const StationCase TWO_LAYER_CASES[] = {
    // X = 30: D 22.8, smax 4.6, k 130, y 0.03 < ylim 0.0354; pm 0.7333, ym 1.3333
    {3, 877.80000000000007, -45.645600000000002, -8.7780000000000005},
    // X = 60 (a row of the set): D 22.2, smax 5.2, k 160, y 0.07 >= ylim 0.0325, capped
    {4, 355.19999999999999, 48.484799999999993, 7.1040000000000001},
    // X = 90: Y equal to the movement, y = 0: ES = Es0 / 1.3 * pm / ym, P = 0
    {5, 918.3776223776224, 0.0, 9.1837762237762242},
    // X = 120, layer 2 (no smax): pile at -0.03, soil at -0.05, y = 0.02, P < 0
    {6, 1073.96382654173, -51.878105263157892, -53.698191327086505},
    {7, 1604.2191921790577, -262.55157894736834, 0.0},
    {8, 2383.2527472527472, -11.985252631578948, 0.0},
    // X = 210 and below: outside the depth range of the set, factors 1
    {9, 3859.6923076923063, 5.0175999999999989, 0.0},
    // X = 240: zero deflection, ES = Es0 / 1.3
    {10, 5627.6923076923076, 0.0, 0.0},
    // X = 270, the tip
    {11, 4006.1538461538453, -15.623999999999999, -8.0123076923076901},
};

TEST_F(EvalPyCurves, ElasticSubgradeStationsMatchHandValues) {
    PILE_GROUND_OFFSET(1) = 1234.0;
    PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1) = 5.0;
    PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2) = 6.0;
    int status = 0;
    PY_TEST_EVAL(status, 1, v);
    ASSERT_EQ(status, 0);

    for (const StationCase& c : TWO_LAYER_CASES) {
        SCOPED_TRACE(c.i);
        EXPECT_PRED2(PY_CLOSE, v.ES(c.i), c.es);
        EXPECT_PRED2(PY_CLOSE, v.P(c.i), c.p);
        EXPECT_PRED2(PY_CLOSE, v.ESMOVE(c.i), c.esmove);
    }
    // Station 1 (X = -30) lies in no layer and above the ground, station 2 at
    // the ground surface itself: no modulus, reaction and movement modulus as
    // passed.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(v.ES(i), 0.0) << i;
        EXPECT_EQ(v.P(i), -777.0) << i;
        EXPECT_EQ(v.ESMOVE(i), -777.0) << i;
    }
    // The ground lies 30 below the head station; code 12 adds nothing to the
    // equivalent depth of the layers below.
    EXPECT_EQ(PILE_GROUND_OFFSET(1), 30.0);
    EXPECT_EQ(PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 0.0);
    EXPECT_EQ(PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2), 0.0);
    EXPECT_EQ(PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), 0.0);
}

TEST_F(EvalPyCurves, HeadBelowGroundGivesNegativeOffset) {
    PILE_GEOM.PILE_HEAD_X(1) = 30.0;
    PILE_GEOM.PILE_GROUND(1) = -30.0;
    for (int i = 1; i <= 12; ++i) STATION_DEPTH(1, i) += 60.0;
    int status = 0;
    PY_TEST_EVAL(status, 1, v);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(PILE_GROUND_OFFSET(1), -30.0);
}

// Mirroring the pile and the soil movement about the pile axis mirrors the
// reactions and the movement moduli and keeps the moduli: soil moving towards
// negative Y pushes the pile that way.
TEST_F(EvalPyCurves, MirroredMovementMirrorsReactions) {
    PyTestVectors w;
    for (int i = 1; i <= 11; ++i) {
        w.Y(i) = -v.Y(i);
        w.MOVE1(i) = -v.MOVE1(i);
    }
    int status = 0;
    PY_TEST_EVAL(status, 1, v);
    PY_TEST_EVAL(status, 1, w);
    ASSERT_EQ(status, 0);
    for (int i = 3; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.ES(i), v.ES(i));
        EXPECT_EQ(w.P(i), -v.P(i));
        EXPECT_EQ(w.ESMOVE(i), -v.ESMOVE(i));
    }
    // A pile at rest in soil moving towards negative Y is pushed towards
    // negative Y.
    PyTestVectors r;
    r.Y(7) = 0.0;
    r.MOVE1(7) = -0.04;
    PY_TEST_EVAL(status, 1, r);
    EXPECT_LT(r.P(7), 0.0);
    EXPECT_GT(r.ES(7), 0.0);
}

TEST_F(EvalPyCurves, SamePileFromEightThreadsGivesIdenticalResults) {
    int status = 0;
    PyTestVectors reference;
    reference.Y = v.Y;
    reference.MOVE1 = v.MOVE1;
    PY_TEST_EVAL(status, 1, reference);
    ASSERT_EQ(status, 0);

    constexpr int THREADS = 8;
    constexpr int ROUNDS = 50;
    std::vector<PyTestVectors> results(THREADS);
    std::vector<int> statuses(THREADS, 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < THREADS; ++t) {
        pool.emplace_back([&, t] {
            PyTestVectors& mine = results[t];
            mine.Y = v.Y;
            mine.MOVE1 = v.MOVE1;
            for (int r = 0; r < ROUNDS; ++r) PY_TEST_EVAL(statuses[t], 1, mine);
        });
    }
    for (std::thread& th : pool) th.join();
    for (int t = 0; t < THREADS; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(statuses[t], 0);
        const std::size_t bytes = sizeof(double) * PyStationVector::size();
        EXPECT_EQ(std::memcmp(results[t].ES.data(), reference.ES.data(), bytes), 0);
        EXPECT_EQ(std::memcmp(results[t].P.data(), reference.P.data(), bytes), 0);
        EXPECT_EQ(std::memcmp(results[t].ESMOVE.data(), reference.ESMOVE.data(), bytes), 0);
    }
    EXPECT_EQ(PILE_GROUND_OFFSET(1), 30.0);
}

// The tip station always gets this pile's values, from the layer that holds
// it: a layer that holds only the tip is evaluated unless a layer above
// already covered the tip (the station set-up lists the tip also as the only
// station of the layer below).
TEST(EvalPyCurvesTip, TipGetsValuesOfTheLayerThatHoldsIt) {
    struct Case {
        const char* what;
        PyLayerSpec layers[3];
        int stations[3][2];  // first and last station of each layer
        int print_flag;
        double tip_es;  // D k of the layer evaluated at the tip, or 0 (code 1 not built)
    };
    const Case cases[] = {
        {"tip alone in its layer (top between the last two stations)",
         {{12, 0.0, 105.0, 0.04, 0.04, 0.0, 0.0, 100.0, 100.0},
          {12, 105.0, 200.0, 0.04, 0.04, 0.0, 0.0, 400.0, 400.0},
          {1, 200.0, 300.0, 0.04, 0.04, 1.0, 1.0, 0.0, 0.0}},
         {{1, 4}, {5, 5}, {5, 5}},
         0,
         20.0 * 400.0},
        {"tip inside a layer, listed again in the layer below",
         {{12, 0.0, 200.0, 0.04, 0.04, 0.0, 0.0, 100.0, 100.0},
          {1, 200.0, 300.0, 0.04, 0.04, 1.0, 1.0, 0.0, 0.0},
          {1, 300.0, 400.0, 0.04, 0.04, 1.0, 1.0, 0.0, 0.0}},
         {{1, 5}, {5, 5}, {0, 5}},
         0,
         20.0 * 100.0},
        {"output modes evaluate every listed layer",
         {{12, 0.0, 200.0, 0.04, 0.04, 0.0, 0.0, 100.0, 100.0},
          {1, 200.0, 300.0, 0.04, 0.04, 1.0, 1.0, 0.0, 0.0},
          {1, 300.0, 400.0, 0.04, 0.04, 1.0, 1.0, 0.0, 0.0}},
         {{1, 5}, {5, 5}, {0, 5}},
         1,
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PY_TEST_CONSTANTS();
        PY_TEST_SOIL(c.layers);
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 0.0, 0.0, 120.0, 4, 20.0, 20.0);
        for (int L = 1; L <= 3; ++L) PY_TEST_LAYER_STATIONS(1, L, c.stations[L - 1][0], c.stations[L - 1][1]);
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = c.print_flag;
        PY_REQUEST_STATE.PY_PRINT_MODE = c.print_flag;
        CURVE_STORE_FLAG = c.print_flag;
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = 1;
        CURVE_FILE_OPTIONS.CURVE_FILE_Y(1) = 0.01;
        PyTestVectors w;
        for (int i = 1; i <= 5; ++i) w.Y(i) = 0.01;
        int status = 0;
        PY_TEST_EVAL(status, 1, w);
        ASSERT_EQ(status, 0);
        EXPECT_PRED2(PY_CLOSE, w.ES(5), c.tip_es);
        EXPECT_PRED2(PY_CLOSE, w.P(5), -c.tip_es * 0.01);
    }
}

// A lookup beyond the soil profile sets the status and ends the layer's
// generator; the evaluation then returns without clearing the stations
// above the ground and leaves the ground level in PILE_GROUND_OFFSET.
TEST_F(EvalPyCurves, ProfileTooShortSetsStatusAndStops) {
    const PyLayerSpec layers[] = {
        {12, 0.0, 100.0, 0.04, 0.04, 4.0, 6.0, 100.0, 200.0},
        {12, 100.0, 250.0, 0.05, 0.05, 0.0, 0.0, 300.0, 500.0},
    };
    PY_TEST_SOIL(layers);
    int status = 0;
    PY_TEST_EVAL(status, 1, v);
    EXPECT_EQ(status, 23);  // strength lookup at X = 270
    EXPECT_EQ(v.ES(11), 0.0);
    EXPECT_EQ(v.P(11), -777.0);
    EXPECT_GT(v.ES(10), 0.0);
    EXPECT_EQ(v.ES(1), -777.0);  // not cleared
    EXPECT_EQ(PILE_GROUND_OFFSET(1), 0.0);
}

TEST_F(EvalPyCurves, StatusAlreadySetEndsEveryLayerAtItsFirstLookup) {
    int status = 22;
    PY_TEST_EVAL(status, 1, v);
    EXPECT_EQ(status, 22);
    // The first station below the ground of each layer has lost its modulus
    // before the lookup; nothing else was touched.
    EXPECT_EQ(v.ES(3), 0.0);
    EXPECT_EQ(v.ES(6), 0.0);
    for (int i : {1, 4, 5, 7, 11}) EXPECT_EQ(v.ES(i), -777.0) << i;
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(v.P(i), -777.0) << i;
    EXPECT_EQ(PILE_GROUND_OFFSET(1), 0.0);
}

// Every code dispatches to its generator; the models not built yet leave
// zero modulus and reaction at their stations, codes outside 1..14 go to the
// soft clay generator.
TEST_F(EvalPyCurves, EveryCodeLeavesDefinedValues) {
    // Layer 2 has no strength and no friction angle: every code either gives
    // finite springs there or stops with the status of its impossible soil
    // data; none leaves NaN, infinity or another pile's values.
    for (int code = -1; code <= 16; ++code) {
        SCOPED_TRACE(code);
        SOIL_MODEL_CODE(2) = code;
        PyTestVectors w;
        w.Y = v.Y;
        w.MOVE1 = v.MOVE1;
        for (int i = 6; i <= 11; ++i) w.ES(i) = w.P(i) = w.ESMOVE(i) = -7.0;  // stale values
        int status = 0;
        PY_TEST_EVAL(status, 1, w);
        if (status != 0) {
            const bool soil_data_status = status == 21 || (status >= 28 && status <= 31) || status == 38;
            EXPECT_TRUE(soil_data_status) << "status " << status;
            continue;
        }
        for (int i = 6; i <= 11; ++i) {
            EXPECT_TRUE(std::isfinite(w.ES(i)) && std::isfinite(w.P(i)) && std::isfinite(w.ESMOVE(i))) << i;
            EXPECT_NE(w.ES(i), -7.0) << i;
        }
        if (code == 12) {
            EXPECT_GT(w.ES(6), 0.0);
        }
        // Layer 1 (code 12) is evaluated whatever layer 2 holds.
        EXPECT_PRED2(PY_CLOSE, w.ES(3), TWO_LAYER_CASES[0].es);
    }
}

// The embedded cap's pseudo-pile (slot NPILE+1) has no section of its own:
// its stations come from the cap's increments and its width is the cap's.
// The width follows the pile slot, not the process-wide CAP_PY_ACTIVE word,
// so a pile analysed beside the cap in another thread never sees it.
TEST_F(EvalPyCurves, CapPseudoPileUsesCapWidth) {
    const int q = 2;  // NPILE + 1
    EMBEDDED_CAP_INPUT.EMB_CAP_INCREMENTS = 2;
    CAP_DIMENSIONS(1) = 100.0;
    CAP_DIMENSIONS(2) = 120.0;
    CAP_DIMENSIONS(3) = 40.0;
    PILE_GEOM.PILE_HEAD_X(q) = -10.0;
    PILE_GEOM.PILE_GROUND(q) = 10.0;
    PILE_GEOM.PILE_PROPERTY(q) = 0;  // no section type: a diameter lookup would fail
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(q) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(q) = 1.0;
    for (int i = 1; i <= 4; ++i) STATION_DEPTH(q, i) = -10.0 + 20.0 * (i - 1);
    PY_TEST_LAYER_STATIONS(q, 1, 2, 3);
    PyTestVectors w;
    w.Y(2) = 0.01;  // X = 10: k 110, smax 4.2, linear branch
    w.Y(3) = 0.1;   // X = 30: k 130, smax 4.6, capped at 120 x 4.6
    CAP_PY_ACTIVE = 0;
    int status = 0;
    const int itype = 0;
    EVAL_PY_CURVES(itype, status, q, q, w.Y, w.ES, w.MOVE1, w.MOVE2, w.ESMOVE, w.P);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(w.ES(1), 0.0);
    EXPECT_PRED2(PY_CLOSE, w.ES(2), 120.0 * 110.0);
    EXPECT_PRED2(PY_CLOSE, w.P(2), -120.0 * 110.0 * 0.01);
    EXPECT_PRED2(PY_CLOSE, w.ES(3), 120.0 * 4.6 / 0.1);
    EXPECT_PRED2(PY_CLOSE, w.P(3), -120.0 * 4.6);
    EXPECT_EQ(w.ES(4), -777.0);  // beyond the pseudo-pile's 3 stations
    EXPECT_EQ(PILE_GROUND_OFFSET(q), 10.0);
}

TEST(PyModifiersAtDepth, FactorsAlongTheDepth) {
    PY_TEST_TWO_LAYER_MODEL();
    struct Case {
        double x;
        double pm, ym;
    };
    const Case cases[] = {
        {14.999, 1.0, 1.0},                        // above the first row
        {15.0, 0.8, 1.25},                         // the first row
        {37.5, 0.8 + (0.6 - 0.8) * 0.5, 1.25 + (1.5 - 1.25) * 0.5},
        {60.0, 0.8 + (0.6 - 0.8) * 1.0, 1.25 + (1.5 - 1.25) * 1.0},  // an inner row
        {80.0, 0.6 + (0.5 - 0.6) * (20.0 / 45.0), 1.5 + (2.0 - 1.5) * (20.0 / 45.0)},
        {200.0, 0.9, 1.1},                         // the last row
        {200.001, 1.0, 1.0},                       // below the last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        int set = -1;
        double pm = 0.0;
        double ym = 0.0;
        PY_MODIFIERS_AT_DEPTH(1, set, c.x, pm, ym);
        EXPECT_EQ(set, 1);
        EXPECT_PRED2(PY_CLOSE, pm, c.pm);
        EXPECT_PRED2(PY_CLOSE, ym, c.ym);
    }
    PILE_GEOM.PILE_PYMOD_SET(1) = 0;
    int set = -1;
    double pm = 0.0;
    double ym = 0.0;
    PY_MODIFIERS_AT_DEPTH(1, set, 60.0, pm, ym);
    EXPECT_EQ(set, 0);
    EXPECT_EQ(pm, 1.0);
    EXPECT_EQ(ym, 1.0);
}

}  // namespace
