// The per-pile storage built from the group rows: head coordinates,
// orientation, springs, curve references, connections, the first rows of the
// group reduction factors, and the embedded cap's pseudo-pile in the slot
// after the last pile. In two dimensions a row stands for a row of piles out
// of the plane; in three dimensions a row is one pile.
#include "echo/pile_geometry.h"

#include "model/cap_input.h"
#include "model/cap_pseudo_pile.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_geom_spacing_2d.h"
#include "model/pile_group_input.h"
#include "model/soil_layer_input.h"

namespace {

constexpr double PI = 3.141592653589793;

double radians(double degrees) { return PI * degrees / 180.0; }

// The smallest head coordinate of the piles (0 when there are none).
double smallest_head(int npile) {
    double x0 = 0.0;
    for (int p = 1; p <= npile; ++p) {
        if (p == 1 || PILE_GEOM.PILE_HEAD_X(p) < x0) x0 = PILE_GEOM.PILE_HEAD_X(p);
    }
    return x0;
}

// The embedded cap as a vertical pseudo-pile in slot NPILE+1: its head is
// the top of the cap, a cap thickness above the highest pile head; its
// ground is the top of the first soil layer, measured from that head.
void build_cap_pseudo_pile(double x0) {
    PileGeom& g = PILE_GEOM;
    const int q = g.NPILE + 1;
    const double thickness = CAP_DIMENSIONS(3);
    const double head = x0 - thickness;
    CAP_PSEUDO_PILE.CAP_PILE_HEAD_X = head;
    CAP_PSEUDO_PILE.CAP_PILE_LENGTH = thickness;
    CAP_PSEUDO_PILE.CAP_PILE_WIDTH = CAP_DIMENSIONS(2);
    g.PILE_HEAD_X(q) = head;
    g.PILE_COORD_X(q) = head;
    g.PILE_HEAD_Y(q) = 0.0;
    g.PILE_ALPHA(q) = 0.0;
    g.PILE_VERT_ANGLE(q) = 0.0;
    const double top_of_soil =
        SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN >= 1 ? SOIL_LAYER_INPUT.LAYER_DATA(1, LAYER_TOP_COLUMN) : 0.0;
    g.PILE_GROUND(q) = top_of_soil - head;
    g.PILE_ROW_COUNT(q) = 1.0;
}

// ---- Two dimensions -------------------------------------------------------

void copy_rows_2d() {
    const PileGroupInput& in = PILE_GROUP_INPUT;
    PileGeom& g = PILE_GEOM;
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    g.NPILE = in.NUM_GROUPS_2D;
    for (int p = 1; p <= g.NPILE; ++p) {
        PILE_CONNECTION.PILE_CONN_1(p) = in.GROUP2D_INT(p, GROUP2D_CONNECTION);
        g.PILE_ROW_COUNT(p) = double(in.GROUP2D_INT(p, GROUP2D_ROW_COUNT));
        g.PILE_PROPERTY(p) = in.GROUP2D_INT(p, GROUP2D_PROPERTY);
        g.PILE_PY_SET(p) = in.GROUP2D_INT(p, GROUP2D_PY_SET);
        g.PILE_LS_CURVE(p) = in.GROUP2D_INT(p, GROUP2D_LS_CURVE);
        g.PILE_PYMOD_SET(p) = in.GROUP2D_INT(p, GROUP2D_PYMOD_SET);
        g.PILE_LS_GEN_CURVE(p) = in.GROUP2D_INT(p, GROUP2D_LS_GEN_CURVE);
        g.PILE_SPRING_1(p) = in.GROUP2D_REAL_A(p, GROUP2D_SPRING);
        PILE_GEOM_SPACING_2D(p) = in.GROUP2D_REAL_A(p, GROUP2D_SPACING);
        f.GROUP_P_MULT(p) = in.GROUP2D_REAL_A(p, GROUP2D_P_FACTOR);
        f.GROUP_Y_MULT(p) = in.GROUP2D_REAL_A(p, GROUP2D_Y_FACTOR);
        g.PILE_AXIAL_FACTOR(p) = in.GROUP2D_REAL_A(p, GROUP2D_AXIAL_FACTOR);
        g.PILE_HEAD_X(p) = in.GROUP2D_REAL_B(p, GROUP2D_HEAD_X);
        g.PILE_COORD_X(p) = in.GROUP2D_REAL_B(p, GROUP2D_HEAD_X);
        g.PILE_HEAD_Y(p) = in.GROUP2D_REAL_B(p, GROUP2D_HEAD_Y);
        g.PILE_ALPHA(p) = in.GROUP2D_REAL_B(p, GROUP2D_SLOPE);  // degrees until converted below
        g.PILE_GROUND(p) = in.GROUP2D_REAL_B(p, GROUP2D_GROUND);
    }
}

void build_2d() {
    PileGeom& g = PILE_GEOM;
    copy_rows_2d();
    build_cap_pseudo_pile(smallest_head(g.NPILE));
    // The head coordinates the 2D routines read; the pseudo-pile's copies
    // too, so that every slot the analysis reads is written by this run.
    for (int p = 1; p <= g.NPILE + 1; ++p) {
        g.PILE_HEAD_X(p) = g.PILE_COORD_X(p);
        g.PILE_HEAD_Y_2D(p) = g.PILE_HEAD_Y(p);
    }
    // The slope angle is the batter angle from the vertical.
    for (int p = 1; p <= g.NPILE; ++p) {
        const double r = radians(g.PILE_ALPHA(p));
        g.PILE_VERT_ANGLE(p) = r;
        g.PILE_ALPHA(p) = r;
    }
}

// ---- Three dimensions -----------------------------------------------------

void copy_rows_3d() {
    const PileGroupInput& in = PILE_GROUP_INPUT;
    PileGeom& g = PILE_GEOM;
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    g.NPILE = in.NUM_GROUPS_3D;
    for (int p = 1; p <= g.NPILE; ++p) {
        PILE_CONNECTION.PILE_CONN_1(p) = in.GROUP3D_INT(p, GROUP3D_CONNECTION_ZZ);
        PILE_CONNECTION.PILE_CONN_2(p) = in.GROUP3D_INT(p, GROUP3D_CONNECTION_YY);
        g.PILE_PROPERTY(p) = in.GROUP3D_INT(p, GROUP3D_PROPERTY);
        g.PILE_PY_SET(p) = in.GROUP3D_INT(p, GROUP3D_PY_SET);
        g.PILE_LS_CURVE(p) = in.GROUP3D_INT(p, GROUP3D_LS_CURVE);
        g.PILE_TR_CURVE(p) = in.GROUP3D_INT(p, GROUP3D_TR_CURVE);
        g.PILE_PYMOD_SET(p) = in.GROUP3D_INT(p, GROUP3D_PYMOD_SET);
        g.PILE_LS_GEN_CURVE(p) = in.GROUP3D_INT(p, GROUP3D_LS_GEN_CURVE);
        g.PILE_TR_GEN_CURVE(p) = in.GROUP3D_INT(p, GROUP3D_TR_GEN_CURVE);
        g.PILE_SPRING_1(p) = in.GROUP3D_REAL_A(p, GROUP3D_SPRING_Z);
        g.PILE_SPRING_2(p) = in.GROUP3D_REAL_A(p, GROUP3D_SPRING_Y);
        f.GROUP_P_MULT(p) = in.GROUP3D_REAL_A(p, GROUP3D_P_FACTOR_Y);
        f.GROUP_P_MULT_Y(p) = in.GROUP3D_REAL_A(p, GROUP3D_P_FACTOR_Y);
        f.GROUP_Y_MULT(p) = in.GROUP3D_REAL_A(p, GROUP3D_Y_FACTOR_Y);
        f.GROUP_Y_MULT_Y(p) = in.GROUP3D_REAL_A(p, GROUP3D_Y_FACTOR_Y);
        f.GROUP_P_MULT_Z(p) = in.GROUP3D_REAL_A(p, GROUP3D_P_FACTOR_Z);
        f.GROUP_Y_MULT_Z(p) = in.GROUP3D_REAL_A(p, GROUP3D_Y_FACTOR_Z);
        g.PILE_AXIAL_FACTOR(p) = in.GROUP3D_REAL_A(p, GROUP3D_AXIAL_FACTOR);
        g.PILE_HEAD_X(p) = in.GROUP3D_REAL_B(p, GROUP3D_HEAD_X);
        g.PILE_COORD_X(p) = in.GROUP3D_REAL_B(p, GROUP3D_HEAD_X);
        g.PILE_HEAD_Y(p) = in.GROUP3D_REAL_B(p, GROUP3D_HEAD_Y);
        g.PILE_HEAD_Z(p) = in.GROUP3D_REAL_B(p, GROUP3D_HEAD_Z);
        // Degrees until converted below.
        g.PILE_ALPHA(p) = in.GROUP3D_REAL_B(p, GROUP3D_ALPHA);
        g.PILE_BETA(p) = in.GROUP3D_REAL_B(p, GROUP3D_BETA);
        g.PILE_THETA(p) = in.GROUP3D_REAL_B(p, GROUP3D_THETA);
        g.PILE_ANGLE4(p) = 0.0;
        g.PILE_GROUND(p) = in.GROUP3D_REAL_B(p, GROUP3D_GROUND);
        g.PILE_ROW_COUNT(p) = 1.0;
    }
}

// The angles of the input, in radians; the pile axis's angle from the
// vertical follows from BETA.
void convert_angles_3d() {
    PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        g.PILE_ALPHA(p) = radians(g.PILE_ALPHA(p));
        g.PILE_BETA(p) = radians(g.PILE_BETA(p));
        g.PILE_VERT_ANGLE(p) = PI / 2.0 - g.PILE_BETA(p);
        g.PILE_THETA(p) = radians(g.PILE_THETA(p));
        g.PILE_ANGLE4(p) = 0.0;
    }
}

void build_3d() {
    PileGeom& g = PILE_GEOM;
    copy_rows_3d();
    build_cap_pseudo_pile(smallest_head(g.NPILE));
    // The pseudo-pile is vertical.
    const int q = g.NPILE + 1;
    g.PILE_HEAD_Z(q) = 0.0;
    g.PILE_BETA(q) = PI / 2.0;
    g.PILE_THETA(q) = 0.0;
    g.PILE_ANGLE4(q) = 0.0;
    convert_angles_3d();
}

}  // namespace

void BUILD_PILE_GEOMETRY() {
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        build_2d();
    } else {
        build_3d();
    }
}
