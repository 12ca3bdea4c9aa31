/*
 * Builds one depth-interpolated p-y curve from a pile's user curves and leaves it in the shared
 * plot buffer. WRITE_PILE_PY_CURVES calls it after EVAL_PY_CURVES, then turns the stored reactions
 * into forces over half a step, so the buffer must hold resistance per length.
 */
#include "soil/lateral/curve_file_user_py.h"

#include <algorithm>

#include "model/curve_file_options.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/py_mode_words.h"
#include "soil/lateral/eval_py_curves.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_user_curve_interp.h"

void CURVE_FILE_USER_PY_CURVE(int P, double XM) {
    CurveOutputState& cs = CURVE_OUTPUT_STATE;
    const double z = XM - PILE_GEOM.PILE_HEAD_X(P) - PILE_GEOM.PILE_GROUND(P);
    cs.LAST_CURVE_MODEL_ID = USER_PY_CURVE_MODEL_ID;
    cs.LAST_CURVE_DEPTH_BELOW_GROUND = z;
    // Cleared before both early returns, so the caller sees no curve and the node keeps the half
    // step above alone.
    cs.LAST_CURVE_BELOW_GROUND = 0;
    if (z < BELOW_GROUND_MIN) return;

    const int s = USER_PY_SET_OF(P);
    const int ncurves = USER_PY_CURVE_COUNT(s);
    int J = USER_PY_FIRST_INDEX(ncurves);
    UserPyBracket b;
    if (!USER_PY_BRACKET(s, ncurves, XM, J, b)) return;
    cs.LAST_CURVE_BELOW_GROUND = 1;

    double pm = 1.0;
    double ym = 1.0;
    bool has_set = false;
    if (INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG == 1) {
        int set = 0;
        PY_MODIFIERS_AT_DEPTH(P, set, XM, pm, ym);
        has_set = set > 0;
    }
    const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(P);
    const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(P);

    // Without a list the deflections span the points of both curves.
    auto last_y = [s](int h) {
        const int n = USER_PY_POINT_COUNT(s, h);
        return n < 1 ? 0.0 : PY_CURVE_TABLE.PYC_POINTS(s, h, n, PYC_DEFLECTION);
    };
    // With last deflections of 2 and 3 the range is 3, so the shorter curve is also read past its
    // end.
    const double ymax = std::max(last_y(b.j), last_y(b.jl));

    const int npoints = PY_POINT_COUNT();
    for (int k = 1; k <= npoints; ++k) {
        // With 17 points, k = 1 gives 0, k = 9 half of ymax and k = 17 ymax.
        const double y = PY_REQUEST_STATE.CURRENT_POINT_COUNT < 1
                             ? ymax * (k - 1) / (DEFAULT_CURVE_POINTS - 1)
                             : CURVE_FILE_OPTIONS.CURVE_FILE_Y(k);
        const double pj = USER_PY_REACTION(s, b.j, y);
        const double pjl = USER_PY_REACTION(s, b.jl, y);
        // A weight of 0 gives the curve b.j, 1 gives b.jl.
        const double pr = pj - (pj - pjl) * b.w;
        const double pf = pr * pmult;
        // The curves are read at the unscaled y; multipliers stretch only the stored point, so 0.5
        // with factors 2 and 1.5 becomes 1.5.
        double yo = y * ymult;
        double po = pf;
        if (has_set) {
            yo = yo * ym;
            po = pm * pf;
        }
        PLOT_CURVE_BUFFER.PLOT_Y(k) = yo;
        PLOT_CURVE_BUFFER.PLOT_P(k) = po;
    }
}
