// The list of p-y curves to be printed after the loadings: pile and depth of
// each request, in the echo file.
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/py_requests.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

// Lists the requested p-y curves, one numbered row per request with its pile group and depth, if
// the print flag is exactly 1.
void ECHO_PY_REQUESTS() {
    if (INPUT_CONTROL_RECORD.PY_PRINT_FLAG != 1) return;
    PyRequests& q = PY_REQUESTS;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'* DATA TO PRINT GENERATED P-Y CURVES *')");
    // The title is already written at this point, so a count below 1 leaves a title without a
    // table.
    if (q.NUM_PY_REQUESTS < 1) return;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,' NUMBER OF CURVES TO PRINT : ',I5)", q.NUM_PY_REQUESTS);
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'  CURVE NUMBER  ','   PILE GROUP   ','      DEPTH (',A2,')   ')",
                 UNIT_LABELS.UL_COORD2);
    for (int i = 1; i <= q.NUM_PY_REQUESTS; ++i) {
        WRITE_BLANKS(ECHO_FILE, 5);
        WRITE_INT_FIELD(ECHO_FILE, 8, i);
        WRITE_BLANKS(ECHO_FILE, 8);
        WRITE_INT_FIELD(ECHO_FILE, 8, q.PYREQ_PILE(i));
        WRITE_BLANKS(ECHO_FILE, 10);
        // The depth is converted to match the UL_COORD2 label in the heading.
        WRITE_REAL_FIELD(ECHO_FILE, 14, 5, CONV_DIV12(q.PYREQ_DEPTH(i)));
        END_OUTPUT_LINE(ECHO_FILE);
    }
}
