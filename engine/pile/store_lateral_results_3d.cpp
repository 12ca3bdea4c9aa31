/*
 * Turns the solved state of a pile's two bending planes into stored output. One path reduces it to
 * secant stiffnesses in EQUIV_STIFFNESS_RESULTS; the other builds head vectors and a block of
 * station rows and passes them to the pile result stores, which also keep the envelopes. Both only
 * read the planes in W, so these must already hold the last solve. The stress function serves the
 * head and the stations of the second path.
 */
#include "pile/store_lateral_results_3d.h"

#include <cmath>

#include "base/numeric_helpers.h"
#include "model/equiv_stiffness_results.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/station_arrays.h"
#include "pile/pile_transforms.h"
#include "pile/store_lateral_results_2d.h"
#include "pile/store_pile_results.h"

double STATION_STRESS_3D(int PILE, double X, double M1, double M2, double Q) {
    const int t = PILE_GEOM.PILE_PROPERTY(PILE);
    const double Iz = SECT_IZ_AT(PILE, t, X);
    const double Iy = SECT_IY_AT(PILE, t, X);
    const double area = SECT_AREA_AT(PILE, t, X);
    // A section without inertia about an axis carries no bending stress
    // about it.
    double s1 = 0.0, s2 = 0.0;
    // A circular section peaks in the direction of the resultant moment, so the two stresses
    // combine as a root of squares: 3 and 4 give 5. Other shapes peak at a corner where both add:
    // 3 and 4 give 7.
    if (SECT_SHAPE_AT(PILE, t, X) < 2) {
        const double D = SECT_DIAMETER_AT(PILE, t, X);
        if (Iz != 0.0) s1 = M1 * D / (2.0 * Iz);
        if (Iy != 0.0) s2 = M2 * D / (2.0 * Iy);
        s1 = std::sqrt(s1 * s1 + s2 * s2);
        // The resultant already sits in s1; s2 must be cleared or the sum below would count the
        // second plane twice.
        s2 = 0.0;
    } else {
        if (Iz != 0.0) s1 = std::fabs(M1) * SECT_DEPTH_Z_AT(PILE, t, X) / (2.0 * Iz);
        if (Iy != 0.0) s2 = std::fabs(M2) * SECT_DEPTH_Y_AT(PILE, t, X) / (2.0 * Iy);
    }
    double stress = s1 + s2;
    // The axial part is added by magnitude, so tension and compression raise the stress alike.
    if (area != 0.0) stress += std::fabs(Q) / area;
    return stress;
}

void STORE_EQUIV_STIFFNESS_3D(int PILE, int n, double h, double Q, double T, const HeadDisp3D& UL,
                              const LateralPileWork& W) {
    EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
    const double eps = NUMERIC_CONSTANTS.EPS_1E14;
    E.HEAD_AXIAL_FORCE(PILE) = Q;
    double slope = 0.0;
    if (std::fabs(UL(1)) > eps) {
        E.HEAD_AXIAL_SECANT(PILE) = Q / UL(1);
    } else {
        AXIAL_CURVE_SLOPE(PILE, slope);
        E.HEAD_AXIAL_SECANT(PILE) = slope;
    }
    if (std::fabs(UL(4)) > eps) {
        // In this analysis the STATION_SPACING entry takes the torsional secant, and the spacing h
        // goes to entry 0 of STATION_POSITION instead.
        E.STATION_SPACING(PILE) = T / UL(4);
    } else {
        TORSION_CURVE_SLOPE(PILE, slope);
        E.STATION_SPACING(PILE) = slope;
    }
    E.STATION_POSITION(PILE, 0) = h;
    for (int s = 1; s <= n + 1; ++s) {
        const double y1 = W.plane1.y(s);
        const double y2 = W.plane2.y(s);
        E.STATION_POSITION(PILE, s + 3) = (s - 1) * h;
        // A deflection within eps of zero gives a modulus of 0, which also keeps the quotient from
        // becoming 0 / 0.
        E.EQUIV_SOIL_MODULUS_1(PILE, s + 3) = std::fabs(y1) <= eps ? 0.0 : W.plane1.K(s) * y1 / y1;
        E.EQUIV_SOIL_MODULUS_2(PILE, s + 3) = std::fabs(y2) <= eps ? 0.0 : W.plane2.K(s) * y2 / y2;
    }
}

void STORE_LATERAL_RESULTS_3D(int PILE, int n, const Lateral3DHead& HEAD, const HeadDisp3D& UL,
                              const FArray<double, 6, 6>& TR, const AXIAL_PROFILE_ARRAY& AXMOVE,
                              const AXIAL_PROFILE_ARRAY& AXLOAD, bool MOVEMENT, const LateralPileWork& W) {
    const LateralPlane& P1 = W.plane1;
    const LateralPlane& P2 = W.plane2;
    const bool profiles = PILE_AXIAL_PROFILES_USED(PILE);

    // Pile top: local displacement and forces, and both turned into cap axes.
    FArray<double, 6> lforce;
    lforce(1) = HEAD.Q;
    lforce(2) = HEAD.V1;
    lforce(3) = HEAD.V2;
    lforce(4) = HEAD.T;
    // The moment of plane 2 goes to component 5 with its sign reversed, that of plane 1 to
    // component 6 unchanged. The order must match UL, because the same TR turns both vectors
    // below.
    lforce(5) = -HEAD.M2;
    lforce(6) = HEAD.M1;
    FArray<double, 6> gdisp, gforce;
    for (int i = 1; i <= 6; ++i) {
        double d = 0.0, f = 0.0;
        for (int j = 1; j <= 6; ++j) {
            d += TR(i, j) * UL(j);
            f += TR(i, j) * lforce(j);
        }
        gdisp(i) = d;
        gforce(i) = f;
    }
    const double head_stress = STATION_STRESS_3D(PILE, STATION_AXIAL_POS(PILE, 1), P1.M(1), P2.M(1), P1.Q(1));
    STORE_PILE_TOP_3D(PILE, head_stress, gdisp, UL, gforce, lforce);

    // Along the pile.
    static thread_local PileProfileBlock block;
    // The block outlives the call, one per thread, so it is cleared to keep rows of an earlier,
    // longer pile from remaining. Rows 1 to 3 stay zero.
    block.fill(0.0);
    for (int st = 1; st <= n + 1; ++st) {
        const int j = st + 3;
        const double X = STATION_AXIAL_POS(PILE, st);
        const double a = profiles ? AXMOVE(j) : 0.0;
        double y1 = P1.y(st), y2 = P2.y(st);
        double m1 = P1.M(st), m2 = P2.M(st);
        double v1 = P1.V(st), v2 = P2.V(st);
        double p1 = P1.K(st) * y1, p2 = P2.K(st) * y2;
        double pr = HYPOT_CLEAN(p1, p2);
        if (MOVEMENT) {
            double mv1 = W.MOVE1(st), mv2 = W.MOVE2(st);
            // With soil movement the resultant PR is split along the movement instead of the
            // deflection: components 3 and 4 with PR = 10 give p1 = 6 and p2 = 8. A station
            // without movement keeps K y, which also avoids dividing by m = 0.
            if (mv1 != 0.0 || mv2 != 0.0) {
                const double m = std::sqrt(mv1 * mv1 + mv2 * mv2);
                pr = W.PR(st);
                p1 = mv1 * pr / m;
                p2 = mv2 * pr / m;
            }
        }
        double gx = 0.0, gy = 0.0, gz = 0.0;
        ROTATE_PILE_VECTOR(PILE, a, y1, y2, gx, gy, gz);
        const double mres = HYPOT_CLEAN(m1, m2);
        const double vres = HYPOT_CLEAN(v1, v2);
        double rm = 0.0, rv = 0.0;
        // The ratios take the resultants of both planes, not each plane by itself.
        CAPACITY_RATIOS(PILE, X, mres, vres, rm, rv);
        block(j, 1) = a;
        block(j, 2) = y1;
        block(j, 3) = y2;
        block(j, 4) = HYPOT_CLEAN(y1, y2);
        block(j, 5) = gx;
        block(j, 6) = gy;
        block(j, 7) = gz;
        block(j, 8) = HYPOT_CLEAN(gy, gz);
        // Only the stored plane moments change sign; the resultant, ratios and stress are the same
        // for either sign.
        block(j, 9) = -m1;
        block(j, 10) = -m2;
        block(j, 11) = mres;
        block(j, 12) = v1;
        block(j, 13) = v2;
        block(j, 14) = vres;
        block(j, 15) = p1;
        block(j, 16) = p2;
        block(j, 17) = pr;
        // Without axial profiles every station reports the head force, and the axial movement
        // above is 0.
        block(j, 18) = profiles ? AXLOAD(j) : HEAD.Q;
        block(j, 19) = STATION_STRESS_3D(PILE, X, m1, m2, P1.Q(st));
        block(j, 20) = P1.EI(st);
        block(j, 21) = P2.EI(st);
        block(j, 22) = W.LOAD1(st);
        block(j, 23) = W.LOAD2(st);
        block(j, 24) = rm;
        block(j, 25) = rv;
    }
    STORE_PILE_PROFILE(PILE, n + 4, block);
}
