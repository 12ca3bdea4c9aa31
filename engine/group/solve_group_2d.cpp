#include "group/solve_group_2d.h"

#include <cmath>
#include <cstdio>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_convergence.h"
#include "group/cap_iteration.h"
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
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/py_mode_words.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "pile/store_cap_envelope.h"
#include "report/progress_stop.h"
#include "base/numeric_helpers.h"
#include "zorva.h"

namespace {

// Working values of one call, and the two-dimensional parts of the shared
// stepping and iterations (group/cap_iteration.h).
struct Solver2D {
    static constexpr int NDOF = 3;
    static constexpr int NMIX = 6;
    static constexpr int LINES_3D = 0;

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
    CapMatrix3 kp;         // tangent of the embedded cap's passive resistance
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
    FArray<double, 6> committed_mix;
    FArray<double, 6> state_mix;
    FArray<double, 6> step_mix;
    FArray<double, 6> outv;  // the resultant and given displacements of the last iteration

    void write_progress() const {
        WRITE_PROGRESS_TEXT(ITERATION_PROGRESS_TEXT_2D(LOADING_PROGRESS_ITEMS(kind, steps, iter)));
    }
    void before_residual() {}
    void pile_forces(CapVector3& F, int& STATUS) const { FVEC2D(F, u, STATUS); }

    int residual_and_tangent(int& STATUS) {
        for (int i = 1; i <= 3; ++i) p(i) = load0(i) * TCUR;
        if (embedded == 1) CAP_PASSIVE_2D(f, kp, u, STATUS);
        for (int i = 1; i <= 3; ++i) r(i) = p(i) - f(i);
        TRACE_ITERATION_START(iter);
        CAP_TANGENT_2D(k, u, STATUS);
        return PASS_FAILURE_CODE();
    }

    void finish_tangent() {
        if (embedded == 1)
            for (int j = 1; j <= 3; ++j)
                for (int i = 1; i <= 3; ++i) k(i, j) = k(i, j) - kp(i, j);
        TRACE_TANGENT_2D(k);
        kcopy = k;
        if (iter == 1) SYMMETRISE(k);
    }

    bool solve() { return point == 1 ? solve_point() : SOLVE_CAP_3(k, r, du) == 0; }

    // The mixed system of a loading with a point of definition: DU and the
    // forces at the point; false when the system is singular.
    bool solve_point() {
        if (iter == 1) LIMIT_COUPLING_TERMS(k);
        FArray<double, 6, 6> a;
        BUILD_BC_SYSTEM_2D(a, k, xy, flags);
        TRACE_MIXED_SYSTEM_2D(a);
        int singular = 0;
        INVERT_MATRIX_GJ(a, 6, 6, singular);
        if (singular != 0) return false;
        FArray<double, 6> b;
        CAP_RESIDUAL_2D(b, outv, r, f, dispp, u, xy, flags);
        FArray<double, 6> sol;
        MAT6_TIMES_VECTORS(sol.data(), a.data(), b.data(), 1);
        for (int i = 1; i <= 3; ++i) du(i) = sol(i);
        for (int i = 1; i <= 3; ++i) {
            state_mix(i) += sol(i);
            step_mix(i) += sol(i);
            state_mix(3 + i) = committed_mix(3 + i) + sol(3 + i);
            step_mix(3 + i) = sol(3 + i);
        }
        FArray<double, 6> sum;
        for (int i = 1; i <= 6; ++i) sum(i) = outv(i) + b(i);
        TRACE_VECTORS_POINT_2D(sol, b, step_mix, state_mix, sum, outv);
        return true;
    }

    void trace_vectors() const {
        if (point != 1) TRACE_VECTORS_2D(du, r, dustep, u, p, f);
    }
    void measures(CapConvergence& m) const { CAP_MEASURES_2D(du, dustep, m); }
    int converged(const CapConvergence& m, const CapTolerances& tol) const {
        return CAP_STEP_CONVERGED_2D(m, iter, tol);
    }
    void after_step_start() const { PY_REQUEST_STATE.PY_PRINT_MODE = 0; }
    void after_step() const {}
};

// The end of a loading whose stepping is over (no stop, no error).
void end_loading(Solver2D& s, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, TargetDeflectionState& TARGET,
                 int& STATUS) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const auto& fc = w.FAIL_COUNTERS;

    const int summary = WRITE_FAILURE_SUMMARY_2D(fc.FAIL_BEARING_COUNT, fc.FAIL_PULLOUT_COUNT);
    if (END_LOADING_EARLY(s, summary, fc.FAIL_BEARING_COUNT + fc.FAIL_PULLOUT_COUNT, CAP_LOAD, CAP_DISP, TARGET,
                          STATUS))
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
    NOTE_COMPUTED_DISP(s.u.data(), 3, TARGET);
    STORE_CAP_RESULTS(s.p, s.u);
    WRITE_CONVERGED_STATUS_LINE(s.steps.CONVERGED_FACTOR);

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

int SOLVE_GROUP_2D(const int& KIND, int& PYWORD, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP,
                   TargetDeflectionState& TARGET, CapArg6& LOAD, const CapArg6& LOADP, CapArg6& DISPP,
                   const FArray<double, 3>& POINT, const FArray<int, 6>& DOFFLAG) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    BEGIN_LOADING_SOLUTION();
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
    BEGIN_LOADING_ITERATIONS();
    if (!RUN_LOAD_STEPS(s, STATUS)) return 0;
    end_loading(s, CAP_LOAD, CAP_DISP, TARGET, STATUS);
    return s.stored;
}
