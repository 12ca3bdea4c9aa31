/*
 * Reduces cap vectors to one size for translations, D, and one for rotations, R, kept apart
 * because lengths and angles have different units, and multiplies small matrices by vectors.
 */
#include "group/vector_routines.h"

#include <cmath>

// Translations 3, 4, 0 give D = 5, where MAXABS_DISP_ROT gives 4.
void NORMS_DISP_ROT(const CapVector6& V, double& D, double& R) {
    D = std::sqrt(V(1) * V(1) + V(2) * V(2) + V(3) * V(3));
    R = std::sqrt(V(4) * V(4) + V(5) * V(5) + V(6) * V(6));
}

void MAXABS_DISP_ROT(const CapVector6& V, double& D, double& R) {
    D = std::fabs(V(1));
    if (std::fabs(V(2)) > D) D = std::fabs(V(2));
    if (std::fabs(V(3)) > D) D = std::fabs(V(3));
    R = std::fabs(V(4));
    if (std::fabs(V(5)) > R) R = std::fabs(V(5));
    if (std::fabs(V(6)) > R) R = std::fabs(V(6));
}

void NORM_DISP_ROT(const CapVector3& V, double& D, double& R) {
    D = std::sqrt(V(1) * V(1) + V(2) * V(2));
    R = std::fabs(V(3));
}

void MAXNORM_DISP_ROT(const CapVector3& V, double& D, double& R) {
    D = std::fabs(V(1));
    if (std::fabs(V(2)) > D) D = std::fabs(V(2));
    R = std::fabs(V(3));
}

// Vector i starts at IN[3 * i], so N = 2 reads IN[0] to IN[5] and OUT needs as much room.
void MAT3_APPLY(double* OUT, const CapMatrix3& M, const double* IN, const int& N) {
    for (int i = 0; i < N; ++i) {
        const double* x = IN + 3 * i;
        double* y = OUT + 3 * i;
        // Through a copy, so that OUT may be IN.
        const double x1 = x[0], x2 = x[1], x3 = x[2];
        for (int r = 1; r <= 3; ++r) y[r - 1] = M(r, 1) * x1 + M(r, 2) * x2 + M(r, 3) * x3;
    }
}

// Y is written while X is still being read, so the two must be different arrays.
void MAT12_TIMES_VECTOR(FArray<double, 12>& Y, const FArray<double, 12, 12>& A, const FArray<double, 12>& X) {
    for (int i = 1; i <= 12; ++i) {
        double s = 0.0;
        for (int j = 1; j <= 12; ++j) s += A(i, j) * X(j);
        Y(i) = s;
    }
}
