// The analysis driver: every load case, then every load combination, each
// with its progress message and stop checks, its headers, its control
// values and its loads, solved by the group solution; then the phase after
// the loadings.
#include "control/run_cases_and_combinations.h"

#include <cstring>
#include <string>

#include "control/analysis_not_built.h"
#include "control/loading_assembly.h"
#include "control/loading_headers.h"
#include "control/pile_loads.h"
#include "control/result_tables.h"
#include "control/py_table_and_curve_file.h"
#include "fileio/clock.h"
#include "group/solve_group_2d.h"
#include "group/solve_group_3d.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/current_loading_indexes.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "model/stiffness_points.h"
#include "report/progress_stop.h"
#include "report/run_time.h"
#include "zorva.h"

namespace {

// Work values of one call of the driver.
struct Driver {
    LoadingLoads loads;
    FArray<double, 6> CAP_LOAD;
    FArray<double, 6> CAP_DISP;
    int pyword = 0;           // handed to the solver, which stores a value there
    int flex_curve_open = 0;  // 1 while the flexibility curve scratch file is open
    int flex_invert = 0;      // the case's two switches of the flexibility estimation
    int flex_diagonal = 0;
};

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

void close_flex_curve(Driver& d) {
    if (d.flex_curve_open == 1) {
        UNIT_CLOSE(FLEX_CURVE_SCRATCH_FILE);
        d.flex_curve_open = 0;
    }
}

// The stop check: a stop file holding 1 stops the run with status 4 after
// closing the files the driver holds open in this phase.
bool stop_requested(Driver& d, LoadingSeries series, int& STATUS) {
    if (CHECK_STOP_REQUEST() != 1) return false;
    STATUS = ZORVA_STATUS_STOPPED_BY_USER;
    if (series == LoadingSeries::CASES) UNIT_CLOSE(STIFFNESS_TRACE_FILE);
    close_flex_curve(d);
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

// Opens a file of the driver by its path in the file list, emptied. A file
// that cannot be opened ends the run as a run file does at the start.
bool open_by_path(int unit, int& STATUS) {
    const FText<256>& path = RUN_FILE_NAMES.PATH(UNIT_RECORD(unit));
    const int err = UNIT_OPEN(unit, path.view(), UnitMode::WRITE_NEW);
    if (err == 0) return true;
    STATUS = ZORVA_STATUS_RUN_FILE_OPEN;
    ADD_ERROR_DETAIL(std::string("    ") + UNIT_ROLE(unit) + " (UNIT " + std::to_string(unit) + ", RECORD " +
                     std::to_string(UNIT_RECORD(unit)) + " OF Names.dat):");
    ADD_ERROR_DETAIL(std::string("    ") + (path.trimmed().empty() ? std::string("(BLANK PATH)")
                                                                     : std::string(path.trimmed())));
    ADD_ERROR_DETAIL(std::string("    ") + std::strerror(err));
    return false;
}

// The control values of the loading.
void copy_case_controls(int i) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.CYCLES = static_cast<double>(T.CASE_CONTROL_INT(i, 5));
    c.LOADING_STATIC = T.CASE_CONTROL_INT(i, 4);
    c.ALT_TOL_DISP = T.CASE_ALT_TOL_DISP(i);
    c.ALT_TOL_ROT = T.CASE_ALT_TOL_ROT(i);
    c.ALT_TOL_FLAG = T.CASE_ALT_TOL_FLAG(i);
    c.AXIAL_VARIATION_FLAG = T.CASE_AXIAL_VAR_FLAG(i);
    c.REQUESTED_THREADS = T.CASE_CONTROL_INT(i, 3);
    c.EI_PREVIOUS_FLAG = T.CASE_EI_PREV_FLAG(i);
    c.TOL_CAP_MOVEMENT = T.CASE_CONTROL_REAL(i, 1);
    c.LOAD_INCREMENT = T.CASE_CONTROL_REAL(i, 3);
    c.MIN_LOAD_INCREMENT = T.CASE_CONTROL_REAL(i, 4);
    c.TOL_PILE_DEFLECTION = T.CASE_CONTROL_REAL(i, 2);
    c.MAX_CAP_ITER = T.CASE_CONTROL_INT(i, 6);
    c.PRINT_OPTION = T.CASE_PRINT_OPTION(i);
    c.PRINT_EVERY = T.CASE_PRINT_STEP(i);
    c.MAX_PILE_ITER = T.CASE_CONTROL_INT(i, 7);
}

void copy_comb_controls(int i) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.CYCLES = static_cast<double>(M.COMB_CONTROL_INT(i, 5));
    c.LOADING_STATIC = M.COMB_CONTROL_INT(i, 4);
    c.ALT_TOL_DISP = M.COMB_ALT_TOL_DISP(i);
    c.ALT_TOL_ROT = M.COMB_ALT_TOL_ROT(i);
    c.ALT_TOL_FLAG = M.COMB_PRINT_INT(i, 3);
    c.AXIAL_VARIATION_FLAG = M.COMB_AXIAL_VAR_FLAG(i);
    c.REQUESTED_THREADS = M.COMB_CONTROL_INT(i, 3);
    c.EI_PREVIOUS_FLAG = M.COMB_EI_PREV_FLAG(i);
    c.TOL_CAP_MOVEMENT = M.COMB_CONTROL_REAL(i, 1);
    c.LOAD_INCREMENT = M.COMB_CONTROL_REAL(i, 3);
    c.MIN_LOAD_INCREMENT = M.COMB_CONTROL_REAL(i, 4);
    c.TOL_PILE_DEFLECTION = M.COMB_CONTROL_REAL(i, 2);
    c.MAX_CAP_ITER = M.COMB_CONTROL_INT(i, 6);
    c.PRINT_OPTION = M.COMB_PRINT_INT(i, 1);
    c.PRINT_EVERY = M.COMB_PRINT_INT(i, 2);
    c.MAX_PILE_ITER = M.COMB_CONTROL_INT(i, 7);
}

// The results writers the group solutions call for a solved loading.
void write_loading_results_2d(int& /*STATUS*/) { ENVEWR2D(0, 0); }
void write_loading_results_3d(int& /*STATUS*/) { ENVEWR(0, 0); }

// The group solution of the loading (KIND 0 load case, 1 combination).
void solve_group(Driver& d, int KIND, int& STATUS) {
    STATUS = 0;
    LoadingLoads& L = d.loads;
    if (two_d()) {
        SOLVE_GROUP_2D(KIND, d.pyword, STATUS, d.CAP_LOAD, d.CAP_DISP, L.LOAD, L.LOADP, L.DISPP, L.POINT, L.DOFFLAG);
    } else {
        SOLVE_GROUP_3D(KIND, d.pyword, STATUS, d.CAP_LOAD, d.CAP_DISP, L.LOAD, L.LOADP, L.DISPP, L.POINT, L.DOFFLAG);
    }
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
    c.CURRENT_STIFFNESS_OPTION = T.CASE_OPTION_INT(i, 2);
    d.flex_invert = T.CASE_OPTION_INT(i, 3);
    d.flex_diagonal = T.CASE_OPTION_INT(i, 4);
    c.LEVEL_COUNT = T.CASE_NLEVEL(i);
    if (c.CURRENT_STIFFNESS_OPTION > 0) {
        STOP_NOT_BUILT("THE FOUNDATION STIFFNESS ESTIMATION OF A LOAD CASE", series, i, STATUS);
        UNIT_CLOSE(STIFFNESS_TRACE_FILE);
        return false;
    }
    pts.NPOINTS = 1;

    // The case's one point: its total load.
    pts.CURRENT_POINT = 1;
    pts.CURRENT_ITERATION = 1;
    pts.ESTIMATION_MODE = 0;
    ASSEMBLE_CASE_LOADS(i, d.loads);
    LOAD_FROM_BASE(d.loads);
    WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'ANALYSIS DUE TO TOTAL LOAD')");
    if (!open_by_path(EQUIV_STIFFNESS_FILE, STATUS)) {
        UNIT_CLOSE(STIFFNESS_TRACE_FILE);
        return false;
    }
    WRITE_LAYOUT(EQUIV_STIFFNESS_FILE, "('LOAD CASE : ',I5)", i);
    solve_group(d, 0, STATUS);
    if (two_d()) UNIT_FLUSH(RUNTIME_FILE);
    UNIT_CLOSE(EQUIV_STIFFNESS_FILE);
    if (STATUS != 0) {
        close_flex_curve(d);
        UNIT_CLOSE(STIFFNESS_TRACE_FILE);
        return false;
    }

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
    x.BENDING_RF = M.COMB_RF(i, 1);
    x.SHEAR_RF = M.COMB_RF(i, 2);
    pts.NPOINTS = 1;
    pts.CURRENT_POINT = 1;
    pts.CURRENT_ITERATION = 1;
    pts.ESTIMATION_MODE = 0;
    ASSEMBLE_COMB_LOADS(x.CURRENT_COMB_INDEX, d.loads);

    LOAD_FROM_BASE(d.loads);
    WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'ANALYSIS DUE TO TOTAL LOAD')");
    solve_group(d, 1, STATUS);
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
    RESULTS_WRITER_2D = write_loading_results_2d;
    RESULTS_WRITER_3D = write_loading_results_3d;
    if (!open_by_path(STIFFNESS_TRACE_FILE, STATUS)) return;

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
