// Free-field soil movement: the profile in each pile's lateral directions and
// the movement at the pile's stations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/storage_reset.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_movement_input.h"
#include "model/station_arrays.h"
#include "soil/lateral/soil_movement.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Point {
    double depth, y, z;
};

class SoilMovement : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        NUMERIC_CONSTANTS.PI = kPi;
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    }

    // Pile p of section type t with m increments; stations from the head
    // coordinate downward at a fixed spacing; ground `ground` below the head.
    static void set_pile(int p, int t, int m, double head, double ground, double spacing) {
        PILE_GEOM.PILE_HEAD_X(p) = head;
        PILE_GEOM.PILE_COORD_X(p) = head;
        PILE_GEOM.PILE_GROUND(p) = ground;
        PILE_GEOM.PILE_PROPERTY(p) = t;
        PILE_SECTIONS.SECT_TYPE_INCREMENTS(t) = m;
        for (int i = 1; i <= m + 1; ++i) STATION_DEPTH(p, i) = head + (i - 1) * spacing;
    }

    static void set_profile(const std::vector<Point>& pts) {
        auto& in = SOIL_MOVEMENT_INPUT;
        in.NUM_SOILMOVE_POINTS = int(pts.size());
        for (int k = 1; k <= int(pts.size()); ++k) {
            in.SOILMOVE_DEPTH(k) = pts[k - 1].depth;
            in.SOILMOVE_Y(k) = pts[k - 1].y;
            in.SOILMOVE_Z(k) = pts[k - 1].z;
        }
    }

    // The first (or second) movement component at the stations of pile p,
    // one value more than the pile has stations to see that nothing beyond
    // the last station is written.
    static std::vector<double> movement(int p, bool second = false) {
        const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(PILE_GEOM.PILE_PROPERTY(p)) + 1;
        PyStationVector v;
        v.fill(123.0);
        SET_PILE_SOIL_MOVEMENT(p);
        if (second)
            SOIL_MOVEMENT_Y(p, v);
        else
            SOIL_MOVEMENT_X(p, v);
        EXPECT_EQ(v(n + 1), 123.0) << "written beyond the last station";
        std::vector<double> out;
        for (int i = 1; i <= n; ++i) out.push_back(v(i));
        return out;
    }
};

TEST_F(SoilMovement, InterpolatesAtAndBetweenPointsAndIsZeroOutsideTheProfile) {
    set_pile(1, 1, 10, 0.0, 0.0, 12.0);  // stations 0, 12, ..., 120
    set_profile({{24.0, 2.0, 0.0}, {60.0, -1.0, 0.0}, {96.0, 0.5, 0.0}});
    const std::vector<double> expected = {0.0, 0.0, 2.0, 1.0, 0.0, -1.0, -0.5, 0.0, 0.5, 0.0, 0.0};
    EXPECT_EQ(movement(1), expected);

    // Soil moving the other way gives the mirrored movement: the signs are kept.
    set_profile({{24.0, -2.0, 0.0}, {60.0, 1.0, 0.0}, {96.0, -0.5, 0.0}});
    const std::vector<double> mirrored = movement(1);
    for (int i = 0; i < int(expected.size()); ++i) EXPECT_EQ(mirrored[i], -expected[i]) << i;
}

TEST_F(SoilMovement, StationAtAJumpTakesTheMeanOfItsTwoMovements) {
    set_pile(1, 1, 10, 0.0, 0.0, 12.0);
    // A jump between the second and third points, at a station.
    set_profile({{24.0, 2.0, 0.0}, {60.0, -1.0, 0.0}, {60.0, 3.0, 0.0}, {96.0, 0.5, 0.0}});
    std::vector<double> v = movement(1);
    EXPECT_EQ(v[4], 0.0);                    // 48, above the jump
    EXPECT_EQ(v[5], 1.0);                    // 60, at the jump
    EXPECT_DOUBLE_EQ(v[6], 3.0 - 2.5 / 3.0);  // 72, below the jump
    EXPECT_EQ(v[8], 0.5);                    // 96

    // A jump at the top of the profile.
    set_profile({{24.0, 2.0, 0.0}, {24.0, 4.0, 0.0}, {96.0, 0.0, 0.0}});
    v = movement(1);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 3.0);
    EXPECT_DOUBLE_EQ(v[3], 4.0 - 4.0 / 6.0);
}

TEST_F(SoilMovement, ProfileOfOnePoint) {
    set_pile(1, 1, 10, 0.0, 0.0, 12.0);
    set_profile({{24.0, -1.5, 0.0}});
    const std::vector<double> v = movement(1);
    for (int i = 0; i < int(v.size()); ++i) EXPECT_EQ(v[i], i == 2 ? -1.5 : 0.0) << i;
}

TEST_F(SoilMovement, ZeroAboveTheGroundAtThePile) {
    set_pile(1, 1, 10, 0.0, 30.0, 12.0);  // ground 30 below the head
    set_profile({{0.0, 1.0, 0.0}, {120.0, 1.0, 0.0}});
    const std::vector<double> v = movement(1);
    for (int i = 0; i < int(v.size()); ++i) EXPECT_EQ(v[i], i <= 2 ? 0.0 : 1.0) << i;
}

TEST_F(SoilMovement, ProfileStaysInPlaceWhateverTheHeadCoordinate) {
    // Two piles whose heads lie at different coordinates, with the same ground
    // level: at the same coordinate both see the same movement.
    set_pile(1, 1, 10, 0.0, 0.0, 12.0);    // stations 0 .. 120
    set_pile(2, 2, 10, -12.0, 12.0, 12.0);  // stations -12 .. 108
    set_profile({{24.0, 2.0, 0.0}, {60.0, -1.0, 0.0}, {96.0, 0.5, 0.0}});
    const std::vector<double> a = movement(1);
    const std::vector<double> b = movement(2);
    EXPECT_EQ(PILE_SOIL_MOVEMENT.PILE_MOVE_DEPTH(2, 1), 36.0);  // below the head of pile 2
    EXPECT_EQ(b[0], 0.0);
    for (int i = 1; i < int(b.size()); ++i) EXPECT_EQ(b[i], a[i - 1]) << i;
}

TEST_F(SoilMovement, BatteredPileInTwoDimensionsTakesTheNormalComponent) {
    set_pile(1, 1, 4, 0.0, 0.0, 10.0);
    PILE_GEOM.PILE_VERT_ANGLE(1) = 0.3;
    set_profile({{0.0, 2.0, 5.0}, {40.0, -4.0, 5.0}});
    SET_PILE_SOIL_MOVEMENT(1);
    EXPECT_NEAR(PILE_SOIL_MOVEMENT.PILE_MOVE_1(1, 1), 2.0 * std::cos(0.3), 1e-15);
    EXPECT_NEAR(PILE_SOIL_MOVEMENT.PILE_MOVE_1(1, 2), -4.0 * std::cos(0.3), 1e-15);
    EXPECT_EQ(PILE_SOIL_MOVEMENT.PILE_MOVE_2(1, 1), 0.0);
    EXPECT_EQ(PILE_SOIL_MOVEMENT.PILE_MOVE_DEPTH(1, 2), 40.0);
    // A vertical pile takes the Y movement unchanged.
    PILE_GEOM.PILE_VERT_ANGLE(1) = 0.0;
    EXPECT_EQ(movement(1), (std::vector<double>{2.0, 0.5, -1.0, -2.5, -4.0}));
}

TEST_F(SoilMovement, ThreeDimensionalComponents) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    set_pile(1, 1, 4, 0.0, 0.0, 10.0);
    set_profile({{0.0, 2.0, -3.0}, {40.0, -4.0, 1.0}});
    // A vertical pile in the plain orientation: Y first, Z second.
    PILE_GEOM.PILE_BETA(1) = kPi / 2.0;
    EXPECT_EQ(movement(1), (std::vector<double>{2.0, 0.5, -1.0, -2.5, -4.0}));
    EXPECT_EQ(movement(1, true), (std::vector<double>{-3.0, -2.0, -1.0, 0.0, 1.0}));

    // Any orientation: the movement (0, Y, Z) projected on the pile's two
    // lateral axes, (-cos b, sin b cos a, sin b sin a) and (0, -sin a, cos a),
    // then turned by theta about the pile axis.
    const double a = 0.4, b = 1.2, t = 0.7;
    PILE_GEOM.PILE_ALPHA(1) = a;
    PILE_GEOM.PILE_BETA(1) = b;
    PILE_GEOM.PILE_THETA(1) = t;
    SET_PILE_SOIL_MOVEMENT(1);
    const Point pts[] = {{0.0, 2.0, -3.0}, {40.0, -4.0, 1.0}};
    for (int k = 1; k <= 2; ++k) {
        const double y = pts[k - 1].y, z = pts[k - 1].z;
        const double u = std::sin(b) * std::cos(a) * y + std::sin(b) * std::sin(a) * z;
        const double v = -std::sin(a) * y + std::cos(a) * z;
        EXPECT_NEAR(PILE_SOIL_MOVEMENT.PILE_MOVE_1(1, k), std::cos(t) * u + std::sin(t) * v, 1e-14);
        EXPECT_NEAR(PILE_SOIL_MOVEMENT.PILE_MOVE_2(1, k), -std::sin(t) * u + std::cos(t) * v, 1e-14);
    }
    // A vertical pile turned by any angles keeps the size of the movement.
    PILE_GEOM.PILE_BETA(1) = kPi / 2.0;
    SET_PILE_SOIL_MOVEMENT(1);
    for (int k = 1; k <= 2; ++k) {
        const double m1 = PILE_SOIL_MOVEMENT.PILE_MOVE_1(1, k), m2 = PILE_SOIL_MOVEMENT.PILE_MOVE_2(1, k);
        const double y = pts[k - 1].y, z = pts[k - 1].z;
        EXPECT_NEAR(m1 * m1 + m2 * m2, y * y + z * z, 1e-13);
    }
}

TEST_F(SoilMovement, WritesOnlyItsOwnPileAndNothingWithoutAProfile) {
    set_pile(1, 1, 4, 0.0, 0.0, 10.0);
    set_pile(2, 1, 4, 0.0, 0.0, 10.0);
    PILE_SOIL_MOVEMENT.PILE_MOVE_1(1, 1) = 7.0;
    PILE_SOIL_MOVEMENT.PILE_MOVE_DEPTH(1, 1) = 8.0;
    SET_PILE_SOIL_MOVEMENT(1);  // no profile
    EXPECT_EQ(PILE_SOIL_MOVEMENT.PILE_MOVE_1(1, 1), 7.0);
    EXPECT_EQ(PILE_SOIL_MOVEMENT.PILE_MOVE_DEPTH(1, 1), 8.0);

    set_profile({{0.0, 1.0, 0.0}, {40.0, 1.0, 0.0}});
    PILE_SOIL_MOVEMENT.PILE_MOVE_1(2, 1) = 9.0;
    SET_PILE_SOIL_MOVEMENT(1);
    EXPECT_EQ(PILE_SOIL_MOVEMENT.PILE_MOVE_1(1, 1), 1.0);
    EXPECT_EQ(PILE_SOIL_MOVEMENT.PILE_MOVE_1(2, 1), 9.0);
}

TEST_F(SoilMovement, ClearStationValues) {
    set_pile(1, 1, 4, 0.0, 0.0, 10.0);
    void (*clears[])(const int&, PyStationVector&) = {CLEAR_STATION_VALUES_1, CLEAR_STATION_VALUES_2,
                                                      CLEAR_STATION_VALUES_3};
    for (auto clear : clears) {
        PyStationVector v;
        v.fill(5.0);
        clear(1, v);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(v(i), 0.0) << i;
        EXPECT_EQ(v(6), 5.0);
    }
}

}  // namespace
