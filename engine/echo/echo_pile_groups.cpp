// Table D (arrangement of pile groups): the per-pile storage that the echo
// step builds from the group rows, printed in two tables per dimension. The
// 3D table prints the orientation angles in degrees, as the input gives them.
#include <cmath>

#include "echo/echo_steps.h"
#include "echo/pile_geometry.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_geom_spacing_2d.h"
#include "model/pile_group_input.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Reports each pile's connection, property, curve sets, position and springs in the echo file. The
// entry point at the end first has the pile geometry built, then picks the two- or
// three-dimensional path. Each path writes the heading of its first table, the rows of that table,
// and then a second table that brings its own heading. The row writers loop over piles 1 to NPILE
// and read shared model storage without changing it, so the build has to run before them. One
// flag, handed down from the entry point, adds the axial load factor column to heading and rows
// together.
const char* connection_text(int code) {
    switch (code) {
        case 1: return "PIN";
        case 2: return "FIX";
        case 3: return "RES";
        // Three blanks fill the A3 field of the row layouts just as a real connection name does.
        default: return "   ";  // no text for an unknown code
    }
}

// The axial (or torsion) curve of a pile as printed: the user curve with "U",
// or the generated curve with "G" when the pile has no user curve.
struct CurveRef {
    int number;
    const char* letter;
};
// Only a user number of 0 counts as no user curve: (0, 4) prints as "4 G", while (2, 4) prints as
// "2 U" and ignores the generated number.
CurveRef curve_ref(int user, int generated) { return user != 0 ? CurveRef{user, "U"} : CurveRef{generated, "G"}; }

// ---- Two dimensions -------------------------------------------------------

void write_first_table_2d(bool axial_factor) {
    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        // The I5 field takes an integer, so the stored count is cast first; a fraction would be
        // dropped.
        const int rows = int(g.PILE_ROW_COUNT(p));
        const CurveRef ls = curve_ref(g.PILE_LS_CURVE(p), g.PILE_LS_GEN_CURVE(p));
        const char* conn = connection_text(PILE_CONNECTION.PILE_CONN_1(p));
        // Both layouts agree up to the last column; a change to one column has to be made in both,
        // and in the two headings of the caller.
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

// Each row is put together field by field and ends only at END_OUTPUT_LINE. The lead-in takes 5 +
// 5 + 3 = 13 columns and the six values 13 columns each, so a row is 91 wide; a changed width
// needs a matching change in the heading.
void write_second_table_2d() {
    PileGeom& g = PILE_GEOM;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'GROUP',5X,'VERT,',A2,7X,'HOR,',A2,4X,'SLOPE,',A2,A1,A2,3X,'GROUND,',A2,2X,'SPRING,',A3,A1,A2,"
                 "2X,'SPACING,',A2)",
                 ul.UL_COORD2, ul.UL_COORD2, ul.UL_LEN2, ul.UL_SLASH, ul.UL_LEN2, ul.UL_COORD2, ul.UL_FORCE_OUT,
                 ul.UL_DASH, ul.UL_LEN2, ul.UL_COORD2);
    for (int p = 1; p <= g.NPILE; ++p) {
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_INT_FIELD(ECHO_FILE, 5, p);
        WRITE_BLANKS(ECHO_FILE, 3);
        // Coordinates, ground level and spacing are converted to agree with the UL_COORD2 label in
        // the heading.
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, CONV_DIV12(g.PILE_HEAD_X(p)));
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, CONV_DIV12(g.PILE_HEAD_Y_2D(p)));
        // The stored angle is in radians, as std::tan expects, and the result is a ratio of two
        // lengths, so it gets no unit conversion: an angle of 0.1 prints as 0.10033.
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, std::tan(g.PILE_ALPHA(p)));  // the slope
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
    // The flag passed on must be the one that chose the heading above, or the factor column would
    // appear in only one of the two.
    write_first_table_2d(axial_factor);
    write_second_table_2d();
}

// ---- Three dimensions -----------------------------------------------------

void write_first_table_3d(bool axial_factor) {
    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        const CurveRef ls = curve_ref(g.PILE_LS_CURVE(p), g.PILE_LS_GEN_CURVE(p));
        // The torsion curve follows the same user-or-generated rule as the axial one, and is
        // printed only in the 3D table.
        const CurveRef tr = curve_ref(g.PILE_TR_CURVE(p), g.PILE_TR_GEN_CURVE(p));
        // The first connection code belongs under CONN.Z-Z and the second under CONN.Y-Y, so the
        // two are passed to the layout in that order.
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
    const PileGroupInput& in = PILE_GROUP_INPUT;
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
        // The order here is the column order of the heading: three coordinates, three angles,
        // ground, then the z and y springs. The angles come from the input row with index p while
        // the rest comes from the geometry of pile p, so both must describe the same group.
        const double values[] = {
            CONV_DIV12(g.PILE_COORD_X(p)),       CONV_DIV12(g.PILE_HEAD_Y(p)),
            CONV_DIV12(g.PILE_HEAD_Z(p)),        in.GROUP3D_REAL_B(p, GROUP3D_ALPHA),
            in.GROUP3D_REAL_B(p, GROUP3D_BETA),  in.GROUP3D_REAL_B(p, GROUP3D_THETA),
            CONV_DIV12(g.PILE_GROUND(p)),        FORCE_TO_OUTPUT(g.PILE_SPRING_1(p)),
            FORCE_TO_OUTPUT(g.PILE_SPRING_2(p)),
        };
        // After 9 lead-in columns, each of the nine values takes 1 blank and 10 columns, 108 in
        // all; the blank keeps a value that fills its field apart from its neighbour.
        for (double v : values) {
            WRITE_BLANKS(ECHO_FILE, 1);
            WRITE_REAL_FIELD(ECHO_FILE, 10, 3, v);
        }
        END_OUTPUT_LINE(ECHO_FILE);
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
    write_first_table_3d(axial_factor);
    write_second_table_3d();
}

}  // namespace

void ECHO_PILE_GROUPS() {
    // This has to come first, since NPILE and the pile values printed below are read from the
    // storage it builds.
    BUILD_PILE_GEOMETRY();
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE D *   ARRANGEMENT OF PILE GROUPS')");
    const bool axial_factor = INPUT_CONTROL_RECORD.AXIAL_FACTOR_COLUMN_FLAG != 0;
    // A dimension other than 2 takes the 3D path; there is no separate check for 3.
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        echo_groups_2d(axial_factor);
    } else {
        echo_groups_3d(axial_factor);
    }
}
