#include "soil/lateral/default_soil_params.h"

#include "base/numeric.h"
#include "model/numeric_constants.h"
#include "model/soil_model_codes.h"
#include "soil/lateral/py_silt.h"
#include "soil/lateral/py_stiff_clay.h"

namespace {

// Base strength of the clay e50 classes: 500 psf in psi or kPa, as the
// single-precision values of the conversions.
double clay_base(int iunit) { return iunit == 1 ? sp(3.4722223f) : sp(23.94013f); }

// Clay e50 table: CU < b, b <= CU < 2b, 2b <= CU < 4b, 4b <= CU < 8b, CU >= 8b.
double clay_e50(double cu, int iunit) {
    if (iunit != 1 && iunit != 2) return sp(0.001f);
    const double b = clay_base(iunit);
    if (cu < b) return sp(0.02f);
    if (cu < 2.0 * b) return sp(0.01f);
    if (cu < 4.0 * b) return sp(0.005f);
    if (cu < 8.0 * b) return sp(0.005f);
    return sp(0.004f);
}

// Loading flags of the k defaults.
constexpr int STATIC_LOADING = 1;
constexpr int CYCLIC_LOADING = 0;

}  // namespace

void DEFAULT_E50(const double& CU, double& E50, const int& IUNIT) { E50 = clay_e50(CU, IUNIT); }

void DEFAULT_E50_FOR_MODEL(const double& CU, double& E50, const int& CODE, const int& IUNIT) {
    if (E50_CLAY_TABLE.has(CODE)) {
        E50 = clay_e50(CU, IUNIT);
    } else if (E50_STIFF_CLAY_TABLE.has(CODE)) {
        DEFAULT_E50_STIFF_CLAY(CU, E50, IUNIT);
    }
}

void E50_INPUT_OR_DEFAULT(const double& CU, const double& E50IN, double& E50, const int& IUNIT,
                          const int& CODE, int& EDEF) {
    E50 = E50IN;
    if (E50IN > 0.0) {
        EDEF = 0;
        return;
    }
    EDEF = 1;
    DEFAULT_E50_FOR_MODEL(CU, E50, CODE, IUNIT);
}

void K_INPUT_OR_DEFAULT(const double& CU, const double& PHI, const double& GAMMA, const double& KIN,
                        double& K1, double& K2, const int& IUNIT, const int& CODE, int& KDEF,
                        int& KTWO) {
    K1 = KIN;
    K2 = KIN;
    KTWO = 0;
    if (KIN > 0.0) {
        KDEF = 0;
        return;
    }
    KDEF = 1;
    if (K_CLAY_TABLES.has(CODE)) {
        DEFAULT_K_CLAY(CU, K1, IUNIT, 1);
        DEFAULT_K_CLAY(CU, K2, IUNIT, 0);
        KTWO = 1;
    } else if (K_SAND_RULE.has(CODE)) {  // one k for both loadings
        DEFAULT_K_SAND_2(PHI, GAMMA, K1, IUNIT);
    } else if (CODE == SOIL_SILT) {
        DEFAULT_K_SILT(GAMMA, CU, PHI, K1, IUNIT, STATIC_LOADING);
        DEFAULT_K_SILT(GAMMA, CU, PHI, K2, IUNIT, CYCLIC_LOADING);
        KTWO = 1;
    }
}

void DEFAULT_K_SAND_2(const double& PHI, const double& GAMMA, double& K, const int& IUNIT) {
    if (IUNIT != 1 && IUNIT != 2) return;
    const double phi = PHI * 180.0 / NUMERIC_CONSTANTS.PI;  // degrees
    const bool si = IUNIT == 2;
    // Soil above the water table when its average effective unit weight
    // exceeds 0.045 pci (12.225 kN/m3); submerged otherwise.
    const bool above_water = GAMMA > (si ? sp(12.225f) : sp(0.045f));

    // The three pieces meet at 27.6423 and at 45 degrees. The fits are in
    // pounds per cubic inch; SI multiplies them by 271.44714 (the caps beyond
    // 45 degrees have SI values of their own).
    double k;
    if (above_water) {
        if (phi > 45.0) {
            K = si ? sp(107143.71f) : sp(394.71298f);
            return;
        }
        if (phi < sp(27.6423f))
            k = sp(10.206787f) * phi / sp(27.6423f);
        else
            k = (sp(0.4168f) * phi - sp(8.1254f)) * phi - sp(83.664f);
    } else {
        if (phi > 45.0) {
            K = si ? sp(62097.758f) : sp(228.76556f);
            return;
        }
        if (phi < sp(27.6423f))
            k = sp(10.206726f) * phi / sp(27.6423f);
        else
            k = ((sp(0.0166f) * phi - sp(1.55262f)) * phi + sp(58.42955f)) * phi - sp(769.18353f);
    }
    K = si ? k * sp(271.44714f) : k;
}
