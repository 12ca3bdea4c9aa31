// The prepared curves kept over the lateral iterations of a pile: within a
// scope of the pile, the second evaluation at new deflections gives the
// springs of a fresh evaluation to the bit, for every soil model, in the
// layer at the surface and below another layer (where the equivalent depth
// counts); and it takes the prepared curves back (a change of the soil
// within the loading is not seen) until a new loading starts.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "soil/lateral/py_station_cache.h"
#include "soil/py_frame_fixture.h"

namespace {

// Values 1 to 7 of a layer row (internal units: lb, in, radians): unit
// weight, strength, friction angle, k, Er, e50 (krm), J (RQD for weak rock);
// the unit weight and the strength times the scale.
void set_layer_values(int L, int code, double strength_scale) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.LAYER_SOIL_MODEL(L) = code;
    in.LAYER_NVALS(L) = 9;
    in.LAYER_NROWS(L) = 2;
    const bool rock = code == 6 || code == 9;
    const double row[2][7] = {
        {0.035 * strength_scale, (rock ? 800.0 : 4.0) * strength_scale, 0.55, 90.0, 2.0e5, 0.006, code == 9 ? 40.0 : 0.5},
        {0.040 * strength_scale, (rock ? 1200.0 : 9.0) * strength_scale, 0.62, 150.0, 3.0e5, 0.004, code == 9 ? 60.0 : 0.5}};
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= 7; ++k) in.LAYER_DATA(L, layer_value_column(r, k)) = row[r - 1][k - 1];
}

// Pile 1 of the fixture (stations every 30 in from X = -30, ground at 0) in
// two layers, the tested code at the surface (first) or below a soft clay.
void two_layer_soil(int code, bool code_on_top, double strength_scale) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = 2;
    in.LAYER_DATA(1, 1) = 0.0;
    in.LAYER_DATA(1, 2) = 100.0;
    in.LAYER_DATA(2, 1) = 100.0;
    in.LAYER_DATA(2, 2) = 400.0;
    set_layer_values(code_on_top ? 1 : 2, code, strength_scale);
    set_layer_values(code_on_top ? 2 : 1, code_on_top ? 4 : 1, 1.0);
    BUILD_SOIL_PROFILE();
}

void model(int code, bool code_on_top, double strength_scale = 1.0) {
    PY_TEST_TWO_LAYER_MODEL();
    two_layer_soil(code, code_on_top, strength_scale);
}

// Two deflection profiles of stations 1 to 11, as two lateral iterations.
void deflections(PyTestVectors& v, int iteration) {
    for (int i = 1; i <= 11; ++i) v.Y(i) = iteration == 1 ? 0.6 - 0.05 * i : 0.02 * (11 - i) - 0.07;
}

struct Springs {
    PyStationVector ES, P;
    int status = 0;
};

Springs evaluate(int iteration) {
    PyTestVectors v;
    deflections(v, iteration);
    Springs s;
    PY_TEST_EVAL(s.status, 1, v);
    s.ES = v.ES;
    s.P = v.P;
    return s;
}

bool same_bits(const Springs& a, const Springs& b) {
    return a.status == b.status && std::memcmp(&a.ES(1), &b.ES(1), 11 * sizeof(double)) == 0 &&
           std::memcmp(&a.P(1), &b.P(1), 11 * sizeof(double)) == 0;
}

// Fresh springs of the second iteration in the soil of model(code, true),
// and in a soil twice as strong.
struct WeakAndStrong {
    Springs weak, strong;
};
WeakAndStrong second_iterations(int code) {
    WeakAndStrong w;
    model(code, true, 2.0);
    evaluate(1);
    w.strong = evaluate(2);
    model(code, true);
    evaluate(1);
    w.weak = evaluate(2);
    return w;
}

const int CODES[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14};

TEST(PyStationCache, SecondIterationGivesTheFreshSpringsForEverySoilModel) {
    int evaluated = 0;
    for (const int code : CODES) {
        for (const bool on_top : {true, false}) {
            SCOPED_TRACE(testing::Message() << "code " << code << (on_top ? " at the surface" : " below"));
            model(code, on_top);
            evaluate(1);  // settles the equivalent depths, as the run's first evaluation does
            const Springs fresh = evaluate(2);
            if (fresh.status != 0) continue;  // soil data this model refuses
            ++evaluated;

            model(code, on_top);
            Springs first, second;
            {
                const PyStationCacheScope scope(1);
                first = evaluate(1);
                second = evaluate(2);
            }
            EXPECT_EQ(first.status, 0);
            EXPECT_TRUE(same_bits(second, fresh));
        }
    }
    EXPECT_GE(evaluated, 20);
}

TEST(PyStationCache, ScopesOfALoadingTakeThePreparedCurvesBackANewLoadingPreparesThemAgain) {
    for (const int code : {1, 2, 3, 4, 7}) {
        SCOPED_TRACE(code);
        const auto [weak, strong] = second_iterations(code);
        ASSERT_EQ(weak.status, 0);
        ASSERT_FALSE(same_bits(weak, strong));

        model(code, true);
        {
            const PyStationCacheScope scope(1);
            evaluate(1);
            two_layer_soil(code, true, 2.0);
            // Within the scope the curves prepared in the weak soil stand,
            // in a scope of the same pile opened inside it as well ...
            EXPECT_TRUE(same_bits(evaluate(2), weak));
            const PyStationCacheScope same_pile(1);
            EXPECT_TRUE(same_bits(evaluate(2), weak));
        }
        // ... and in a later scope of the pile within the same loading, on
        // this thread or another (the curves belong to the pile, as a loop
        // that hands the piles out to whichever thread comes free needs);
        // an evaluation outside a scope, or a scope after a new loading has
        // started, sees the strong soil.
        {
            const PyStationCacheScope scope(1);
            EXPECT_TRUE(same_bits(evaluate(2), weak));
        }
        Springs other_thread;
        std::thread([&] {
            const PyStationCacheScope scope(1);
            other_thread = evaluate(2);
        }).join();
        EXPECT_TRUE(same_bits(other_thread, weak));
        EXPECT_TRUE(same_bits(evaluate(2), strong));
        PY_STATION_CACHE_NEW_LOADING();
        {
            const PyStationCacheScope scope(1);
            EXPECT_TRUE(same_bits(evaluate(2), strong));
        }
    }
}

TEST(PyStationCache, OtherPilesAndOutputModesAreEvaluatedAfresh) {
    model(3, true);
    evaluate(1);
    const Springs fresh = evaluate(2);
    const PyStationCacheScope scope(2);  // another pile's scope
    evaluate(1);
    two_layer_soil(3, true, 2.0);
    EXPECT_FALSE(same_bits(evaluate(2), fresh));

    model(3, true);
    const PyStationCacheScope own(1);
    PY_REQUEST_STATE.PY_PRINT_MODE = 1;  // the points of a curve, not the springs
    evaluate(1);
    PY_REQUEST_STATE.PY_PRINT_MODE = 0;
    two_layer_soil(3, true, 2.0);
    EXPECT_FALSE(same_bits(evaluate(2), fresh));
}

}  // namespace
