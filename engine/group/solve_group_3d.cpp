#include "group/solve_group_3d.h"

#include "base/numeric_helpers.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_convergence.h"
#include "group/cap_tables_3d.h"
#include "group/fvec.h"
#include "group/group_factor_update.h"
#include "group/group_log.h"
#include "group/load_stepping.h"
#include "group/matrix_inversion.h"
#include "group/solver_messages_3d.h"
#include "group/solver_shared.h"
#include "group/stiff.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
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
#include "pile/store_cap_envelope.h"
#include "report/progress_stop.h"
#include "zorva.h"

ResultsWriter3DFn RESULTS_WRITER_3D = nullptr;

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
    LoadStepping steps;
};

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

// Outcome of the iterations of one load step.
enum class StepEnd { CONVERGED, FAILED, RETURN };

StepEnd iterate_step(Solver3D& s, CapArg6& LOAD, int& STATUS) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    CapTolerances tol;
    tol.TOL_CAP_MOVEMENT = c.TOL_CAP_MOVEMENT;
    tol.ALT_TOL_FLAG = c.ALT_TOL_FLAG;
    tol.ALT_TOL_DISP = c.ALT_TOL_DISP;
    tol.ALT_TOL_ROT = c.ALT_TOL_ROT;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const int factor_mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    // No point of definition in this build: the difference steps follow the
    // increments.
    const int fixrot = 0;

    zero(s.du);
    zero(s.dustep);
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

        STIFF(s.k, s.u, s.du, s.iter, fixrot, STATUS);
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
        INVERT_MATRIX_GJ(s.k, 6, 6, singular);
        if (singular != 0) {
            WRITE_SINGULAR_WARNING();
            w.PILE_STATUS = CAP_SINGULAR;
            s.iter = c.MAX_CAP_ITER + 1;
            return StepEnd::FAILED;
        }
        MAT6_TIMES_VECTORS(s.du.data(), s.k.data(), s.r.data(), 1);
        for (int i = 1; i <= 6; ++i) {
            s.u(i) += s.du(i);
            s.dustep(i) += s.du(i);
        }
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
void end_loading(Solver3D& s, CapArg6& LOAD, int& STATUS) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const auto& fc = w.FAIL_COUNTERS;

    if (WRITE_FAILURE_SUMMARY_3D(fc.FAIL_BEARING_COUNT, fc.FAIL_PULLOUT_COUNT, fc.FAIL_TORSION_COUNT) == 1)
        w.PILE_STATUS = PILE_FAILURES;
    if (w.PILE_STATUS == PILE_FAILURES)
        COPY_PILE_WARNINGS(fc.FAIL_BEARING_COUNT + fc.FAIL_PULLOUT_COUNT + fc.FAIL_TORSION_COUNT);

    if (END_LOADING_WITHOUT_TABLES(s.steps) == 1) return;

    // Normal end, at the converged factor.
    if (INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE > 0) WRITE_GROUP_FACTOR_TABLE_3D();
    SET_LOAD_FACTOR(s.steps.CONVERGED_FACTOR);
    for (int i = 1; i <= 6; ++i) LOAD(i) = s.load0(i) * TCUR;
    WRITE_CAP_TABLE_HEADING_3D();
    WRITE_CAP_TABLES_3D(LOAD, s.u, s.iter);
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
    if (c.PRINT_OPTION > 0) WRITE_PILE_TABLE_HEADING_3D();
    OPEN_PASS_SCRATCH(PILE_RESULTS_SCRATCH_FILE);
    CapVector6 f;
    FVEC(f, s.u, STATUS);
    UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);
    PRINT_EVERY_COPY.PRINT_OPTION = c.PRINT_OPTION;
    PRINT_EVERY_COPY.PRINT_EVERY = c.PRINT_EVERY;
    if (RESULTS_WRITER_3D == nullptr) {
        STATUS = ZORVA_STATUS_NOT_BUILT;
        return;
    }
    RESULTS_WRITER_3D(STATUS);
    if (STIFFNESS_POINTS.ESTIMATION_MODE == 0) CASE_COUNT_DONE += 1;
}

}  // namespace

void SOLVE_GROUP_3D(const int& KIND, int& PYWORD, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, CapArg6& LOAD,
                    const CapArg6& LOADP, CapArg6& DISPP, const FArray<double, 3>& POINT,
                    const FArray<int, 6>& DOFFLAG) {
    (void)PYWORD;
    (void)CAP_LOAD;
    (void)CAP_DISP;
    (void)LOADP;
    (void)DISPP;
    (void)POINT;
    (void)DOFFLAG;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    CLEAR_FAIL_COUNTERS();
    w.WARN_PASS = 0;
    CAP_PY_ACTIVE = 0;

    // Parts of the solution this build does not have: the flexible cap, the
    // embedded cap, the point of definition, the estimation runs.
    const InputControlRecord& in = INPUT_CONTROL_RECORD;
    if (in.CAP_PLATE_OPTION > 0) {
        SOLVER_NOT_BUILT("THE FLEXIBLE PILE CAP", KIND, STATUS);
        return;
    }
    if (in.CAP_EMBED_OPTION > 0) {
        SOLVER_NOT_BUILT("THE EMBEDDED PILE CAP IN THREE DIMENSIONS", KIND, STATUS);
        return;
    }
    if (KIND == 0 && CASE_HAS_POINT_OF_DEFINITION(c.CURRENT_CASE_INDEX)) {
        SOLVER_NOT_BUILT("LOADS AND DISPLACEMENTS GIVEN AT A POINT OF DEFINITION IN THREE DIMENSIONS", KIND, STATUS);
        return;
    }
    if (STIFFNESS_POINTS.ESTIMATION_MODE != 0 ||
        (c.CURRENT_STIFFNESS_OPTION > 10 && STIFFNESS_POINTS.CURRENT_POINT != STIFFNESS_POINTS.NPOINTS)) {
        SOLVER_NOT_BUILT("THE STIFFNESS ESTIMATION RUNS OF THE THREE-DIMENSIONAL GROUP SOLUTION", KIND, STATUS);
        return;
    }

    Solver3D s;
    s.kind = KIND;
    s.load0 = LOAD;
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
        const StepEnd end = iterate_step(s, LOAD, STATUS);
        if (end == StepEnd::RETURN) return;
        if (end == StepEnd::CONVERGED) {
            for (int i = 1; i <= 6; ++i) s.committed(i) += s.dustep(i);
            LOAD_STEP_CONVERGED(s.steps);
        } else {
            s.u = s.committed;
            if (LOAD_STEP_FAILED(s.steps, c.MIN_LOAD_INCREMENT) == 1)
                WRITE_STEPPING_END_WARNING(w.PILE_STATUS, c.MAX_CAP_ITER);
        }
        IterationProgress m = LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter);
        m.FACTOR = s.steps.CONVERGED_FACTOR;
        WRITE_PROGRESS_TEXT(STEP_PROGRESS_TEXT_3D(m));
    }
    WRITE_PROGRESS_TEXT(LOADING_PROGRESS_TEXT_3D(LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter)));
    end_loading(s, LOAD, STATUS);
    w.PASS_MODE = PASS_ITERATION;
}
