// Table K: the p- and y-multipliers of closely spaced piles that the first
// loading starts from, estimated once here from the direction of the load of
// load case 1 or of the predefined movement (modes 1 and 3), or as the input
// gives them, and their echo.
#include <cmath>

#include "base/farray.h"
#include "model/case_load_resultant.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "echo/group_factors.h"
#include "model/cap_input.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

using FactorRow = FArray<double, PILE_ARRAY_SLOTS>;

// The sense of a movement along an axis: -1 for a negative component, +1
// otherwise; and its sign text.
double sense(double v) { return v < 0.0 ? -1.0 : 1.0; }
const char* sign_text(double v) { return v < 0.0 ? "(-)" : "(+)"; }

void write_heading() { WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE K *   REDUCTION FACTORS        ')"); }

void write_factor_lines(const FactorRow& pmult, const FactorRow& ymult) {
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        WRITE_BLANKS(ECHO_FILE, 12);
        WRITE_INT_FIELD(ECHO_FILE, 5, p);
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_REAL_FIELD(ECHO_FILE, 12, 4, pmult(p));
        WRITE_BLANKS(ECHO_FILE, 1);
        WRITE_REAL_FIELD(ECHO_FILE, 12, 4, ymult(p));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

// The diameter of the first section of the pile property of pile 1, in the
// section-dimension unit (inches or millimetres). A model without piles has
// no diameter to print.
void write_diameter_in_section_units() {
    if (PILE_GEOM.NPILE < 1) return;
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'PILE DIAMETER = ',F10.3,1X,A3)",
                 CONV_MUL1E3(PILE_SECTIONS.SECT_DIAM_TOP(PILE_GEOM.PILE_PROPERTY(1), 1)),
                 UNIT_LABELS.UL_DIM3);
}

// Keeps the Y-direction estimates apart, then combines them with the Z
// estimates by the direction cosines of (a, b) in the Y-Z plane.
void combine(double a, double b) {
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    const int npile = PILE_GEOM.NPILE;
    for (int p = 1; p <= npile; ++p) {
        f.GROUP_P_MULT_Y(p) = f.GROUP_P_MULT(p);
        f.GROUP_Y_MULT_Y(p) = f.GROUP_Y_MULT(p);
    }
    const double c = std::sqrt(a * a + b * b);
    const double cy = a / c;
    const double cz = b / c;
    for (int p = 1; p <= npile; ++p) {
        const double py = cy * f.GROUP_P_MULT_Y(p), pz = cz * f.GROUP_P_MULT_Z(p);
        f.GROUP_P_MULT(p) = std::sqrt(py * py + pz * pz);
        const double yy = cy * f.GROUP_Y_MULT_Y(p), yz = cz * f.GROUP_Y_MULT_Z(p);
        f.GROUP_Y_MULT(p) = std::sqrt(yy * yy + yz * yz);
    }
}

// Three dimensions, modes 2 and 4: the input factors of both directions,
// combined later by the group solution.
void echo_input_factors_3d() {
    const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    write_heading();
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',/,7X,'         "
                 "                        ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)");
    write_factor_lines(f.GROUP_P_MULT_Y, f.GROUP_Y_MULT_Y);
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',/,7X,'         "
                 "                        ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)");
    write_factor_lines(f.GROUP_P_MULT_Z, f.GROUP_Y_MULT_Z);
}

// Three dimensions, mode 1: estimated for the direction of the load of load
// case 1.
void estimate_from_load_3d() {
    const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    FArray<double, 6> F;
    CASE_LOAD_RESULTANT(1, F);
    const double fy = F(2), fz = F(3);
    CALC_GROUP_FACTORS(sense(fy));
    CALC_GROUP_FACTORS_2(sense(fz));
    write_heading();
    if (INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG != 0) {
        WRITE_LAYOUT(ECHO_FILE, "(/,7X,'AVERAGE DIAMETER IS USED TO GET RATIO S/B')");
    } else {
        write_diameter_in_section_units();
    }
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',/,7X,'ESTIMATED "
                 "ASSUMING MOVEMENT IN',1X,'THE DIRECTION OF Y-FORCE ',A3,/,7X,'                                 ',/,"
                 "7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)",
                 sign_text(fy));
    write_factor_lines(f.GROUP_P_MULT, f.GROUP_Y_MULT);
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',/,7X,'ESTIMATED "
                 "ASSUMING MOVEMENT IN',1X,'THE DIRECTION OF Z-FORCE ',A3,/,7X,'                                 ',/,"
                 "7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)",
                 sign_text(fz));
    write_factor_lines(f.GROUP_P_MULT_Z, f.GROUP_Y_MULT_Z);
    // Weights of the two directions: the horizontal load; without one, the
    // moments that would tilt the cap (about Z for Y, about Y for Z); without
    // those either, 45 degrees.
    double a = std::fabs(fy), b = std::fabs(fz);
    if (a == 0.0 && b == 0.0) {
        a = std::fabs(F(6));
        b = std::fabs(F(5));
        if (a == 0.0 && b == 0.0) a = b = 1.0;
    }
    combine(a, b);
}

// Three dimensions, mode 3: estimated for the predefined movement.
void estimate_from_movement_3d() {
    const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    const double my = GROUP_MOVEMENT_YZ(1), mz = GROUP_MOVEMENT_YZ(2);
    CALC_GROUP_FACTORS(sense(my));
    CALC_GROUP_FACTORS_2(sense(mz));
    write_heading();
    if (INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG == 0 && PILE_GEOM.NPILE >= 1) {
        const double d = PILE_SECTIONS.SECT_DIAM_TOP(PILE_GEOM.PILE_PROPERTY(1), 1);
        WRITE_LAYOUT(ECHO_FILE, "(/,7X,'PILE DIAMETER = ',F10.3,1X,A3)", d, UNIT_LABELS.UL_LEN);
    }
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',/,7X,'ESTIMATED "
                 "BASED ON DEFINED MOVEMENT IN',1X,'THE Y-DIRECTION OF ',A3,/,7X,'                                 ',"
                 "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)",
                 sign_text(my));
    write_factor_lines(f.GROUP_P_MULT, f.GROUP_Y_MULT);
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',/,7X,'ESTIMATED "
                 "BASED ON DEFINED MOVEMENT IN',1X,'THE Z-DIRECTION OF ',A3,/,7X,'                                 ',"
                 "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)",
                 sign_text(mz));
    write_factor_lines(f.GROUP_P_MULT_Z, f.GROUP_Y_MULT_Z);
    double a = std::fabs(my), b = std::fabs(mz);
    if (a == 0.0 && b == 0.0) a = b = 1.0;
    combine(a, b);
}

// Two dimensions: estimated along the plane for modes 1 and 3, the input
// factors otherwise; never combined.
void set_factors_2d(int mode) {
    const GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    if (mode == 1) {
        FArray<double, 6> F;
        CASE_LOAD_RESULTANT(1, F);
        CALC_GROUP_FACTORS(sense(F(2)));
    } else if (mode == 3) {
        CALC_GROUP_FACTORS(sense(GROUP_MOVEMENT_YZ(1)));
    }
    write_heading();
    if ((mode == 1 || mode == 3) && INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG == 0) {
        write_diameter_in_section_units();
    }
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',/,7X,'                                 ',"
                 "/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)");
    write_factor_lines(f.GROUP_P_MULT, f.GROUP_Y_MULT);
}

}  // namespace

void SET_GROUP_FACTORS() {
    const int mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        if (mode != 0) set_factors_2d(mode);
        return;
    }
    switch (mode) {
        case 1:
            estimate_from_load_3d();
            return;
        case 2:
        case 4:
            echo_input_factors_3d();
            return;
        case 3:
            estimate_from_movement_3d();
            return;
        default:
            // The factors stay those of the input; no Table K.
            return;
    }
}
