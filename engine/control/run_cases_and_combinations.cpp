// The analysis driver: every load case, then every load combination, each
// with its progress message and stop checks, its headers, its control
// values and its loads, solved by the group solution; then the phase after
// the loadings.
#include "control/run_cases_and_combinations.h"

#include <string>

#include "control/case_run.h"
#include "control/estimation_points.h"
#include "control/loading_assembly.h"
#include "control/loading_headers.h"
#include "control/pile_loads.h"
#include "control/result_tables.h"
#include "control/py_table_and_curve_file.h"
#include "fileio/clock.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/current_loading_indexes.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/stiffness_parameters.h"
#include "model/stiffness_points.h"
#include "model/target_deflection_state.h"
#include "report/run_checks.h"
#include "report/progress_stop.h"
#include "report/run_time.h"
#include "zorva.h"

namespace {

using Driver = CaseRunState;

bool two_d() { return INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2; }

void progress(const char* layout, int n, int N) {
    std::string msg;
    FORMAT_LAYOUT_ARGS(msg, layout, n, N);
    WRITE_PROGRESS_TEXT(msg);
}

void progress_started(LoadingSeries series, int n, int N) {
    if (series == LoadingSeries::CASES)
        progress("('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,' STARTED',/,/)", n, N);
    else
        progress("('- ANALYSIS FOR LOAD COMB. ',I3,'/',I3,' STARTED',/,/)", n, N);
}

void progress_finished(LoadingSeries series, int n, int N) {
    if (series == LoadingSeries::CASES) {
        progress("('- ANALYSIS FOR LOAD CASE ',I3,'/',I3,' FINISHED',/,/)", n, N);
        WRITE_LAYOUT(RUNTIME_FILE, "('     ANALYSIS FOR LOAD CASE ',I3,'/',I3,' FINISHED',/)", n, N);
    } else {
        progress("('- ANALYSIS FOR LOAD COMB. ',I3,'/',I3,' FINISHED',/,/)", n, N);
        WRITE_LAYOUT(RUNTIME_FILE, "('     ANALYSIS FOR LOAD COMB. ',I3,'/',I3,' FINISHED',/)", n, N);
    }
    UNIT_FLUSH(RUNTIME_FILE);
}

// The stop check: a stop file holding 1 stops the run with status 4 after
// closing the files the driver holds open in this phase.
bool stop_requested(Driver& d, LoadingSeries series, int& STATUS) {
    if (CHECK_STOP_REQUEST() != 1) return false;
    STATUS = ZORVA_STATUS_STOPPED_BY_USER;
    if (series == LoadingSeries::CASES) UNIT_CLOSE(STIFFNESS_TRACE_FILE);
    CLOSE_FLEX_CURVE(d);
    return true;
}

// The wall time of the loading just finished, written to the runtime log.
void loading_time() {
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const double t = WALL_CLOCK() - c.RUN_START_TIME;
    c.LOADING_ELAPSED = t - c.ELAPSED_BEFORE;
    WRITE_LOADING_TIME(0);
    c.ELAPSED_BEFORE = t;
    c.PARALLEL_TIME = 0.0;
    c.SERIAL_TIME = 0.0;
    c.PRINT_TIME = 0.0;
}

// The control values of the loading.
void copy_case_controls(int i) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.CYCLES = LOADING_CYCLE_COUNT(T.CASE_CONTROL_INT(i, CONTROL_CYCLES));
    c.LOADING_STATIC = T.CASE_CONTROL_INT(i, CONTROL_LOADING_STATIC);
    c.ALT_TOL_DISP = T.CASE_ALT_TOL_DISP(i);
    c.ALT_TOL_ROT = T.CASE_ALT_TOL_ROT(i);
    c.ALT_TOL_FLAG = T.CASE_ALT_TOL_FLAG(i);
    c.AXIAL_VARIATION_FLAG = T.CASE_AXIAL_VAR_FLAG(i);
    c.REQUESTED_THREADS = T.CASE_CONTROL_INT(i, CONTROL_THREADS);
    c.EI_PREVIOUS_FLAG = T.CASE_EI_PREV_FLAG(i);
    c.TOL_CAP_MOVEMENT = T.CASE_CONTROL_REAL(i, CONTROL_TOL_CAP_MOVEMENT);
    c.LOAD_INCREMENT = T.CASE_CONTROL_REAL(i, CONTROL_LOAD_INCREMENT);
    c.MIN_LOAD_INCREMENT = T.CASE_CONTROL_REAL(i, CONTROL_MIN_LOAD_INCREMENT);
    c.TOL_PILE_DEFLECTION = T.CASE_CONTROL_REAL(i, CONTROL_TOL_PILE_DEFLECTION);
    c.MAX_CAP_ITER = T.CASE_CONTROL_INT(i, CONTROL_MAX_CAP_ITER);
    c.PRINT_OPTION = T.CASE_PRINT_OPTION(i);
    c.PRINT_EVERY = T.CASE_PRINT_STEP(i);
    c.MAX_PILE_ITER = T.CASE_CONTROL_INT(i, CONTROL_MAX_PILE_ITER);
}

void copy_comb_controls(int i) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.CYCLES = LOADING_CYCLE_COUNT(M.COMB_CONTROL_INT(i, CONTROL_CYCLES));
    c.LOADING_STATIC = M.COMB_CONTROL_INT(i, CONTROL_LOADING_STATIC);
    c.ALT_TOL_DISP = M.COMB_ALT_TOL_DISP(i);
    c.ALT_TOL_ROT = M.COMB_ALT_TOL_ROT(i);
    c.ALT_TOL_FLAG = M.COMB_PRINT_INT(i, COMB_PRINT_ALT_TOL_FLAG);
    c.AXIAL_VARIATION_FLAG = M.COMB_AXIAL_VAR_FLAG(i);
    c.REQUESTED_THREADS = M.COMB_CONTROL_INT(i, CONTROL_THREADS);
    c.EI_PREVIOUS_FLAG = M.COMB_EI_PREV_FLAG(i);
    c.TOL_CAP_MOVEMENT = M.COMB_CONTROL_REAL(i, CONTROL_TOL_CAP_MOVEMENT);
    c.LOAD_INCREMENT = M.COMB_CONTROL_REAL(i, CONTROL_LOAD_INCREMENT);
    c.MIN_LOAD_INCREMENT = M.COMB_CONTROL_REAL(i, CONTROL_MIN_LOAD_INCREMENT);
    c.TOL_PILE_DEFLECTION = M.COMB_CONTROL_REAL(i, CONTROL_TOL_PILE_DEFLECTION);
    c.MAX_CAP_ITER = M.COMB_CONTROL_INT(i, CONTROL_MAX_CAP_ITER);
    c.PRINT_OPTION = M.COMB_PRINT_INT(i, COMB_PRINT_OPTION);
    c.PRINT_EVERY = M.COMB_PRINT_INT(i, COMB_PRINT_STEP);
    c.MAX_PILE_ITER = M.COMB_CONTROL_INT(i, CONTROL_MAX_PILE_ITER);
}

// The minimum and then the maximum envelope of a series (KIND 1 the load
// cases, 2 the combinations), printed by the results writer.
void print_envelopes(LoadingSeries series) {
    const int kind = series == LoadingSeries::CASES ? 1 : 2;
    for (const int env : {1, 2}) {
        if (two_d())
            ENVEWR2D(kind, env);
        else
            ENVEWR(kind, env);
    }
}

// The envelopes of a series start empty at its first loading.
void clear_envelopes() {
    if (two_d())
        RESET_ENVELOPES();
    else
        CLEAR_ENVELOPES_3D();
}

// The opening every loading shares: progress message and stop check, the
// series banner and cleared envelopes at its first loading, the loading's
// headers, and the note of a loading marked as not analysed.
enum class LoadingStart { RUN_ENDS, SKIPPED, ANALYSE };

LoadingStart open_loading(Driver& d, LoadingSeries series, int i, int n, int comb_index, bool skipped,
                          int& STATUS) {
    CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX = i;
    progress_started(series, i, n);
    if (stop_requested(d, series, STATUS)) return LoadingStart::RUN_ENDS;
    CURRENT_LOADING_INDEXES.CURRENT_COMB_INDEX = comb_index;
    CURRENT_LOADING_CONTROL.CURRENT_STIFFNESS_OPTION = 0;
    d.flex_invert = 0;
    d.flex_diagonal = 0;
    if (i == 1) {
        WRITE_SERIES_BANNER(series);
        CASE_COUNT_DONE = 1;
        clear_envelopes();
    }
    WRITE_LOADING_HEADERS(series, i);
    if (skipped) {
        WRITE_LOADING_SKIPPED(series);
        return LoadingStart::SKIPPED;
    }
    WRITE_LOADING_TABLE_HEADERS(series, i);
    return LoadingStart::ANALYSE;
}

// The points of the case: one for a case without estimation; for a case
// with a stiffness option its levels are copied and the estimation points
// come before the total load. The slots after the case's own values are
// cleared: a case that gives 12 level values or fewer (all of them levels)
// has the control values of none given (load levels, no target, no axial
// flag, the whole load scaled), never those an earlier case left. (The
// input checked the control values a case gives itself.)
void set_case_points(int i) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    StiffnessPoints& pts = STIFFNESS_POINTS;
    const int option = c.CURRENT_STIFFNESS_OPTION;
    pts.NPOINTS = 1;
    if (option <= 0) return;
    for (int j = 1; j <= c.LEVEL_COUNT; ++j) pts.LEVEL(j) = T.CASE_LEVEL(i, j);
    for (int j = c.LEVEL_COUNT + 1; j <= MAX_STIFF_LEVELS; ++j) pts.LEVEL(j) = 0.0;
    if (option <= MAX_FLEXIBILITY_OPTION) {
        pts.NPOINTS = (two_d() ? 3 : 6) + 1;
        return;
    }
    pts.NPOINTS = STIFFNESS_LEVEL_COUNT(c.LEVEL_COUNT) + 1;
}

// The lines before the total-load run of a case with estimation points.
void write_total_load_lines(int option) {
    WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,'ANALYSIS DUE TO TOTAL LOAD')");
    UNIT_FLUSH(RUNTIME_FILE);
    if (option <= MAX_FLEXIBILITY_OPTION) {
        WRITE_LAYOUT(SOLVER_TRACE_FILE, "(5X,'ANALYSIS DUE TO TOTAL LOAD')");
        UNIT_FLUSH(SOLVER_TRACE_FILE);
    } else {
        WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'ANALYSIS DUE TO TOTAL LOAD')");
    }
    for (const int u : {RESULTS_FILE, SUMMARY_FILE}) WRITE_LAYOUT(u, "(/,5X,'* ANALYSIS DUE TO TOTAL LOAD *',/)");
    if (option <= MAX_FLEXIBILITY_OPTION) WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'ANALYSIS DUE TO TOTAL LOAD')");
}

// One load case; false when the run ends.
bool run_case(Driver& d, int i, int& STATUS) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    CurrentLoadingIndexes& x = CURRENT_LOADING_INDEXES;
    StiffnessPoints& pts = STIFFNESS_POINTS;
    const LoadingSeries series = LoadingSeries::CASES;
    const int n = T.NUM_LOAD_CASES;
    const LoadingStart start = open_loading(d, series, i, n, 0, T.CASE_SKIP_FLAG(i) == 1, STATUS);
    if (start != LoadingStart::ANALYSE) return start == LoadingStart::SKIPPED;

    copy_case_controls(i);
    x.BENDING_RF = 1.0;
    x.SHEAR_RF = 1.0;
    c.CURRENT_STIFFNESS_OPTION = T.CASE_OPTION_INT(i, CASE_OPTION_STIFFNESS);
    d.flex_invert = T.CASE_OPTION_INT(i, CASE_OPTION_FLEX_INVERT);
    d.flex_diagonal = T.CASE_OPTION_INT(i, CASE_OPTION_FLEX_DIAGONAL);
    c.LEVEL_COUNT = T.CASE_NLEVEL(i);
    const int option = c.CURRENT_STIFFNESS_OPTION;
    set_case_points(i);

    // The estimation points, on the case's load without its distributed
    // loads, before the total load.
    if (option > 0) {
        ASSEMBLE_CASE_LOADS_WITHOUT_PILE_LOADS(i, d.loads);
        if (!RUN_ESTIMATION_POINTS(d, i, STATUS)) return false;
    }

    // The last point: the case's total load.
    pts.CURRENT_POINT = pts.NPOINTS;
    pts.CURRENT_ITERATION = 1;
    pts.ESTIMATION_MODE = 0;
    TARGET_DEFLECTION_STATE.ESTIMATION_ACTIVE = 0;
    ASSEMBLE_CASE_LOADS(i, d.loads);
    LOAD_FROM_BASE(d.loads);
    if (pts.NPOINTS > 1)
        write_total_load_lines(option);
    else
        WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'ANALYSIS DUE TO TOTAL LOAD')");
    if (!RUN_CASE_SOLUTION(d, i, STATUS)) return false;
    CHECK_RUN_STORAGE_AND_FILES(STATUS);
    if (STATUS != 0) return false;

    progress_finished(series, i, n);
    loading_time();
    return !stop_requested(d, series, STATUS);
}

// One load combination; false when the run ends.
bool run_combination(Driver& d, int i, int& STATUS) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    CurrentLoadingIndexes& x = CURRENT_LOADING_INDEXES;
    StiffnessPoints& pts = STIFFNESS_POINTS;
    const LoadingSeries series = LoadingSeries::COMBINATIONS;
    const int n = M.NUM_LOAD_COMBS;
    const LoadingStart start = open_loading(d, series, i, n, i, M.COMB_SKIP_FLAG(i) == 1, STATUS);
    if (start != LoadingStart::ANALYSE) return start == LoadingStart::SKIPPED;

    copy_comb_controls(i);
    x.BENDING_RF = M.COMB_RF(i, COMB_RF_BENDING);
    x.SHEAR_RF = M.COMB_RF(i, COMB_RF_SHEAR);
    pts.NPOINTS = 1;
    pts.CURRENT_POINT = 1;
    pts.CURRENT_ITERATION = 1;
    pts.ESTIMATION_MODE = 0;
    ASSEMBLE_COMB_LOADS(x.CURRENT_COMB_INDEX, d.loads);

    LOAD_FROM_BASE(d.loads);
    WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'ANALYSIS DUE TO TOTAL LOAD')");
    SOLVE_LOADING(d, 1, STATUS);
    if (STATUS == 0) CHECK_RUN_STORAGE_AND_FILES(STATUS);
    if (STATUS != 0) return false;

    progress_finished(series, i, n);
    loading_time();
    return !stop_requested(d, series, STATUS);
}

}  // namespace

void RUN_CASES_AND_COMBINATIONS(int& PYPRINT, int& STATUS) {
    Driver d;
    d.loads.NDOF = two_d() ? 3 : 6;

    WRITE_RESULTS_OPENING();
    CASE_COUNT_DONE = 0;
    if (!OPEN_DRIVER_FILE(STIFFNESS_TRACE_FILE, STATUS)) return;

    for (int i = 1; i <= LOAD_CASE_TABLE.NUM_LOAD_CASES; ++i) {
        if (!run_case(d, i, STATUS)) return;
    }
    UNIT_CLOSE(STIFFNESS_TRACE_FILE);
    if (ENVELOPE_OPTIONS.CASE_ENV_FLAG > 0) print_envelopes(LoadingSeries::CASES);

    for (int i = 1; i <= LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS; ++i) {
        if (!run_combination(d, i, STATUS)) return;
    }
    if (ENVELOPE_OPTIONS.COMB_ENV_FLAG > 0) print_envelopes(LoadingSeries::COMBINATIONS);

    WRITE_PY_TABLE_AND_CURVE_FILE(PYPRINT, STATUS);
}
