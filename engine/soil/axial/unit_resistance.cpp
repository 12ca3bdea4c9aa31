#include "soil/axial/unit_resistance.h"

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/soil_lookups.h"
#include "model/soil_model_codes.h"
#include "model/soil_profile.h"
#include "soil/axial/side_resistance.h"
#include "soil/axial/tip_capacity.h"

namespace {

// Unit end bearing of a drilled shaft in a friction soil: 0.1 below 30
// degrees, then the stress classes of the friction angle; a unit system
// without classes takes the driven-pile value.
double drilled_friction_bearing(double PHI, double DRIVEN) {
    if (PHI < sp(0.5236f)) return sp(0.1f);
    switch (INPUT_CONTROL_RECORD.UNIT_SYSTEM) {
        case 1: return PHI < sp(0.628f) ? sp(222.2f) : sp(555.56f);
        case 2: return PHI < sp(0.628f) ? 1530.0 : 3830.0;
        default: return DRIVEN;
    }
}

}  // namespace

void COMPUTE_UNIT_RESISTANCE(const int& CODE, const double& DEPTH, int& FSEST, double& FS_DRIVEN,
                             double& FS_DRILLED, int& QBEST, double& QB_DRIVEN, double& QB_DRILLED, int& STATUS) {
    FSEST = 0;
    FS_DRIVEN = 0.0;
    FS_DRILLED = 0.0;
    QBEST = 0;
    QB_DRIVEN = 0.0;
    QB_DRILLED = 0.0;
    const int iunit = INPUT_CONTROL_RECORD.UNIT_SYSTEM;
    const double& X = DEPTH;
    // Depth below the top of the soil profile.
    double z = X - LAYER_TOP_DEPTH(1);

    const double s_in = SOIL_MAX_SIDE_AT(X, STATUS);
    if (STATUS != 0) return;
    if (s_in < sp(1e-10f)) {
        FSEST = 1;
        const double gamma = SOIL_AVG_UNIT_WEIGHT(X, STATUS);
        if (STATUS != 0) return;
        const double phi = SOIL_PHI_AT(X, STATUS);
        if (STATUS != 0) return;
        // At the surface both methods, and the end bearing, take one length
        // unit of overburden.
        if (z < sp(1e-10f)) z = 1.0;
        const double c = SOIL_STRENGTH_AT(X, STATUS);
        if (STATUS != 0) return;
        FS_DRIVEN = DRIVEN_SIDE_RESISTANCE(CODE, z, gamma, phi, c, s_in, iunit);
        FS_DRILLED = SIDE_AS_GIVEN.has(CODE) ? FS_DRIVEN : DRILLED_SIDE_RESISTANCE(CODE, z, z, gamma, c, s_in, iunit);
    }

    const double qin = SOIL_MAX_TIP_AT(X, STATUS);
    if (STATUS != 0) return;
    if (qin >= sp(1e-10f)) return;
    // A failure of these two lookups does not end the routine here; the
    // friction branch looks the angle up again and stops on the status.
    const double c = SOIL_STRENGTH_AT(X, STATUS);
    const double phi = SOIL_PHI_AT(X, STATUS);
    int code = CODE;
    if (c > sp(0.1f) && phi < sp(1e-4f)) code = SOIL_STIFF_CLAY_NO_WATER;

    if (TIP_CLAY.has(code) || TIP_GIVEN_OR_CLAY.has(code)) {
        QB_DRIVEN = 9.0 * c;
        QB_DRILLED = 9.0 * c;
    } else if (TIP_BEARING_FACTOR.has(code)) {
        const double nq = BEARING_FACTOR_NQ(sp(57.296f) * SOIL_PHI_AT(X, STATUS));
        if (STATUS != 0) return;
        const double gamma = SOIL_AVG_UNIT_WEIGHT(X, STATUS);
        if (STATUS != 0) return;
        QB_DRIVEN = nq * gamma * z;
        QB_DRILLED = drilled_friction_bearing(phi, QB_DRIVEN);
        if (code == SOIL_SILT) {
            QB_DRIVEN = QB_DRIVEN + 9.0 * c;
            QB_DRILLED = QB_DRILLED + 9.0 * c;
        }
    }
    // The elastic subgrade, and a code outside 1 to 14, have no estimate of
    // their own.
    QBEST = 1;
}
