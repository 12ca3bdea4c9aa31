// Output of the p-y generators in the output modes: the printed curves on the
// echo file and the plot output file, and the curve kept for the curve file.
// These run on the driver's thread only, after the loadings.
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/numeric_constants.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "soil/lateral/py_frame_support.h"

void PY_PRINT_STATION_COORD(double x) { WRITE_FREE(PLOT_OUTPUT_FILE, x); }

void PY_PRINT_EQUIV_DEPTH(double zq) {
    WRITE_LAYOUT(ECHO_FILE, "(13X,'EQ. DEPTH =',F8.2,1X,A2)", CONV_DIV12(zq),
                 UNIT_LABELS.UL_COORD2);
}

void PY_OUTPUT_POINT(int k, double yo, double po, PyPlotLayout layout, bool SMALL_WARNING,
                     double ES0) {
    if (CURVE_STORE_FLAG != 0) {
        PLOT_CURVE_BUFFER.PLOT_Y(k) = yo;
        PLOT_CURVE_BUFFER.PLOT_P(k) = po;
        return;
    }
    WRITE_BLANKS(ECHO_FILE, 21);
    WRITE_REAL_FIELD(ECHO_FILE, 20, 5, yo);
    WRITE_REAL_FIELD(ECHO_FILE, 20, 5, FORCE_TO_OUTPUT(po));
    END_OUTPUT_LINE(ECHO_FILE);
    if (layout == PyPlotLayout::SPACED) {
        WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(1P,1X,2(G15.8,2X))", yo, po);
    } else {
        WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(1P,2(1X,G15.8))", yo, po);
    }
    if (SMALL_WARNING && k > 1 && yo < NUMERIC_CONSTANTS.EPS_1E14) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,29X,'**** WARNING ****',/,5X,'DEFLECTION IS LESS THAN 1.0E-14.  THE "
                     "PROGRAM',/,5X,'USED A SOIL MODULUS OF ',E12.4)",
                     ES0);
    }
}
