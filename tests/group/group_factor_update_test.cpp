// The reduction factors in use of a three-dimensional loading: combined from
// those of movement along Y and along Z by the direction of the cap's
// movement, the load or a predefined movement, in each mode; and re-estimated
// with the sense of the movement in modes 1 and 3.
//
// Expected factors computed by hand (python) from the power laws with the
// single-precision constants: side(3) = 0.64 3^0.34, lead(3) = 0.7 3^0.26,
// trail(3) = 0.48 3^0.38; for a 3x3 group at 3 diameters moving along +Y the
// products over the eight neighbours of a corner, the centre and the leading
// middle pile.
#include <gtest/gtest.h>

#include <cmath>

#include "base/storage_reset.h"
#include "group/group_factor_update.h"
#include "model/cap_input.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"

namespace {

constexpr double SIDE_3 = 0.929824943913298;
constexpr double LEAD_3 = 0.9314285683778132;
constexpr double TRAIL_3 = 0.7286975379667823;
constexpr double CORNER_BACK = 0.5845385358540608;  // at (-3, -3) diameters
constexpr double CENTRE = 0.49615355085729257;
constexpr double MIDDLE_FRONT = 0.8052893201664433;  // at (+3, 0) diameters
constexpr double D = 12.0;

void expect_near(double a, double e) { EXPECT_NEAR(a, e, 1e-12 * std::fabs(e)); }

CapVector6 vec(double y, double z) {
    CapVector6 v;
    for (int i = 1; i <= 6; ++i) v(i) = 0.0;
    v(2) = y;
    v(3) = z;
    return v;
}

class GroupFactorUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
        PILE_SECTIONS.SECT_DIAM_TOP(1, 1) = D;
    }
    static void pile(double y, double z) {
        PileGeom& g = PILE_GEOM;
        const int p = ++g.NPILE;
        g.PILE_HEAD_Y(p) = y;
        g.PILE_HEAD_Z(p) = z;
        g.PILE_ROW_COUNT(p) = 1.0;
        g.PILE_PROPERTY(p) = 1;
    }
    // Input factors of pile p along Y and along Z.
    static void input(int p, double py, double yy, double pz, double yz) {
        GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
        f.GROUP_P_MULT_Y(p) = py;
        f.GROUP_Y_MULT_Y(p) = yy;
        f.GROUP_P_MULT_Z(p) = pz;
        f.GROUP_Y_MULT_Z(p) = yz;
    }
    static double pm(int p) { return GROUP_FACTOR_BLOCK.GROUP_P_MULT(p); }
    static double ym(int p) { return GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p); }
};

TEST_F(GroupFactorUpdate, InputFactorsCombinedByTheDirection) {
    pile(0.0, 0.0);
    input(1, 0.8, 0.9, 0.5, 0.6);
    const double r = std::sqrt(0.5);
    struct Case {
        const char* name;
        int mode;
        CapVector6 v1, v2;
        double move_y, move_z;
        double a, c;  // expected normalised weights of Y and Z
    };
    const Case cases[] = {
        {"mode 2 along Y", 2, vec(0.3, 0.0), vec(0.0, 0.0), 0.0, 0.0, 1.0, 0.0},
        {"mode 2 along -Z", 2, vec(0.0, -2.0), vec(5.0, 0.0), 0.0, 0.0, 0.0, 1.0},
        {"mode 2 at 45 degrees", 2, vec(-0.1, 0.1), vec(0.0, 0.0), 0.0, 0.0, r, r},
        {"mode 2 at 3-4-5", 2, vec(3.0, -4.0), vec(0.0, 0.0), 0.0, 0.0, 0.6, 0.8},
        {"no cap movement: the load's direction", 2, vec(0.0, 0.0), vec(0.0, 7.0), 0.0, 0.0, 0.0, 1.0},
        {"no movement and no load: along Y", 2, vec(0.0, 0.0), vec(0.0, 0.0), 0.0, 0.0, 1.0, 0.0},
        {"mode 4 predefined movement", 4, vec(1.0, 0.0), vec(1.0, 0.0), -3.0, 4.0, 0.6, 0.8},
        {"mode 4 zero movement: 45 degrees", 4, vec(1.0, 0.0), vec(1.0, 0.0), 0.0, 0.0, r, r},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = k.mode;
        GROUP_MOVEMENT_YZ(1) = k.move_y;
        GROUP_MOVEMENT_YZ(2) = k.move_z;
        UPDATE_GROUP_FACTORS(k.v1, k.v2, 3, 0);
        expect_near(pm(1), std::hypot(0.8 * k.a, 0.5 * k.c));
        expect_near(ym(1), std::hypot(0.9 * k.a, 0.6 * k.c));
    }
}

TEST_F(GroupFactorUpdate, PureTorsionAfterTwentyIterationsHoldsFortyFiveDegrees) {
    pile(0.0, 0.0);
    input(1, 0.8, 0.9, 0.5, 0.6);
    const double r = std::sqrt(0.5);
    INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = 2;
    UPDATE_GROUP_FACTORS(vec(1.0, 0.0), vec(0.0, 0.0), 20, 1);
    expect_near(pm(1), 0.8);  // iteration 20 still follows the movement
    UPDATE_GROUP_FACTORS(vec(1.0, 0.0), vec(0.0, 0.0), 21, 1);
    expect_near(pm(1), std::hypot(0.8 * r, 0.5 * r));
    UPDATE_GROUP_FACTORS(vec(1.0, 0.0), vec(0.0, 0.0), 21, 0);
    expect_near(pm(1), 0.8);  // not pure torsion
    // Mode 4 keeps its predefined direction.
    INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = 4;
    GROUP_MOVEMENT_YZ(1) = 1.0;
    GROUP_MOVEMENT_YZ(2) = 0.0;
    UPDATE_GROUP_FACTORS(vec(1.0, 0.0), vec(0.0, 0.0), 25, 1);
    expect_near(pm(1), 0.8);
}

TEST_F(GroupFactorUpdate, EstimatedFactorsFollowTheSenseOfTheMovement) {
    // Two piles in line along Y at 3 diameters.
    pile(0.0, 0.0);
    pile(3 * D, 0.0);
    INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = 1;
    UPDATE_GROUP_FACTORS(vec(0.2, 0.0), vec(0.0, 0.0), 1, 0);
    expect_near(pm(1), TRAIL_3);
    expect_near(pm(2), LEAD_3);
    expect_near(ym(1), 1.0);
    UPDATE_GROUP_FACTORS(vec(-0.2, 0.0), vec(0.0, 0.0), 1, 0);
    expect_near(pm(1), LEAD_3);
    expect_near(pm(2), TRAIL_3);
    // Along Z they stand side by side; at 45 degrees the two combine.
    UPDATE_GROUP_FACTORS(vec(0.0, 0.2), vec(0.0, 0.0), 1, 0);
    expect_near(pm(1), SIDE_3);
    expect_near(pm(2), SIDE_3);
    UPDATE_GROUP_FACTORS(vec(0.2, 0.2), vec(0.0, 0.0), 1, 0);
    expect_near(pm(1), std::sqrt((TRAIL_3 * TRAIL_3 + SIDE_3 * SIDE_3) / 2.0));
    expect_near(pm(2), std::sqrt((LEAD_3 * LEAD_3 + SIDE_3 * SIDE_3) / 2.0));
    expect_near(ym(2), 1.0);
    // Mode 3 takes the sense from the predefined movement, not the cap.
    INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = 3;
    GROUP_MOVEMENT_YZ(1) = -1.0;
    GROUP_MOVEMENT_YZ(2) = 0.0;
    UPDATE_GROUP_FACTORS(vec(0.2, 0.0), vec(0.0, 0.0), 1, 0);
    expect_near(pm(1), LEAD_3);
    expect_near(pm(2), TRAIL_3);
}

TEST_F(GroupFactorUpdate, ThreeByThreeGroupUnderALoadAlongY) {
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) pile(i * 3 * D, j * 3 * D);
    INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = 1;
    // The cap has not moved yet: the direction is the load's.
    UPDATE_GROUP_FACTORS(vec(0.0, 0.0), vec(50.0, 0.0), 1, 0);
    expect_near(pm(1), CORNER_BACK);   // (-3, -3)
    expect_near(pm(5), CENTRE);        // (0, 0)
    expect_near(pm(8), MIDDLE_FRONT);  // (+3, 0)
    // Symmetry about the Y axis.
    expect_near(pm(3), CORNER_BACK);
    expect_near(pm(4), pm(6));
}

}  // namespace
