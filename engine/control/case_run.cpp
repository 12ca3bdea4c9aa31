#include "control/case_run.h"

#include <string>

#include "capplate/analyze_flexible_cap.h"
#include "control/result_tables.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/solve_group_2d.h"
#include "group/solve_group_3d.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/print_every_copy.h"
#include "model/run_file_names.h"
#include "model/stiffness_points.h"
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

namespace {

// The results of a loading whose piles have stored them: the print words
// the writer reads, the writer, and the loading counted in CASE_COUNT_DONE
// outside an estimation run (the envelopes start afresh at the first
// loading counted in a series).
void write_loading_results() {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    PRINT_EVERY_COPY.PRINT_OPTION = c.PRINT_OPTION;
    PRINT_EVERY_COPY.PRINT_EVERY = c.PRINT_EVERY;
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2)
        ENVEWR2D(0, 0);
    else
        ENVEWR(0, 0);
    if (STIFFNESS_POINTS.ESTIMATION_MODE == 0) CASE_COUNT_DONE += 1;
}

}  // namespace

void SOLVE_LOADING(CaseRunState& d, int KIND, int& STATUS) {
    STATUS = 0;
    LoadingLoads& L = d.loads;
    const InputControlRecord& in = INPUT_CONTROL_RECORD;
    int stored = 0;
    if (in.ANALYSIS_DIM == 2) {
        stored = SOLVE_GROUP_2D(KIND, d.pyword, STATUS, d.CAP_LOAD, d.CAP_DISP, TARGET_DEFLECTION_STATE, L.LOAD,
                                L.LOADP, L.DISPP, L.POINT, L.DOFFLAG);
    } else if (in.CAP_PLATE_OPTION > 0) {
        // A flexible cap: the loading is analysed as a plate on the piles.
        stored = ANALYZE_FLEXIBLE_CAP(KIND, L.LOAD, STATUS);
    } else {
        stored = SOLVE_GROUP_3D(KIND, STATUS, d.CAP_LOAD, d.CAP_DISP, TARGET_DEFLECTION_STATE, L.LOAD,
                                L.LOADP, L.DISPP, L.POINT, L.DOFFLAG);
    }
    if (stored == 1) write_loading_results();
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
