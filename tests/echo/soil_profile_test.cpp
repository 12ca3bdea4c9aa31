// The soil layers and SOIL_PROFILE built from the soil layers of the input.
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "model/numeric_constants.h"
#include "model/soil_layer_input.h"
#include "model/soil_lookups.h"
#include "model/soil_profile.h"

namespace {

class SoilProfileBuild : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    static void reset() {
        RESET_ALL_STORAGE();
        NUMERIC_CONSTANTS.PI = 3.141592653589793;
        NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    }
    // Layer L from top to bottom; value k of row r is 10 k + r + base.
    static void set_layer(int L, int code, double top, double bottom, int rows, double base = 0) {
        SoilLayerInput& in = SOIL_LAYER_INPUT;
        in.LAYER_SOIL_MODEL(L) = code;
        in.LAYER_NROWS(L) = rows;
        in.LAYER_NVALS(L) = 9;
        in.LAYER_DATA(L, 1) = top;
        in.LAYER_DATA(L, 2) = bottom;
        for (int r = 1; r <= rows; ++r) {
            for (int k = 1; k <= 9; ++k) in.LAYER_DATA(L, layer_value_column(r, k)) = 10 * k + r + base;
        }
    }
};

// The ten fields of a profile point.
struct Point {
    double depth, gamma, strength, phi, k, rock, e50, j, side, tip;
};

void expect_point(int i, const Point& e) {
    SCOPED_TRACE("point " + std::to_string(i));
    const SoilProfile& p = SOIL_PROFILE;
    EXPECT_EQ(p.PROFILE_DEPTH(i), e.depth);
    EXPECT_EQ(p.PROFILE_DEPTH_UW(i), e.depth);
    EXPECT_EQ(p.PROFILE_GAMMA(i), e.gamma);
    EXPECT_EQ(p.PROFILE_STRENGTH(i), e.strength);
    EXPECT_EQ(p.PROFILE_PHI(i), e.phi);
    EXPECT_EQ(p.PROFILE_K(i), e.k);
    EXPECT_EQ(p.PROFILE_ROCK_MODULUS(i), e.rock);
    EXPECT_EQ(p.PROFILE_E50(i), e.e50);
    EXPECT_EQ(p.PROFILE_J(i), e.j);
    EXPECT_EQ(p.PROFILE_SIDE_MAX(i), e.side);
    EXPECT_EQ(p.PROFILE_TIP_MAX(i), e.tip);
}

constexpr double PHI_31 = 0.5410520681182421;  // 31 degrees
constexpr double PHI_32 = 0.5585053606381855;  // 32 degrees
constexpr double VUGGY_E50 = 0.0005000000237487257;

TEST_F(SoilProfileBuild, NoLayers) {
    NUM_SOIL_LAYERS = 3;  // whatever was there before
    SOIL_PROFILE.PROFILE_NPOINTS = SOIL_PROFILE.PROFILE_NPOINTS_UW = 6;
    BUILD_SOIL_PROFILE();
    EXPECT_EQ(NUM_SOIL_LAYERS, 0);
    EXPECT_EQ(SOIL_PROFILE.PROFILE_NPOINTS, 0);
    EXPECT_EQ(SOIL_PROFILE.PROFILE_NPOINTS_UW, 0);
}

TEST_F(SoilProfileBuild, EachCodeKeepsTheValuesOfItsModel) {
    // Which of strength, friction angle, k, rock modulus, e50 and J a code
    // keeps; unit weight, side friction and tip resistance are always kept.
    const struct {
        int code;
        bool strength, phi, k, rock, e50, j;
    } codes[] = {
        {1, 1, 0, 0, 0, 1, 0},  {2, 1, 0, 1, 0, 1, 0},  {3, 1, 0, 0, 0, 1, 0},  {4, 0, 1, 1, 0, 0, 0},
        {5, 0, 0, 0, 0, 0, 0},  {6, 1, 0, 0, 0, 0, 0},  {7, 1, 1, 1, 0, 1, 0},  {8, 0, 1, 1, 0, 0, 0},
        {9, 1, 0, 0, 1, 1, 1},  {10, 1, 0, 1, 0, 1, 0}, {11, 0, 0, 0, 0, 0, 0}, {12, 1, 1, 1, 1, 1, 1},
        {13, 1, 0, 0, 0, 1, 1}, {14, 1, 0, 1, 0, 1, 1}, {0, 1, 1, 1, 1, 1, 1},  {15, 1, 1, 1, 1, 1, 1},
        {-3, 1, 1, 1, 1, 1, 1},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        reset();
        SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 1;
        set_layer(1, c.code, 5, 17, 2);
        BUILD_SOIL_PROFILE();
        EXPECT_EQ(NUM_SOIL_LAYERS, 1);
        EXPECT_EQ(SOIL_MODEL_CODE(1), c.code);
        EXPECT_EQ(LAYER_TOP_DEPTH(1), 5);
        EXPECT_EQ(LAYER_BOTTOM_DEPTH(1), 17);
        EXPECT_EQ(SOIL_PROFILE.PROFILE_NPOINTS, 2);
        EXPECT_EQ(SOIL_PROFILE.PROFILE_NPOINTS_UW, 2);
        for (int r = 1; r <= 2; ++r) {
            const double e50 = c.code == 6 ? VUGGY_E50 : c.e50 ? 60 + r : 0;
            expect_point(r, {r == 1 ? 5.0 : 17.0, 10.0 + r, c.strength ? 20.0 + r : 0,
                             c.phi ? (r == 1 ? PHI_31 : PHI_32) : 0, c.k ? 40.0 + r : 0, c.rock ? 50.0 + r : 0, e50,
                             c.j ? 70.0 + r : 0, 80.0 + r, 90.0 + r});
        }
    }
}

TEST_F(SoilProfileBuild, LayersWithOneAndTwoRows) {
    // Layer 1, silt, top row only: its bottom point takes the bottom columns
    // as they are (0 in a fresh run). Layer 2, sand, two rows.
    SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 2;
    set_layer(1, 7, 0, 120, 1);
    set_layer(2, 4, 120, 300, 2, 100);
    BUILD_SOIL_PROFILE();
    EXPECT_EQ(NUM_SOIL_LAYERS, 2);
    EXPECT_EQ(SOIL_MODEL_CODE(1), 7);
    EXPECT_EQ(SOIL_MODEL_CODE(2), 4);
    EXPECT_EQ(LAYER_TOP_DEPTH(2), 120);
    EXPECT_EQ(LAYER_BOTTOM_DEPTH(2), 300);
    EXPECT_EQ(SOIL_PROFILE.PROFILE_NPOINTS, 4);
    expect_point(1, {0, 11, 21, PHI_31, 41, 0, 61, 0, 81, 91});
    expect_point(2, {120, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Sand keeps the friction angle (131 and 132 degrees here) and k only.
    expect_point(3, {120, 111, 0, 131 * 3.141592653589793 / 180, 141, 0, 0, 0, 181, 191});
    expect_point(4, {300, 112, 0, 132 * 3.141592653589793 / 180, 142, 0, 0, 0, 182, 192});

    // The lookups see the layer boundary at 120: the strength is the upper
    // layer's bottom value where the lower layer (sand) has none.
    int status = 0;
    EXPECT_EQ(SOIL_STRENGTH_AT(60.0, status), 10.5);
    EXPECT_EQ(SOIL_K_AT(120.0), 141.0);
    EXPECT_EQ(status, 0);
}

TEST_F(SoilProfileBuild, BottomRowIsReadWhateverTheRowCountSays) {
    SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 1;
    set_layer(1, 12, 0, 50, 2);
    SOIL_LAYER_INPUT.LAYER_NROWS(1) = 1;  // bottom values left from an earlier record
    SOIL_LAYER_INPUT.LAYER_NVALS(1) = 3;
    BUILD_SOIL_PROFILE();
    expect_point(2, {50, 12, 22, PHI_32, 42, 52, 62, 72, 82, 92});
}

TEST_F(SoilProfileBuild, TwentyLayers) {
    SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = MAX_SOIL_LAYERS_IN;
    for (int L = 1; L <= MAX_SOIL_LAYERS_IN; ++L) set_layer(L, L % 15, 10.0 * (L - 1), 10.0 * L, 2, L);
    BUILD_SOIL_PROFILE();
    EXPECT_EQ(NUM_SOIL_LAYERS, 20);
    EXPECT_EQ(SOIL_PROFILE.PROFILE_NPOINTS, 40);
    EXPECT_EQ(SOIL_PROFILE.PROFILE_NPOINTS_UW, 40);
    for (int L = 1; L <= 20; ++L) {
        EXPECT_EQ(SOIL_MODEL_CODE(L), L % 15);
        EXPECT_EQ(SOIL_PROFILE.PROFILE_DEPTH(2 * L - 1), 10.0 * (L - 1));
        EXPECT_EQ(SOIL_PROFILE.PROFILE_DEPTH(2 * L), 10.0 * L);
        EXPECT_EQ(SOIL_PROFILE.PROFILE_GAMMA(2 * L), 12.0 + L);
    }
}

}  // namespace
