// The per-pile storage built from the group rows on its own, without the echo
// tables: a battered 2D row, and 3D piles whose orientation angles must come
// out in radians while the input rows keep the degrees that Table D prints.
#include <gtest/gtest.h>

#include <cmath>

#include "base/storage_reset.h"
#include "echo/pile_geometry.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/cap_pseudo_pile.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_group_input.h"
#include "model/soil_layer_input.h"
#include "support/run_folder.h"

namespace {

constexpr double PI = 3.141592653589793;

class PileGeometryBuild : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
    // Builds with the echo file open and returns what was written to it.
    std::string build_with_echo_open() {
        EXPECT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
        BUILD_PILE_GEOMETRY();
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }
    RunFolder folder;
};

// A 1 in 4 batter given as its angle in degrees: the stored batter angle has
// a tangent of 0.25, the head copies of the 2D routines are written, and a
// second build gives the same radians (nothing is converted twice).
TEST_F(PileGeometryBuild, Battered2DRowBuiltWithoutWritingTheEcho) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    PileGroupInput& in = PILE_GROUP_INPUT;
    in.NUM_GROUPS_2D = 2;
    const double batter_degrees = std::atan(0.25) * 180.0 / PI;
    // Row 1 battered, 3 piles out of the plane; row 2 vertical, 12 higher.
    in.GROUP2D_INT(1, 2) = 3;
    in.GROUP2D_REAL_B(1, 1) = 0.0;
    in.GROUP2D_REAL_B(1, 2) = 24.0;
    in.GROUP2D_REAL_B(1, 3) = batter_degrees;
    in.GROUP2D_INT(2, 2) = 1;
    in.GROUP2D_REAL_B(2, 1) = -12.0;
    in.GROUP2D_REAL_B(2, 2) = -24.0;
    CAP_DIMENSIONS(3) = 30.0;
    SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 1;
    SOIL_LAYER_INPUT.LAYER_DATA(1, 1) = 6.0;

    EXPECT_EQ(build_with_echo_open(), "");

    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 2) BUILD_PILE_GEOMETRY();
        const PileGeom& g = PILE_GEOM;
        ASSERT_EQ(g.NPILE, 2);
        EXPECT_NEAR(std::tan(g.PILE_VERT_ANGLE(1)), 0.25, 1e-15);
        EXPECT_EQ(g.PILE_ALPHA(1), g.PILE_VERT_ANGLE(1));
        EXPECT_EQ(g.PILE_VERT_ANGLE(2), 0.0);
        EXPECT_EQ(g.PILE_ROW_COUNT(1), 3.0);
        EXPECT_EQ(g.PILE_HEAD_Y_2D(1), 24.0);
        EXPECT_EQ(g.PILE_HEAD_Y_2D(2), -24.0);
        EXPECT_EQ(g.PILE_HEAD_X(2), -12.0);
        // The cap, 30 thick, stands on the highest head (-12); the first
        // layer's top at 6 lies 48 below the cap's top.
        EXPECT_EQ(g.PILE_HEAD_X(3), -42.0);
        EXPECT_EQ(g.PILE_HEAD_Y_2D(3), 0.0);
        EXPECT_EQ(g.PILE_GROUND(3), 48.0);
        EXPECT_EQ(g.PILE_VERT_ANGLE(3), 0.0);
        EXPECT_EQ(CAP_PSEUDO_PILE.CAP_PILE_LENGTH, 30.0);
    }
    EXPECT_EQ(in.GROUP2D_REAL_B(1, 3), batter_degrees);
}

// Every pile's batter angle from the vertical is a right angle less BETA, the
// pseudo-pile's included (vertical); the rows keep their degrees.
TEST_F(PileGeometryBuild, ThreeDimensionalAnglesInRadiansRowsKeepDegrees) {
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    PileGroupInput& in = PILE_GROUP_INPUT;
    in.NUM_GROUPS_3D = 3;
    const double angles[3][3] = {{0.0, 90.0, 0.0}, {30.0, 80.0, 45.0}, {-120.0, 60.0, 10.0}};
    for (int p = 1; p <= 3; ++p) {
        for (int k = 0; k < 3; ++k) in.GROUP3D_REAL_B(p, 4 + k) = angles[p - 1][k];
    }

    EXPECT_EQ(build_with_echo_open(), "");

    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_DOUBLE_EQ(g.PILE_ALPHA(p), angles[p - 1][0] * PI / 180.0);
        EXPECT_DOUBLE_EQ(g.PILE_BETA(p), angles[p - 1][1] * PI / 180.0);
        EXPECT_DOUBLE_EQ(g.PILE_THETA(p), angles[p - 1][2] * PI / 180.0);
        EXPECT_EQ(g.PILE_ANGLE4(p), 0.0);
        EXPECT_EQ(in.GROUP3D_REAL_B(p, 5), angles[p - 1][1]);
    }
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(g.PILE_VERT_ANGLE(p), PI / 2.0 - g.PILE_BETA(p)) << p;
    EXPECT_NEAR(g.PILE_VERT_ANGLE(1), 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(g.PILE_VERT_ANGLE(3), PI / 6.0);
}

}  // namespace
