// Table G: the user p-y curves copied into the table the analyses read
// (deflection y in plane 1, soil reaction p in plane 2, the depth of each
// curve in point 0), and their echo.
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/input_py_curves.h"
#include "model/py_curve_table.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {

void copy_curves() {
    const InputPyCurves& in = INPUT_PY_CURVES;
    PyCurveTable& t = PY_CURVE_TABLE;
    for (int s = 1; s <= t.PYC_NSETS; ++s) {
        t.PYC_NCURVES(s) = in.PYSET_NCURVE(s, PYSET_CURVE_COUNT);
        for (int h = 1; h <= t.PYC_NCURVES(s); ++h) {
            t.PYC_POINTS(s, h, PYC_DEPTH_SLOT, PYC_DEFLECTION) = in.PYSET_P(s, h, PYSET_DEPTH_SLOT);
            t.PYC_NPTS(s, h) = in.PYSET_NCURVE(s, h);
            for (int k = 1; k <= t.PYC_NPTS(s, h); ++k) {
                t.PYC_POINTS(s, h, k, PYC_REACTION) = in.PYSET_P(s, h, k);
                t.PYC_POINTS(s, h, k, PYC_DEFLECTION) = in.PYSET_Y(s, h, k);
            }
        }
    }
}

// The points are printed as stored, without unit scaling.
void echo_curve(int s, int h) {
    PyCurveTable& t = PY_CURVE_TABLE;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, "(/,8X,'CURVE',$)");
    WRITE_INT_FIELD(ECHO_FILE, 8, h);
    WRITE_BLANKS(ECHO_FILE, 6);
    WRITE_LAYOUT(ECHO_FILE, "('DISTANCE FROM ORIGIN (X-COORD.)',$)");
    WRITE_BLANKS(ECHO_FILE, 3);
    WRITE_REAL_FIELD(ECHO_FILE, 10, 5, CONV_DIV12(t.PYC_POINTS(s, h, PYC_DEPTH_SLOT, PYC_DEFLECTION)));
    WRITE_LAYOUT(ECHO_FILE, "(A3)", ul.UL_COORD);
    // The unit label ends the line; this writes a further line of one blank.
    END_OUTPUT_LINE(ECHO_FILE);
    WRITE_LAYOUT(ECHO_FILE, "(12X,'POINT',13X,'P',A4,17X,'Y',A3)", ul.UL_FORCE4, ul.UL_LEN);
    for (int k = 1; k <= t.PYC_NPTS(s, h); ++k) {
        WRITE_BLANKS(ECHO_FILE, 10);
        WRITE_INT_FIELD(ECHO_FILE, 5, k);
        WRITE_BLANKS(ECHO_FILE, 11);
        WRITE_REAL_FIELD(ECHO_FILE, 12, 5, t.PYC_POINTS(s, h, k, PYC_REACTION));
        WRITE_BLANKS(ECHO_FILE, 9);
        WRITE_REAL_FIELD(ECHO_FILE, 12, 5, t.PYC_POINTS(s, h, k, PYC_DEFLECTION));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

}  // namespace

void BUILD_PY_CURVE_TABLE() {
    if (INPUT_CONTROL_RECORD.PY_INPUT_FLAG != 1) return;
    PyCurveTable& t = PY_CURVE_TABLE;
    t.PYC_NSETS = INPUT_PY_CURVES.NUM_PY_SETS;
    if (t.PYC_NSETS < 1) return;
    copy_curves();
    WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE G *   INPUT P-Y CURVES')");
    WRITE_LAYOUT(ECHO_FILE, "(/,7X,'NUM OF SETS :',I3)", t.PYC_NSETS);
    for (int s = 1; s <= t.PYC_NSETS; ++s) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,7X,'SET',I3,10X,'NUM OF CURVES',I3,/)", s, t.PYC_NCURVES(s));
        for (int h = 1; h <= t.PYC_NCURVES(s); ++h) echo_curve(s, h);
    }
}
