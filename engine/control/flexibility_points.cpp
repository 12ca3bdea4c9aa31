/*
 * Finds the pile cap's flexibility by loading one degree of freedom at a time, and sends a load
 * case to this method or to the stiffness-level one by its option. For each degree of freedom the
 * base load times each load level is solved and the curve printed. The stiffness tables follow
 * once the last degree of freedom is done. A failed solution ends the whole sequence with false.
 */
#include "control/estimation_points.h"

#include "capstiff/cap_stiffness_from_flexibility.h"
#include "capstiff/flexibility_curve.h"
#include "capstiff/flexibility_dof.h"
#include "control/pile_loads.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/stiffness_parameters.h"
#include "model/stiffness_points.h"
#include "report/flex_record.h"

namespace {

// The runs of cap degree of freedom dof, one per load level; false when the
// run ends.
bool run_flexibility_dof(CaseRunState& d, int CASE, int dof, int& STATUS) {
    StiffnessPoints& pts = STIFFNESS_POINTS;
    LoadingLoads& L = d.loads;
    const int nlev = CURRENT_LOADING_CONTROL.LEVEL_COUNT;
    const int dim = INPUT_CONTROL_RECORD.ANALYSIS_DIM;

    pts.ESTIMATION_MODE = 0;
    // Without this, distributed loads left in the shared tables by an earlier loading would remain
    // during these runs.
    CLEAR_PILE_LOADS();
    pts.ESTIMATION_MODE = ESTIMATION_FLEXIBILITY;
    int skip = 0;
    BEGIN_FLEXIBILITY_DOF(dof, dim, nlev, L.NDOF, L.BASE_LOAD, skip);
    // A skipped degree of freedom counts as done, and no curve file is opened for it.
    if (skip == 1) return true;

    OPEN_FLEX_CURVE_SCRATCH_FILE();
    d.flex_curve_open = 1;
    for (int k = 1; k <= nlev; ++k) {
        pts.CURRENT_ITERATION = k;
        // LOAD keeps at most one nonzero component: a level of 0.5 and a base load of 200 give
        // LOAD(dof) = 100.
        for (int j = 1; j <= L.NDOF; ++j) L.LOAD(j) = 0.0;
        L.LOAD(dof) = pts.LEVEL(k) * L.BASE_LOAD(dof);
        WRITE_LAYOUT(RUNTIME_FILE, "(5X,'DOF : ',I5,' POINT : ',I5)", dof, k);
        UNIT_FLUSH(RUNTIME_FILE);
        WRITE_LAYOUT(LOADING_STATUS_FILE, "(6X,'DOF : ',I5,' POINT : ',I5)", dof, k);
        if (!RUN_CASE_SOLUTION(d, CASE, STATUS)) return false;
    }
    PRINT_FLEXIBILITY_CURVE(pts.ESTIMATION_MODE, dof, nlev, dim, L.NDOF, d.flex_curve_open);
    return true;
}

}  // namespace

bool RUN_FLEXIBILITY_POINTS(CaseRunState& d, int CASE, int& STATUS) {
    StiffnessPoints& pts = STIFFNESS_POINTS;
    const int nlev = CURRENT_LOADING_CONTROL.LEVEL_COUNT;

    for (const int u : {RESULTS_FILE, SUMMARY_FILE}) WRITE_LAYOUT(u, "(/,/,5X,'* PILE CAP FLEXIBILITY ESTIMATION *')");
    for (const int u : {PLOT_DATA_FILE, RUNTIME_FILE}) WRITE_LAYOUT(u, "(5X,'* PILE CAP FLEXIBILITY ESTIMATION *')");
    UNIT_FLUSH(RUNTIME_FILE);
    OPEN_FLEX_SCRATCH_FILE();

    // The last point has no runs of its own: with NPOINTS 7, points 1 to 6 are run and 7 is left
    // for the tables.
    for (int dof = 1; dof < pts.NPOINTS; ++dof) {
        pts.CURRENT_POINT = dof;
        if (!run_flexibility_dof(d, CASE, dof, STATUS)) return false;
    }

    // The start of the last point: the stiffness tables of every level.
    pts.CURRENT_POINT = pts.NPOINTS;
    ESTIMATE_CAP_STIFFNESS(d.flex_invert, d.flex_diagonal, nlev, d.loads.NDOF, pts.LEVEL);
    return true;
}

bool RUN_ESTIMATION_POINTS(CaseRunState& d, int CASE, int& STATUS) {
    const int option = CURRENT_LOADING_CONTROL.CURRENT_STIFFNESS_OPTION;
    if (option <= 0) return true;
    if (option <= MAX_FLEXIBILITY_OPTION) return RUN_FLEXIBILITY_POINTS(d, CASE, STATUS);
    return RUN_STIFFNESS_LEVEL_POINTS(d, CASE, STATUS);
}
