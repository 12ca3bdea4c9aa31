// The load cases of Table C: name and load type, concentrated loads and their
// equivalent load at the cap origin, prescribed displacements or loads,
// distributed loads, foundation stiffness and control parameters.
#include "model/case_load_resultant.h"
#include "model/load_type_name.h"
#include "echo/echo_loadings.h"
#include "echo/loading_control_words.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

// Forces and moments in the printed force unit; lengths printed in feet.
double force_out(double x) { return FORCE_TO_OUTPUT(x); }
// Used for coordinates only; prescribed displacements are printed without this division.
double coord_out(double x) { return CONV_DIV12(x); }

// A skipped case only gets a note here; the caller still echoes its loads and the rest of its
// data.
void echo_case_header(int i) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'LOAD CASE    : ',I5,/,5X,'CASE NAME    : ',A80)", i, T.CASE_NAME(i));
    FText<32> type_name;
    GET_LOAD_TYPE_NAME(T.CASE_OPTION_INT(i, CASE_OPTION_LOAD_TYPE), type_name);
    WRITE_LAYOUT(ECHO_FILE, "(5X,'LOAD TYPE    : ',A32)", type_name);
    // The $ at the end of a layout keeps the output line open, so the number written next lands on
    // the same line until END_OUTPUT_LINE closes it. The same pattern is used for the prescribed
    // values and the distributed loads below.
    WRITE_LAYOUT(ECHO_FILE, "(5X,'SCALE FACTOR : ',$)");
    WRITE_REAL_FIELD(ECHO_FILE, 12, 4, T.CASE_SCALE(i));
    END_OUTPUT_LINE(ECHO_FILE);
    if (T.CASE_SKIP_FLAG(i) == 1) WRITE_LAYOUT(ECHO_FILE, "(5X,'NOTE: LOAD CASE WILL NOT BE ANALYZED')");
}

// Prints one row per concentrated load and then the resultant of the whole case. The caller enters
// only with at least one load, so a case without concentrated loads shows no equivalent load
// either.
void echo_concentrated_loads(int i, bool two_d) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* CONCENTRATED LOADS *',/)");
    if (two_d) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL     VERT.LOAD     HOR.LOAD      ','MOMENT      COORD X      COORD Y')");
        WRITE_LAYOUT(ECHO_FILE,
                     "(6X,'          ',1X,A3,'       ',3X,A3,7X,2X,A3,A1,A2,'    ','    ',2X,A2,10X,A2)",
                     ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_COORD2,
                     ul.UL_COORD2);
        for (int n = 1; n <= T.CASE_NCONC(i); ++n) {
            WRITE_BLANKS(ECHO_FILE, 5);
            WRITE_INT_FIELD(ECHO_FILE, 4, n);
            WRITE_BLANKS(ECHO_FILE, 1);
            // The item order must follow the column headings above: forces and the moment go
            // through the force scaling, the coordinates after them through the length scaling.
            for (int item : {CASE_CONC_VERTICAL, CASE_CONC_HORIZONTAL_Y, CASE_CONC_MOMENT_Z})
                WRITE_REAL_FIELD(ECHO_FILE, 13, 5, force_out(T.CASE_CONC_LOAD(i, n, item)));
            for (int item : {CASE_CONC_X, CASE_CONC_Y})
                WRITE_REAL_FIELD(ECHO_FILE, 13, 5, coord_out(T.CASE_CONC_LOAD(i, n, item)));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    } else {
        WRITE_LAYOUT(ECHO_FILE,
                     "(4X,'NL ',' VERT.LOAD HR.LOAD Y HR.LOAD Z','  MOMENT X  MOMENT Y  MOMENT Z',"
                     "'   COORD X   COORD Y   COORD Z')");
        WRITE_LAYOUT(ECHO_FILE,
                     "(4X,3X,4X,A3,3X,4X,A3,3X,4X,A3,3X,3X,A3,A1,A2,1X,3X,A3,A1,A2,1X,3X,A3,A1,A2,1X,"
                     "3(5X,A2,3X))",
                     ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2,
                     ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_COORD2,
                     ul.UL_COORD2, ul.UL_COORD2);
        for (int n = 1; n <= T.CASE_NCONC(i); ++n) {
            WRITE_BLANKS(ECHO_FILE, 2);
            WRITE_INT_FIELD(ECHO_FILE, 4, n);
            WRITE_BLANKS(ECHO_FILE, 1);
            // V, H-Y, H-Z, then the moments about X, Y and Z.
            for (int item : {CASE_CONC_VERTICAL, CASE_CONC_HORIZONTAL_Y, CASE_CONC_HORIZONTAL_Z, CASE_CONC_MOMENT_X,
                             CASE_CONC_MOMENT_Y, CASE_CONC_MOMENT_Z})
                WRITE_REAL_FIELD(ECHO_FILE, 10, 2, force_out(T.CASE_CONC_LOAD(i, n, item)));
            for (int item : {CASE_CONC_X, CASE_CONC_Y, CASE_CONC_Z})
                WRITE_REAL_FIELD(ECHO_FILE, 10, 2, coord_out(T.CASE_CONC_LOAD(i, n, item)));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    }

    FArray<double, 6> F;
    // F holds the forces along X, Y and Z in 1..3 and the moments about X, Y and Z in 4..6, with X
    // vertical.
    CASE_LOAD_RESULTANT(i, F);
    WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')");
    if (two_d) {
        WRITE_LAYOUT(ECHO_FILE, "(/,13X,' VER.LOAD X,',A3,3X,' HOR.LOAD Y,',A3,3X,' MOMENT,',A3,A1,A2)",
                     ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2);
        WRITE_BLANKS(ECHO_FILE, 8);
        // The plane case keeps only the components that act in the X-Y plane: vertical force,
        // horizontal force along Y and moment about Z.
        for (int k : {1, 2, 6}) WRITE_REAL_FIELD(ECHO_FILE, 18, 5, force_out(F(k)));
        END_OUTPUT_LINE(ECHO_FILE);
    } else {
        WRITE_LAYOUT(ECHO_FILE, "(/,11X,' VER.LOAD X,',A3,5X,'HOR.LOAD Y,',A3,5X,'HOR.LOAD Z,',A3)",
                     ul.UL_FORCE_OUT, ul.UL_FORCE_OUT, ul.UL_FORCE_OUT);
        WRITE_BLANKS(ECHO_FILE, 8);
        for (int k : {1, 2, 3}) WRITE_REAL_FIELD(ECHO_FILE, 18, 5, force_out(F(k)));
        END_OUTPUT_LINE(ECHO_FILE);
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,11X,' MOMENT X,',A3,A1,A2,3X,' MOMENT Y,',A3,A1,A2,3X,' MOMENT Z,',A3,A1,A2)",
                     ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2,
                     ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2);
        WRITE_BLANKS(ECHO_FILE, 8);
        for (int k : {4, 5, 6}) WRITE_REAL_FIELD(ECHO_FILE, 18, 5, force_out(F(k)));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

// One degree of freedom of a case given at a point: where its switch, its
// displacement and its load are stored, and the texts of its line.
enum class PrescribedKind { FORCE, MOMENT };

// A row of these tables drives one printed line, so a degree of freedom is changed in its row and
// not in the printing loop. The kind must agree with load_text: a MOMENT text takes three unit
// arguments (force, dash, length), a FORCE text takes one.
struct PrescribedDofLine {
    const char* dof_text;
    int dof_column;          // column of CASE_SPEC_DOF
    PrescribedKind kind;
    const char* load_text;
    bool in_b;               // values in CASE_SPEC_B, otherwise CASE_SPEC_A
    int load_index;
    const char* disp_text;   // a rotation text carries its unit (RAD) in the text
    int disp_index;
};

// The plane case numbers its freedoms 1 to 3 in print, but the third is the rotation about Z and
// reads the switch, load and displacement stored for freedom 6.
constexpr PrescribedDofLine PRESCRIBED_DOF_LINES_2D[] = {
    {"(5X,'- DOF 1 , ',$)", CASE_SPEC_DOF1, PrescribedKind::FORCE,
     "(5X,'VERT. LOAD,',A3,5X,$)", false, CASE_SPEC_LOAD1,
     "(5X,'VERT. DISP,',A3,5X,$)", CASE_SPEC_DISP1},
    {"(5X,'- DOF 2 , ',$)", CASE_SPEC_DOF2, PrescribedKind::FORCE,
     "(5X,'HOR. LOAD ,',A3,5X,$)", false, CASE_SPEC_LOAD2,
     "(5X,'HOR. DISP.,',A3,5X,$)", CASE_SPEC_DISP2},
    {"(5X,'- DOF 3 , ',$)", CASE_SPEC_DOF6, PrescribedKind::MOMENT,
     "(5X,' MOMENT Z, ',A3,A1,A2,2X,$)", false, CASE_SPEC_LOAD6,
     "(5X,' ROTATION, RAD',5X,$)", CASE_SPEC_DISP6},
};

// The values are split over two arrays: freedoms 1, 2 and 6, which the plane case also uses, lie
// in CASE_SPEC_A, and 3, 4 and 5 in CASE_SPEC_B. A wrong in_b flag would read a value of another
// array at the same index.
constexpr PrescribedDofLine PRESCRIBED_DOF_LINES_3D[] = {
    {"(5X,'- DOF 1 , ',$)", CASE_SPEC_DOF1, PrescribedKind::FORCE,
     "(5X,'VERT. LOAD,',A3,5X,$)", false, CASE_SPEC_LOAD1,
     "(5X,'VERT. DISP,',A3,5X,$)", CASE_SPEC_DISP1},
    {"(5X,'- DOF 2 , ',$)", CASE_SPEC_DOF2, PrescribedKind::FORCE,
     "(5X,'HOR.LOAD Y,',A3,5X,$)", false, CASE_SPEC_LOAD2,
     "(5X,'HOR.DISP Y,',A3,5X,$)", CASE_SPEC_DISP2},
    {"(5X,'- DOF 3 , ',$)", CASE_SPEC_DOF3, PrescribedKind::FORCE,
     "(5X,'HOR.LOAD Z,',A3,5X,$)", true, CASE_SPEC_LOAD3,
     "(5X,'HOR.DISP Z,',A3,5X,$)", CASE_SPEC_DISP3},
    {"(5X,'- DOF 4 , ',$)", CASE_SPEC_DOF4, PrescribedKind::MOMENT,
     "(5X,'  MOMENT X,',A3,A1,A2,2X,$)", true, CASE_SPEC_LOAD4,
     "(5X,'ROTATION X,RAD',5X,$)", CASE_SPEC_DISP4},
    {"(5X,'- DOF 5 , ',$)", CASE_SPEC_DOF5, PrescribedKind::MOMENT,
     "(5X,'  MOMENT Y,',A3,A1,A2,2X,$)", true, CASE_SPEC_LOAD5,
     "(5X,'ROTATION Y,RAD',5X,$)", CASE_SPEC_DISP5},
    {"(5X,'- DOF 6 , ',$)", CASE_SPEC_DOF6, PrescribedKind::MOMENT,
     "(5X,'  MOMENT Z,',A3,A1,A2,2X,$)", false, CASE_SPEC_LOAD6,
     "(5X,'ROTATION Z,RAD',5X,$)", CASE_SPEC_DISP6},
};

// Each freedom prints either its load or its displacement, never both, followed by the coordinates
// of the point where they are given.
void echo_specified_values(int i, bool two_d) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* SPECIFIED DISPLACEMENTS/LOADS *',/)");
    const PrescribedDofLine* lines = two_d ? PRESCRIBED_DOF_LINES_2D : PRESCRIBED_DOF_LINES_3D;
    // The pointer carries no array length, so this count must match the number of rows in the
    // chosen table.
    const int nlines = two_d ? 3 : 6;
    for (int k = 0; k < nlines; ++k) {
        const PrescribedDofLine& s = lines[k];
        auto value = [&](int index) { return s.in_b ? T.CASE_SPEC_B(i, index) : T.CASE_SPEC_A(i, index); };
        WRITE_LAYOUT(ECHO_FILE, s.dof_text);
        // The switch selects what was prescribed: nonzero means a load, 0 a displacement or
        // rotation. For example, a 0 in the CASE_SPEC_DOF2 column prints the displacement at
        // CASE_SPEC_DISP2 and leaves the stored load out of the echo.
        if (T.CASE_SPEC_DOF(i, s.dof_column) != 0) {
            if (s.kind == PrescribedKind::MOMENT) {
                WRITE_LAYOUT(ECHO_FILE, s.load_text, ul.UL_FORCE_OUT, ul.UL_DASH, ul.UL_LEN2);
                WRITE_BLANKS(ECHO_FILE, 2);
            } else {
                WRITE_LAYOUT(ECHO_FILE, s.load_text, ul.UL_FORCE_OUT);
                WRITE_BLANKS(ECHO_FILE, 5);
            }
            WRITE_REAL_FIELD(ECHO_FILE, 13, 5, force_out(value(s.load_index)));
        } else {
            if (s.kind == PrescribedKind::MOMENT)
                WRITE_LAYOUT(ECHO_FILE, s.disp_text);
            else
                WRITE_LAYOUT(ECHO_FILE, s.disp_text, ul.UL_LEN2);
            // One blank count serves both texts, since 11 characters plus a 3-character unit take
            // the same width as the 14 characters of a rotation text with its RAD.
            WRITE_BLANKS(ECHO_FILE, 5);
            // Written as stored, with no unit scaling, because the line mixes lengths labelled
            // UL_LEN2 and rotations in radians.
            WRITE_REAL_FIELD(ECHO_FILE, 13, 5, value(s.disp_index));
        }
        END_OUTPUT_LINE(ECHO_FILE);
    }

    constexpr const char* COORD_TEXTS[3] = {"(5X,'  COORD. X,',A3,5X,$)", "(5X,'  COORD. Y,',A3,5X,$)",
                                            "(5X,'  COORD. Z,',A3,5X,$)"};
    const int ncoord = two_d ? 2 : 3;
    // Coordinates are numbered from 1 in the load case table but the texts from 0, hence c - 1.
    // The plane case stops after Y.
    for (int c = 1; c <= ncoord; ++c) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,'- LOCATION',$)");
        WRITE_LAYOUT(ECHO_FILE, COORD_TEXTS[c - 1], ul.UL_COORD2);
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_REAL_FIELD(ECHO_FILE, 13, 5, coord_out(T.CASE_SPEC_POINT(i, c)));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

// Prints one row per distributed load: its axis system, the range and step of piles it acts on,
// and a set number with its factor for each direction. The Z pair appears only in three
// dimensions, in both the heading and the rows.
void echo_distributed_loads(int i, bool two_d) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* DISTRIBUTED LOADS *',/)");
    if (two_d)
        WRITE_LAYOUT(ECHO_FILE, "(5X,'  NL    AXIS    INI_PILE  END_PILE','  INC_PILE    SET_Y ','   FACTOR_Y')");
    else
        WRITE_LAYOUT(ECHO_FILE,
                     "(5X,'  NL    AXIS    INI_PILE  END_PILE','  INC_PILE    SET_Y ','   FACTOR_Y     SET_Z    "
                     "FACTOR_Z')");
    bool any_global = false;
    for (int k = 1; k <= T.CASE_NDIST(i); ++k) {
        // Axis code 1 means global and every other value prints as local. LOCAL has a trailing
        // blank to fill the same six columns as GLOBAL.
        const bool global = T.CASE_DIST_INT(i, k, CASE_DIST_AXIS) == 1;
        any_global = any_global || global;
        WRITE_LAYOUT(ECHO_FILE, "(5X,I4,3X,A6,3(I8,2X),4X,$)", k, global ? "GLOBAL" : "LOCAL ",
                     T.CASE_DIST_INT(i, k, CASE_DIST_INI_PILE), T.CASE_DIST_INT(i, k, CASE_DIST_END_PILE),
                     T.CASE_DIST_INT(i, k, CASE_DIST_INC_PILE));
        WRITE_BLANKS(ECHO_FILE, 2);
        WRITE_INT_FIELD(ECHO_FILE, 8, T.CASE_DIST_INT(i, k, CASE_DIST_SET_Y));
        WRITE_REAL_FIELD(ECHO_FILE, 14, 4, T.CASE_DIST_FACTOR_Y(i, k));
        if (!two_d) {
            WRITE_INT_FIELD(ECHO_FILE, 8, T.CASE_DIST_SET_Z(i, k));
            WRITE_REAL_FIELD(ECHO_FILE, 14, 4, T.CASE_DIST_FACTOR_Z(i, k));
        }
        END_OUTPUT_LINE(ECHO_FILE);
    }
    // The note depends on the whole list, so it waits until after the loop: one global row is
    // enough to bring it up, but only if the case option for axial load to the heads is 1.
    if (any_global && T.CASE_OPTION_INT(i, CASE_OPTION_AXIAL_TO_HEADS) == 1)
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,5X,'NOTE: FOR GLOBAL LOADING, AXIAL ','COMPONENT IS CONSIDERED AS ',"
                     "'CONCENTRATED LOAD AT PILE HEAD')");
}

}  // namespace

// Echoes load case i, leaving out the sections for which it has no data. The stiffness and control
// parts run for every case, even one without loads.
void ECHO_LOAD_CASE(int i) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const bool two_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2;
    echo_case_header(i);
    if (T.CASE_NCONC(i) >= 1) echo_concentrated_loads(i, two_d);
    if (CASE_HAS_POINT_OF_DEFINITION(i)) echo_specified_values(i, two_d);
    if (T.CASE_NDIST(i) >= 1) echo_distributed_loads(i, two_d);
    ECHO_CASE_STIFFNESS(i);
    // Comes before the control echo so that the control words are already those of case i when
    // that echo is written.
    SET_CASE_CONTROL_WORDS(i);
    ECHO_LOADING_CONTROL(false);
}
