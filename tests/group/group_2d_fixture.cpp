/*
 * Runs the two-dimensional group solver on piles whose head forces come from a few spring
 * constants. The constructor resets the global storage, opens the run's output units, sets default
 * controls and points PILE_FORCES_2D at the spring model; the destructor puts ANALYZE_PILE_2D
 * back. A test then calls set_piles, changes controls if it needs to, calls solve, and closes the
 * files before reading them. The springs are static because the solver calls the model as a plain
 * function without an object, so two fixtures alive at once would share them.
 */
#include "group_2d_fixture.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "model/stiffness_points.h"
#include "report/unit_labels.h"

PileSprings Group2D::springs;

namespace {

const int RUN_UNITS[] = {RUNTIME_FILE,       RESULTS_FILE,   SUMMARY_FILE,     LOADING_STATUS_FILE,
                         SUMMARY_TABLES_FILE, PLOT_DATA_FILE, SOLVER_TRACE_FILE};

}  // namespace

void MODEL_PILE_FORCES(const int& PILE, const HeadDisp2D& UL, const HeadTransform2D&, double& Q, double& V,
                       double& M, int&) {
    const PileSprings& s = Group2D::springs;
    // Starts with slope KA and levels off at QMAX: with KA 2e5, QMAX 5e4 and a movement of 0.25
    // the ratio is 1 and Q is about 38080. A zero QMAX means a linear spring and avoids the
    // division.
    Q = s.QMAX > 0.0 ? s.QMAX * std::tanh(s.KA * UL(1) / s.QMAX) : s.KA * UL(1);
    // Applied after the levelling off, so the factor scales the capacity as well as the stiffness.
    Q = Q * PILE_GEOM.PILE_AXIAL_FACTOR(PILE);
    V = s.KL * UL(2) + s.KLR * UL(3);
    M = s.KLR * UL(2) + s.KR * UL(3);
    // Past this lateral movement the pile loses V and M but keeps Q, and reports no closure. Zero
    // turns the limit off.
    if (s.NO_CLOSURE_BEYOND > 0.0 && std::fabs(UL(2)) > s.NO_CLOSURE_BEYOND) {
        V = 0.0;
        M = 0.0;
        RAISE_PILE_STATUS(PILE_NO_CLOSURE);
    }
}

Group2D::Group2D() {
    RESET_ALL_STORAGE();
    springs = PileSprings{};
    for (int rec = 5; rec <= 27; ++rec) RUN_FILE_NAMES.PATH(rec) = folder.path(RunFolder::record_file(rec)).c_str();
    for (const int u : RUN_UNITS) UNIT_OPEN(u, RUN_FILE_NAMES.PATH(UNIT_RECORD(u)).view(), UnitMode::WRITE_NEW);

    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    SET_UNIT_LABELS(1, 1);
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    LOAD_CASE_TABLE.NUM_LOAD_CASES = 1;
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.CURRENT_CASE_INDEX = 1;
    c.TOL_CAP_MOVEMENT = 1e-5;
    c.MAX_CAP_ITER = 100;
    c.LOAD_INCREMENT = 1.0;
    c.MIN_LOAD_INCREMENT = 0.1;
    c.REQUESTED_THREADS = 1;
    c.AVAILABLE_THREADS = 8;
    c.THREADS_USED = 1;
    c.THREADS_USED_MAX = 1;
    STIFFNESS_POINTS.NPOINTS = 1;
    STIFFNESS_POINTS.CURRENT_POINT = 1;
    STIFFNESS_POINTS.CURRENT_ITERATION = 1;
    PILE_FORCES_2D = MODEL_PILE_FORCES;
}

Group2D::~Group2D() {
    UNIT_CLOSE_ALL();
    PILE_FORCES_2D = ANALYZE_PILE_2D;
    RESET_ALL_STORAGE();
}

void Group2D::set_piles(const std::vector<PileRow>& rows, const PileSprings& s) {
    springs = s;
    PileGeom& g = PILE_GEOM;
    g.NPILE = int(rows.size());
    for (int p = 1; p <= g.NPILE; ++p) {
        const PileRow& r = rows[size_t(p - 1)];
        g.PILE_HEAD_X(p) = r.x;
        g.PILE_HEAD_Y_2D(p) = r.y;
        g.PILE_VERT_ANGLE(p) = r.batter;
        g.PILE_ROW_COUNT(p) = r.count;
        g.PILE_AXIAL_FACTOR(p) = r.axial_factor;
    }
}

// Fills the first three of six load components. The solver's return value is kept in stored, while
// the caller gets the status.
int Group2D::solve(double v, double h, double m) {
    int kind = 0, pyword = 0, status = 0;
    CapArg6 load, loadp, dispp;
    FArray<double, 3> point;
    FArray<int, 6> flags;
    load(1) = v;
    load(2) = h;
    load(3) = m;
    stored = SOLVE_GROUP_2D(kind, pyword, status, cap_load, cap_disp, load, loadp, dispp, point, flags);
    return status;
}

void Group2D::close_files() {
    for (const int u : RUN_UNITS) UNIT_CLOSE(u);
}

std::string Group2D::file(int unit) const { return folder.read_file(RunFolder::record_file(UNIT_RECORD(unit))); }

// Collects the numbers from the line after each line containing the title, so repeated tables are
// appended in file order.
std::vector<double> Group2D::plot_values(const std::string& title) const {
    std::istringstream in(file(PLOT_DATA_FILE));
    std::string line;
    std::vector<double> out;
    while (std::getline(in, line)) {
        if (line.find(title) == std::string::npos) continue;
        if (!std::getline(in, line)) break;
        std::istringstream vals(line);
        double x;
        while (vals >> x) out.push_back(x);
    }
    return out;
}
