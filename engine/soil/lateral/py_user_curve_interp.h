// Interpolation in a set of user p-y curves: along the deflection within a
// curve, and the pair of curves that brackets a depth. Shared by the code-5
// soil layers and by the piles analysed on their own user curves.
//
// Every index is kept within the table, whatever counts the input gave: a
// set beyond the table or without curves has no curve, a curve without points
// has no reaction, and a depth below the deepest curve of the set is reported
// to the caller instead of being read past the set's last curve.
//
// Runs on the pile threads: no allocation, no lock, the table is read only.
// Reads: PILE_GEOM, PY_CURVE_TABLE; writes: none.
#pragma once

#include <algorithm>

#include "model/pile_geom.h"
#include "model/py_curve_table.h"

// The user p-y curve set of pile p: |PILE_PY_SET(p)|, 0 for none.
inline int USER_PY_SET_OF(int p) {
    const int set = PILE_GEOM.PILE_PY_SET(p);
    if (set >= 0) return set;
    return set < -PYC_MAX_SETS ? 0 : -set;
}

// Number of curves of set s (0 for a set outside the table).
inline int USER_PY_CURVE_COUNT(int s) {
    if (s < 1 || s > PYC_MAX_SETS) return 0;
    return std::clamp(PY_CURVE_TABLE.PYC_NCURVES(s), 0, PYC_MAX_CURVES);
}

// Vertical coordinate of curve h of set s.
inline double USER_PY_CURVE_DEPTH(int s, int h) {
    return PY_CURVE_TABLE.PYC_POINTS(s, h, PYC_DEPTH_SLOT, PYC_DEFLECTION);
}

// Number of points of curve h of set s.
inline int USER_PY_POINT_COUNT(int s, int h) {
    return std::clamp(PY_CURVE_TABLE.PYC_NPTS(s, h), 0, PYC_MAX_POINTS);
}

// Reaction of curve h of set s at the deflection y (y > 0): linear between
// the points that bracket y, along the first segment below the second point,
// the last point's reaction beyond the last point. Two points at the same
// deflection give the reaction of the later one.
inline double USER_PY_REACTION(int s, int h, double y) {
    const PyCurveTable& T = PY_CURVE_TABLE;
    const int n = USER_PY_POINT_COUNT(s, h);
    if (n < 1) return 0.0;
    for (int k = 2; k <= n; ++k) {
        const double yk = T.PYC_POINTS(s, h, k, PYC_DEFLECTION);
        if (y <= yk) {
            const double pk = T.PYC_POINTS(s, h, k, PYC_REACTION);
            const double yk1 = T.PYC_POINTS(s, h, k - 1, PYC_DEFLECTION);
            if (y == yk || yk == yk1) return pk;
            const double pk1 = T.PYC_POINTS(s, h, k - 1, PYC_REACTION);
            return pk - (pk - pk1) * (yk - y) / (yk - yk1);
        }
    }
    return T.PYC_POINTS(s, h, n, PYC_REACTION);
}

// Reaction of the last point of curve h of set s (0 without points).
inline double USER_PY_LAST_REACTION(int s, int h) {
    const int n = USER_PY_POINT_COUNT(s, h);
    return n < 1 ? 0.0 : PY_CURVE_TABLE.PYC_POINTS(s, h, n, PYC_REACTION);
}

// The curves used at a depth: the deeper curve j and the shallower jl (jl = j
// when one curve alone is used), with the weight w of the shallower one:
// value = value_j - (value_j - value_jl) w.
struct UserPyBracket {
    int jl = 0;
    int j = 0;
    double w = 0.0;
};

// Finds the curves of set s (with NCURVES curves) used at the vertical
// coordinate x. The search starts from the curve index J reached so far and
// moves J down while the curve lies above x, so that stations taken in
// increasing depth search the set once. A curve at x is used alone; otherwise
// x is interpolated between curve J and the one above it, or extrapolated
// from the first two curves when x lies above them. A set of a single curve
// uses that curve at every depth down to its own. Returns false, with J past
// the set, when x lies below the deepest curve (or the set has no curve).
inline bool USER_PY_BRACKET(int s, int NCURVES, double x, int& J, UserPyBracket& b) {
    J = std::max(J, 1);
    while (J <= NCURVES && USER_PY_CURVE_DEPTH(s, J) < x) ++J;
    if (J > NCURVES) return false;
    b.j = J;
    const double dj = USER_PY_CURVE_DEPTH(s, J);
    if (dj == x || J == 1) {
        b.jl = J;
        b.w = 0.0;
        return true;
    }
    b.jl = J - 1;
    const double djl = USER_PY_CURVE_DEPTH(s, b.jl);
    // Two curves at one depth (both at or below x): the deeper one alone.
    b.w = dj != djl ? (dj - x) / (dj - djl) : 0.0;
    return true;
}

// First curve index of a search in a set of NCURVES curves: the second
// curve, so that a depth above the set is extrapolated from its first two
// curves (the first when the set has only one).
inline int USER_PY_FIRST_INDEX(int NCURVES) { return std::min(2, std::max(NCURVES, 1)); }
