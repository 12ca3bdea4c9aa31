// Shape functions and their natural derivatives for four-node (bilinear),
// eight-node (serendipity) and nine-node (Lagrange) quadrilaterals.
#include "capplate/shape_functions.h"

#include "model/plate_fe_work.h"

namespace {

// Stores one node's value and its two derivatives in the shared work area, row 1 along s and row 2
// along t. Entries above the element's node count keep what an earlier call left.
void set(int a, double n, double dn_ds, double dn_dt) {
    PLATE_FE_WORK.SHAPE_VALUES(a) = n;
    PLATE_FE_WORK.SHAPE_DERIV_NATURAL(1, a) = dn_ds;
    PLATE_FE_WORK.SHAPE_DERIV_NATURAL(2, a) = dn_dt;
}

// Each product vanishes on the two sides that do not touch its node: at s = t = -1 node 1 gives 2
// * 2 / 4 = 1 and the others 0.
void bilinear(double s, double t) {
    const double sm = 1.0 - s, sp_ = 1.0 + s, tm = 1.0 - t, tp = 1.0 + t;
    set(1, sm * tm / 4.0, -tm / 4.0, -sm / 4.0);
    set(2, sp_ * tm / 4.0, tm / 4.0, -sp_ / 4.0);
    set(3, sp_ * tp / 4.0, tp / 4.0, sp_ / 4.0);
    set(4, sm * tp / 4.0, -tp / 4.0, sm / 4.0);
}

void serendipity(double s, double t) {
    constexpr double CORNER_S[] = {-1.0, 1.0, 1.0, -1.0};
    constexpr double CORNER_T[] = {-1.0, -1.0, 1.0, 1.0};
    for (int a = 1; a <= 4; ++a) {
        const double sa = CORNER_S[a - 1], ta = CORNER_T[a - 1];
        // Signed coordinates let one formula serve all four corners; the chain rule brings sa and
        // ta into the derivatives. At its own corner ss = tt = 1 gives 2 * 2 * 1 / 4 = 1, and at
        // an adjacent mid-side ss + tt - 1 is 0.
        const double ss = s * sa, tt = t * ta;
        set(a, (1.0 + ss) * (1.0 + tt) * (ss + tt - 1.0) / 4.0,
            sa * (1.0 + tt) * (2.0 * ss + tt) / 4.0,
            ta * (1.0 + ss) * (ss + 2.0 * tt) / 4.0);
    }
    // Mid-side functions are quadratic along their own side, zero at its ends, and fall linearly
    // to zero at the opposite side.
    const double s2 = 1.0 - s * s, t2 = 1.0 - t * t;
    set(5, s2 * (1.0 - t) / 2.0, -s * (1.0 - t), -s2 / 2.0);
    set(6, (1.0 + s) * t2 / 2.0, t2 / 2.0, -(1.0 + s) * t);
    set(7, s2 * (1.0 + t) / 2.0, -s * (1.0 + t), s2 / 2.0);
    set(8, (1.0 - s) * t2 / 2.0, -t2 / 2.0, -(1.0 - s) * t);
}

// The quadratic Lagrange polynomials through -1, 0, 1 and their derivatives:
// k = 0 for the node at -1, 1 at 0, 2 at +1.
double lagrange(int k, double u) {
    if (k == 0) return u * (u - 1.0) / 2.0;
    if (k == 1) return 1.0 - u * u;
    return u * (u + 1.0) / 2.0;
}
double lagrange_deriv(int k, double u) {
    if (k == 0) return u - 0.5;
    if (k == 1) return -2.0 * u;
    return u + 0.5;
}

void lagrange9(double s, double t) {
    // Polynomial of each node along s and along t.
    constexpr int KS[] = {0, 2, 2, 0, 1, 2, 1, 0, 1};
    // Both tables must follow the same node order: node 6 takes KS = 2 and KT = 1, so it sits at
    // (1, 0).
    constexpr int KT[] = {0, 0, 2, 2, 0, 1, 2, 1, 1};
    for (int a = 1; a <= 9; ++a) {
        const int ks = KS[a - 1], kt = KT[a - 1];
        set(a, lagrange(ks, s) * lagrange(kt, t), lagrange_deriv(ks, s) * lagrange(kt, t),
            lagrange(ks, s) * lagrange_deriv(kt, t));
    }
}

}  // namespace

void SHAPE_FUNC_QUAD(const double& S, const double& T, const int& NNODE) {
    if (NNODE == 4) {
        bilinear(S, T);
    } else if (NNODE == 8) {
        serendipity(S, T);
    } else if (NNODE == 9) {
        lagrange9(S, T);
    }
}
