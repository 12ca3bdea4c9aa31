#include "group/solver_shared.h"

#include <cstdio>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/estimation_end.h"
#include "group/group_log.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/print_every_copy.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "model/stiffness_parameters.h"
#include "model/stiffness_points.h"
#include "zorva.h"

void SOLVER_NOT_BUILT(const char* WHAT, const int& KIND, int& STATUS) {
    STATUS = ZORVA_STATUS_NOT_BUILT;
    char line[200];
    std::snprintf(line, sizeof line, "    NOT BUILT: %s", WHAT);
    ADD_ERROR_DETAIL(line);
    std::snprintf(line, sizeof line, "    NEEDED BY %s %d", KIND == 0 ? "LOAD CASE" : "LOAD COMBINATION",
                  CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX);
    ADD_ERROR_DETAIL(line);
}

void OPEN_PASS_SCRATCH(const int& UNIT) {
    UNIT_OPEN(UNIT, RUN_FILE_NAMES.PATH(UNIT_RECORD(UNIT)).view(), UnitMode::WRITE_NEW);
}

void CLEAR_FAIL_COUNTERS() {
    auto& c = SOLVER_STATUS_WORDS.FAIL_COUNTERS;
    c.FAIL_BEARING_COUNT = 0;
    c.FAIL_PULLOUT_COUNT = 0;
    c.FAIL_TORSION_COUNT = 0;
}

IterationProgress LOADING_PROGRESS_ITEMS(const int& KIND, const LoadStepping& S, const int& ITER) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const StiffnessPoints& pts = STIFFNESS_POINTS;
    IterationProgress m;
    m.KIND = KIND;
    m.LOADING = c.CURRENT_CASE_INDEX;
    m.LOADINGS = KIND == 0 ? LOAD_CASE_TABLE.NUM_LOAD_CASES : LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS;
    m.THREADS_USED = c.THREADS_USED;
    m.AVAILABLE_THREADS = c.AVAILABLE_THREADS;
    m.DOF_FORM = (pts.NPOINTS != 1 && pts.CURRENT_POINT != pts.NPOINTS) ? 1 : 0;
    // An estimation point by load levels or target deflection (options above
    // 10) is reported as a POINT, a flexibility level as a DOF.
    m.ESTIMATION_ACTIVE = (m.DOF_FORM == 1 && c.CURRENT_STIFFNESS_OPTION > MAX_FLEXIBILITY_OPTION) ? 1 : 0;
    m.POINT = pts.CURRENT_POINT;
    m.POINT_RUN = pts.CURRENT_ITERATION;
    m.STEP = S.STEP;
    m.FACTOR = TCUR;
    m.ITER = ITER;
    return m;
}

int END_LOADING_WITHOUT_TABLES(const LoadStepping& S, const int& NDOF) {
    const int status = SOLVER_STATUS_WORDS.PILE_STATUS;
    if (status == PILE_NO_CLOSURE) {
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::NO_PILE_CONVERGENCE, 0.0);
        MARK_ESTIMATION_FAILURE(NDOF);
        return 1;
    }
    if (status == CAP_SINGULAR) {
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::SINGULAR, 0.0);
        MARK_ESTIMATION_FAILURE(NDOF);
        return 1;
    }
    if (S.STEP == 1 && S.LAST_FAILED == 1) {
        // The records of a level run come before this line.
        MARK_ESTIMATION_FAILURE(NDOF);
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::NO_CAP_CONVERGENCE, 0.0);
        return 1;
    }
    return 0;
}

void WRITE_LOADING_RESULTS(void (*WRITER)(int& STATUS), const char* WHAT, const int& KIND, int& STATUS) {
    PRINT_EVERY_COPY.PRINT_OPTION = CURRENT_LOADING_CONTROL.PRINT_OPTION;
    PRINT_EVERY_COPY.PRINT_EVERY = CURRENT_LOADING_CONTROL.PRINT_EVERY;
    if (WRITER == nullptr) {
        SOLVER_NOT_BUILT(WHAT, KIND, STATUS);
        return;
    }
    WRITER(STATUS);
    if (STIFFNESS_POINTS.ESTIMATION_MODE == 0) CASE_COUNT_DONE += 1;
}
