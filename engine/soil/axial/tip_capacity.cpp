#include "soil/axial/tip_capacity.h"

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/soil_lookups.h"
#include "model/soil_model_codes.h"
#include "soil/lateral/default_soil_params.h"

namespace {

enum class Variant { A, B };

// Friction-soil capacity of the tip when the input gives none (QIN below
// 1e-10): the overburden rule for a driven pile, the stress classes of the
// friction angle for a drilled shaft.
double friction_capacity(double QIN, double PHI, double NQ, double ZTIP, double A, double GAMMA, int METHOD) {
    if (QIN >= sp(1e-10f)) return QIN;
    if (METHOD == 1) return NQ * ZTIP * A * GAMMA;
    if (PHI < sp(0.5236f)) return sp(0.1f);
    switch (INPUT_CONTROL_RECORD.UNIT_SYSTEM) {
        case 1: return PHI < sp(0.628f) ? sp(222.2f) * A : sp(555.56f) * A;
        case 2: return PHI < sp(0.628f) ? 1530.0 * A : 3830.0 * A;
        default: return QIN;
    }
}

void tip_capacity(Variant V, const double& XTIP, const double& A, const double& ZTIP, const int& METHOD, int& B,
                  double& Q, double& E50, double& C, int& STATUS) {
    const int iunit = INPUT_CONTROL_RECORD.UNIT_SYSTEM;
    E50 = SOIL_E50_AT(XTIP);
    C = SOIL_STRENGTH_AT(XTIP, STATUS);
    if (STATUS != 0) return;
    if (E50 <= 0.0) {
        if (V == Variant::A) {
            DEFAULT_E50_FOR_MODEL(C, E50, B, iunit);
        } else {
            DEFAULT_E50(C, E50, iunit);
        }
    }
    const double qin = SOIL_MAX_TIP_AT(XTIP, STATUS) * A;
    Q = qin;
    if (STATUS != 0) return;
    const double phi = SOIL_PHI_AT(XTIP, STATUS);
    if (STATUS != 0) return;

    // A tip with strength and no friction bears as clay.
    if (C > sp(0.1f) && phi < sp(1e-4f)) B = SOIL_STIFF_CLAY_NO_WATER;

    if (TIP_CLAY.has(B)) {
        if (Q < sp(1e-10f)) Q = 9.0 * C * A;
        return;
    }
    // Variant B takes the bearing factor for every tip that is not a clay's
    // (the given-or-clay tips then replace it, the elastic subgrade keeps it).
    const bool friction = V == Variant::B || TIP_BEARING_FACTOR.has(B);
    if (friction) {
        const double nq = BEARING_FACTOR_NQ(sp(57.296f) * phi);
        const double gamma = SOIL_AVG_UNIT_WEIGHT(XTIP, STATUS);
        if (STATUS != 0) return;
        if (Q < sp(1e-10f)) {
            Q = friction_capacity(Q, phi, nq, ZTIP, A, gamma, METHOD);
            if (V == Variant::A && B == SOIL_SILT) Q = Q + 9.0 * C * A;
        }
    }
    if (TIP_GIVEN_OR_CLAY.has(B)) {
        Q = qin;
        if (Q < sp(1e-10f)) Q = 9.0 * C * A;
    }
}

}  // namespace

double BEARING_FACTOR_NQ(const double& PHIDEG) {
    if (PHIDEG <= 20.0) return 8.0;
    if (PHIDEG <= 25.0) return 8.0 + (PHIDEG - 20.0) * 4.0 / 5.0;
    if (PHIDEG <= 30.0) return 12.0 + (PHIDEG - 25.0) * 8.0 / 5.0;
    if (PHIDEG <= 35.0) return 20.0 + (PHIDEG - 30.0) * 20.0 / 5.0;
    if (PHIDEG <= 40.0) return 40.0 + (PHIDEG - 35.0) * 10.0 / 5.0;
    return 50.0;
}

void TIP_CAPACITY_A(const double& XTIP, const double& A, const double& ZTIP, const int& METHOD, int& B, double& Q,
                    double& E50, double& C, int& STATUS) {
    tip_capacity(Variant::A, XTIP, A, ZTIP, METHOD, B, Q, E50, C, STATUS);
}

void TIP_CAPACITY_B(const double& XTIP, const double& A, const double& ZTIP, const int& METHOD, int& B, double& Q,
                    double& E50, double& C, int& STATUS) {
    tip_capacity(Variant::B, XTIP, A, ZTIP, METHOD, B, Q, E50, C, STATUS);
}
