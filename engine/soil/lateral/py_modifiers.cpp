// p- and y-modification factors along the depth of a pile.
#include "model/pile_geom.h"
#include "model/py_modifier_table.h"
#include "soil/lateral/eval_py_curves.h"

// Both factors stay 1 when the set number or row count is out of range or the depth lies outside
// the table; nothing is extrapolated.
void PY_MODIFIERS_AT_DEPTH(const int& PILE, int& SET, const double& X, double& PM, double& YM) {
    SET = PILE_GEOM.PILE_PYMOD_SET(PILE);
    PM = 1.0;
    YM = 1.0;
    if (SET < 1 || SET > MAX_PYMOD_SETS) return;
    const PyModifierTable& T = PY_MODIFIER_TABLE;
    const int r = T.PYMOD_NROWS(SET);
    if (r < 1 || r > MAX_PYMOD_ROWS) return;
    const double x = X;
    if (x < T.PYMOD_DEPTH(SET, 1) || x > T.PYMOD_DEPTH(SET, r)) return;
    // A one-row table acts only at exactly its own depth and returns here, since the interpolation
    // below needs two rows.
    if (x == T.PYMOD_DEPTH(SET, 1)) {
        PM = T.PYMOD_PMULT(SET, 1);
        YM = T.PYMOD_YMULT(SET, 1);
        return;
    }
    if (x == T.PYMOD_DEPTH(SET, r)) {
        PM = T.PYMOD_PMULT(SET, r);
        YM = T.PYMOD_YMULT(SET, r);
        return;
    }
    // x lies strictly inside the range, so some row k >= 2 has x <= depth(k).
    int k = 2;
    while (k < r && x > T.PYMOD_DEPTH(SET, k)) ++k;
    // Here depth(k-1) < x <= depth(k), so the divisor is positive even with repeated depths. At x
    // = 3 between depths 2 and 6, w = 0.25, and factors 0.5 and 0.9 give 0.6.
    const double d0 = T.PYMOD_DEPTH(SET, k - 1);
    const double w = (x - d0) / (T.PYMOD_DEPTH(SET, k) - d0);
    PM = T.PYMOD_PMULT(SET, k - 1) + (T.PYMOD_PMULT(SET, k) - T.PYMOD_PMULT(SET, k - 1)) * w;
    YM = T.PYMOD_YMULT(SET, k - 1) + (T.PYMOD_YMULT(SET, k) - T.PYMOD_YMULT(SET, k - 1)) * w;
}
