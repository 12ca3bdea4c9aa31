/*
 * Blends the Y and Z reduction factors of the piles into the one pair in use, weighted by the
 * direction of movement, and differentiates the pile resultant with that blend allowed to vary.
 * UPDATE_GROUP_FACTORS leaves its result in GROUP_FACTOR_BLOCK, so GROUP_FACTOR_STIFFNESS must
 * call it before each FVEC pass.
 */
#include "group/group_factor_update.h"

#include <cmath>

#include "group/fvec.h"
#include "echo/group_factors.h"
#include "group/stiff.h"
#include "model/cap_input.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"

namespace {

// Zero counts as positive, so a cap at rest still gets a definite direction.
double sense(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Both directions estimated again; the factors along Y kept apart from those
// in use.
void estimate_both(double dir_y, double dir_z) {
    CALC_GROUP_FACTORS(dir_y);
    CALC_GROUP_FACTORS_2(dir_z);
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    const int npile = PILE_GEOM.NPILE;
    for (int p = 1; p <= npile; ++p) {
        // The blend overwrites GROUP_P_MULT and GROUP_Y_MULT, so the Y values are saved here
        // first.
        f.GROUP_P_MULT_Y(p) = f.GROUP_P_MULT(p);
        f.GROUP_Y_MULT_Y(p) = f.GROUP_Y_MULT(p);
    }
}

}  // namespace

void UPDATE_GROUP_FACTORS(const CapVector6& V1, const CapVector6& V2, const int& ITER, const int& PURE_TORSION) {
    const int m = INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE;
    if (m == 1) estimate_both(sense(V1(2)), sense(V1(3)));
    if (m == 3) estimate_both(sense(GROUP_MOVEMENT_YZ(1)), sense(GROUP_MOVEMENT_YZ(2)));

    double a = 0.0, c = 0.0;
    if (m == 3 || m == 4) {
        a = std::fabs(GROUP_MOVEMENT_YZ(1));
        c = std::fabs(GROUP_MOVEMENT_YZ(2));
        // With no movement given, both directions weigh the same, which also keeps n below from
        // being 0.
        if (a == 0.0 && c == 0.0) a = c = 1.0;
    } else {
        a = std::fabs(V1(2));
        c = std::fabs(V1(3));
        if (a == 0.0 && c == 0.0) {
            a = std::fabs(V2(2));
            c = std::fabs(V2(3));
            if (a == 0.0 && c == 0.0) {
                // Neither displacement nor load has a horizontal part: movement along Y is
                // assumed.
                a = 1.0;
                c = 0.0;
            }
        }
    }

    // A pure torsion that has not settled in 20 iterations: hold the
    // direction of modes 1 and 2 at 45 degrees.
    if (ITER > 20 && PURE_TORSION == 1) {
        if (m == 1) {
            estimate_both(1.0, 1.0);
            a = c = 1.0;
        } else if (m == 2) {
            a = c = 1.0;
        }
    }

    // The squares of an and cn add to 1, so equal factors in Y and Z come through unchanged. With
    // a = 3 and c = 4 the weights are 0.6 and 0.8; factors 0.5 along Y and 1.0 along Z then give
    // sqrt(0.09 + 0.64), about 0.854.
    const double n = std::sqrt(a * a + c * c);
    const double an = a / n;
    const double cn = c / n;
    GroupFactorBlock& f = GROUP_FACTOR_BLOCK;
    const int npile = PILE_GEOM.NPILE;
    for (int p = 1; p <= npile; ++p) {
        const double py = f.GROUP_P_MULT_Y(p) * an, pz = f.GROUP_P_MULT_Z(p) * cn;
        const double yy = f.GROUP_Y_MULT_Y(p) * an, yz = f.GROUP_Y_MULT_Z(p) * cn;
        f.GROUP_P_MULT(p) = std::sqrt(py * py + pz * pz);
        f.GROUP_Y_MULT(p) = std::sqrt(yy * yy + yz * yz);
    }
}

void GROUP_FACTOR_STIFFNESS(CapMatrix6& K, const CapVector6& U, const CapVector6& DU, const CapVector6& LOAD,
                            const int& ITER, const int& FIXROT, const int& PURE_TORSION, int& STATUS) {
    double dt = 0.0, dr = 0.0;
    HEAD_DIFFERENCE_STEPS(DU, ITER, FIXROT, dt, dr);
    CapVector6 u = U;
    CapVector6 f;
    CapMatrix6 fplus, fminus;
    // Twelve passes, six forward and then six backward, with one component displaced at a time.
    for (int sign = 1; sign >= -1; sign -= 2) {
        for (int j = 1; j <= 6; ++j) {
            const double d = j <= 3 ? dt : dr;
            u(j) = U(j) + sign * d;
            UPDATE_GROUP_FACTORS(u, LOAD, ITER, PURE_TORSION);
            FVEC(f, u, STATUS);
            u(j) = U(j);
            for (int i = 1; i <= 6; ++i) (sign > 0 ? fplus : fminus)(i, j) = f(i);
        }
    }
    for (int j = 1; j <= 6; ++j) {
        const double d = j <= 3 ? dt : dr;
        // Column j is the response to component j, and its step must not be 0. Forces of 10.2 and
        // 9.8 at a step of 0.001 give 200.
        for (int i = 1; i <= 6; ++i) K(i, j) = 0.5 * (fplus(i, j) - fminus(i, j)) / d;
    }
}
