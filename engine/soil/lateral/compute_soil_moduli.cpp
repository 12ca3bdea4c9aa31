// Soil springs of a pile analysed on its own user p-y curves.
#include "soil/lateral/compute_soil_moduli.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/increment_length_shared.h"
#include "model/group_factor_block.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/soil_movement_input.h"
#include "model/py_modifier_table.h"
#include "model/py_cap_resistance.h"
#include "model/solver_status_words.h"
#include "model/station_arrays.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_user_curve_interp.h"

void PY_CURVES_TOO_SHORT(const int& PILE) {
    const int pile = PILE;
    for (const int unit : {RESULTS_FILE, RUNTIME_FILE}) {
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit, "(/,/,'  -  P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE',', PILE GROUP = ',I5)", pile);
    }
    RAISE_PILE_STATUS(PILE_STATUS_PY_TOO_SHORT);
}

void PY_CLEAR_STATIONS(int FIRST, int LAST, PyStationVector& ES, PyStationVector& ESMOVE,
                       PyStationVector& P) {
    for (int i = FIRST; i <= LAST; ++i) {
        ES(i) = 0.0;
        ESMOVE(i) = 0.0;
        P(i) = 0.0;
    }
}

namespace {

// Modification factors of set r at the distance d from the pile head: 1 and
// 1 outside the depth range of the set, a row's factors at its depth,
// otherwise interpolated between the first row not above d and the row
// before it.
void modifiers_at_distance(int r, double d, double& fp, double& fy) {
    const PyModifierTable& M = PY_MODIFIER_TABLE;
    fp = 1.0;
    fy = 1.0;
    if (r < 1 || r > MAX_PYMOD_SETS) return;
    const int rows = std::clamp(M.PYMOD_NROWS(r), 0, MAX_PYMOD_ROWS);
    if (rows < 1 || d < M.PYMOD_DEPTH(r, 1) || d > M.PYMOD_DEPTH(r, rows)) return;
    if (d == M.PYMOD_DEPTH(r, 1) || rows == 1) {
        fp = M.PYMOD_PMULT(r, 1);
        fy = M.PYMOD_YMULT(r, 1);
        return;
    }
    if (d == M.PYMOD_DEPTH(r, rows)) {
        fp = M.PYMOD_PMULT(r, rows);
        fy = M.PYMOD_YMULT(r, rows);
        return;
    }
    int k = 2;
    while (k < rows && M.PYMOD_DEPTH(r, k) < d) ++k;
    const double d0 = M.PYMOD_DEPTH(r, k - 1);
    const double d1 = M.PYMOD_DEPTH(r, k);
    const double w = d1 != d0 ? (d - d0) / (d1 - d0) : 1.0;
    fp = M.PYMOD_PMULT(r, k - 1) + (M.PYMOD_PMULT(r, k) - M.PYMOD_PMULT(r, k - 1)) * w;
    fy = M.PYMOD_YMULT(r, k - 1) + (M.PYMOD_YMULT(r, k) - M.PYMOD_YMULT(r, k - 1)) * w;
}

}  // namespace

void COMPUTE_SOIL_MODULI(const int& PILE, const PyStationVector& Y, PyStationVector& ES,
                         const PyStationVector& MOVE1, const PyStationVector& MOVE2,
                         PyStationVector& ESMOVE, PyStationVector& P) {
    const int p = PILE;
    const int s = USER_PY_SET_OF(p);
    const int ncurves = USER_PY_CURVE_COUNT(s);
    const int n = PY_STATION_COUNT(p);
    const double h = INCREMENT_LENGTH_SHARED(PILE_GEOM.PILE_PROPERTY(p));
    const double umin = NUMERIC_CONSTANTS.EPS_1E6;
    const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(p);
    const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p);
    const int flag = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
    const bool movement = SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS > 0;
    const int modset = INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG == 1 ? PILE_GEOM.PILE_PYMOD_SET(p) : 0;
    if (flag == 0 || flag == 1) STORE_PILE_GROUND_OFFSET(p, PY_GROUND_LEVEL(p));

    // The soil in front of an embedded cap, just below the cap's reference
    // level, at the cap's own horizontal displacement, without multipliers.
    if (EMBEDDED_CAP_PASSIVE()) {
        const double x = sp(0.99f) * PILE_GEOM.PILE_HEAD_X(p);
        const double u = std::max(std::fabs(CAP_PASSIVE_STATE.CAP_HORIZ_DISP), umin);
        int J = USER_PY_FIRST_INDEX(ncurves);
        UserPyBracket b;
        if (!USER_PY_BRACKET(s, ncurves, x, J, b)) {
            PY_CLEAR_STATIONS(1, n + 1, ES, ESMOVE, P);
            PY_CURVES_TOO_SHORT(p);
            return;
        }
        const double pj = USER_PY_REACTION(s, b.j, u);
        const double pjl = USER_PY_REACTION(s, b.jl, u);
        PY_STORE_SHARED(PY_CAP_RESISTANCE(p), pj - (pj - pjl) * b.w);
    }

    // The stations, down the pile at their distances from the head: the
    // curve search goes on from the curves reached at the station above.
    int J = USER_PY_FIRST_INDEX(ncurves);
    for (int i = 1; i <= n + 1; ++i) {
        const double d = (i - 1) * h;
        const double x = PILE_GEOM.PILE_HEAD_X(p) + d;
        if (x < 0.0) {
            ES(i) = 0.0;
            continue;
        }
        double fp = 1.0;
        double fy = 1.0;
        if (modset > 0) modifiers_at_distance(modset, d, fp, fy);
        UserPyBracket b;
        if (!USER_PY_BRACKET(s, ncurves, x, J, b)) {
            PY_CLEAR_STATIONS(i, n + 1, ES, ESMOVE, P);
            PY_CURVES_TOO_SHORT(p);
            return;
        }

        // Deflection relative to the soil, read on the curves times the
        // y-multiplier.
        const double mag = movement ? std::sqrt(MOVE1(i) * MOVE1(i) + MOVE2(i) * MOVE2(i)) : 0.0;
        const double u = std::max(movement ? std::fabs(Y(i) - mag) : std::fabs(Y(i)), umin);
        const double pj = USER_PY_REACTION(s, b.j, ymult * u);
        const double pjl = USER_PY_REACTION(s, b.jl, ymult * u);
        double esj = pmult * pj / (ymult * u);
        double esjl = pmult * pjl / (ymult * u);
        if (modset > 0) {
            esj = esj * fp / fy;
            esjl = esjl * fp / fy;
        }
        ES(i) = esj - (esj - esjl) * b.w;
        if (movement && flag == 0) ESMOVE(i) = ES(i) * mag;
        double r = pmult * pj;
        if (modset > 0) r = r * fp;
        P(i) = Y(i) > mag ? -r : r;
    }
}
