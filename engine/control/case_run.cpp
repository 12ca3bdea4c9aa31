#include "control/case_run.h"

#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/solve_group_2d.h"
#include "group/solve_group_3d.h"
#include "model/input_control_record.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "model/target_deflection_state.h"
#include "zorva.h"

bool OPEN_DRIVER_FILE(int unit, int& STATUS) {
    return OPEN_LISTED_RUN_FILE(unit, UnitMode::WRITE_NEW, false, STATUS);
}

void CLOSE_FLEX_CURVE(CaseRunState& d) {
    if (d.flex_curve_open == 1) {
        UNIT_CLOSE(FLEX_CURVE_SCRATCH_FILE);
        d.flex_curve_open = 0;
    }
}

void SOLVE_LOADING(CaseRunState& d, int KIND, int& STATUS) {
    STATUS = 0;
    LoadingLoads& L = d.loads;
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        SOLVE_GROUP_2D(KIND, d.pyword, STATUS, d.CAP_LOAD, d.CAP_DISP, TARGET_DEFLECTION_STATE, L.LOAD, L.LOADP,
                       L.DISPP, L.POINT, L.DOFFLAG);
    } else {
        SOLVE_GROUP_3D(KIND, d.pyword, STATUS, d.CAP_LOAD, d.CAP_DISP, TARGET_DEFLECTION_STATE, L.LOAD, L.LOADP,
                       L.DISPP, L.POINT, L.DOFFLAG);
    }
}

bool RUN_CASE_SOLUTION(CaseRunState& d, int CASE, int& STATUS) {
    if (OPEN_DRIVER_FILE(EQUIV_STIFFNESS_FILE, STATUS)) {
        WRITE_LAYOUT(EQUIV_STIFFNESS_FILE, "('LOAD CASE : ',I5)", CASE);
        SOLVE_LOADING(d, 0, STATUS);
        if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) UNIT_FLUSH(RUNTIME_FILE);
        UNIT_CLOSE(EQUIV_STIFFNESS_FILE);
    }
    if (STATUS == 0) return true;
    CLOSE_FLEX_CURVE(d);
    UNIT_CLOSE(STIFFNESS_TRACE_FILE);
    return false;
}
