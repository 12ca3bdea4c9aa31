#include "group/estimation_end.h"

#include <cmath>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/equiv_stiffness_tables.h"
#include "group/group_log.h"
#include "group/load_stepping.h"
#include "group/solver_shared.h"
#include "model/current_loading_control.h"
#include "model/numeric_constants.h"
#include "model/print_every_copy.h"
#include "model/solver_status_words.h"
#include "model/stiffness_point_reach.h"
#include "model/stiffness_points.h"
#include "report/field_writers.h"
#include "report/flex_record.h"

void END_FLEXIBILITY_RUN(const double& P, const double& FACTOR, const double* U, const int& NDOF) {
    const StiffnessPoints& pts = STIFFNESS_POINTS;
    // The force and the displacement of the same converged factor; the
    // force that divides is the one tested for zero.
    const double F = P * FACTOR;
    WRITE_FLEX_LEVEL_RECORDS(pts.CURRENT_POINT, pts.CURRENT_ITERATION, NDOF, F, U);
    if (1.0 - FACTOR > NUMERIC_CONSTANTS.EPS_1E14) {
        MARK_FLEX_PARTIAL_LEVEL(pts.CURRENT_POINT, pts.CURRENT_ITERATION, P, F);
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::PARTIAL, FACTOR);
    } else {
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::COMPLETED, 1.0);
    }
}

void WRITE_FLEXIBILITY_FAILURE(const int& NDOF) {
    const StiffnessPoints& pts = STIFFNESS_POINTS;
    WRITE_FLEX_FAILURE_RECORDS(pts.CURRENT_POINT, pts.CURRENT_ITERATION, NDOF);
}

void MARK_ESTIMATION_FAILURE(const int& NDOF, TargetDeflectionState& TARGET) {
    if (STIFFNESS_POINTS.ESTIMATION_MODE == ESTIMATION_FLEXIBILITY) WRITE_FLEXIBILITY_FAILURE(NDOF);
    if (TARGET.ESTIMATION_ACTIVE == 1) TARGET.SEARCH_STATUS = SEARCH_NO_CONVERGENCE;
}

namespace {

// The comparison of the run's target displacement with its target, on the
// runtime log; true when it is within the accepted error. LAST marks the last
// run the point allows, which is accepted whatever its error.
bool compare_with_target(const TargetDeflectionState& t, bool last) {
    // The input keeps the target away from 0 in the target deflection method.
    const double e = std::fabs((t.COMPUTED_DISP - t.TARGET_DISP) / t.TARGET_DISP);
    if (last) {
        WRITE_LAYOUT(RUNTIME_FILE,
                     "(/,5X,'STIFFNESS ESTIMATION, ',' MAX. ITER. REACHED, ',' COMPUTED DEF.: ',F11.4,' TARGET DEF.: "
                     "',F11.4,' ERROR(%): ',F11.4)",
                     t.COMPUTED_DISP, t.TARGET_DISP, 100.0 * e);
        return true;
    }
    WRITE_LAYOUT(RUNTIME_FILE,
                 "(/,5X,'STIFFNESS ESTIMATION, ',' COMPUTED DEF.: ',F11.4,' TARGET DEF.: ',F11.4,' ERROR(%): ',F11.4)",
                 t.COMPUTED_DISP, t.TARGET_DISP, 100.0 * e);
    // An error that is no number is never within the tolerance.
    return e <= t.TOLERANCE_PCT / 100.0;
}

}  // namespace

EstimationEnd ESTIMATION_RUN_END(const double* LOAD0, const double& FACTOR, const double* U, const double* KCOPY,
                                 const int& LD, const int& NDOF, FArray<double, 6>& CAP_LOAD,
                                 FArray<double, 6>& CAP_DISP, TargetDeflectionState& TARGET) {
    // The load and the displacement of the same, converged, load factor.
    for (int i = 1; i <= NDOF; ++i) {
        CAP_LOAD(i) = LOAD0[i - 1] * FACTOR;
        CAP_DISP(i) = U[i - 1];
    }
    if (TARGET.SEARCH_STATUS <= 0) return EstimationEnd::NORMAL;

    NOTE_COMPUTED_DISP(U, NDOF, TARGET);
    if (TARGET.SEARCH_STATUS == SEARCH_LAST_ITERATION) {
        compare_with_target(TARGET, true);
    } else if (TARGET.SEARCH_STATUS == SEARCH_COMPARE) {
        if (!compare_with_target(TARGET, false)) {
            WRITE_LOADING_STATUS_LINE(LoadingOutcome::TARGET_MISSED, 1.0);
            return EstimationEnd::RETRY;
        }
        TARGET.SEARCH_STATUS = SEARCH_DONE;
    } else if (TARGET.SEARCH_STATUS == SEARCH_ACCEPT) {
        TARGET.SEARCH_STATUS = SEARCH_DONE;
    }

    const int u = EQUIV_STIFFNESS_FILE;
    WRITE_LAYOUT(u, "(5X,'* EQV. STIFFNESS MATRIX AT ORIGIN *')");
    for (int i = 1; i <= NDOF; ++i) {
        WRITE_BLANKS(u, 5);
        for (int j = 1; j <= NDOF; ++j) WRITE_REAL_FIELD(u, 19, 5, KCOPY[(i - 1) + (j - 1) * LD]);
        END_OUTPUT_LINE(u);
    }
    return EstimationEnd::ACCEPTED;
}

void FINISH_ESTIMATION_OUTPUT(const int& DIM, const double& FACTOR) {
    PRINT_EVERY_COPY.PRINT_OPTION = CURRENT_LOADING_CONTROL.PRINT_OPTION;
    PRINT_EVERY_COPY.PRINT_EVERY = CURRENT_LOADING_CONTROL.PRINT_EVERY;
    if (DIM == 2)
        WRITE_EQUIV_STIFFNESS();
    else
        WRITE_EQUIV_STIFFNESS_3D();
    SOLVER_STATUS_WORDS.PASS_MODE = PASS_ITERATION;
    // A run that stopped short of its load is no completed one: its matrix
    // is that of the load reached.
    if (STIFFNESS_POINT_REACH.PARTIAL == 1)
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::PARTIAL, FACTOR);
    else
        WRITE_LOADING_STATUS_LINE(LoadingOutcome::COMPLETED, 1.0);
}

void NOTE_POINT_REACH(const double* LOAD0, const double& FACTOR, const int& NDOF) {
    StiffnessPointReach& r = STIFFNESS_POINT_REACH;
    r.PARTIAL = 1.0 - FACTOR > NUMERIC_CONSTANTS.EPS_1E14 ? 1 : 0;
    r.FACTOR = FACTOR;
    r.LOAD_ASKED.fill(0.0);
    for (int i = 1; i <= NDOF; ++i) r.LOAD_ASKED(i) = LOAD0[i - 1];
}

void NOTE_COMPUTED_DISP(const double* U, const int& NDOF, TargetDeflectionState& TARGET) {
    if (TARGET.TARGET_DOF >= 1 && TARGET.TARGET_DOF <= NDOF) TARGET.COMPUTED_DISP = U[TARGET.TARGET_DOF - 1];
}

bool END_ESTIMATION_RUN(const double* LOAD0, const double& FACTOR, const double* U, const double* KCOPY,
                        const int& NDOF, FArray<double, 6>& CAP_LOAD, FArray<double, 6>& CAP_DISP,
                        TargetDeflectionState& TARGET, const std::function<void(int&)>& OUTPUT_PASS, int& STATUS) {
    if (STIFFNESS_POINTS.ESTIMATION_MODE == ESTIMATION_FLEXIBILITY) {
        END_FLEXIBILITY_RUN(LOAD0[STIFFNESS_POINTS.CURRENT_POINT - 1], FACTOR, U, NDOF);
        return true;
    }
    if (TARGET.ESTIMATION_ACTIVE != 1) return false;
    // How far the run got, kept for every run: a search step that stopped
    // short of its load enters the search at the factor it reached.
    NOTE_POINT_REACH(LOAD0, FACTOR, NDOF);
    const EstimationEnd e = ESTIMATION_RUN_END(LOAD0, FACTOR, U, KCOPY, NDOF, NDOF, CAP_LOAD, CAP_DISP, TARGET);
    if (e == EstimationEnd::NORMAL) return false;
    if (e == EstimationEnd::ACCEPTED) {
        // Every pile stores its equivalent stiffnesses at the converged state.
        SET_LOAD_FACTOR(FACTOR);
        SOLVER_STATUS_WORDS.PASS_MODE = PASS_STIFFNESS;
        OPEN_PASS_SCRATCH(PILE_RESULTS_SCRATCH_FILE);
        OUTPUT_PASS(STATUS);
        UNIT_CLOSE(PILE_RESULTS_SCRATCH_FILE);
        if (STATUS == 0) FINISH_ESTIMATION_OUTPUT(NDOF == 3 ? 2 : 3, FACTOR);
        SOLVER_STATUS_WORDS.PASS_MODE = PASS_ITERATION;
    }
    return true;
}
