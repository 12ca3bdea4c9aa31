/*
 * Brackets the solution of one loading: resets the shared status words before the iteration, fills
 * the progress messages while it runs, and decides afterwards whether the loading ends with a
 * status line alone. The functions pass little to each other directly and work through global
 * state, so BEGIN_LOADING_SOLUTION must run before the passes of a loading, or the counts of the
 * loading before would carry over. PILE_STATUS is only read here, not reset.
 */
#include "group/solver_shared.h"

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/estimation_end.h"
#include "group/group_log.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "model/stiffness_parameters.h"
#include "model/stiffness_points.h"
#include "soil/lateral/py_station_cache.h"
#include "zorva.h"

void BEGIN_LOADING_SOLUTION() {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    w.PASS_MODE = PASS_ITERATION;
    CLEAR_FAIL_COUNTERS();
    w.WARN_PASS = 0;
    CAP_PY_ACTIVE = 0;
    PY_STATION_CACHE_NEW_LOADING();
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
    // KIND 0 counts against the load cases, any other KIND against the load combinations.
    m.LOADINGS = KIND == 0 ? LOAD_CASE_TABLE.NUM_LOAD_CASES : LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS;
    m.THREADS_USED = c.THREADS_USED;
    m.AVAILABLE_THREADS = c.AVAILABLE_THREADS;
    // With 5 points, points 1 to 4 give 1 and point 5 gives 0; a single point gives 0.
    m.DOF_FORM = (pts.NPOINTS != 1 && pts.CURRENT_POINT != pts.NPOINTS) ? 1 : 0;
    // An estimation point by load levels or target deflection (options above
    // 10) is reported as a POINT, a flexibility level as a DOF.
    m.ESTIMATION_ACTIVE = (m.DOF_FORM == 1 && c.CURRENT_STIFFNESS_OPTION > MAX_FLEXIBILITY_OPTION) ? 1 : 0;
    m.POINT = pts.CURRENT_POINT;
    m.POINT_RUN = pts.CURRENT_ITERATION;
    m.STEP = S.STEP;
    // TCUR is shared state, not part of S, so it must already belong to S.STEP.
    m.FACTOR = TCUR;
    m.ITER = ITER;
    return m;
}

int END_LOADING_WITHOUT_TABLES(const LoadStepping& S, const int& NDOF) {
    const int status = SOLVER_STATUS_WORDS.PILE_STATUS;
    // The status codes are tested before the step, so they name the cause even when step 1 failed.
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
    // Only a failure in step 1 ends here; one in step 3 returns 0.
    if (S.STEP == 1 && S.LAST_FAILED == 1) {
        // The records of a level run come before this line.
        MARK_ESTIMATION_FAILURE(NDOF);
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::NO_CAP_CONVERGENCE, 0.0);
        return 1;
    }
    return 0;
}
