#include "group/solve_group_3d.h"

#include "base/numeric_helpers.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_convergence.h"
#include "group/cap_iteration.h"
#include "group/cap_passive.h"
#include "group/cap_passive_3d.h"
#include "group/cap_pseudo_pile.h"
#include "group/cap_tables_3d.h"
#include "group/estimation_end.h"
#include "group/fvec.h"
#include "group/group_factor_update.h"
#include "group/load_stepping.h"
#include "group/matrix_inversion.h"
#include "group/point_of_definition.h"
#include "group/solver_messages_3d.h"
#include "group/solver_shared.h"
#include "group/stiff.h"
#include "model/current_loading_control.h"
#include "model/cap_input.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "pile/store_cap_envelope.h"
#include "report/progress_stop.h"
#include "zorva.h"

namespace {

// The arguments of the point of definition.
struct PointArgs {
    CapArg6& DISPP;
    const FArray<double, 3>& POINT;
    const FArray<int, 6>& DOFFLAG;
};

// Working values of one call, and the three-dimensional parts of the shared
// stepping and iterations (group/cap_iteration.h).
struct Solver3D {
    static constexpr int NDOF = 6;
    static constexpr int NMIX = 12;
    static constexpr int LINES_3D = 1;

    Solver3D(CapArg6& load, const PointArgs& point_args) : LOAD(load), pa(point_args) {}

    CapArg6& LOAD;         // the load of the step, at the end the load at the converged factor
    const PointArgs& pa;
    int kind = 0;
    int pure_torsion = 0;  // the load is a torsion about X alone
    int factor_mode = 0;   // the group factors follow the cap's movement when above 0
    int fixrot = 0;        // 1: the difference steps of the tangent stay fixed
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
    FArray<double, 12> committed_mix;
    FArray<double, 12> state_mix;
    FArray<double, 12> step_mix;
    FArray<double, 12> outv;  // the resultant and given displacements of the last iteration
    FArray<double, 12> rhs;   // the right-hand side of the last mixed system

    void write_progress() const {
        WRITE_PROGRESS_TEXT(ITERATION_PROGRESS_TEXT_3D(LOADING_PROGRESS_ITEMS(kind, steps, iter)));
    }
    void before_residual() {
        if (factor_mode > 0) UPDATE_GROUP_FACTORS(u, LOAD, iter, pure_torsion);
    }
    void pile_forces(CapVector6& F, int& STATUS) const { FVEC(F, u, STATUS); }

    // The soil in front of an embedded cap: its force is added to the
    // resultant and its stiffness to the tangent.
    void add_embedded_cap(int& STATUS) {
        const InputControlRecord& in = INPUT_CONTROL_RECORD;
        if (in.CAP_EMBED_OPTION <= 0) return;
        CapVector6 rc;
        CapMatrix6 kc;
        if (EMBEDDED_CAP_INPUT.EMB_CAP_MODEL == 0) {
            CAP_PASSIVE_RESISTANCE(rc, u, STATUS);
            CAP_PASSIVE_STIFFNESS(kc, u, du, iter, fixrot, STATUS);
        } else {
            CAP_SOIL_REACTION_3D(rc, u, STATUS);
            CapVector6 uc = u;
            CALC_TANGENT_STIFF_3D(kc, uc, du, iter, fixrot);
        }
        for (int i = 1; i <= 6; ++i) f(i) += rc(i);
        for (int j = 1; j <= 6; ++j)
            for (int i = 1; i <= 6; ++i) k(i, j) += kc(i, j);
    }

    int residual_and_tangent(int& STATUS) {
        for (int i = 1; i <= 6; ++i) LOAD(i) = load0(i) * TCUR;
        if (point == 1)
            for (int i = 1; i <= 6; ++i) {
                pa.DISPP(i) = dispp0(i) * TCUR;
                loadp(i) = loadp0(i) * TCUR;
            }

        STIFF(k, u, du, iter, fixrot, STATUS);
        add_embedded_cap(STATUS);
        // The tangent also receives the change of the pile forces that the
        // change of the factors brings, once the iteration has settled.
        if (factor_mode > 0 && iter > 10 && (iter <= 20 || pure_torsion == 0)) {
            CapMatrix6 kg;
            GROUP_FACTOR_STIFFNESS(kg, u, du, LOAD, iter, fixrot, pure_torsion, STATUS);
            for (int j = 1; j <= 6; ++j)
                for (int i = 1; i <= 6; ++i) k(i, j) += kg(i, j);
        }
        for (int i = 1; i <= 6; ++i) r(i) = -(LOAD(i) + f(i));
        CAP_PY_ACTIVE = 0;
        return PASS_FAILURE_CODE();
    }

    void finish_tangent() {
        TRACE_ITERATION_START(iter);
        kcopy = k;
        TRACE_TANGENT_3D(k);
        if (iter == 1) SYMMETRISE(k);
    }

    bool solve() {
        if (point == 1) return solve_point();
        int singular = 0;
        INVERT_MATRIX_GJ(k, 6, 6, singular);
        if (singular == 0) MAT6_TIMES_VECTORS(du.data(), k.data(), r.data(), 1);
        return singular == 0;
    }

    // The mixed system of a loading with a point of definition: DU and the
    // forces at the point; false when the system is singular.
    bool solve_point() {
        if (iter == 1) LIMIT_COUPLING_TERMS(k);
        FArray<double, 12, 12> a;
        BUILD_MIXED_SYSTEM(a, k, pa.POINT, pa.DOFFLAG);
        TRACE_MIXED_SYSTEM_3D(a);
        int singular = 0;
        INVERT_MATRIX_GJ(a, 12, 12, singular);
        if (singular != 0) return false;
        FArray<double, 12> sol;
        BUILD_MIXED_RHS(rhs, outv, r, f, pa.DISPP, u, pa.POINT, pa.DOFFLAG);
        MAT12_TIMES_VECTOR(sol, a, rhs);
        for (int i = 1; i <= 6; ++i) {
            du(i) = sol(i);
            state_mix(i) += sol(i);
            step_mix(i) += sol(i);
            state_mix(6 + i) = committed_mix(6 + i) + sol(6 + i);
            step_mix(6 + i) = sol(6 + i);
        }
        return true;
    }

    // The vectors of the iteration on the trace (twelve components with a
    // point of definition).
    void trace_vectors() const {
        if (point != 1) {
            TRACE_VECTORS_3D(du, r, dustep, u, LOAD, f);
            return;
        }
        FArray<double, 12> sol, minus;
        for (int i = 1; i <= 6; ++i) {
            sol(i) = du(i);
            sol(6 + i) = step_mix(6 + i);
        }
        for (int i = 1; i <= 12; ++i) minus(i) = -(outv(i) + rhs(i));
        TRACE_VECTORS_POINT_3D(sol, rhs, step_mix, state_mix, minus, outv);
    }
    void measures(CapConvergence& m) const { CAP_MEASURES_3D(du, dustep, m); }
    int converged(const CapConvergence& m, const CapTolerances& tol) const {
        return CAP_STEP_CONVERGED_3D(m, iter, tol);
    }
    void after_step_start() const {}
    void after_step() const {
        IterationProgress m = LOADING_PROGRESS_ITEMS(kind, steps, iter);
        m.FACTOR = steps.CONVERGED_FACTOR;
        WRITE_PROGRESS_TEXT(STEP_PROGRESS_TEXT_3D(m));
    }
};

// The end of a loading whose stepping is over (no stop, no error).
void end_loading(Solver3D& s, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, TargetDeflectionState& TARGET, int& STATUS) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    const auto& fc = w.FAIL_COUNTERS;

    const int summary =
        WRITE_FAILURE_SUMMARY_3D(fc.FAIL_BEARING_COUNT, fc.FAIL_PULLOUT_COUNT, fc.FAIL_TORSION_COUNT);
    if (END_LOADING_EARLY(s, summary, fc.FAIL_BEARING_COUNT + fc.FAIL_PULLOUT_COUNT + fc.FAIL_TORSION_COUNT,
                          CAP_LOAD, CAP_DISP, TARGET, STATUS))
        return;

    // Normal end, at the converged factor.
    if (INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE > 0) WRITE_GROUP_FACTOR_TABLE_3D();
    SET_LOAD_FACTOR(s.steps.CONVERGED_FACTOR);
    for (int i = 1; i <= 6; ++i) s.LOAD(i) = s.load0(i) * TCUR;
    WRITE_CAP_TABLE_HEADING_3D();
    if (s.point == 1) {
        // The load at the origin is the resultant of the last iteration; a
        // load-given component takes the given point load at the factor.
        for (int i = 1; i <= 6; ++i) {
            s.pa.DISPP(i) = s.dispp0(i) * TCUR;
            s.loadp(i) = s.loadp0(i) * TCUR;
        }
        CapVector6 f;
        for (int i = 1; i <= 6; ++i) f(i) = s.outv(i);
        NEGATE_VECTOR6(f, s.LOAD);
        CapVector6 dpoint, lpoint;
        int done = 0;
        TRANSFER_TO_POINT(s.u, s.LOAD, s.pa.POINT, dpoint, lpoint, s.loadp, s.pa.DOFFLAG, done);
        FText<6> lrow, drow;
        MARK_PRESCRIBED_DOFS(s.pa.DOFFLAG, lrow, drow);
        if (done == 1) WRITE_POINT_TABLES_3D(s.pa.POINT, lpoint, dpoint, lrow, drow);
    }
    WRITE_CAP_TABLES_3D(s.LOAD, s.u, s.iter);
    NOTE_COMPUTED_DISP(s.u.data(), 6, TARGET);
    UPDATE_CAP_ENVELOPE(s.LOAD, s.u);
    WRITE_CONVERGED_STATUS_LINE(s.steps.CONVERGED_FACTOR);

    // Output pass: every pile stores its results. A pile error of this pass
    // does not keep the results writer from running; the driver sees the
    // status afterwards.
    w.PASS_MODE = PASS_OUTPUT;
    if (INPUT_CONTROL_RECORD.CAP_EMBED_OPTION > 0) {
        // The cap's share of the load: the passive resistance of the last
        // iteration, or the reaction on the cap analysed as a pile at the
        // cap's displacement.
        if (EMBEDDED_CAP_INPUT.EMB_CAP_MODEL != 0) CAP_PSEUDO_PILE_SHARE(s.u, STATUS);
        WRITE_PASSIVE_TABLE_3D();
    }
    if (c.PRINT_OPTION > 0) WRITE_PILE_TABLE_HEADING_3D();
    OPEN_PASS_SCRATCH(PILE_RESULTS_SCRATCH_FILE);
    CapVector6 f;
    FVEC(f, s.u, STATUS);
    UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);
    s.stored = 1;
}

}  // namespace

int SOLVE_GROUP_3D(const int& KIND, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP,
                   TargetDeflectionState& TARGET, CapArg6& LOAD, const CapArg6& LOADP, CapArg6& DISPP,
                   const FArray<double, 3>& POINT, const FArray<int, 6>& DOFFLAG) {
    SolverStatusWords& w = SOLVER_STATUS_WORDS;
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    BEGIN_LOADING_SOLUTION();

    const PointArgs pa{DISPP, POINT, DOFFLAG};
    Solver3D s(LOAD, pa);
    s.kind = KIND;
    s.load0 = LOAD;
    s.point = KIND == 0 && CASE_HAS_POINT_OF_DEFINITION(c.CURRENT_CASE_INDEX) ? 1 : 0;
    s.dispp0 = DISPP;
    s.loadp0 = LOADP;
    s.factor_mode = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    // With a point of definition the difference steps stay fixed.
    s.fixrot = s.point == 1 ? 1 : 0;
    BEGIN_LOADING_ITERATIONS();
    s.pure_torsion = IS_PURE_TORSION(LOAD.data());
    if (!RUN_LOAD_STEPS(s, STATUS)) return 0;
    WRITE_PROGRESS_TEXT(LOADING_PROGRESS_TEXT_3D(LOADING_PROGRESS_ITEMS(s.kind, s.steps, s.iter)));
    end_loading(s, CAP_LOAD, CAP_DISP, TARGET, STATUS);
    w.PASS_MODE = PASS_ITERATION;
    return s.stored;
}
