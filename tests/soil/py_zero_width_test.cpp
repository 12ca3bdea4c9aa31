// A pile whose section widths are all given as 0 meets no soil: every law
// whose resistance grows with the width gives p = 0 and a secant modulus of 0
// at any deflection, and at zero deflection the small-deflection modulus
// that the law keeps without a width (k zq, 2000 s of vuggy limestone, Kir
// of weak rock, else 0). No NaN or infinity reaches ES or P.
#include <gtest/gtest.h>

#include "model/soil_profile.h"
#include "py_frame_fixture.h"

namespace {

// One layer from X = 0 to 400 of model CODE, the same values at its top and
// bottom: unit weight 0.04, strength 5, friction angle 0.6 rad, k 100,
// e50 0.01, J 0.5, rock modulus 1000.
void one_layer(int code) {
    NUM_SOIL_LAYERS = 1;
    SOIL_MODEL_CODE(1) = code;
    LAYER_TOP_DEPTH(1) = 0.0;
    LAYER_BOTTOM_DEPTH(1) = 400.0;
    SoilProfile& S = SOIL_PROFILE;
    S.PROFILE_NPOINTS = 2;
    S.PROFILE_NPOINTS_UW = 2;
    for (int i = 1; i <= 2; ++i) {
        S.PROFILE_DEPTH(i) = S.PROFILE_DEPTH_UW(i) = i == 1 ? 0.0 : 400.0;
        S.PROFILE_GAMMA(i) = 0.04;
        S.PROFILE_STRENGTH(i) = 5.0;
        S.PROFILE_PHI(i) = 0.6;
        S.PROFILE_K(i) = 100.0;
        S.PROFILE_E50(i) = 0.01;
        S.PROFILE_J(i) = 0.5;
        S.PROFILE_ROCK_MODULUS(i) = 1000.0;
    }
}

}  // namespace

TEST(PyZeroWidth, NoResistanceAndFiniteModuli) {
    // The modulus at zero deflection at the depth z below the ground.
    struct Case {
        int code;
        double es0_per_z;  // k zq = 100 z for the models with an initial modulus
        double es0_fixed;  // or a modulus that does not depend on the depth
    };
    const Case cases[] = {
        {1, 0.0, 0.0},   {2, 100.0, 0.0}, {3, 0.0, 0.0},   {4, 100.0, 0.0},
        {6, 0.0, 5000.0} /* 2000 s, s = 5 / 2 */,          {7, 100.0, 0.0},
        {8, 100.0, 0.0}, {9, 0.0, 500000.0} /* 500 Er */,  {10, 100.0, 0.0},
        {11, 0.0, 0.0},  {12, 0.0, 0.0},  {13, 0.0, 0.0},  {14, 100.0, 0.0},
    };
    for (const Case& c : cases) {
        for (int loading = 0; loading <= 1; ++loading) {
            for (const double y : {0.0, 0.01}) {
                SCOPED_TRACE(testing::Message() << "code " << c.code << " loading " << loading
                                                << " y " << y);
                PY_TEST_CONSTANTS();
                CURRENT_LOADING_CONTROL.LOADING_STATIC = loading;
                CURRENT_LOADING_CONTROL.CYCLES = 10.0;
                one_layer(c.code);
                PILE_GEOM.NPILE = 1;
                // Head at -30, ground at 0, stations every 30 down to 270.
                PY_TEST_PILE(1, 1, -30.0, 30.0, 300.0, 10, 0.0, 0.0);
                PY_TEST_LAYER_STATIONS(1, 1, 2, 11);
                PyTestVectors v;
                for (int i = 1; i <= 11; ++i) v.Y(i) = y;
                int status = 0;
                PY_TEST_EVAL(status, 1, v);
                ASSERT_EQ(status, 0);
                for (int i = 3; i <= 11; ++i) {
                    const double z = 30.0 * (i - 2);
                    const double es = y == 0.0 ? c.es0_per_z * z + c.es0_fixed : 0.0;
                    EXPECT_EQ(v.ES(i), es) << "station " << i;
                    EXPECT_EQ(v.P(i), 0.0) << "station " << i;
                }
            }
        }
    }
}
