#include "group/solve_group_3d.h"

#include "base/numeric_helpers.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_convergence.h"
#include "group/cap_passive.h"
#include "group/cap_passive_3d.h"
#include "group/cap_pseudo_pile.h"
#include "group/cap_tables_3d.h"
#include "group/estimation_end.h"
#include "group/fvec.h"
#include "group/group_factor_update.h"
#include "group/group_log.h"
#include "group/load_stepping.h"
#include "group/matrix_inversion.h"
#include "group/point_of_definition.h"
#include "group/solver_messages_3d.h"
#include "group/solver_shared.h"
#include "group/stiff.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/cap_input.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/numeric_constants.h"
#include "model/print_every_copy.h"
#include "model/py_mode_words.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "model/stiffness_points.h"
#include "model/target_deflection_state.h"
#include "pile/store_cap_envelope.h"
#include "report/progress_stop.h"
#include "soil/lateral/py_station_cache.h"
#include "zorva.h"

namespace {

// Working values of one call.
struct Solver3D {
    int kind = 0;
    int pure_torsion = 0;  // the load is a torsion about X alone
    CapVector6 load0;      // the applied load at factor 1
    CapVector6 committed;  // displacement at the end of the last converged step
    CapVector6 u;          // current iterate
    CapVector6 du;         // Newton increment
    CapVector6 dustep;     // sum of the increments of the step
    CapVector6 f;          // force resultant of the last residual pass
    CapVector6 r;          // residual
    CapMatrix6 k;          // tangent
    CapMatrix6 kcopy;      // tangent before symmetrising
    int iter = 0;          // iteration number of the last iteration
    int stored = 0;        // 1 once the output pass has stored the piles' results
    LoadStepping steps;
    // A point of definition: the given displacements and point loads at
    // factor 1, and the twelve-component solution (cap displacement, forces
    // at the point) in its committed, current and step-part copies.
    int point = 0;
    CapVector6 dispp0;
    CapVector6 loadp0;
    CapVector6 loadp;  // the point loads of the step
    FArray<double, 12> committed12;
    FArray<double, 12> state12;
    FArray<double, 12> step12;
    FArray<double, 12> outv;  // the resultant and given displacements of the last iteration
    FArray<double, 12> rhs;   // the right-hand side of the last mixed system
};

// The arguments of the point of definition.
struct PointArgs {
    CapArg6& DISPP;
    const FArray<double, 3>& POINT;
    const FArray<int, 6>& DOFFLAG;
};

// The soil in front of an embedded cap: its force is added to the resultant
// and its stiffness to the tangent.
void add_embedded_cap(Solver3D& s, const int& fixrot, int& STATUS) {
    const InputControlRecord& in = INPUT_CONTROL_RECORD;
    if (in.CAP_EMBED_OPTION <= 0) return;
    CapVector6 r;
    CapMatrix6 k;
    if (EMBEDDED_CAP_INPUT.EMB_CAP_MODEL == 0) {
        CAP_PASSIVE_RESISTANCE(r, s.u, STATUS);
        CAP_PASSIVE_STIFFNESS(k, s.u, s.du, s.iter, fixrot, STATUS);
    } else {
        CAP_SOIL_REACTION_3D(r, s.u, STATUS);
        CapVector6 u = s.u;
        CALC_TANGENT_STIFF_3D(k, u, s.du, s.iter, fixrot);
    }
    for (int i = 1; i <= 6; ++i) s.f(i) += r(i);
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) s.k(i, j) += k(i, j);
}

// The mixed system of a loading with a point of definition: DU and the
// forces at the point; false when the system is singular.
bool solve_point(Solver3D& s, const PointArgs& pa) {
    if (s.iter == 1) LIMIT_COUPLING_TERMS(s.k);
    FArray<double, 12, 12> a;
    BUILD_MIXED_SYSTEM(a, s.k, pa.POINT, pa.DOFFLAG);
    TRACE_MIXED_SYSTEM_3D(a);
    int singular = 0;
    INVERT_MATRIX_GJ(a, 12, 12, singular);
    if (singular != 0) return false;
    FArray<double, 12> sol;
    BUILD_MIXED_RHS(s.rhs, s.outv, s.r, s.f, pa.DISPP, s.u, pa.POINT, pa.DOFFLAG);
    MAT12_TIMES_VECTOR(sol, a, s.rhs);
    for (int i = 1; i <= 6; ++i) {
        s.du(i) = sol(i);
        s.state12(i) += sol(i);
        s.step12(i) += sol(i);
        s.state12(6 + i) = s.committed12(6 + i) + sol(6 + i);
        s.step12(6 + i) = sol(6 + i);
    }
    return true;
}

void zero(CapVector6& v) {
    for (int i = 1; i <= 6; ++i) v(i) = 0.0;
}

// Symmetrises K: K(i,j) and K(j,i) both become their mean.
void symmetrise(CapMatrix6& K) {
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j) {
            const double m = (K(i, j) + K(j, i)) / 2.0;
            K(i, j) = m;
            K(j, i) = m;
        }
}

// The twelve-component vectors of the iteration on the trace.
void trace_point_vectors(const Solver3D& s) {
    FArray<double, 12> sol, minus;
    for (int i = 1; i <= 6; ++i) {
        sol(i) = s.du(i);
        sol(6 + i) = s.step12(6 + i);
    }
    for (int i = 1; i <= 12; ++i) minus(i) = -(s.outv(i) + s.rhs(i));
    TRACE_VECTORS_POINT_3D(sol, s.rhs, s.step12, s.state12, minus, s.outv);
}

// Outcome of the iterations of one load step.
enum class StepEnd { CONVERGED, FAILED, RETURN };

StepEnd iterate_step(Solver3D& s, CapArg6& LOAD, const PointArgs& pa, int& STATUS) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    CapTolerances tol;
    tol.TOL_CAP_MOVEMENT = c.TOL_CAP_MOVEMENT;
    tol.ALT_TOL_FLAG = c.ALT_TOL_FLAG;
    tol.ALT_TOL_DISP = c.ALT_TOL_DISP;
    tol.ALT_TOL_ROT = c.ALT_TOL_ROT;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const int factor_mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    // With a point of definition the difference steps stay fixed.
    const int fixrot = s.point == 1 ? 1 : 0;

    zero(s.du);
    zero(s.dustep);
    for (int i = 1; i <= 12; ++i) s.step12(i) = 0.0;
    s.iter = 0;
    while (true) {
        s.iter += 1;
        CLEAR_PILE_STATUS();
        CLEAR_FAIL_COUNTERS();

        WRITE_PROGRESS_TEXT(ITERATION_PROGRESS_TEXT_3D(LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter)));
        if (CHECK_STOP_REQUEST() == 1) {
            STATUS = ZORVA_STATUS_STOPPED_BY_USER;
            return StepEnd::RETURN;
        }

        if (factor_mode > 0) UPDATE_GROUP_FACTORS(s.u, LOAD, s.iter, s.pure_torsion);

        // Residual-force pass: its warnings replace those of the last one.
        OPEN_PASS_SCRATCH(PILE_WARNINGS_SCRATCH_FILE);
        w.WARN_PASS = 1;
        FVEC(s.f, s.u, STATUS);
        UNIT_CLOSE(PILE_WARNINGS_SCRATCH_FILE);
        w.WARN_PASS = 0;
        if (STATUS != 0) return StepEnd::RETURN;
        if (const int code = PASS_FAILURE_CODE(); code != 0) {
            w.PILE_STATUS = code;
            return StepEnd::FAILED;
        }

        for (int i = 1; i <= 6; ++i) LOAD(i) = s.load0(i) * TCUR;
        if (s.point == 1)
            for (int i = 1; i <= 6; ++i) {
                pa.DISPP(i) = s.dispp0(i) * TCUR;
                s.loadp(i) = s.loadp0(i) * TCUR;
            }

        STIFF(s.k, s.u, s.du, s.iter, fixrot, STATUS);
        add_embedded_cap(s, fixrot, STATUS);
        // The tangent also receives the change of the pile forces that the
        // change of the factors brings, once the iteration has settled.
        if (factor_mode > 0 && s.iter > 10 && (s.iter <= 20 || s.pure_torsion == 0)) {
            CapMatrix6 kg;
            GROUP_FACTOR_STIFFNESS(kg, s.u, s.du, LOAD, s.iter, fixrot, s.pure_torsion, STATUS);
            for (int j = 1; j <= 6; ++j)
                for (int i = 1; i <= 6; ++i) s.k(i, j) += kg(i, j);
        }
        for (int i = 1; i <= 6; ++i) s.r(i) = -(LOAD(i) + s.f(i));
        CAP_PY_ACTIVE = 0;
        if (const int code = PASS_FAILURE_CODE(); code != 0) {
            w.PILE_STATUS = code;
            return StepEnd::FAILED;
        }

        TRACE_ITERATION_START(s.iter);
        s.kcopy = s.k;
        TRACE_TANGENT_3D(s.k);
        if (s.iter == 1) symmetrise(s.k);

        int singular = 0;
        if (s.point == 1) {
            singular = solve_point(s, pa) ? 0 : 1;
        } else {
            INVERT_MATRIX_GJ(s.k, 6, 6, singular);
            if (singular == 0) MAT6_TIMES_VECTORS(s.du.data(), s.k.data(), s.r.data(), 1);
        }
        if (singular != 0) {
            WRITE_SINGULAR_WARNING();
            w.PILE_STATUS = CAP_SINGULAR;
            s.iter = c.MAX_CAP_ITER + 1;
            return StepEnd::FAILED;
        }
        for (int i = 1; i <= 6; ++i) {
            s.u(i) += s.du(i);
            s.dustep(i) += s.du(i);
        }
        if (s.point == 1)
            trace_point_vectors(s);
        else
            TRACE_VECTORS_3D(s.du, s.r, s.dustep, s.u, LOAD, s.f);

        CapConvergence m;
        CAP_MEASURES_3D(s.du, s.dustep, m);
        WRITE_ITERATION_LINES(s.iter, m, c.ALT_TOL_FLAG, 1);
        if (CAP_STEP_CONVERGED_3D(m, s.iter, tol) == 1) return StepEnd::CONVERGED;
        // A step makes at most MAX_CAP_ITER iterations.
        if (s.iter >= c.MAX_CAP_ITER) return StepEnd::FAILED;
    }
}

// The end of a loading whose stepping is over (no stop, no error).
void end_loading(Solver3D& s, CapArg6& LOAD, const PointArgs& pa, CapArg6& CAP_LOAD, CapArg6& CAP_DISP,
                 int& STATUS) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const auto& fc = w.FAIL_COUNTERS;

    if (WRITE_FAILURE_SUMMARY_3D(fc.FAIL_BEARING_COUNT, fc.FAIL_PULLOUT_COUNT, fc.FAIL_TORSION_COUNT) == 1)
        w.PILE_STATUS = PILE_FAILURES;
    if (w.PILE_STATUS == PILE_FAILURES) {
        COPY_PILE_WARNINGS(fc.FAIL_BEARING_COUNT + fc.FAIL_PULLOUT_COUNT + fc.FAIL_TORSION_COUNT);
        if (TARGET_DEFLECTION_STATE.ESTIMATION_ACTIVE == 1) TARGET_DEFLECTION_STATE.SEARCH_STATUS = SEARCH_NO_CONVERGENCE;
    }

    if (END_LOADING_WITHOUT_TABLES(s.steps, 6) == 1) return;
    const auto output_pass = [&s](int& status) {
        CapVector6 f;
        FVEC(f, s.u, status);
    };
    if (END_ESTIMATION_RUN(s.load0.data(), s.steps.CONVERGED_FACTOR, s.u.data(), s.kcopy.data(), 6, CAP_LOAD,
                           CAP_DISP, output_pass, STATUS))
        return;

    // Normal end, at the converged factor.
    if (INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE > 0) WRITE_GROUP_FACTOR_TABLE_3D();
    SET_LOAD_FACTOR(s.steps.CONVERGED_FACTOR);
    for (int i = 1; i <= 6; ++i) LOAD(i) = s.load0(i) * TCUR;
    WRITE_CAP_TABLE_HEADING_3D();
    if (s.point == 1) {
        // The load at the origin is the resultant of the last iteration; a
        // load-given component takes the given point load at the factor.
        for (int i = 1; i <= 6; ++i) {
            pa.DISPP(i) = s.dispp0(i) * TCUR;
            s.loadp(i) = s.loadp0(i) * TCUR;
        }
        CapVector6 f;
        for (int i = 1; i <= 6; ++i) f(i) = s.outv(i);
        NEGATE_VECTOR6(f, LOAD);
        CapVector6 dpoint, lpoint;
        int done = 0;
        TRANSFER_TO_POINT(s.u, LOAD, pa.POINT, dpoint, lpoint, s.loadp, pa.DOFFLAG, done);
        FText<6> lrow, drow;
        MARK_PRESCRIBED_DOFS(pa.DOFFLAG, lrow, drow);
        if (done == 1) WRITE_POINT_TABLES_3D(pa.POINT, lpoint, dpoint, lrow, drow);
    }
    WRITE_CAP_TABLES_3D(LOAD, s.u, s.iter);
    NOTE_COMPUTED_DISP(s.u.data(), 6);
    UPDATE_CAP_ENVELOPE(LOAD, s.u);
    const double factor = s.steps.CONVERGED_FACTOR;
    if (1.0 - factor > NUMERIC_CONSTANTS.EPS_1E14) {
        WRITE_PARTIAL_LOAD_WARNING(factor);
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::PARTIAL, factor);
    } else {
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::COMPLETED, factor);
    }

    // Output pass: every pile stores its results. A pile error of this pass
    // does not keep the results writer from running; the driver sees the
    // status afterwards.
    w.PASS_MODE = PASS_OUTPUT;
    if (INPUT_CONTROL_RECORD.CAP_EMBED_OPTION > 0 && EMBEDDED_CAP_INPUT.EMB_CAP_MODEL == 0) WRITE_PASSIVE_TABLE_3D();
    if (c.PRINT_OPTION > 0) WRITE_PILE_TABLE_HEADING_3D();
    OPEN_PASS_SCRATCH(PILE_RESULTS_SCRATCH_FILE);
    CapVector6 f;
    FVEC(f, s.u, STATUS);
    UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);
    s.stored = 1;
}

}  // namespace

int SOLVE_GROUP_3D(const int& KIND, int& PYWORD, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, CapArg6& LOAD,
                   const CapArg6& LOADP, CapArg6& DISPP, const FArray<double, 3>& POINT,
                   const FArray<int, 6>& DOFFLAG) {
    (void)PYWORD;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    CLEAR_FAIL_COUNTERS();
    w.WARN_PASS = 0;
    CAP_PY_ACTIVE = 0;
    // The p-y curves the threads kept belong to the loading before.
    PY_STATION_CACHE_NEW_LOADING();

    Solver3D s;
    s.kind = KIND;
    s.load0 = LOAD;
    s.point = KIND == 0 && CASE_HAS_POINT_OF_DEFINITION(c.CURRENT_CASE_INDEX) ? 1 : 0;
    s.dispp0 = DISPP;
    s.loadp0 = LOADP;
    for (int i = 1; i <= 12; ++i) {
        s.committed12(i) = 0.0;
        s.state12(i) = 0.0;
        s.outv(i) = 0.0;
        s.rhs(i) = 0.0;
    }
    const PointArgs pa{DISPP, POINT, DOFFLAG};
    zero(s.committed);
    zero(s.u);
    CLEAR_PILE_STATUS();
    PY_REQUEST_STATE.PY_PRINT_MODE = 0;

    WRITE_GLOBAL_ITERATIONS_HEADING();
    TCUR = 1.0;
    s.pure_torsion = IS_PURE_TORSION(LOAD.data());
    BEGIN_LOAD_STEPPING(s.steps, c.LOAD_INCREMENT);
    while (MORE_LOAD_STEPS(s.steps) == 1) {
        START_LOAD_STEP(s.steps);
        WRITE_LOAD_STEP_LINE(s.steps.STEP, TCUR, s.steps.DTCUR);
        const StepEnd end = iterate_step(s, LOAD, pa, STATUS);
        if (end == StepEnd::RETURN) return 0;
        if (end == StepEnd::CONVERGED) {
            for (int i = 1; i <= 6; ++i) s.committed(i) += s.dustep(i);
            for (int i = 1; i <= 12; ++i) s.committed12(i) += s.step12(i);
            LOAD_STEP_CONVERGED(s.steps);
        } else {
            s.u = s.committed;
            s.state12 = s.committed12;
            if (LOAD_STEP_FAILED(s.steps, c.MIN_LOAD_INCREMENT) == 1)
                WRITE_STEPPING_END_WARNING(w.PILE_STATUS, c.MAX_CAP_ITER);
        }
        IterationProgress m = LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter);
        m.FACTOR = s.steps.CONVERGED_FACTOR;
        WRITE_PROGRESS_TEXT(STEP_PROGRESS_TEXT_3D(m));
    }
    WRITE_PROGRESS_TEXT(LOADING_PROGRESS_TEXT_3D(LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter)));
    end_loading(s, LOAD, pa, CAP_LOAD, CAP_DISP, STATUS);
    w.PASS_MODE = PASS_ITERATION;
    return s.stored;
}
