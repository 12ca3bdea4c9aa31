// The phase after the loadings: the requested p-y curves printed and the
// curve file written.
#include "control/py_table_and_curve_file.h"

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/py_mode_words.h"
#include "model/solver_status_words.h"
#include "soil/axial/curve_file_axial.h"
#include "soil/lateral/curve_file_blocks.h"
#include "soil/lateral/curve_file_records.h"
#include "soil/lateral/print_requested_pycurves.h"

namespace {

// The curve file: its header record (a text line, or one binary record when
// the file is binary), then the blocks of every pile in pile order. The
// writers run with the generators in the curve-file mode; a status a writer
// sets stops neither the pile's blocks nor the later piles.
void write_curve_file(int& STATUS) {
    InputControlRecord& c = INPUT_CONTROL_RECORD;
    const int npile = PILE_GEOM.NPILE;
    CURVE_FILE_RECORD("(3I10)", npile, c.ANALYSIS_DIM, c.UNIT_SYSTEM);
    CURVE_STORE_FLAG = 1;
    c.PY_PRINT_FLAG = 1;
    for (int p = 1; p <= npile; ++p) {
        const int pile = p;
        WRITE_PILE_PROPERTIES(pile);
        WRITE_PILE_PY_CURVES(pile, STATUS);
        WRITE_PILE_AXIAL_CURVES(pile, STATUS);
        if (c.ANALYSIS_DIM == 3) WRITE_PILE_TORSION_CURVES(pile, STATUS);
    }
}

}  // namespace

void WRITE_PY_TABLE_AND_CURVE_FILE(int& PYPRINT, int& STATUS) {
    InputControlRecord& c = INPUT_CONTROL_RECORD;
    // After the loadings the input's p-y print switch is back in force.
    c.PY_PRINT_FLAG = PYPRINT;
    // The curves take the control of the last loading analysed, or the
    // echo's when every loading was skipped: its cycles counted as a
    // loading's are.
    double& cycles = CURRENT_LOADING_CONTROL.CYCLES;
    cycles = LOADING_CYCLE_COUNT(cycles);
    if (c.PY_PRINT_FLAG != 0) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,/,/,/,5X,'* TABLE N *   PRINTED P-Y CURVES')");
        CURVE_STORE_FLAG = 0;
        PRINT_REQUESTED_PYCURVES(STATUS);
    }
    if (c.CURVE_FILE_FLAG == 1) write_curve_file(STATUS);
    if (c.PY_PRINT_FLAG == 1) c.PY_PRINT_FLAG = 0;
    SOLVER_STATUS_WORDS.PASS_MODE = 0;
}
