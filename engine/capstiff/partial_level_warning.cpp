#include "capstiff/partial_level_warning.h"

#include <cmath>
#include <string>
#include <string_view>

#include "fileio/units.h"
#include "model/stiffness_point_reach.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"
#include "report/flex_record.h"

namespace {

std::string_view without_blanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool is_moment(int DIM, int DOF) { return DIM == 2 ? DOF == 3 : DOF >= 4; }

// The unit of the force of DOF: the force, or the moment as force-length
// (KIP-IN, KN-M).
std::string force_unit(int DIM, int DOF) {
    const UnitLabels& L = UNIT_LABELS;
    std::string unit(without_blanks(L.UL_FORCE_OUT.view()));
    if (is_moment(DIM, DOF)) {
        unit += without_blanks(L.UL_DASH.view());
        unit += without_blanks(L.UL_LEN2.view());
    }
    return unit;
}

// The line of a run of LEVEL that converged at the force REACHED in DOF of
// the force ASKED only (internal units).
void write_reach_line(int UNIT, int DIM, int DOF, int LEVEL, double asked, double reached) {
    const std::string unit = force_unit(DIM, DOF);
    WRITE_LAYOUT(UNIT, "(5X,'WARNING : DOF ',I1,' LEVEL ',I2,': SOLUTION FOR',\\)", DOF, LEVEL);
    WRITE_REAL_FIELD(UNIT, 12, 5, FORCE_TO_OUTPUT(reached));
    WRITE_LAYOUT(UNIT, "(1X,A,' OF',\\)", unit);
    WRITE_REAL_FIELD(UNIT, 12, 5, FORCE_TO_OUTPUT(asked));
    WRITE_LAYOUT(UNIT, "(1X,A,' ONLY')", unit);
}

// The component that names a point's load: the largest force asked, or,
// when no force is asked, the largest moment (the first of equals).
int named_dof(int DIM, const FArray<double, 6>& asked) {
    const int n = DIM == 2 ? 3 : 6;
    int best = 1;
    double size = -1.0;
    for (bool moments : {false, true}) {
        for (int d = 1; d <= n; ++d) {
            if (is_moment(DIM, d) != moments) continue;
            if (std::fabs(asked(d)) > size) {
                size = std::fabs(asked(d));
                best = d;
            }
        }
        if (size > 0.0) break;
    }
    return best;
}

}  // namespace

void WRITE_PARTIAL_LEVEL_WARNING(const int& UNIT, const int& DIM, const int& DOF, const int& LEVEL) {
    double asked = 0.0;
    double reached = 0.0;
    if (!FLEX_LEVEL_PARTIAL(DOF, LEVEL, asked, reached)) return;
    write_reach_line(UNIT, DIM, DOF, LEVEL, asked, reached);
}

void WRITE_PARTIAL_POINT_WARNING(const int& UNIT, const int& DIM, const int& POINT) {
    const StiffnessPointReach& r = STIFFNESS_POINT_REACH;
    if (r.PARTIAL != 1) return;
    const int d = named_dof(DIM, r.LOAD_ASKED);
    write_reach_line(UNIT, DIM, d, POINT, r.LOAD_ASKED(d), r.LOAD_ASKED(d) * r.FACTOR);
}

void WRITE_DROPPED_POINT_WARNING(const int& UNIT, const int& POINT, const double& FACTOR) {
    WRITE_LAYOUT(UNIT, "(5X,'WARNING : LEVEL ',I2,': NO STIFFNESS MATRIX, THE RUN AT FACTOR',F12.5,' FAILED')", POINT,
                 FACTOR);
}

void WRITE_TARGET_MISSED_WARNING(const int& UNIT, const int& DIM, const int& POINT, const int& RUNS,
                                 const int& DOF, const double& COMPUTED, const double& TARGET,
                                 const double& TOLERANCE_PCT) {
    // Displacements are printed as they are: the length of the input, or
    // radians for a rotation.
    const UnitLabels& L = UNIT_LABELS;
    const std::string unit(without_blanks(is_moment(DIM, DOF) ? L.UL_RAD.view() : L.UL_LEN2.view()));
    const double error = 100.0 * std::fabs((COMPUTED - TARGET) / TARGET);
    WRITE_LAYOUT(UNIT, "(5X,'WARNING : LEVEL ',I2,': TARGET NOT MET IN ',I3,' RUNS, COMPUTED',\\)", POINT, RUNS);
    WRITE_REAL_FIELD(UNIT, 12, 5, COMPUTED);
    WRITE_LAYOUT(UNIT, "(1X,A,' FOR THE TARGET',\\)", unit);
    WRITE_REAL_FIELD(UNIT, 12, 5, TARGET);
    WRITE_LAYOUT(UNIT, "(1X,A,' (ERROR',F8.2,' %, ACCEPTED',F7.2,' %)')", unit, error, TOLERANCE_PCT);
}
