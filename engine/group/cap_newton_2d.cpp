/*
 * Builds the 3 by 3 cap tangent from differences of force passes and solves for the displacement
 * increment by explicit inversion. CAP_TANGENT_STEP_2D supplies the steps, and the
 * passive-resistance code uses it too, so changing a step alters both derivatives.
 */
#include "group/cap_newton_2d.h"

#include <cmath>

#include "base/numeric.h"
#include "group/fvec2d.h"
#include "model/input_control_record.h"

namespace {
constexpr double STEP_SI = sp(2.54e-7f);
constexpr double STEP_ENGLISH = sp(1.0e-5f);
constexpr double STEP_ROTATION = sp(1.0e-8f);
constexpr double SINGULAR_DET = sp(1.0e-14f);
}  // namespace

double CAP_TANGENT_STEP_2D(const int& J) {
    if (J == 3) return STEP_ROTATION;
    return INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2 ? STEP_SI : STEP_ENGLISH;
}

void CAP_TANGENT_2D(CapMatrix3& K, const CapVector3& U, int& STATUS) {
    // Index 0 is padding so that the arrays run from 1 like the components.
    const double step[4] = {0.0, CAP_TANGENT_STEP_2D(1), CAP_TANGENT_STEP_2D(2), CAP_TANGENT_STEP_2D(3)};
    CapVector3 fm[4];
    CapVector3 fp[4];
    for (int j = 1; j <= 3; ++j) {
        CapVector3 u = U;
        u(j) = U(j) - step[j];
        FVEC2D(fm[j], u, STATUS);
    }
    for (int j = 1; j <= 3; ++j) {
        CapVector3 u = U;
        u(j) = U(j) + step[j];
        FVEC2D(fp[j], u, STATUS);
    }
    // Column j is the response to component j: a force change of 0.004 across a step of 1e-5 each
    // way gives 0.004 * 0.5 / 1e-5 = 200.
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) K(i, j) = (fp[j](i) - fm[j](i)) * 0.5 / step[j];
}

int SOLVE_CAP_3(const CapMatrix3& K, const CapVector3& R, CapVector3& DU) {
    // Cofactors C(i,j) of K.
    CapMatrix3 c;
    c(1, 1) = K(2, 2) * K(3, 3) - K(2, 3) * K(3, 2);
    c(1, 2) = -(K(2, 1) * K(3, 3) - K(2, 3) * K(3, 1));
    c(1, 3) = K(2, 1) * K(3, 2) - K(2, 2) * K(3, 1);
    c(2, 1) = -(K(1, 2) * K(3, 3) - K(1, 3) * K(3, 2));
    c(2, 2) = K(1, 1) * K(3, 3) - K(1, 3) * K(3, 1);
    c(2, 3) = -(K(1, 1) * K(3, 2) - K(1, 2) * K(3, 1));
    c(3, 1) = K(1, 2) * K(2, 3) - K(1, 3) * K(2, 2);
    c(3, 2) = -(K(1, 1) * K(2, 3) - K(1, 3) * K(2, 1));
    c(3, 3) = K(1, 1) * K(2, 2) - K(1, 2) * K(2, 1);
    // Expansion along the first row reuses its three cofactors.
    const double det = K(1, 1) * c(1, 1) + K(1, 2) * c(1, 2) + K(1, 3) * c(1, 3);
    // A NaN determinant is singular as well.
    if (!(std::fabs(det) > SINGULAR_DET)) return 1;
    CapMatrix3 inv;
    // The adjugate is the transposed cofactor matrix, hence c(j, i).
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) inv(i, j) = c(j, i) / det;
    MAT3_APPLY(DU.data(), inv, R.data(), 1);
    return 0;
}
