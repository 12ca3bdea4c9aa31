#include "group/solve_group_2d.h"

#include <cmath>
#include <cstdio>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_convergence.h"
#include "group/cap_newton_2d.h"
#include "group/cap_passive.h"
#include "group/cap_tables_2d.h"
#include "group/estimation_end.h"
#include "group/fvec2d.h"
#include "group/group_log.h"
#include "group/load_stepping.h"
#include "group/matrix_inversion.h"
#include "group/point_of_definition.h"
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
#include "model/target_deflection_state.h"
#include "pile/store_cap_envelope.h"
#include "report/progress_stop.h"
#include "base/numeric_helpers.h"
#include "soil/lateral/py_station_cache.h"
#include "zorva.h"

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
    int stored = 0;        // 1 once the output pass has stored the piles' results
    LoadStepping steps;
    int embedded = 0;      // 1: the passive resistance of an embedded cap
    // A point of definition: the point, the switches (1 load given, 0
    // displacement given), the given displacements and point loads, and the
    // six-component solution (cap displacement, forces at the point) in
    // its committed, current and step-part copies.
    int point = 0;
    CapVector3 xy;
    FArray<int, 3> flags;
    CapVector3 dispp;
    CapVector3 loadp;
    FArray<double, 6> committed6;
    FArray<double, 6> state6;
    FArray<double, 6> step6;
    FArray<double, 6> outv;  // the resultant and given displacements of the last iteration
};

void zero(CapVector3& v) {
    for (int i = 1; i <= 3; ++i) v(i) = 0.0;
}

void iteration_progress(const Solver2D& s) {
    WRITE_PROGRESS_TEXT(ITERATION_PROGRESS_TEXT_2D(LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter)));
}

// The mixed system of a loading with a point of definition: DU and the
// forces at the point; false when the system is singular.
bool solve_point(Solver2D& s) {
    if (s.iter == 1) LIMIT_COUPLING_TERMS(s.k);
    FArray<double, 6, 6> a;
    BUILD_BC_SYSTEM_2D(a, s.k, s.xy, s.flags);
    TRACE_MIXED_SYSTEM_2D(a);
    int singular = 0;
    INVERT_MATRIX_GJ(a, 6, 6, singular);
    if (singular != 0) return false;
    FArray<double, 6> b;
    CAP_RESIDUAL_2D(b, s.outv, s.r, s.f, s.dispp, s.u, s.xy, s.flags);
    FArray<double, 6> sol;
    MAT6_TIMES_VECTORS(sol.data(), a.data(), b.data(), 1);
    for (int i = 1; i <= 3; ++i) s.du(i) = sol(i);
    for (int i = 1; i <= 3; ++i) {
        s.state6(i) += sol(i);
        s.step6(i) += sol(i);
        s.state6(3 + i) = s.committed6(3 + i) + sol(3 + i);
        s.step6(3 + i) = sol(3 + i);
    }
    FArray<double, 6> sum;
    for (int i = 1; i <= 6; ++i) sum(i) = s.outv(i) + b(i);
    TRACE_VECTORS_POINT_2D(sol, b, s.step6, s.state6, sum, s.outv);
    return true;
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
    for (int i = 1; i <= 6; ++i) s.step6(i) = 0.0;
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
        CapMatrix3 kp;
        if (s.embedded == 1) CAP_PASSIVE_2D(s.f, kp, s.u, STATUS);
        for (int i = 1; i <= 3; ++i) s.r(i) = s.p(i) - s.f(i);
        TRACE_ITERATION_START(s.iter);

        CAP_TANGENT_2D(s.k, s.u, STATUS);
        if (const int code = PASS_FAILURE_CODE(); code != 0) {
            w.PILE_STATUS = code;
            return StepEnd::FAILED;
        }
        if (s.embedded == 1)
            for (int j = 1; j <= 3; ++j)
                for (int i = 1; i <= 3; ++i) s.k(i, j) = s.k(i, j) - kp(i, j);
        TRACE_TANGENT_2D(s.k);
        s.kcopy = s.k;
        if (s.iter == 1) SYMMETRISE_3(s.k);

        const bool solved = s.point == 1 ? solve_point(s) : SOLVE_CAP_3(s.k, s.r, s.du) == 0;
        if (!solved) {
            WRITE_SINGULAR_WARNING();
            w.PILE_STATUS = CAP_SINGULAR;
            s.iter = c.MAX_CAP_ITER + 1;
            return StepEnd::FAILED;
        }
        for (int i = 1; i <= 3; ++i) {
            s.u(i) += s.du(i);
            s.dustep(i) += s.du(i);
        }
        if (s.point != 1) TRACE_VECTORS_2D(s.du, s.r, s.dustep, s.u, s.p, s.f);

        CapConvergence m;
        CAP_MEASURES_2D(s.du, s.dustep, m);
        WRITE_ITERATION_LINES(s.iter, m, c.ALT_TOL_FLAG, 0);
        if (CAP_STEP_CONVERGED_2D(m, s.iter, tol) == 1) return StepEnd::CONVERGED;
        // A step makes at most MAX_CAP_ITER iterations.
        if (s.iter >= c.MAX_CAP_ITER) return StepEnd::FAILED;
    }
}

// The end of a loading whose stepping is over (no stop, no error).
void end_loading(Solver2D& s, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, int& STATUS) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const auto& fc = w.FAIL_COUNTERS;

    if (WRITE_FAILURE_SUMMARY_2D(fc.FAIL_BEARING_COUNT, fc.FAIL_PULLOUT_COUNT) == 1) w.PILE_STATUS = PILE_FAILURES;
    if (w.PILE_STATUS == PILE_FAILURES) {
        COPY_PILE_WARNINGS(fc.FAIL_BEARING_COUNT + fc.FAIL_PULLOUT_COUNT);
        if (TARGET_DEFLECTION_STATE.ESTIMATION_ACTIVE == 1) TARGET_DEFLECTION_STATE.SEARCH_STATUS = SEARCH_NO_CONVERGENCE;
    }

    if (END_LOADING_WITHOUT_TABLES(s.steps, 3) == 1) return;
    const auto output_pass = [&s](int& status) {
        CapVector3 f;
        FVEC2D(f, s.u, status);
    };
    if (END_ESTIMATION_RUN(s.load0.data(), s.steps.CONVERGED_FACTOR, s.u.data(), s.kcopy.data(), 3, CAP_LOAD,
                           CAP_DISP, output_pass, STATUS))
        return;

    // Normal end, at the converged factor: the load and the soil movement
    // take that factor for the tables and the output pass.
    if (INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE > 0) WRITE_GROUP_FACTOR_TABLE_2D();
    SET_LOAD_FACTOR(s.steps.CONVERGED_FACTOR);
    for (int i = 1; i <= 3; ++i) s.p(i) = s.load0(i) * TCUR;
    WRITE_CAP_TABLE_HEADING_2D();
    if (s.point == 1) {
        // The load at the origin is the resultant of the last iteration; a
        // load-given component takes the given point load at the factor.
        CapVector3 f;
        for (int i = 1; i <= 3; ++i) f(i) = s.outv(i);
        COPY3(f, s.p);
        CapVector3 loadpf, dpoint, lpoint;
        for (int i = 1; i <= 3; ++i) loadpf(i) = s.loadp(i) * TCUR;
        int done = 0;
        TRANSFER_TO_POINT_2D(s.u, s.p, s.xy, dpoint, lpoint, loadpf, s.flags, done);
        FText<3> lrow, drow;
        DOF_CONTROL_LABELS(s.flags, lrow, drow);
        if (done == 1) WRITE_POINT_TABLES_2D(s.xy, lpoint, dpoint, lrow, drow);
    }
    WRITE_CAP_TABLES_2D(s.p, s.u, s.iter);
    NOTE_COMPUTED_DISP(s.u.data(), 3);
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
    if (s.embedded == 1) WRITE_PASSIVE_TABLE_2D();
    if (c.PRINT_OPTION > 0) WRITE_PILE_TABLE_HEADING_2D();
    OPEN_PASS_SCRATCH(PILE_RESULTS_SCRATCH_FILE);
    CapVector3 f;
    FVEC2D(f, s.u, STATUS);
    UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);
    if (STATUS != 0) return;
    s.stored = 1;
}

}  // namespace

int SOLVE_GROUP_2D(const int& KIND, int& PYWORD, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, CapArg6& LOAD,
                   const CapArg6& LOADP, CapArg6& DISPP, const FArray<double, 3>& POINT,
                   const FArray<int, 6>& DOFFLAG) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    w.PASS_MODE = PASS_ITERATION;
    CLEAR_FAIL_COUNTERS();
    w.WARN_PASS = 0;
    // The p-y curves the threads kept belong to the loading before.
    PY_STATION_CACHE_NEW_LOADING();
    PYWORD = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;

    Solver2D s;
    s.kind = KIND;
    for (int i = 1; i <= 3; ++i) s.load0(i) = LOAD(i);
    s.embedded = INPUT_CONTROL_RECORD.CAP_EMBED_OPTION == 1 ? 1 : 0;
    s.point = KIND == 0 && CASE_HAS_POINT_OF_DEFINITION(c.CURRENT_CASE_INDEX) ? 1 : 0;
    if (s.point == 1) {
        // The given displacements are imposed in full from the first step.
        for (int i = 1; i <= 3; ++i) {
            s.flags(i) = DOFFLAG(i);
            s.dispp(i) = DISPP(i);
            s.loadp(i) = LOADP(i);
        }
        s.xy(1) = POINT(1);
        s.xy(2) = POINT(2);
        s.xy(3) = 0.0;
    }
    for (int i = 1; i <= 6; ++i) {
        s.committed6(i) = 0.0;
        s.state6(i) = 0.0;
        s.outv(i) = 0.0;
    }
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
        if (end == StepEnd::RETURN) return 0;
        if (end == StepEnd::CONVERGED) {
            for (int i = 1; i <= 3; ++i) s.committed(i) += s.dustep(i);
            for (int i = 1; i <= 6; ++i) s.committed6(i) += s.step6(i);
            LOAD_STEP_CONVERGED(s.steps);
        } else {
            s.u = s.committed;
            s.state6 = s.committed6;
            if (LOAD_STEP_FAILED(s.steps, c.MIN_LOAD_INCREMENT) == 1)
                WRITE_STEPPING_END_WARNING(w.PILE_STATUS, c.MAX_CAP_ITER);
        }
    }
    end_loading(s, CAP_LOAD, CAP_DISP, STATUS);
    return s.stored;
}
