#include "group/solve_group_2d.h"

#include <cmath>
#include <cstdio>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_convergence.h"
#include "group/cap_newton_2d.h"
#include "group/cap_tables_2d.h"
#include "group/fvec2d.h"
#include "group/group_log.h"
#include "group/load_stepping.h"
#include "group/solver_messages_2d.h"
#include "group/solver_shared.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/numeric_constants.h"
#include "model/print_every_copy.h"
#include "model/py_mode_words.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "model/stiffness_points.h"
#include "pile/store_cap_envelope.h"
#include "report/progress_stop.h"
#include "zorva.h"

ResultsWriter2DFn RESULTS_WRITER_2D = nullptr;

namespace {

// Working values of one call.
struct Solver2D {
    int kind = 0;
    CapVector3 load0;      // the applied load at factor 1
    CapVector3 p;          // the load of the step
    CapVector3 committed;  // displacement at the end of the last converged step
    CapVector3 u;          // current iterate
    CapVector3 du;         // Newton increment
    CapVector3 dustep;     // sum of the increments of the step
    CapVector3 f;          // force resultant of the last residual pass
    CapVector3 r;          // residual
    CapMatrix3 k;          // tangent
    CapMatrix3 kcopy;      // tangent before symmetrising
    int iter = 0;          // iteration number of the last iteration
    LoadStepping steps;
};

void zero(CapVector3& v) {
    for (int i = 1; i <= 3; ++i) v(i) = 0.0;
}

void iteration_progress(const Solver2D& s) {
    WRITE_PROGRESS_TEXT(ITERATION_PROGRESS_TEXT_2D(LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter)));
}

// Outcome of the iterations of one load step.
enum class StepEnd { CONVERGED, FAILED, RETURN };

StepEnd iterate_step(Solver2D& s, int& STATUS) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    CapTolerances tol;
    tol.TOL_CAP_MOVEMENT = c.TOL_CAP_MOVEMENT;
    tol.ALT_TOL_FLAG = c.ALT_TOL_FLAG;
    tol.ALT_TOL_DISP = c.ALT_TOL_DISP;
    tol.ALT_TOL_ROT = c.ALT_TOL_ROT;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;

    zero(s.du);
    zero(s.dustep);
    s.iter = 0;
    while (true) {
        s.iter += 1;
        CLEAR_PILE_STATUS();
        CLEAR_FAIL_COUNTERS();

        iteration_progress(s);
        if (CHECK_STOP_REQUEST() == 1) {
            STATUS = ZORVA_STATUS_STOPPED_BY_USER;
            return StepEnd::RETURN;
        }

        // Residual-force pass: its warnings replace those of the last one.
        OPEN_PASS_SCRATCH(PILE_WARNINGS_SCRATCH_FILE);
        w.WARN_PASS = 1;
        FVEC2D(s.f, s.u, STATUS);
        UNIT_CLOSE(PILE_WARNINGS_SCRATCH_FILE);
        w.WARN_PASS = 0;
        if (STATUS != 0) return StepEnd::RETURN;
        if (const int code = PASS_FAILURE_CODE(); code != 0) {
            w.PILE_STATUS = code;
            return StepEnd::FAILED;
        }

        for (int i = 1; i <= 3; ++i) s.p(i) = s.load0(i) * TCUR;
        for (int i = 1; i <= 3; ++i) s.r(i) = s.p(i) - s.f(i);
        TRACE_ITERATION_START(s.iter);

        CAP_TANGENT_2D(s.k, s.u, STATUS);
        if (const int code = PASS_FAILURE_CODE(); code != 0) {
            w.PILE_STATUS = code;
            return StepEnd::FAILED;
        }
        TRACE_TANGENT_2D(s.k);
        s.kcopy = s.k;
        if (s.iter == 1) SYMMETRISE_3(s.k);

        if (SOLVE_CAP_3(s.k, s.r, s.du) != 0) {
            WRITE_SINGULAR_WARNING();
            w.PILE_STATUS = CAP_SINGULAR;
            s.iter = c.MAX_CAP_ITER + 1;
            return StepEnd::FAILED;
        }
        for (int i = 1; i <= 3; ++i) {
            s.u(i) += s.du(i);
            s.dustep(i) += s.du(i);
        }
        TRACE_VECTORS_2D(s.du, s.r, s.dustep, s.u, s.p, s.f);

        CapConvergence m;
        CAP_MEASURES_2D(s.du, s.dustep, m);
        WRITE_ITERATION_LINES(s.iter, m, c.ALT_TOL_FLAG, 0);
        if (CAP_STEP_CONVERGED_2D(m, s.iter, tol) == 1) return StepEnd::CONVERGED;
        // A step makes at most MAX_CAP_ITER iterations.
        if (s.iter >= c.MAX_CAP_ITER) return StepEnd::FAILED;
    }
}

// The end of a loading whose stepping is over (no stop, no error).
void end_loading(Solver2D& s, int& STATUS) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const auto& fc = w.FAIL_COUNTERS;

    if (WRITE_FAILURE_SUMMARY_2D(fc.FAIL_BEARING_COUNT, fc.FAIL_PULLOUT_COUNT) == 1) w.PILE_STATUS = PILE_FAILURES;
    if (w.PILE_STATUS == PILE_FAILURES) COPY_PILE_WARNINGS(fc.FAIL_BEARING_COUNT + fc.FAIL_PULLOUT_COUNT);

    if (END_LOADING_WITHOUT_TABLES(s.steps) == 1) return;

    // Normal end, at the converged factor: the load and the soil movement
    // take that factor for the tables and the output pass.
    if (INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE > 0) WRITE_GROUP_FACTOR_TABLE_2D();
    SET_LOAD_FACTOR(s.steps.CONVERGED_FACTOR);
    for (int i = 1; i <= 3; ++i) s.p(i) = s.load0(i) * TCUR;
    WRITE_CAP_TABLE_HEADING_2D();
    WRITE_CAP_TABLES_2D(s.p, s.u, s.iter);
    STORE_CAP_RESULTS(s.p, s.u);
    const double factor = s.steps.CONVERGED_FACTOR;
    if (1.0 - factor > NUMERIC_CONSTANTS.EPS_1E14) {
        WRITE_PARTIAL_LOAD_WARNING(factor);
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::PARTIAL, factor);
    } else {
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::COMPLETED, factor);
    }

    // Output pass: every pile stores its results.
    w.PASS_MODE = PASS_OUTPUT;
    if (c.PRINT_OPTION > 0) WRITE_PILE_TABLE_HEADING_2D();
    OPEN_PASS_SCRATCH(PILE_RESULTS_SCRATCH_FILE);
    CapVector3 f;
    FVEC2D(f, s.u, STATUS);
    UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);
    if (STATUS != 0) return;
    PRINT_EVERY_COPY.PRINT_OPTION = c.PRINT_OPTION;
    PRINT_EVERY_COPY.PRINT_EVERY = c.PRINT_EVERY;
    if (RESULTS_WRITER_2D == nullptr) {
        SOLVER_NOT_BUILT("THE RESULTS WRITER OF A TWO-DIMENSIONAL LOADING (ENVEWR2D)", s.kind, STATUS);
        return;
    }
    RESULTS_WRITER_2D(STATUS);
    if (STIFFNESS_POINTS.ESTIMATION_MODE == 0) CASE_COUNT_DONE += 1;
}

}  // namespace

void SOLVE_GROUP_2D(const int& KIND, int& PYWORD, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, CapArg6& LOAD,
                    const CapArg6& LOADP, CapArg6& DISPP, const FArray<double, 3>& POINT,
                    const FArray<int, 6>& DOFFLAG) {
    (void)CAP_LOAD;
    (void)CAP_DISP;
    (void)LOADP;
    (void)DISPP;
    (void)POINT;
    (void)DOFFLAG;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    w.PASS_MODE = PASS_ITERATION;
    CLEAR_FAIL_COUNTERS();
    w.WARN_PASS = 0;
    PYWORD = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;

    // Parts of the solution this build does not have: the passive resistance
    // of an embedded cap, the point of definition, the estimation runs.
    if (INPUT_CONTROL_RECORD.CAP_EMBED_OPTION == 1) {
        SOLVER_NOT_BUILT("THE PASSIVE RESISTANCE OF AN EMBEDDED PILE CAP IN TWO DIMENSIONS", KIND, STATUS);
        return;
    }
    if (KIND == 0 && CASE_HAS_POINT_OF_DEFINITION(c.CURRENT_CASE_INDEX)) {
        SOLVER_NOT_BUILT("LOADS AND DISPLACEMENTS GIVEN AT A POINT OF DEFINITION IN TWO DIMENSIONS", KIND, STATUS);
        return;
    }
    if (STIFFNESS_POINTS.ESTIMATION_MODE != 0 ||
        (c.CURRENT_STIFFNESS_OPTION > 10 && STIFFNESS_POINTS.CURRENT_POINT != STIFFNESS_POINTS.NPOINTS)) {
        SOLVER_NOT_BUILT("THE STIFFNESS ESTIMATION RUNS OF THE TWO-DIMENSIONAL GROUP SOLUTION", KIND, STATUS);
        return;
    }

    Solver2D s;
    s.kind = KIND;
    for (int i = 1; i <= 3; ++i) s.load0(i) = LOAD(i);
    zero(s.committed);
    zero(s.u);
    CLEAR_PILE_STATUS();
    PY_REQUEST_STATE.PY_PRINT_MODE = 0;

    WRITE_GLOBAL_ITERATIONS_HEADING();
    TCUR = 1.0;
    BEGIN_LOAD_STEPPING(s.steps, c.LOAD_INCREMENT);
    while (MORE_LOAD_STEPS(s.steps) == 1) {
        START_LOAD_STEP(s.steps);
        PY_REQUEST_STATE.PY_PRINT_MODE = 0;
        WRITE_LOAD_STEP_LINE(s.steps.STEP, TCUR, s.steps.DTCUR);
        const StepEnd end = iterate_step(s, STATUS);
        if (end == StepEnd::RETURN) return;
        if (end == StepEnd::CONVERGED) {
            for (int i = 1; i <= 3; ++i) s.committed(i) += s.dustep(i);
            LOAD_STEP_CONVERGED(s.steps);
        } else {
            s.u = s.committed;
            if (LOAD_STEP_FAILED(s.steps, c.MIN_LOAD_INCREMENT) == 1)
                WRITE_STEPPING_END_WARNING(w.PILE_STATUS, c.MAX_CAP_ITER);
        }
    }
    end_loading(s, STATUS);
}
