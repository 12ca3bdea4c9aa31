// The points of a load case whose foundation stiffness option is above 10:
// per load level the case's load at the level's factor, run once (load
// levels) or adjusted run by run until a cap displacement meets its target
// (target deflection); the pile states of the accepted run are read back and
// the equivalent stiffness matrix of the point is built from them.
#include <cmath>

#include "control/estimation_points.h"

#include "capstiff/captstf.h"
#include "capstiff/estimation_report.h"
#include "capstiff/partial_level_warning.h"
#include "capstiff/read_pile_states.h"
#include "capstiff/target_search.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/stiffness_parameters.h"
#include "model/stiffness_point_reach.h"
#include "model/stiffness_points.h"
#include "model/target_deflection_state.h"

namespace {

// The values of the case's point series.
struct LevelSeries {
    int L = 0;       // load levels
    int method = 0;  // 1 target deflection, other values load levels
    int axial = 0;   // 1: the axial force enters the bending terms of the piles
    int runs = 1;    // runs allowed per point
    int param2 = 0;  // the target degree of freedom as the input names it
    int param12 = 0; // the switch of the target degree of freedom's scaling
};

int as_int(double v) { return static_cast<int>(std::trunc(v)); }

// The load of the point at factor f (BASE_LOAD from the whole case load in
// LOAD): every component, or only the target degree of freedom's.
void point_base_load(LoadingLoads& L, double f, bool dof_only, int dof) {
    const bool two_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2;
    for (int j = 1; j <= L.NDOF; ++j) L.BASE_LOAD(j) = dof_only ? L.LOAD(j) : L.LOAD(j) * f;
    if (two_d) L.BASE_LOAD(3) = dof_only ? L.LOAD(6) : L.LOAD(6) * f;
    if (dof_only && dof >= 1 && dof <= L.NDOF) {
        L.BASE_LOAD(dof) = (two_d && dof == 3) ? L.LOAD(6) * f : L.LOAD(dof) * f;
    }
}

// The failed factors of a point nearest to 0 on each side of it (0: none):
// a run asked for at one of them or beyond it is taken to fail too.
struct FailedFactors {
    double f[2] = {0.0, 0.0};
    void add(double factor) {
        double& slot = f[factor < 0.0 ? 1 : 0];
        if (factor != 0.0 && (slot == 0.0 || std::fabs(factor) < std::fabs(slot))) slot = factor;
    }
};

// The factor of the next search run: from the history, moved off the
// factors whose runs failed to converge, said on the runtime log when moved.
void next_search_factor(const FailedFactors& failed) {
    TargetDeflectionState& t = TARGET_DEFLECTION_STATE;
    NEXT_TARGET_LOAD_FACTOR();
    const double proposed = t.SEARCH_FACTOR;
    t.SEARCH_FACTOR = FACTOR_CLEAR_OF_FAILURES(proposed, failed.f, 2);
    if (t.SEARCH_FACTOR == proposed) return;
    WRITE_LAYOUT(RUNTIME_FILE,
                 "(/,5X,'STIFFNESS ESTIMATION, ','FACTOR ',F12.5,' NOT BELOW A FAILED FACTOR, RUN AT ',F12.5)",
                 proposed, t.SEARCH_FACTOR);
}

// The load of run k of a point (Part of the search: the factor of the run).
void run_load(LoadingLoads& L, const LevelSeries& s, const FailedFactors& failed) {
    TargetDeflectionState& t = TARGET_DEFLECTION_STATE;
    if (s.method != STIFFNESS_BY_TARGET || t.HIST_COUNT == 1) {
        if (s.method == STIFFNESS_BY_TARGET) t.SEARCH_FACTOR = 1.0;
        for (int j = 1; j <= L.NDOF; ++j) L.LOAD(j) = L.BASE_LOAD(j);
        return;
    }
    t.SEARCH_FACTOR = 1.0;
    next_search_factor(failed);
    t.DOF_ONLY_SCALING = s.param12;
    if (t.DOF_ONLY_SCALING != 0) {
        for (int j = 1; j <= L.NDOF; ++j) L.LOAD(j) = L.BASE_LOAD(j);
        if (t.TARGET_DOF >= 1 && t.TARGET_DOF <= L.NDOF)
            L.LOAD(t.TARGET_DOF) = L.BASE_LOAD(t.TARGET_DOF) * t.SEARCH_FACTOR;
    } else {
        for (int j = 1; j <= L.NDOF; ++j) L.LOAD(j) = L.BASE_LOAD(j) * t.SEARCH_FACTOR;
    }
}

// The factor a search run reached: the factor asked, times the share of its
// load at which its last load step converged. A run that converged only part
// of the way is said on the runtime log with both factors, and its factor
// asked is kept as failed.
double reached_factor(FailedFactors& failed) {
    const TargetDeflectionState& t = TARGET_DEFLECTION_STATE;
    const StiffnessPointReach& r = STIFFNESS_POINT_REACH;
    if (r.PARTIAL != 1) return t.SEARCH_FACTOR;
    const double reached = t.SEARCH_FACTOR * r.FACTOR;
    WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,'STIFFNESS ESTIMATION, ','ITER : ',I5,' FACTOR : ',F12.5,' REACHED : ',F12.5)",
                 t.HIST_COUNT, t.SEARCH_FACTOR, reached);
    UNIT_FLUSH(RUNTIME_FILE);
    failed.add(t.SEARCH_FACTOR);
    return reached;
}

// True when the run accepted as the last one allowed missed its target by
// more than the tolerance (an error that is no number included).
bool target_missed() {
    const TargetDeflectionState& t = TARGET_DEFLECTION_STATE;
    if (t.SEARCH_STATUS != SEARCH_LAST_ITERATION) return false;
    const double e = std::fabs((t.COMPUTED_DISP - t.TARGET_DISP) / t.TARGET_DISP);
    return !(e <= t.TOLERANCE_PCT / 100.0);
}

// The run appended to the point's history with the factor it reached (its
// displacement is that of this factor); the history keeps at most
// TARGET_HISTORY_SIZE runs, later ones are said on the runtime log and not
// kept.
void append_run(bool& full_said, double factor) {
    TargetDeflectionState& t = TARGET_DEFLECTION_STATE;
    if (t.HIST_COUNT == 0) {
        t.CARRIED_DISP = t.COMPUTED_DISP;
        t.CARRIED_FACTOR = factor;
    }
    if (t.HIST_COUNT >= TARGET_HISTORY_SIZE) {
        if (!full_said) {
            WRITE_LAYOUT(RUNTIME_FILE,
                         "(/,5X,'STIFFNESS ESTIMATION, ','HISTORY FULL: ',I3,' RUNS KEPT, LATER RUNS NOT KEPT')",
                         TARGET_HISTORY_SIZE);
            UNIT_FLUSH(RUNTIME_FILE);
            full_said = true;
        }
        return;
    }
    t.HIST_COUNT += 1;
    t.HIST_DISP(t.HIST_COUNT) = t.COMPUTED_DISP;
    t.HIST_FACTOR(t.HIST_COUNT) = factor;
}

// Point p of the series; false when the run ends.
bool run_point(CaseRunState& d, int CASE, int p, const LevelSeries& s, int& STATUS) {
    StiffnessPoints& pts = STIFFNESS_POINTS;
    TargetDeflectionState& t = TARGET_DEFLECTION_STATE;
    LoadingLoads& L = d.loads;
    const int dim = INPUT_CONTROL_RECORD.ANALYSIS_DIM;

    pts.CURRENT_POINT = p;
    pts.ESTIMATION_MODE = 0;
    STIFFNESS_POINT_REACH.PARTIAL = 0;
    ASSEMBLE_CASE_LOADS(CASE, L);
    int runs = 1;
    if (p == 1) {
        t.ESTIMATION_ACTIVE = 0;
        PRINT_CAP_STIFFNESS_HEADER(s.method, dim);
    }
    t.ESTIMATION_ACTIVE = 1;
    if (s.method == STIFFNESS_BY_TARGET) {
        runs = s.runs;
        t.TOLERANCE_PCT = pts.LEVEL(s.L + 9);
    } else {
        t.TOLERANCE_PCT = 1.0;
    }
    if (p == 1) {
        t.HIST_COUNT = 0;
    } else {
        t.HIST_COUNT = 1;
        t.HIST_DISP(1) = t.CARRIED_DISP;
        t.HIST_FACTOR(1) = t.CARRIED_FACTOR;
    }
    t.TARGET_DOF = (dim == 2 && s.param2 == 6) ? 3 : s.param2;
    t.DOF_ONLY_SCALING = s.method != STIFFNESS_BY_LEVELS ? s.param12 : 0;
    const double f = pts.LEVEL(p);
    t.SEARCH_FACTOR = f;
    // The target of the degree of freedom the input names (in two dimensions
    // 6, the rotation, is compared as the third component).
    t.TARGET_DISP = (s.param2 >= 1 && s.param2 <= 6) ? pts.LEVEL(s.L + 2 + s.param2) * f : 0.0;
    point_base_load(L, f, t.DOF_ONLY_SCALING != 0, t.TARGET_DOF);

    const int npts = pts.NPOINTS - 1;
    WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,'STIFFNESS ESTIMATION, ','POINT : ',I4,'/',I4,' FACTOR : ',F12.5)", p, npts, f);
    UNIT_FLUSH(RUNTIME_FILE);
    WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'STIFFNESS ESTIMATION, ','POINT : ',I4,'/',I4,' FACTOR : ',F12.5)", p,
                 npts, f);
    WRITE_LAYOUT(RESULTS_FILE, "(/,4X,'   N:',I5,'  FACTOR :',F10.4)", p, f);

    bool full_said = false;
    FailedFactors failed;
    for (int k = 1; k <= runs; ++k) {
        pts.CURRENT_ITERATION = k;
        run_load(L, s, failed);
        if (s.method == STIFFNESS_BY_TARGET) {
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,'STIFFNESS ESTIMATION, ','ITER : ',I5,' FACTOR : ',F12.5)",
                         t.HIST_COUNT, t.SEARCH_FACTOR);
            WRITE_LAYOUT(RUNTIME_FILE, "(/,5X,'LOAD : ',6E13.5)", L.LOAD(1), L.LOAD(2), L.LOAD(3), L.LOAD(4),
                         L.LOAD(5), L.LOAD(6));
            UNIT_FLUSH(RUNTIME_FILE);
            WRITE_LAYOUT(SOLVER_TRACE_FILE, "(5X,'STIFFNESS ESTIMATION, ','ITER : ',I5,' FACTOR : ',F12.5)",
                         t.HIST_COUNT, t.SEARCH_FACTOR);
            UNIT_FLUSH(SOLVER_TRACE_FILE);
        }
        WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'STIFFNESS ESTIMATION, ','ITER : ',I5,' FACTOR : ',F12.5)",
                     t.HIST_COUNT, t.SEARCH_FACTOR);
        // One run only is accepted as it comes, whatever the method, so that
        // its solution always leaves the pile states the point reads back.
        if (runs <= 1)
            t.SEARCH_STATUS = SEARCH_ACCEPT;
        else
            t.SEARCH_STATUS = k < runs ? SEARCH_COMPARE : SEARCH_LAST_ITERATION;
        // Each run says how far it got; a run that does not say it is
        // taken as a whole one.
        STIFFNESS_POINT_REACH.PARTIAL = 0;
        if (!RUN_CASE_SOLUTION(d, CASE, STATUS)) return false;
        if (t.SEARCH_STATUS < 0) break;
        const double reached = s.method == STIFFNESS_BY_TARGET ? reached_factor(failed) : t.SEARCH_FACTOR;
        if (t.SEARCH_STATUS == 0) break;
        append_run(full_said, reached);
    }

    if (t.SEARCH_STATUS < 0) {
        WRITE_LAYOUT(PLOT_DATA_FILE, "(4X,'   -1','   N:',I5,'  FACTOR :',F10.4)", p, f);
        // The reports say that the point has no matrix, and which run failed;
        // the loading status file says it in a numbered line, so that the
        // loading does not read as completed.
        WRITE_DROPPED_POINT_WARNING(RESULTS_FILE, p, t.SEARCH_FACTOR);
        WRITE_DROPPED_POINT_WARNING(SUMMARY_FILE, p, t.SEARCH_FACTOR);
        WRITE_LAYOUT(LOADING_STATUS_FILE, "('   11 NO STIFFNESS MATRIX FOR POINT ',I4)", p);
        return true;
    }
    // The last run allowed is accepted whatever its error; one that missed
    // the target is said where the point's runs are logged and under its
    // matrix.
    const bool missed = s.method == STIFFNESS_BY_TARGET && target_missed();
    if (missed) {
        WRITE_TARGET_MISSED_WARNING(RUNTIME_FILE, dim, p, runs, t.TARGET_DOF, t.COMPUTED_DISP, t.TARGET_DISP,
                                    t.TOLERANCE_PCT);
        UNIT_FLUSH(RUNTIME_FILE);
    }
    READ_PILE_STATES(STATUS);
    if (STATUS != 0) {
        UNIT_CLOSE(STIFFNESS_TRACE_FILE);
        return false;
    }
    WRITE_LAYOUT(CAP_STIFFNESS_DATA_FILE, "(5X,'POINT=',I5)", p);
    CapStiffnessMatrix K;
    CAPTSTF(STATUS, s.axial, s.L, p, f, d.CAP_LOAD, d.CAP_DISP, K);
    if (STATUS != 0) {
        UNIT_CLOSE(STIFFNESS_TRACE_FILE);
        return false;
    }
    // Under the matrix of a run that stopped short of its load: the load
    // reached against the load asked.
    WRITE_PARTIAL_POINT_WARNING(RESULTS_FILE, dim, p);
    WRITE_PARTIAL_POINT_WARNING(SUMMARY_FILE, dim, p);
    if (missed) {
        for (const int u : {RESULTS_FILE, SUMMARY_FILE})
            WRITE_TARGET_MISSED_WARNING(u, dim, p, runs, t.TARGET_DOF, t.COMPUTED_DISP, t.TARGET_DISP,
                                        t.TOLERANCE_PCT);
    }
    return true;
}

}  // namespace

bool RUN_STIFFNESS_LEVEL_POINTS(CaseRunState& d, int CASE, int& STATUS) {
    const StiffnessPoints& pts = STIFFNESS_POINTS;
    LevelSeries s;
    s.L = STIFFNESS_LEVEL_COUNT(CURRENT_LOADING_CONTROL.LEVEL_COUNT);
    s.axial = pts.LEVEL(s.L + 11) > 0.0 ? 1 : 0;
    s.method = as_int(pts.LEVEL(s.L + 1));
    s.param2 = as_int(pts.LEVEL(s.L + 2));
    s.runs = as_int(pts.LEVEL(s.L + 10));
    s.param12 = as_int(pts.LEVEL(s.L + 12));
    WRITE_LAYOUT(CAP_STIFFNESS_DATA_FILE, "(5X,'LOAD CASE=',I5,5X,'NPOINTS=',I5)", CASE, pts.NPOINTS - 1);

    for (int p = 1; p < pts.NPOINTS; ++p) {
        if (!run_point(d, CASE, p, s, STATUS)) return false;
    }
    return true;
}
