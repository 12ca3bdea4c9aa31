// The load stepping and the Newton iterations of a load step, shared by the
// two- and three-dimensional group solutions. The skeleton is the same in
// both; what differs (the vector lengths, the pile-force sums, the tangent,
// the mixed system of a point of definition, the traces) comes from the
// solution's working values S, which provide:
//   NDOF, NMIX                the cap components and those of the mixed system
//   iter, steps               the iteration of the step, the load stepping
//   u, du, dustep, committed, f, load0   (NDOF values each: the iterate, the
//                             increment, its sum over the step, the committed
//                             displacement, the pile-force resultant, the
//                             load at factor 1)
//   kcopy                     the NDOF by NDOF tangent before symmetrising
//   step_mix, state_mix, committed_mix   (NMIX values each)
//   write_progress()          the progress message of the iteration
//   before_residual()         what comes before the residual-force pass
//   pile_forces(F, STATUS)    the sum of the pile-head forces at u into F
//   residual_and_tangent(STATUS)  the residual and the tangent; returns the
//                             pile failure code of the passes (0 none)
//   finish_tangent()          the tangent's traces and symmetrising
//   solve()                   the increment du; false when singular
//   trace_vectors()           the vectors of the iteration on the trace
//   measures(C)               the convergence measures of the increment
//   converged(C, TOL)         1 when the step has converged
//   LINES_3D                  the layout of the iteration lines (0 or 1)
//   after_step_start(), after_step()  what a step adds before and after it
// Reads: CURRENT_LOADING_CONTROL, SOLVER_STATUS_WORDS, TCUR; writes: PY_REQUEST_STATE, SOLVER_STATUS_WORDS, TCUR.
#pragma once

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_convergence.h"
#include "group/estimation_end.h"
#include "group/group_log.h"
#include "group/load_stepping.h"
#include "group/solver_shared.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/py_mode_words.h"
#include "model/solver_status_words.h"
#include "report/progress_stop.h"
#include "zorva.h"

// Outcome of the iterations of one load step.
enum class StepEnd { CONVERGED, FAILED, RETURN };

// Symmetrises the N by N tangent K: K(i,j) and K(j,i) both become their mean.
template <int N>
void SYMMETRISE(FArray<double, N, N>& K) {
    for (int i = 1; i <= N; ++i)
        for (int j = i + 1; j <= N; ++j) {
            const double m = (K(i, j) + K(j, i)) / 2.0;
            K(i, j) = m;
            K(j, i) = m;
        }
}

// The start of a loading's iterations: the pile states cleared, the heading
// of the iterations, TCUR 1. The working values S of the loading are made
// afresh for it, their arrays at 0: nothing committed, the iterate at 0.
inline void BEGIN_LOADING_ITERATIONS() {
    CLEAR_PILE_STATUS();
    PY_REQUEST_STATE.PY_PRINT_MODE = 0;

    WRITE_GLOBAL_ITERATIONS_HEADING();
    TCUR = 1.0;
}

// The Newton iterations of one load step at factor TCUR, from the committed
// displacement: at most MAX_CAP_ITER. RETURN after a stop request (STATUS 4)
// or a run error of a pile pass (STATUS set); FAILED with PILE_STATUS telling
// why (a pile failure code, a singular system, no convergence).
template <class S>
StepEnd ITERATE_LOAD_STEP(S& s, int& STATUS) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const CapTolerances tol = LOADING_CAP_TOLERANCES();
    SolverStatusWords& w = SOLVER_STATUS_WORDS;

    for (int i = 1; i <= S::NDOF; ++i) {
        s.du(i) = 0.0;
        s.dustep(i) = 0.0;
    }
    for (int i = 1; i <= S::NMIX; ++i) s.step_mix(i) = 0.0;
    s.iter = 0;
    while (true) {
        s.iter += 1;
        CLEAR_PILE_STATUS();
        CLEAR_FAIL_COUNTERS();

        s.write_progress();
        if (CHECK_STOP_REQUEST() == 1) {
            STATUS = ZORVA_STATUS_STOPPED_BY_USER;
            return StepEnd::RETURN;
        }
        s.before_residual();

        // Residual-force pass: its warnings replace those of the last one.
        OPEN_PASS_SCRATCH(PILE_WARNINGS_SCRATCH_FILE);
        w.WARN_PASS = 1;
        s.pile_forces(s.f, STATUS);
        UNIT_CLOSE(PILE_WARNINGS_SCRATCH_FILE);
        w.WARN_PASS = 0;
        if (STATUS != 0) return StepEnd::RETURN;
        if (const int code = PASS_FAILURE_CODE(); code != 0) {
            w.PILE_STATUS = code;
            return StepEnd::FAILED;
        }

        if (const int code = s.residual_and_tangent(STATUS); code != 0) {
            w.PILE_STATUS = code;
            return StepEnd::FAILED;
        }
        s.finish_tangent();

        if (!s.solve()) {
            WRITE_SINGULAR_WARNING();
            w.PILE_STATUS = CAP_SINGULAR;
            s.iter = c.MAX_CAP_ITER + 1;
            return StepEnd::FAILED;
        }
        for (int i = 1; i <= S::NDOF; ++i) {
            s.u(i) += s.du(i);
            s.dustep(i) += s.du(i);
        }
        s.trace_vectors();

        CapConvergence m;
        s.measures(m);
        WRITE_ITERATION_LINES(s.iter, m, c.ALT_TOL_FLAG, S::LINES_3D);
        if (s.converged(m, tol) == 1) return StepEnd::CONVERGED;
        // A step makes at most MAX_CAP_ITER iterations.
        if (s.iter >= c.MAX_CAP_ITER) return StepEnd::FAILED;
    }
}

// The load steps of a loading from the load increment to factor 1: a
// converged step commits its displacement, a failed one goes back to the
// committed displacement and is retried at half the increment until the
// increment falls below its minimum. False when the loading ends at once
// (ITERATE_LOAD_STEP returned RETURN).
template <class S>
bool RUN_LOAD_STEPS(S& s, int& STATUS) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    BEGIN_LOAD_STEPPING(s.steps, c.LOAD_INCREMENT);
    while (MORE_LOAD_STEPS(s.steps) == 1) {
        START_LOAD_STEP(s.steps);
        s.after_step_start();
        WRITE_LOAD_STEP_LINE(s.steps.STEP, TCUR, s.steps.DTCUR);
        const StepEnd end = ITERATE_LOAD_STEP(s, STATUS);
        if (end == StepEnd::RETURN) return false;
        if (end == StepEnd::CONVERGED) {
            for (int i = 1; i <= S::NDOF; ++i) s.committed(i) += s.dustep(i);
            for (int i = 1; i <= S::NMIX; ++i) s.committed_mix(i) += s.step_mix(i);
            LOAD_STEP_CONVERGED(s.steps);
        } else {
            s.u = s.committed;
            s.state_mix = s.committed_mix;
            if (LOAD_STEP_FAILED(s.steps, c.MIN_LOAD_INCREMENT) == 1)
                WRITE_STEPPING_END_WARNING(w.PILE_STATUS, c.MAX_CAP_ITER);
        }
        s.after_step();
    }
    return true;
}

// The start of the end of a loading whose stepping is over: the pile failures
// of the last residual pass, then the endings without tables and the end of
// an estimation run (CAP_LOAD, CAP_DISP and TARGET). True when the loading
// ends here; false when the normal end (tables, output pass) follows.
// SUMMARY_WRITTEN is what the dimension's failure summary returned,
// FAILED_PILES the sum of its counters.
template <class S>
bool END_LOADING_EARLY(S& s, const int& SUMMARY_WRITTEN, const int& FAILED_PILES, FArray<double, 6>& CAP_LOAD,
                       FArray<double, 6>& CAP_DISP, TargetDeflectionState& TARGET, int& STATUS) {
    NOTE_STEPPING_FAILURES(SUMMARY_WRITTEN, FAILED_PILES, TARGET);
    if (END_LOADING_WITHOUT_TABLES(s.steps, S::NDOF, TARGET) == 1) return true;
    const auto output_pass = [&s](int& status) {
        decltype(s.u) f;
        s.pile_forces(f, status);
    };
    return END_ESTIMATION_RUN(s.load0.data(), s.steps.CONVERGED_FACTOR, s.u.data(), s.kcopy.data(), S::NDOF,
                              CAP_LOAD, CAP_DISP, TARGET, output_pass, STATUS);
}
