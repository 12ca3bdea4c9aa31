// Table D (arrangement of pile groups) and the per-pile storage built from
// the group rows: head coordinates, orientation, springs, curve references,
// connections, the first rows of the group reduction factors, and the
// embedded cap's pseudo-pile in the slot after the last pile.
#include <cmath>

#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/cap_pseudo_pile.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_geom_spacing_2d.h"
#include "model/pile_group_input.h"
#include "model/soil_layer_input.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

constexpr double PI = 3.141592653589793;

const char* connection_text(int code) {
    switch (code) {
        case 1: return "PIN";
        case 2: return "FIX";
        case 3: return "RES";
        default: return "   ";  // no text for an unknown code
    }
}

double radians(double degrees) { return PI * degrees / 180.0; }

// The axial (or torsion) curve of a pile as printed: the user curve with "U",
// or the generated curve with "G" when the pile has no user curve.
struct CurveRef {
    int number;
    const char* letter;
};
CurveRef curve_ref(int user, int generated) { return user != 0 ? CurveRef{user, "U"} : CurveRef{generated, "G"}; }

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
    const double top_of_soil = SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN >= 1 ? SOIL_LAYER_INPUT.LAYER_DATA(1, 1) : 0.0;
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
        PILE_CONNECTION.PILE_CONN_1(p) = in.GROUP2D_INT(p, 1);
        g.PILE_ROW_COUNT(p) = double(in.GROUP2D_INT(p, 2));
        g.PILE_PROPERTY(p) = in.GROUP2D_INT(p, 3);
        g.PILE_PY_SET(p) = in.GROUP2D_INT(p, 4);
        g.PILE_LS_CURVE(p) = in.GROUP2D_INT(p, 5);
        g.PILE_PYMOD_SET(p) = in.GROUP2D_INT(p, 6);
        g.PILE_LS_GEN_CURVE(p) = in.GROUP2D_INT(p, 7);
        g.PILE_SPRING_1(p) = in.GROUP2D_REAL_A(p, 1);
        PILE_GEOM_SPACING_2D(p) = in.GROUP2D_REAL_A(p, 2);
        f.GROUP_P_MULT(p) = in.GROUP2D_REAL_A(p, 3);
        f.GROUP_Y_MULT(p) = in.GROUP2D_REAL_A(p, 4);
        g.PILE_AXIAL_FACTOR(p) = in.GROUP2D_REAL_A(p, 5);
        g.PILE_HEAD_X(p) = in.GROUP2D_REAL_B(p, 1);
        g.PILE_COORD_X(p) = in.GROUP2D_REAL_B(p, 1);
        g.PILE_HEAD_Y(p) = in.GROUP2D_REAL_B(p, 2);
        g.PILE_ALPHA(p) = in.GROUP2D_REAL_B(p, 3);  // degrees until the second table
        g.PILE_GROUND(p) = in.GROUP2D_REAL_B(p, 4);
    }
}

void write_first_table_2d(bool axial_factor) {
    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        const int rows = int(g.PILE_ROW_COUNT(p));
        const CurveRef ls = curve_ref(g.PILE_LS_CURVE(p), g.PILE_LS_GEN_CURVE(p));
        const char* conn = connection_text(PILE_CONNECTION.PILE_CONN_1(p));
        if (axial_factor) {
            WRITE_LAYOUT(ECHO_FILE, "(5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,7X,I5,1X,A1,7X,I5,6X,F10.4)", p, conn, rows,
                         g.PILE_PROPERTY(p), g.PILE_PY_SET(p), ls.number, ls.letter, g.PILE_PYMOD_SET(p),
                         g.PILE_AXIAL_FACTOR(p));
        } else {
            WRITE_LAYOUT(ECHO_FILE, "(5X,I5,7X,A3,5X,I5,8X,I5,7X,I5,7X,I5,1X,A1,7X,I5)", p, conn, rows,
                         g.PILE_PROPERTY(p), g.PILE_PY_SET(p), ls.number, ls.letter, g.PILE_PYMOD_SET(p));
        }
    }
}

void write_second_table_2d() {
    PileGeom& g = PILE_GEOM;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'GROUP',5X,'VERT,',A2,7X,'HOR,',A2,4X,'SLOPE,',A2,A1,A2,3X,'GROUND,',A2,2X,'SPRING,',A3,A1,A2,"
                 "2X,'SPACING,',A2)",
                 ul.UL_COORD2, ul.UL_COORD2, ul.UL_LEN2, ul.UL_SLASH, ul.UL_LEN2, ul.UL_COORD2, ul.UL_FORCE_OUT,
                 ul.UL_DASH, ul.UL_LEN2, ul.UL_COORD2);
    // The pseudo-pile's copies too, so that every slot the analysis reads is
    // written by this run.
    for (int p = 1; p <= g.NPILE + 1; ++p) {
        g.PILE_HEAD_X(p) = g.PILE_COORD_X(p);
        g.PILE_HEAD_Y_2D(p) = g.PILE_HEAD_Y(p);
    }
    for (int p = 1; p <= g.NPILE; ++p) {
        const double r = radians(g.PILE_ALPHA(p));
        g.PILE_VERT_ANGLE(p) = r;
        g.PILE_ALPHA(p) = r;
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_INT_FIELD(ECHO_FILE, 5, p);
        WRITE_BLANKS(ECHO_FILE, 3);
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, CONV_DIV12(g.PILE_HEAD_X(p)));
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, CONV_DIV12(g.PILE_HEAD_Y_2D(p)));
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, std::tan(r));
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, CONV_DIV12(g.PILE_GROUND(p)));
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, FORCE_TO_OUTPUT(g.PILE_SPRING_1(p)));
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, CONV_DIV12(PILE_GEOM_SPACING_2D(p)));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

void echo_groups_2d(bool axial_factor) {
    if (axial_factor) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,7X,'GROUP   CONNECT   NO OF PILE   PILE PROP ','   P-Y CURVE    L-S CURVE    R-F-L SET   ',"
                     "'FACT. AXIAL LOAD')");
    } else {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,7X,'GROUP   CONNECT   NO OF PILE   PILE PROP ','   P-Y CURVE    L-S CURVE    R-F-L SET')");
    }
    copy_rows_2d();
    build_cap_pseudo_pile(smallest_head(PILE_GEOM.NPILE));
    write_first_table_2d(axial_factor);
    write_second_table_2d();
}

// ---- Three dimensions -----------------------------------------------------

void copy_rows_3d() {
    const PileGroupInput& in = PILE_GROUP_INPUT;
    PileGeom& g = PILE_GEOM;
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    g.NPILE = in.NUM_GROUPS_3D;
    for (int p = 1; p <= g.NPILE; ++p) {
        PILE_CONNECTION.PILE_CONN_1(p) = in.GROUP3D_INT(p, 1);
        PILE_CONNECTION.PILE_CONN_2(p) = in.GROUP3D_INT(p, 2);
        g.PILE_PROPERTY(p) = in.GROUP3D_INT(p, 3);
        g.PILE_PY_SET(p) = in.GROUP3D_INT(p, 4);
        g.PILE_LS_CURVE(p) = in.GROUP3D_INT(p, 5);
        g.PILE_TR_CURVE(p) = in.GROUP3D_INT(p, 6);
        g.PILE_PYMOD_SET(p) = in.GROUP3D_INT(p, 7);
        g.PILE_LS_GEN_CURVE(p) = in.GROUP3D_INT(p, 9);
        g.PILE_TR_GEN_CURVE(p) = in.GROUP3D_INT(p, 10);
        g.PILE_SPRING_1(p) = in.GROUP3D_REAL_A(p, 1);
        g.PILE_SPRING_2(p) = in.GROUP3D_REAL_A(p, 2);
        f.GROUP_P_MULT(p) = in.GROUP3D_REAL_A(p, 3);
        f.GROUP_P_MULT_Y(p) = in.GROUP3D_REAL_A(p, 3);
        f.GROUP_Y_MULT(p) = in.GROUP3D_REAL_A(p, 4);
        f.GROUP_Y_MULT_Y(p) = in.GROUP3D_REAL_A(p, 4);
        f.GROUP_P_MULT_Z(p) = in.GROUP3D_REAL_A(p, 5);
        f.GROUP_Y_MULT_Z(p) = in.GROUP3D_REAL_A(p, 6);
        g.PILE_AXIAL_FACTOR(p) = in.GROUP3D_REAL_A(p, 7);
        g.PILE_HEAD_X(p) = in.GROUP3D_REAL_B(p, 1);
        g.PILE_COORD_X(p) = in.GROUP3D_REAL_B(p, 1);
        g.PILE_HEAD_Y(p) = in.GROUP3D_REAL_B(p, 2);
        g.PILE_HEAD_Z(p) = in.GROUP3D_REAL_B(p, 3);
        // Degrees until after the second table.
        g.PILE_ALPHA(p) = in.GROUP3D_REAL_B(p, 4);
        g.PILE_BETA(p) = in.GROUP3D_REAL_B(p, 5);
        g.PILE_THETA(p) = in.GROUP3D_REAL_B(p, 6);
        g.PILE_ANGLE4(p) = 0.0;
        g.PILE_GROUND(p) = in.GROUP3D_REAL_B(p, 7);
        g.PILE_ROW_COUNT(p) = 1.0;
    }
}

void write_first_table_3d(bool axial_factor) {
    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        const CurveRef ls = curve_ref(g.PILE_LS_CURVE(p), g.PILE_LS_GEN_CURVE(p));
        const CurveRef tr = curve_ref(g.PILE_TR_CURVE(p), g.PILE_TR_GEN_CURVE(p));
        const char* conn_z = connection_text(PILE_CONNECTION.PILE_CONN_1(p));
        const char* conn_y = connection_text(PILE_CONNECTION.PILE_CONN_2(p));
        if (axial_factor) {
            WRITE_LAYOUT(ECHO_FILE,
                         "(3X,I5,3X,4X,A3,4X,4X,A3,4X,1X,I5,5X,1X,I5,6X,I5,1X,A1,4X,I5,1X,A1,3X,1X,I5,5X,1X,F10.4)", p,
                         conn_z, conn_y, g.PILE_PROPERTY(p), g.PILE_PY_SET(p), ls.number, ls.letter, tr.number,
                         tr.letter, g.PILE_PYMOD_SET(p), g.PILE_AXIAL_FACTOR(p));
        } else {
            WRITE_LAYOUT(ECHO_FILE, "(3X,I5,3X,4X,A3,4X,4X,A3,4X,1X,I5,5X,1X,I5,6X,I5,1X,A1,4X,I5,1X,A1,3X,1X,I5)", p,
                         conn_z, conn_y, g.PILE_PROPERTY(p), g.PILE_PY_SET(p), ls.number, ls.letter, tr.number,
                         tr.letter, g.PILE_PYMOD_SET(p));
        }
    }
}

void write_second_table_3d() {
    PileGeom& g = PILE_GEOM;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,5X,'GROUP',1X,2X,'CorX,',A2,4X,'CorY,',A2,4X,'CorZ,',A2,1X,' ALPHA,',A3,1X,'  BETA,',A3,1X,"
                 "' THETA,',A3,2X,'GROUND,',A2,1X,'SPz,',A3,A1,A2,1X,'SPy,',A3,A1,A2)",
                 ul.UL_COORD2, ul.UL_COORD2, ul.UL_COORD2, ul.UL_DEG, ul.UL_DEG, ul.UL_DEG, ul.UL_COORD2,
                 ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2);
    for (int p = 1; p <= g.NPILE; ++p) {
        WRITE_BLANKS(ECHO_FILE, 4);
        WRITE_INT_FIELD(ECHO_FILE, 4, p);
        WRITE_BLANKS(ECHO_FILE, 1);
        const double values[] = {
            CONV_DIV12(g.PILE_COORD_X(p)), CONV_DIV12(g.PILE_HEAD_Y(p)), CONV_DIV12(g.PILE_HEAD_Z(p)),
            g.PILE_ALPHA(p),               g.PILE_BETA(p),               g.PILE_THETA(p),
            CONV_DIV12(g.PILE_GROUND(p)),  FORCE_TO_OUTPUT(g.PILE_SPRING_1(p)), FORCE_TO_OUTPUT(g.PILE_SPRING_2(p)),
        };
        for (double v : values) {
            WRITE_BLANKS(ECHO_FILE, 1);
            WRITE_REAL_FIELD(ECHO_FILE, 10, 3, v);
        }
        END_OUTPUT_LINE(ECHO_FILE);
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

void echo_groups_3d(bool axial_factor) {
    if (axial_factor) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,3X,'  GROUP  CONN.Z-Z   CONN.Y-Y   PILE PROP ',' P-Y CURVE  L-S CURVE  T-R CURVE  R-F-L SET ',"
                     "' FACT.AX.LD')");
    } else {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,3X,'  GROUP  CONN.Z-Z   CONN.Y-Y   PILE PROP ',' P-Y CURVE  L-S CURVE  T-R CURVE  R-F-L SET ')");
    }
    copy_rows_3d();
    build_cap_pseudo_pile(smallest_head(PILE_GEOM.NPILE));
    // The pseudo-pile is vertical.
    const int q = PILE_GEOM.NPILE + 1;
    PILE_GEOM.PILE_HEAD_Z(q) = 0.0;
    PILE_GEOM.PILE_BETA(q) = PI / 2.0;
    PILE_GEOM.PILE_THETA(q) = 0.0;
    PILE_GEOM.PILE_ANGLE4(q) = 0.0;
    write_first_table_3d(axial_factor);
    write_second_table_3d();
    convert_angles_3d();
}

}  // namespace

void ECHO_PILE_GROUPS() {
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE D *   ARRANGEMENT OF PILE GROUPS')");
    const bool axial_factor = INPUT_CONTROL_RECORD.AXIAL_FACTOR_COLUMN_FLAG != 0;
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        echo_groups_2d(axial_factor);
    } else {
        echo_groups_3d(axial_factor);
    }
}
