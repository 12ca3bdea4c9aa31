// The stop on a zero friction angle and the output points of the sand
// generators.
#include "soil/lateral/py_sand_support.h"

#include <mutex>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "soil/lateral/py_frame_support.h"
#include "zorva.h"

void PY_SAND_NO_FRICTION(int& STATUS) {
    static constexpr const char* kWarning =
        "(/,7X,'--------------------WARNING----------------------',/,7X,'THE FRICTION ANGLE IS 0 "
        "FOR SAND ACCORING TO THE INPUT',/,7X,'DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT "
        "AGAIN.')";
    for (int unit : {RUNTIME_FILE, ECHO_FILE}) {
        // The guard lasts one pass of the loop, so a thread never holds both units' locks here,
        // and threads warning at once write their blocks one after the other.
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit, kWarning);
    }
    PY_STORE_SHARED(STATUS, int{ZORVA_STATUS_SAND_NO_FRICTION});
}

void PY_SAND_OUTPUT_POINT(int k, double yo, double po, int BLANKS, int Y_WIDTH,
                          const char* PLOT_LAYOUT) {
    // Any nonzero flag keeps the point, with po unconverted, and returns before either file is
    // written.
    if (CURVE_STORE_FLAG != 0) {
        PLOT_CURVE_BUFFER.PLOT_Y(k) = yo;
        PLOT_CURVE_BUFFER.PLOT_P(k) = po;
        return;
    }
    // These four calls build one echo line: with the silt curve's 21 blanks and width 20, y ends
    // in column 41 and the reaction in column 61.
    WRITE_BLANKS(ECHO_FILE, BLANKS);
    WRITE_REAL_FIELD(ECHO_FILE, Y_WIDTH, 5, yo);
    WRITE_REAL_FIELD(ECHO_FILE, 20, 5, FORCE_TO_OUTPUT(po));
    END_OUTPUT_LINE(ECHO_FILE);
    // Here po skips the FORCE_TO_OUTPUT conversion applied on the echo file.
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, PLOT_LAYOUT, yo, po);
}
