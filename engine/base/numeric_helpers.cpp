/*
 * Small stateless numeric routines on the caller's doubles; only the matrix product and the two
 * KEEP functions write to them.
 */
#include "base/numeric_helpers.h"

#include <cmath>
#include <initializer_list>

double HYPOT_CLEAN(double& a, double& b) {
    const double x = std::fabs(a) < 1e-24 ? 0.0 : a;
    const double y = std::fabs(b) < 1e-24 ? 0.0 : b;
    return std::sqrt(x * x + y * y);
}

int IS_PURE_TORSION(const double* v) {
    const double tol = 1e-14;
    // Both tests are negated comparisons, so a NaN in any of the six components gives 0.
    if (!(std::fabs(v[3]) > tol)) return 0;
    for (int k : {0, 1, 2, 4, 5}) {
        if (!(std::fabs(v[k]) <= tol)) return 0;
    }
    return 1;
}

void MAT6_TIMES_VECTORS(double* OUT, const double* M, const double* IN, int N) {
    for (int i = 0; i < N; ++i) {
        double in[6];
        for (int r = 0; r < 6; ++r) in[r] = IN[6 * i + r];  // whole vector first: OUT may be IN
        for (int r = 0; r < 6; ++r) {
            double s = 0.0;
            // Row r, column c (from 0) is M[6 * c + r]: row 2, column 1 is M[8].
            for (int c = 0; c < 6; ++c) s += M[6 * c + r] * in[c];
            OUT[6 * i + r] = s;
        }
    }
}

void KEEP_MIN(double& a, const double& b) {
    if (a > b) a = b;
}

void KEEP_MAX(double& a, const double& b) {
    if (b > a) a = b;
}
