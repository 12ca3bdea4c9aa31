// Equivalent depth of a layer top in layered soil: where the integral of the
// layer's own ultimate resistance from the ground surface reaches the
// resistance integrated over the layers above. The clays have closed forms
// (a quadratic integral down to the depth at which the deep resistance
// takes over, linear below it); stiff clay with free water, sand, API sand
// and silt integrate their resistance numerically over a fixed number of
// steps down to their transition depth and extend beyond it linearly.
#include "soil/lateral/py_equivalent_depth.h"

#include <algorithm>
#include <cmath>

#include "model/current_loading_control.h"
#include "model/pile_geom.h"
#include "model/py_layer_integrals.h"
#include "model/soil_lookups.h"
#include "model/soil_model_codes.h"
#include "model/soil_profile.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_sand.h"

const double PY_SAND_DEPTH_RATIOS[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};

namespace {

// Steps of the numerical integrals: stiff clay with free water, the sands.
constexpr int FREE_WATER_STEPS = 40;
constexpr int EQ_DEPTH_STEPS = 50;

bool static_loading() { return CURRENT_LOADING_CONTROL.LOADING_STATIC == 1; }

// The soft-clay integral of the ultimate resistance from the surface,
// (0.25 c + 0.5 gamma D) z^2 + 3 c D z, solved for the depth at which it
// equals S.
double clay_root(double c, double g, double D, double S) {
    const double a = 0.25 * c + 0.5 * g * D;
    const double b = 3.0 * c * D;
    return (std::sqrt(b * b + 4.0 * a * S) - b) / (2.0 * a);
}

// Soft clay with the factor J of its layer (J = 0.5 for code 1 takes its
// own transition integral): the closed form down to the transition depth zr,
// then the deep resistance 9 c D; both 0.72 times as much under cyclic
// loading.
double soft_clay_depth(bool user_j, double c, double g, double D, double J, double S) {
    double zr;
    double Ir;
    if (user_j) {
        const double den = J * c + g * D;
        // Without unit weight and J the resistance never reaches 9 c D: the
        // shallow integral holds at every depth (no width or strength: no
        // depth at all).
        if (den == 0.0) return 6.0 * c * D == 0.0 ? NAN : clay_root(c, g, D, S);
        zr = 6.0 * c * D / den;
        Ir = ((J * D * g + 0.25 * c) * zr + 3.0 * c * D) * zr;
    } else {
        const double a = 0.25 * c + 0.5 * g * D;
        const double b = 3.0 * c * D;
        zr = 6.0 * c * D / (0.5 * c + g * D);
        Ir = (a * zr + b) * zr;
    }
    double pd = 9.0 * c * D;
    if (!static_loading()) {
        Ir = Ir * 0.72;
        pd = pd * 0.72;
    }
    if (S <= Ir) return clay_root(c, g, D, S);
    return zr + (S - Ir) / pd;
}

// Stiff clay without free water: closed form down to the depth at which the
// deep resistance 9 c D takes over.
double stiff_clay_depth(double c, double ca, double g, double D, double S) {
    const double a = 0.25 * c + 0.5 * g * D;
    const double b = 3.0 * c * D;
    const double zr = (9.0 * c - 3.0 * ca) * D / (0.5 * c + g * D);
    const double Ir = (a * zr + b) * zr;
    if (S <= Ir) return clay_root(c, g, D, S);
    return zr + (S - Ir) / (9.0 * c * D);
}

// Stiff clay with free water: the shallow resistance times the curve factor
// F of the loading, integrated in 40 steps down to the depth at which the
// deep resistance 11 c D takes over, with the empirical factors As and Ac at
// each step's depth below the pile's ground level.
double free_water_depth(int p, int t, double c, double ca, double g, double D, double S) {
    const double zr = (11.0 * c - 2.0 * ca) * D / (g * D + 2.83 * ca);
    if (!std::isfinite(zr)) return NAN;
    const double step = zr / FREE_WATER_STEPS;
    const double ground = LOAD_PILE_GROUND_OFFSET(p);
    double I = 0.0;
    double F = 0.0;
    for (int i = 1; i <= FREE_WATER_STEPS; ++i) {
        const double zi = i * step;
        const double xi = ground + zi;
        const double As = FACTOR_AS_AT(p, t, xi);
        const double Ac = FACTOR_AC_AT(p, t, xi);
        // Any loading other than static is cyclic.
        if (static_loading()) {
            F = 1.225 * std::sqrt(As) - 0.411 - 0.75 * As;
        } else {
            F = 0.936 * Ac - 0.418 * As;
        }
        const double prev = I;
        I = prev + step * F * ((g * D + 2.83 * ca) * zi + 2.0 * ca * D);
        if (I > S) return zi - step * (I - S) / (I - prev);
    }
    return zr + (S - I) / (11.0 * c * F * D);
}

// The sand coefficients of the wedge resistance.
struct SandCoefficients {
    double C1, C2, C3;
};

SandCoefficients sand_coefficients(double phi, double alpha, double beta, double K0, double KA,
                                   double T) {
    SandCoefficients s;
    s.C1 = std::tan(beta) * (T * std::tan(alpha) +
                             K0 * (std::sin(beta) * std::tan(phi) * (1.0 + 1.0 / std::cos(alpha)) -
                                   std::tan(alpha)));
    s.C2 = T - KA;
    s.C3 = T * T * (T + K0 * std::tan(phi)) - KA;
    return s;
}

// Sand, silt and API sand: the shallow resistance of the model
// integrated in 50 steps down to the transition depth zc, then the deep
// resistance at the station's depth ZG.
double sand_depth(int code, int p, int t, const PyEquivDepthArgs& A, const double (&ZD)[10],
                  double S) {
    const double D = A.D;
    const double g = A.GAMMA;
    const double c = A.CU;
    const double phi = A.PHI;
    const double alpha = A.ALPHA;
    const double beta = A.BETA;
    const SandCoefficients k = sand_coefficients(phi, alpha, beta, A.K0, A.KA, A.TAN2BETA);
    const double zc = (k.C3 - k.C2) * D / k.C1;
    if (!std::isfinite(zc)) return NAN;
    const double step = zc / EQ_DEPTH_STEPS;
    const double ground = LOAD_PILE_GROUND_OFFSET(p);
    // Coefficient A of the sand curve (codes 4 and 7) for the loading.
    const double(&table)[10] = static_loading() ? SAND_AS : SAND_AC;
    double I = 0.0;
    for (int i = 1; i <= EQ_DEPTH_STEPS; ++i) {
        const double zi = i * step;
        const double prev = I;
        if (code == SOIL_API_SAND) {
            const double a = static_loading() ? std::max(0.9, 3.0 - 0.8 * zi / D) : 0.9;
            I = prev + (k.C2 * zi / D + k.C1 * (zi / D) * (zi / D)) * g * D * D * step * a;
        } else {
            const double a = TABLE_BY_DEPTH_RATIO(p, t, ground + zi, table, ZD);
            if (code == SOIL_SAND) {
                const double tb = std::tan(beta);
                const double tbp = std::tan(beta - phi);
                const double tp = std::tan(phi);
                const double ta = std::tan(alpha);
                const double sb = std::sin(beta);
                I = prev + a * g * step * zi *
                               (A.K0 * zi * tp * sb / (tbp * std::cos(alpha)) - A.KA * D +
                                (tb / tbp) * (D + zi * tb * ta) + A.K0 * tb * (tp * sb - ta) * zi);
            } else {  // silt
                I = prev + step * (c * (3.0 * D + 0.5 * zi) +
                                   a * g * D * D * (k.C1 * (zi / D) * (zi / D) + k.C2 * zi / D) +
                                   g * D * zi);
            }
        }
        if (I > S) return zi - step * (I - S) / (I - prev);
    }
    double deep = 0.88 * A.ZG * k.C3 * g * D;
    if (code == SOIL_SILT) deep = deep + 9.0 * c * D;
    return zc + (S - I) / deep;
}

}  // namespace

void PY_EQUIVALENT_DEPTH(const int& PILE, const int& LAYER, const int& ITYPE, const double& D,
                         const double& CU, const double& CA, const double& GAMMA,
                         const double& PHI, const double& ALPHA, const double& BETA,
                         const double& K0, const double& KA, const double& TAN2BETA,
                         const double& ZG, const double& J, const double (&ZD)[10]) {
    const int p = PILE;
    const int L = LAYER;
    // The resistance integrated over the layers above in this evaluation.
    double S = 0.0;
    for (int l = 1; l <= L - 1; ++l) S += LOAD_PU_INTEGRAL(p, l);

    const int code = SOIL_MODEL_CODE(L);
    double zeq;
    if (EQ_DEPTH_SOFT_CLAY_USER_J.has(code)) {
        zeq = soft_clay_depth(true, CU, GAMMA, D, J, S);
    } else if (EQ_DEPTH_STIFF_CLAY.has(code)) {
        zeq = stiff_clay_depth(CU, CA, GAMMA, D, S);
    } else if (code == SOIL_STIFF_CLAY_FREE_WATER) {
        zeq = free_water_depth(p, ITYPE, CU, CA, GAMMA, D, S);
    } else if (EQ_DEPTH_SAND_TYPE.has(code)) {
        PyEquivDepthArgs A;
        A.D = D;
        A.CU = CU;
        A.GAMMA = GAMMA;
        A.PHI = PHI;
        A.ALPHA = ALPHA;
        A.BETA = BETA;
        A.K0 = K0;
        A.KA = KA;
        A.TAN2BETA = TAN2BETA;
        A.ZG = ZG;
        zeq = sand_depth(code, p, ITYPE, A, ZD, S);
    } else {  // soft clay, and every code without a law of its own
        zeq = soft_clay_depth(false, CU, GAMMA, D, 0.5, S);
    }
    // A law without resistance to reach S (a zero strength or unit weight
    // where it divides by one) leaves the layer's top at its true depth.
    if (!std::isfinite(zeq)) {
        zeq = LAYER_TOP_DEPTH(L) - PILE_GEOM.PILE_HEAD_X(p) - PILE_GEOM.PILE_GROUND(p);
    }
    PY_STORE_SHARED(PY_LAYER_INTEGRALS.EQUIV_DEPTH(p, L), zeq);
}

void PY_EQUIVALENT_DEPTH(const int& PILE, const int& LAYER, const int& ITYPE,
                         const PyEquivDepthArgs& A) {
    PY_EQUIVALENT_DEPTH(PILE, LAYER, ITYPE, A.D, A.CU, A.CA, A.GAMMA, A.PHI, A.ALPHA, A.BETA, A.K0,
                        A.KA, A.TAN2BETA, A.ZG, A.J, PY_SAND_DEPTH_RATIOS);
}
