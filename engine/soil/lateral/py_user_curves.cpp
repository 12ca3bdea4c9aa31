// p-y curves interpolated between the user's curves of the pile's curve set
// (soil model code 5): along the deflection within each curve, then in depth
// between the two curves that bracket the station.
//
// The analysis mode only: the layer has no curve of its own to print or to
// keep for the curve file, so the output modes produce no points. Every
// station of the layer is evaluated, above the ground too (the frame clears
// the moduli above the ground afterwards), with the station's own deflection
// also in the cap pass. The reaction P is that of the deeper bracketing curve.
//
// A station below the deepest curve of the set ends the evaluation of the
// layer: the user's curves say nothing about the soil there, so the pile is
// reported and its analysis stopped (PILE_STATUS 5) rather than given a
// spring made up from curves that do not reach it. That station and the
// layer's stations below it are left with zero springs and reactions.
#include <cmath>
#include <mutex>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/increment_length_shared.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/py_cap_resistance.h"
#include "model/py_layer_integrals.h"
#include "model/station_arrays.h"
#include "soil/lateral/compute_soil_moduli.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_user_curve_interp.h"

void PY_USER_CURVES(const int& ITYPE, const int& LAYER, const int& PILE, const int& MINDEX,
                    const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                    const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    const int p = PILE;
    const int L = LAYER;
    const int flag = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
    if (flag == 0 || flag == 1) STORE_PILE_GROUND_OFFSET(p, PY_GROUND_LEVEL(p));
    if (!PY_ANALYSIS_MODE()) return;

    const int f = LAYER_STATIONS.FIRST_STATION(p, L);
    const int last = LAYER_STATIONS.LAST_STATION(p, L);
    const double eps = NUMERIC_CONSTANTS.EPS_1E14;
    const int s = USER_PY_SET_OF(p);
    const int ncurves = USER_PY_CURVE_COUNT(s);
    const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(MINDEX);
    const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(MINDEX);
    const double dl = INCREMENT_LENGTH_SHARED(ITYPE);
    const bool movement = PY_MOVEMENT_ACTIVE();

    int J = USER_PY_FIRST_INDEX(ncurves);  // curve index reached so far
    double running = 0.0;                  // running integral of the layer

    PY_LAYER_PASSES(p, L, true, [&](int i, int, bool cap_pass) {
        double x = STATION_DEPTH(p, i);
        double pm = 1.0;
        double ym = 1.0;
        bool has_set = false;
        if (INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG == 1) {
            int set = 0;
            PY_MODIFIERS_AT_DEPTH(p, set, x, pm, ym);
            has_set = set > 0;
        }
        // The soil in front of the cap, just below its reference level.
        if (cap_pass) x = sp(0.99f) * PILE_GEOM.PILE_HEAD_X(p);
        ES(i) = 0.0;
        if (i == f) running = 0.0;

        UserPyBracket b;
        if (!USER_PY_BRACKET(s, ncurves, x, J, b)) {
            {
                std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(ECHO_FILE));
                WRITE_LAYOUT(ECHO_FILE,
                             "(/,/,'     P-Y CURVES DO NOT EXTEND THE LENGTH OF THE PILE')");
            }
            STORE_PU_INTEGRAL(p, L, running);
            PY_CLEAR_STATIONS(i, last, ES, ESMOVE, P);
            PY_CURVES_TOO_SHORT(p);
            return false;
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
        const double uj = USER_PY_LAST_REACTION(s, b.j);
        const double ujl = USER_PY_LAST_REACTION(s, b.jl);

        ES(i) = esj - (esj - esjl) * b.w;
        if (cap_pass) PY_STORE_SHARED(PY_CAP_RESISTANCE(p), pj - (pj - pjl) * b.w);
        const double u = uj - (uj - ujl) * b.w;

        running += u * dl;
        STORE_PU_INTEGRAL(p, L, running);

        if (movement) ESMOVE(i) = ES(i) * ys;
        const double pf = pmult * pj;
        P(i) = Y(i) > ys ? -pf : pf;
        return true;
    });
}
