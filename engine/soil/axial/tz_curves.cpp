/*
 * Turns a maximum side resistance into a ten-point curve of mobilised resistance against shaft
 * movement, and reads resistance back from it at a given movement. MAKE_TZ_CURVE picks one of five
 * laws from the soil code and pile method; four scale fixed tables through set_scaled, while
 * driven sand evaluates a hyperbola. The results go into one column of the caller's arrays, and
 * READ_TZ_CURVE interpolates in that column, so a column must be built before it is read. The only
 * global state consulted is the unit system.
 */
#include "soil/axial/tz_curves.h"

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/soil_model_codes.h"

namespace {

using Table = double[TZ_CURVE_POINTS];

// Movements of the drilled-shaft laws, as fractions of the diameter.
const Table DRILLED_Z = {0.0,        sp(0.001f), sp(0.002f), sp(0.003f),  sp(0.005f),
                         sp(0.006f), sp(0.008f), sp(0.012f), sp(0.016f), sp(0.1f)};
// Peaks at 0.965 of TMAX at 0.012 D and then eases to 0.95. Each entry pairs by position with
// DRILLED_Z.
const Table DRILLED_SAND_T = {0.0,         sp(0.335f), sp(0.58f),  sp(0.72f),  sp(0.86f),
                              sp(0.91f),   sp(0.95f),  sp(0.965f), sp(0.96f), sp(0.95f)};
// The peak of 0.955 comes at 0.008 D, earlier than in sand, and 0.835 is left at 0.1 D.
const Table DRILLED_CLAY_T = {0.0,          sp(0.51f),  sp(0.72f),  sp(0.9f),  sp(0.925f),
                              sp(0.945f),   sp(0.955f), sp(0.925f), sp(0.9f), sp(0.835f)};

// Driven pile in other soils: fractions of the diameter and of tmax.
const Table DRIVEN_OTHER_Z = {0.0,       sp(0.0016f), sp(0.0031f), sp(0.0057f), sp(0.008f),
                              sp(0.01f), sp(0.02f),   sp(0.03f),   sp(0.05f),   sp(0.1f)};
const Table DRIVEN_OTHER_T = {0.0,      sp(0.3f), sp(0.5f), sp(0.75f), sp(0.9f),
                              sp(1.0f), sp(0.8f), sp(0.8f), sp(0.8f),  sp(0.8f)};

// Driven pile in clay and in sand: movements in inches.
const Table DRIVEN_CLAY_Z_IN = {0.0,       sp(0.01f), sp(0.02f), sp(0.04f), sp(0.06f),
                                sp(0.08f), sp(0.12f), sp(0.16f), sp(0.5f),  sp(10.0f)};
// The fraction stays at 0.93 from 0.16 in onward, so the far last movement only extends a level
// tail.
const Table DRIVEN_CLAY_T = {0.0,      sp(0.18f), sp(0.38f), sp(0.79f), sp(0.97f),
                             sp(1.0f), sp(0.97f), sp(0.93f), sp(0.93f), sp(0.93f)};
// No resistance table goes with these movements, because MAKE_TZ_DRIVEN_SAND computes t at each of
// them.
const Table DRIVEN_SAND_Z_IN = {0.0,       sp(0.01f), sp(0.02f), sp(0.04f), sp(0.06f),
                                sp(0.08f), sp(0.12f), sp(0.16f), sp(0.5f),  sp(2.5f)};

const double METRES_PER_INCH = sp(0.0254f);

// Points of column I: z_k = ZF_k * ZSCALE, t_k = TF_k * TMAX.
void set_scaled(const int I, const Table& ZF, const double ZSCALE, const Table& TF, const double TMAX,
                TZ_CURVE_ARRAY& T, TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS) {
    // The tables count from 0 and the curve arrays from 1. With D = 24 and TMAX = 10, point 8 of
    // the drilled sand law is z = 0.012 * 24 = 0.288 and t = 0.965 * 10 = 9.65.
    for (int k = 1; k <= TZ_CURVE_POINTS; ++k) {
        Z(k, I) = ZF[k - 1] * ZSCALE;
        T(k, I) = TF[k - 1] * TMAX;
    }
    NPTS(I) = TZ_CURVE_POINTS;
}

}  // namespace

void MAKE_TZ_DRILLED_SAND(const int& I, const double& D, double& TMAX, const double& /*PHI*/, TZ_CURVE_ARRAY& T,
                          TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS) {
    set_scaled(I, DRILLED_Z, D, DRILLED_SAND_T, TMAX, T, Z, NPTS);
}

void MAKE_TZ_DRILLED_CLAY(const int& I, const double& D, double& TMAX, const double& /*PHI*/, TZ_CURVE_ARRAY& T,
                          TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS) {
    set_scaled(I, DRILLED_Z, D, DRILLED_CLAY_T, TMAX, T, Z, NPTS);
}

void MAKE_TZ_DRIVEN_OTHER(const int& I, const double& D, double& TMAX, const double& /*PHI*/, TZ_CURVE_ARRAY& T,
                          TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS) {
    set_scaled(I, DRIVEN_OTHER_Z, D, DRIVEN_OTHER_T, TMAX, T, Z, NPTS);
}

void MAKE_TZ_DRIVEN_CLAY(const int& I, const double& /*D*/, double& TMAX, const double& /*PHI*/, TZ_CURVE_ARRAY& T,
                         TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS) {
    // Only the movements need converting, since t is a fraction of TMAX and keeps its unit. The
    // peak at 0.08 in becomes about 0.00203 m.
    const double scale = INPUT_CONTROL_RECORD.UNIT_SYSTEM == 1 ? 1.0 : METRES_PER_INCH;
    set_scaled(I, DRIVEN_CLAY_Z_IN, scale, DRIVEN_CLAY_T, TMAX, T, Z, NPTS);
}

// Plateaus joined by linear ramps; 30 degrees gives 6000 + 2 * 1333.3 = 8666.6. Angles outside 28
// to 38 are held at the end values.
double TZ_SAND_MODULUS(const double& PHI) {
    const double slope = sp(1333.3f);
    if (PHI <= 28.0) return 6000.0;
    if (PHI <= 31.0) return 6000.0 + (PHI - 28.0) * slope;
    if (PHI <= 32.0) return 10000.0;
    if (PHI <= 34.0) return 10000.0 + (PHI - 32.0) * slope;
    if (PHI <= 35.0) return 14000.0;
    if (PHI <= 38.0) return 14000.0 + (PHI - 35.0) * slope;
    return 18000.0;
}

void MAKE_TZ_DRIVEN_SAND(const int& I, const double& /*D*/, double& TMAX, const double& PHI, TZ_CURVE_ARRAY& T,
                         TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS) {
    // A point without side resistance still gets a rising curve.
    if (TMAX <= sp(1e-15f)) TMAX = sp(0.001f);
    const double cm = TZ_SAND_MODULUS(PHI);
    // The origin is set directly, so both loops below start at point 2.
    Z(1, I) = 0.0;
    T(1, I) = 0.0;
    if (INPUT_CONTROL_RECORD.UNIT_SYSTEM == 1) {
        for (int k = 2; k <= TZ_CURVE_POINTS; ++k) {
            const double z = DRIVEN_SAND_Z_IN[k - 1];
            Z(k, I) = z;
            // For small z the second term governs and gives the initial slope; for large z, t
            // approaches TMAX without reaching it. With TMAX = 10 and cm = 6000, z = 0.08 gives
            // 0.08 / (0.008 + 0.024) = 2.5.
            T(k, I) = z / (z / TMAX + 144.0 / cm);
        }
    } else {
        // The curve is defined in inches and psi: evaluate it there and
        // convert the movement to metres and the stress to kPa.
        const double kpa_per_psi = sp(20.88f);
        for (int k = 2; k <= TZ_CURVE_POINTS; ++k) {
            const double z = DRIVEN_SAND_Z_IN[k - 1];
            // The factor multiplies TMAX on the way in and divides the result on the way out, so t
            // still levels off towards TMAX in the caller's unit.
            T(k, I) = z / (z / (kpa_per_psi * TMAX) + 1.0 / cm) / kpa_per_psi;
            Z(k, I) = METRES_PER_INCH * z;
        }
    }
    NPTS(I) = TZ_CURVE_POINTS;
}

// TMAX is passed by reference because the driven sand law may raise it; the other laws leave it
// unchanged.
void MAKE_TZ_CURVE(const int& CODE, const int& METHOD, const int& I, const double& D, double& TMAX,
                   const double& PHI, TZ_CURVE_ARRAY& T, TZ_CURVE_ARRAY& Z, TZ_COUNT_ARRAY& NPTS) {
    const bool sand = TZ_SAND.has(CODE);
    if (METHOD == 1) {
        if (sand) {
            MAKE_TZ_DRIVEN_SAND(I, D, TMAX, PHI, T, Z, NPTS);
        } else if (TZ_TABLE_DRIVEN.has(CODE)) {
            MAKE_TZ_DRIVEN_OTHER(I, D, TMAX, PHI, T, Z, NPTS);
        } else {
            MAKE_TZ_DRIVEN_CLAY(I, D, TMAX, PHI, T, Z, NPTS);
        }
        return;
    }
    // Code 5 behaves as a friction soil from 1.0 degree on, so that every
    // friction angle gets a curve.
    if (sand || (CODE == SOIL_USER_PY_CURVES && PHI >= 1.0)) {
        MAKE_TZ_DRILLED_SAND(I, D, TMAX, PHI, T, Z, NPTS);
    } else {
        MAKE_TZ_DRILLED_CLAY(I, D, TMAX, PHI, T, Z, NPTS);
    }
}

double READ_TZ_CURVE(const int& I, const double& R, const TZ_CURVE_ARRAY& T, const TZ_CURVE_ARRAY& Z,
                     const TZ_COUNT_ARRAY& NPTS) {
    const int n = NPTS(I);
    if (n < 1) return 0.0;
    for (int k = 1; k <= n; ++k) {
        // The strict comparison makes R equal to z_k fall in the interval that starts there, which
        // yields t_k exactly. It also keeps the divisor below positive.
        if (Z(k, I) > R) {
            if (k == 1) return T(1, I);
            // On a driven clay curve in inches, R = 0.03 lies midway between 0.02 and 0.04, giving
            // (0.38 + 0.79) / 2 = 0.585 of TMAX.
            return T(k - 1, I) + (R - Z(k - 1, I)) * (T(k, I) - T(k - 1, I)) / (Z(k, I) - Z(k - 1, I));
        }
    }
    return T(n, I);
}
