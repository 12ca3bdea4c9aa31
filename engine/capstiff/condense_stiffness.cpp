// Static condensation by Gauss elimination without pivoting.
#include "capstiff/condense_stiffness.h"

namespace {

// KF and KC column by column, NF by NF and NC by NC.
void condense(double* KF, double* KC, int NF, int NC, int& FLAG) {
    auto kf = [&](int i, int j) -> double& { return KF[(i - 1) + NF * (j - 1)]; };
    for (int k = 0; k < NC * NC; ++k) KC[k] = 0.0;
    FLAG = 0;
    for (int k = 1; k <= NF - NC; ++k) {
        const double pivot = kf(k, k);
        if (pivot == 0.0) {
            // Nothing holds this freedom: leave it out rather than lose the
            // freedoms that follow it.
            FLAG = 1;
            continue;
        }
        for (int i = k + 1; i <= NF; ++i) {
            const double f = kf(i, k) / pivot;
            for (int j = k; j <= NF; ++j) kf(i, j) = kf(i, j) - f * kf(k, j);
        }
    }
    const int off = NF - NC;
    for (int j = 1; j <= NC; ++j)
        for (int i = 1; i <= NC; ++i) KC[(i - 1) + NC * (j - 1)] = kf(off + i, off + j);
}

}  // namespace

void CONDENSE_STIFFNESS(FArray<double, 6, 6>& KF, FArray<double, 3, 3>& KC, int& FLAG) {
    condense(KF.data(), KC.data(), 6, 3, FLAG);
}

void CONDENSE_STIFFNESS(FArray<double, 12, 12>& KF, FArray<double, 6, 6>& KC, int& FLAG) {
    condense(KF.data(), KC.data(), 12, 6, FLAG);
}
