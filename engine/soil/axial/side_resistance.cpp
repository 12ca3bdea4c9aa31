/*
 * Finds the greatest unit shaft resistance at a point of the soil profile. A value given in the
 * profile takes precedence; otherwise unit weight, friction angle and strength are looked up and
 * handed to the driven or the drilled rule, which chooses a formula by soil code. The two rules
 * touch no shared state and cannot fail; errors come only from the lookups, through STATUS.
 */
#include "soil/axial/side_resistance.h"

#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/soil_lookups.h"
#include "model/soil_model_codes.h"

double DRIVEN_SIDE_RESISTANCE(const int& CODE, const double& Z, const double& GAMMA, const double& PHI,
                              const double& C, const double& TIN, const int& IUNIT) {
    // At the ground surface the overburden depth is taken as one length unit.
    double z = Z;
    if (z < sp(1e-10f)) z = 1.0;

    // A soil without weight has no overburden to divide by: a positive
    // strength then gives an unbounded ratio (alpha 0), and no strength or a
    // negative one the floor, as any weak soil, so that alpha*C is 0, not NaN.
    double psi = GAMMA != 0.0 ? C / z / GAMMA : (C > 0.0 ? std::numeric_limits<double>::infinity() : 0.0);
    // The negated test also catches NaN, which a plain "less than" would let through.
    if (!(psi >= sp(1e-10f))) psi = sp(1e-10f);
    // Both branches give 0.5 at psi = 1, so alpha has no jump there; psi = 16 gives 0.5 / 2 =
    // 0.25.
    double alpha = psi <= 1.0 ? sp(0.5f) / std::pow(psi, sp(0.5f)) : sp(0.5f) / std::pow(psi, sp(0.25f));
    // Soft soil mobilises its whole strength.
    if (IUNIT == 1) {
        // With C = 3 and alpha 0.25 the strength term becomes 3 instead of 0.75. The limit on C
        // depends on the unit system, hence the two branches.
        if (alpha < sp(0.5f) && C < sp(3.47f)) alpha = 1.0;
    } else if (IUNIT == 2) {
        if (alpha < sp(0.5f) && C < sp(24.0f)) alpha = 1.0;
    }

    if (SIDE_FROM_STRENGTH.has(CODE)) return alpha * C;
    if (SIDE_OF_ROCK.has(CODE)) return sp(0.1f) * C;
    if (!SIDE_FROM_FRICTION.has(CODE)) return TIN;
    // PHI must be in radians, as std::tan takes it.
    const double friction = sp(0.8f) * GAMMA * z * std::tan(PHI - sp(0.087f));
    return CODE == SOIL_SILT ? friction + alpha * C : friction;
}

double DRILLED_SIDE_RESISTANCE(const int& CODE, const double& Z, const double& ZBETA, const double& GAMMA,
                               const double& C, const double& TIN, const int& IUNIT) {
    if (SIDE_FROM_STRENGTH.has(CODE)) return sp(0.55f) * C;
    if (SIDE_OF_ROCK.has(CODE)) return sp(0.1f) * C;
    if (!SIDE_FROM_FRICTION.has(CODE)) return TIN;

    double zft = 0.0;
    if (IUNIT == 1) {
        zft = ZBETA / 12.0;
    } else if (IUNIT == 2) {
        zft = ZBETA / sp(0.3048f);
    }
    // Any other unit code leaves zft at 0, so this floor applies and beta ends at its upper limit.
    if (zft < sp(1e-7f)) zft = sp(1e-7f);
    // At 16 ft beta is 1.5 - 0.135 * 4 = 0.96. The upper limit holds down to about 4.9 ft, the
    // lower one from about 86 ft.
    double beta = sp(1.5f) - sp(0.135f) * std::sqrt(zft);
    if (beta > sp(1.2f)) beta = sp(1.2f);
    if (beta < sp(0.25f)) beta = sp(0.25f);
    if (CODE == SOIL_SILT) return sp(0.55f) * C + beta * GAMMA * Z;
    // ZBETA only sets beta; the overburden comes from Z, so the two depths may differ.
    return beta * GAMMA * Z;
}

double MAX_SIDE_RESISTANCE(const double& X, const double& Z, const int& CODE, const int& METHOD, int& STATUS) {
    return MAX_SIDE_RESISTANCE(X, Z, Z, CODE, METHOD, STATUS);
}

double MAX_SIDE_RESISTANCE(const double& X, const double& Z, const double& ZBETA, const int& CODE,
                           const int& METHOD, int& STATUS) {
    const double tin = SOIL_MAX_SIDE_AT(X, STATUS);
    if (STATUS != 0) return tin;
    // Returning here skips the other lookups, so their errors cannot arise where the profile gives
    // a value.
    if (tin >= sp(1e-10f)) return tin;

    const double gamma = SOIL_AVG_UNIT_WEIGHT(X, STATUS);
    if (STATUS != 0) return tin;
    const double phi = SOIL_PHI_AT(X, STATUS);
    if (STATUS != 0) return tin;
    const double c = SOIL_STRENGTH_AT(X, STATUS);
    if (STATUS != 0) return tin;

    const int iunit = INPUT_CONTROL_RECORD.UNIT_SYSTEM;
    if (METHOD == 1) return DRIVEN_SIDE_RESISTANCE(CODE, Z, gamma, phi, c, tin, iunit);
    return DRILLED_SIDE_RESISTANCE(CODE, Z, ZBETA, gamma, c, tin, iunit);
}
