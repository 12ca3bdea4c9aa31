// Soil springs of a pile analysed on its own user p-y curves.
#include "soil/lateral/compute_soil_moduli.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/group_factor_block.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/py_cap_resistance.h"
#include "model/solver_status_words.h"
#include "model/station_arrays.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_user_curve_interp.h"

void PY_CURVES_TOO_SHORT(const int& PILE) {
    const int pile = PILE;
    for (const int unit : {RESULTS_FILE, RUNTIME_FILE}) {
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit, "(/,/,5X,'P-Y CURVES DO NOT EXTEND THE LENGTH OF PILE',I5)", pile);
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

void COMPUTE_SOIL_MODULI(const int& PILE, const PyStationVector& Y, PyStationVector& ES,
                         const PyStationVector& MOVE1, const PyStationVector&,
                         PyStationVector& ESMOVE, PyStationVector& P) {
    const int p = PILE;
    const int s = USER_PY_SET_OF(p);
    const int ncurves = USER_PY_CURVE_COUNT(s);
    const int n = PY_STATION_COUNT(p);
    const double eps = NUMERIC_CONSTANTS.EPS_1E14;
    const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(p);
    const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p);
    const bool movement = PY_MOVEMENT_ACTIVE();

    // The soil in front of an embedded cap, just below the cap's reference
    // level, at the cap's own horizontal displacement.
    if (INPUT_CONTROL_RECORD.CAP_EMBED_OPTION == 1) {
        const double x = sp(0.99f) * PILE_GEOM.PILE_HEAD_X(p);
        const double y = std::max(std::fabs(CAP_PASSIVE_STATE.CAP_HORIZ_DISP), eps);
        int J = USER_PY_FIRST_INDEX(ncurves);
        UserPyBracket b;
        if (!USER_PY_BRACKET(s, ncurves, x, J, b)) {
            PY_CLEAR_STATIONS(1, n + 1, ES, ESMOVE, P);
            PY_CURVES_TOO_SHORT(p);
            return;
        }
        const double pj = USER_PY_REACTION(s, b.j, y);
        const double pjl = USER_PY_REACTION(s, b.jl, y);
        PY_STORE_SHARED(PY_CAP_RESISTANCE(p), pj - (pj - pjl) * b.w);
    }

    // The stations, down the pile: the curve search goes on from the curves
    // reached at the station above.
    int J = USER_PY_FIRST_INDEX(ncurves);
    for (int i = 1; i <= n + 1; ++i) {
        const double x = STATION_DEPTH(p, i);
        double pm = 1.0;
        double ym = 1.0;
        bool has_set = false;
        if (INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG == 1) {
            int set = 0;
            PY_MODIFIERS_AT_DEPTH(p, set, x, pm, ym);
            has_set = set > 0;
        }
        ES(i) = 0.0;
        UserPyBracket b;
        if (!USER_PY_BRACKET(s, ncurves, x, J, b)) {
            PY_CLEAR_STATIONS(i, n + 1, ES, ESMOVE, P);
            PY_CURVES_TOO_SHORT(p);
            return;
        }

        const double ys = PY_SOIL_MOVEMENT(MOVE1, i);
        double y = movement ? std::fabs(Y(i) - ys) : std::fabs(Y(i));
        if (y < eps) y = eps;

        const double pj = USER_PY_REACTION(s, b.j, y);
        const double pjl = USER_PY_REACTION(s, b.jl, y);
        double esj = pmult * pj / (y * ymult);
        double esjl = pmult * pjl / (y * ymult);
        if (has_set) {
            esj = esj * pm / ym;
            esjl = esjl * pm / ym;
        }
        ES(i) = esj - (esj - esjl) * b.w;
        const double pf = pmult * (pj - (pj - pjl) * b.w);
        if (movement) ESMOVE(i) = ES(i) * ys;
        double r = Y(i) > ys ? -pf : pf;
        if (has_set) r = r * pm;
        P(i) = r;
    }
}
