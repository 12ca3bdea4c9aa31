/*
 * Evaluates the 3D passive resistance at a cap displacement and differentiates it numerically.
 * Each evaluation refreshes the piles by a force pass before the means are formed, and overwrites
 * the report values in CAP_PASSIVE_STATE.
 */
#include "group/cap_passive_3d.h"

#include <cmath>

#include "group/cap_passive.h"
#include "group/fvec.h"
#include "group/stiff.h"
#include "model/group_step_state.h"
#include "model/pile_geom.h"

void CAP_PASSIVE_RESISTANCE(FArray<double, 6>& R, const FArray<double, 6>& U, int& STATUS) {
    FArray<double, 6> unused;
    FVEC(unused, U, STATUS);
    CAP_PASSIVE_MEANS();
    const double x0 = PILE_GEOM.PILE_COORD_X(PILE_GEOM.NPILE);
    PassiveForce pf;
    CAP_PASSIVE_FORCE(x0, pf);
    PASSIVE_SPLIT_3D(R, U, pf);
    CapPassiveState& s = CAP_PASSIVE_STATE;
    s.PASSIVE_FORCE_Y = R(2);
    s.PASSIVE_FORCE_Z = R(3);
    // The force acts where the resistance diagram has its centroid.
    s.PASSIVE_POSITION = PASSIVE_POSITION(pf, x0, std::fabs(R(2)) + std::fabs(R(3)) > 0.0 ? pf.C : 0.0);
}

void CAP_PASSIVE_STIFFNESS(FArray<double, 6, 6>& K, const FArray<double, 6>& U, const FArray<double, 6>& DU,
                           const int& ITER, const int& FIXROT, int& STATUS) {
    double dt = 0.0, dr = 0.0;
    HEAD_DIFFERENCE_STEPS(DU, ITER, FIXROT, dt, dr);
    FArray<double, 6, 6> rplus, rminus;
    // After these loops CAP_PASSIVE_STATE describes the last moved displacement, U(6) less dr, and
    // not U itself; report values for U need a fresh evaluation there.
    for (int sign = 1; sign >= -1; sign -= 2) {
        for (int j = 1; j <= 6; ++j) {
            const double d = j <= 3 ? dt : dr;
            FArray<double, 6> u = U;
            u(j) = U(j) + sign * d;
            FArray<double, 6> unused, r;
            FVEC(unused, u, STATUS);
            CAP_PASSIVE_RESISTANCE(r, u, STATUS);
            for (int i = 1; i <= 6; ++i) (sign == 1 ? rplus : rminus)(i, j) = r(i);
        }
    }
    for (int j = 1; j <= 6; ++j) {
        const double d = j <= 3 ? dt : dr;
        for (int i = 1; i <= 6; ++i) K(i, j) = 0.5 * (rplus(i, j) - rminus(i, j)) / d;
    }
}
