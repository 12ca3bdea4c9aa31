// Results and equivalent stiffnesses of a two-dimensional lateral pile analysis.
#include "pile/store_lateral_results_2d.h"

#include <cmath>

#include "base/numeric.h"
#include "model/current_loading_indexes.h"
#include "model/equiv_stiffness_results.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/station_arrays.h"
#include "pile/analyze_pile_axial.h"
#include "pile/store_pile_results.h"

void STORE_EQUIV_STIFFNESS_2D(int PILE, int n, double h, double Q, const HeadDisp2D& UL, const LateralPlane& P) {
    EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
    const double eps = NUMERIC_CONSTANTS.EPS_1E14;
    const double ua = UL(1);
    // The force is stored even when no secant can be formed from it.
    E.HEAD_AXIAL_FORCE(PILE) = Q;
    // A head the load does not move axially has no secant: it takes the
    // initial slope of its axial curve, as in three dimensions, so that a
    // lateral load alone still gives the group its vertical stiffness.
    if (std::fabs(ua) > eps) {
        // A force of 100 at a head displacement of 0.01 gives a secant of 10000.
        E.HEAD_AXIAL_SECANT(PILE) = Q / ua;
    } else {
        double slope = 0.0;
        AXIAL_CURVE_SLOPE(PILE, slope);
        E.HEAD_AXIAL_SECANT(PILE) = slope;
    }
    E.STATION_SPACING(PILE) = h;
    for (int s = 1; s <= n + 1; ++s) {
        const double y = P.y(s);
        // Positions are measured from the head along the pile, not from the ground: with h = 2,
        // station 4 goes to slot 7 with position 6.
        E.STATION_POSITION(PILE, s + 3) = (s - 1) * h;
        // The quotient returns K(s) up to rounding; its purpose is the test, which records no
        // modulus where the deflection is too small to define one.
        E.EQUIV_SOIL_MODULUS_1(PILE, s + 3) = std::fabs(y) <= eps ? 0.0 : P.K(s) * y / y;
    }
}

// Adds the bending and axial stresses as magnitudes, so the signs of M and Q do not matter, and
// drops a term whose section property is 0. With M = -50, depth 2, Iz = 10, Q = 30 and area 6 the
// result is 5 + 5 = 10.
double STATION_STRESS(int PILE, double X, double M, double Q) {
    const int t = PILE_GEOM.PILE_PROPERTY(PILE);
    const double Iz = SECT_IZ_AT(PILE, t, X);
    const double area = SECT_AREA_AT(PILE, t, X);
    double stress = 0.0;
    if (Iz != 0.0) {
        const double depth = SECT_SHAPE_AT(PILE, t, X) < 2 ? SECT_DIAMETER_AT(PILE, t, X) : SECT_DEPTH_Z_AT(PILE, t, X);
        stress = std::fabs(M) * depth / (2.0 * Iz);
    }
    if (area != 0.0) stress += std::fabs(Q) / area;
    return stress;
}

// Both ratios stay 0 without a current combination, or where the capacity or its factor is 0. A
// moment of -60 against a capacity of 200 with a factor of 0.5 gives 0.3 / 0.5 = 0.6.
void CAPACITY_RATIOS(int PILE, double X, double M, double V, double& RM, double& RV) {
    RM = 0.0;
    RV = 0.0;
    const CurrentLoadingIndexes& I = CURRENT_LOADING_INDEXES;
    if (I.CURRENT_COMB_INDEX == 0) return;
    const int t = PILE_GEOM.PILE_PROPERTY(PILE);
    const double tiny = sp(1.0e-14f);
    const double Mn = SECT_MN_AT(PILE, t, X);
    const double Vn = SECT_VN_AT(PILE, t, X);
    if (Mn > tiny && I.BENDING_RF != 0.0) RM = std::fabs(M) / Mn / I.BENDING_RF;
    if (Vn > tiny && I.SHEAR_RF != 0.0) RV = std::fabs(V) / Vn / I.SHEAR_RF;
}

// Slopes, moments and shears of the plane must already be computed from its last solve, since they
// are read here and not derived.
void STORE_LATERAL_RESULTS_2D(int PILE, int n, double Q, double V, double M, const HeadDisp2D& UL,
                              const HeadTransform2D& T, const AXIAL_PROFILE_ARRAY& AXMOVE,
                              const AXIAL_PROFILE_ARRAY& AXLOAD, bool MOVEMENT, const LateralPileWork& W) {
    const LateralPlane& P = W.plane1;
    const double batter = PILE_GEOM.PILE_VERT_ANGLE(PILE);
    const double c = std::cos(batter);
    const double s = std::sin(batter);
    const bool profiles = PILE_AXIAL_PROFILES_USED(PILE);

    // Pile top.
    const double u = UL(1);
    const double y = UL(2);
    const double theta = UL(3);
    const double head_stress = STATION_STRESS(PILE, STATION_AXIAL_POS(PILE, 1), P.M(1), P.Q(1));
    // Just the two force rows of T are applied; the moment is passed on unchanged for both sets of
    // axes.
    const double fx = T(1, 1) * Q + T(1, 2) * V + T(1, 3) * M;
    const double fy = T(2, 1) * Q + T(2, 2) * V + T(2, 3) * M;
    STORE_PILE_TOP_RESULTS(PILE, u * c - y * s, u * s + y * c, theta, u, y, theta, fx, fy, M, Q, V, M, head_stress);

    // Along the pile: the quantities of the two-dimensional model, the others 0.
    static thread_local PileProfileBlock block;
    // The block is kept by the thread from one pile to the next, so without this fill the columns
    // not written below would show an earlier pile's values.
    block.fill(0.0);
    for (int st = 1; st <= n + 1; ++st) {
        const int j = st + 3;
        const double X = STATION_AXIAL_POS(PILE, st);
        const double a = profiles ? AXMOVE(j) : 0.0;
        const double ys = P.y(st);
        double rm = 0.0;
        double rv = 0.0;
        CAPACITY_RATIOS(PILE, X, P.M(st), P.V(st), rm, rv);
        block(j, 1) = a;
        block(j, 2) = ys;
        block(j, 5) = a * c - ys * s;
        block(j, 6) = a * s + ys * c;
        block(j, 9) = -P.M(st);
        // The profile takes the moment with its sign reversed, whereas the stress and capacity
        // ratio use its magnitude and are unaffected.
        block(j, 12) = P.V(st);
        // When the soil itself moves, K times the pile deflection leaves out the soil's share, so
        // the reaction of the p-y evaluation is stored.
        block(j, 15) = MOVEMENT ? W.PR(st) : P.K(st) * ys;
        block(j, 18) = profiles ? AXLOAD(j) : Q;
        block(j, 19) = STATION_STRESS(PILE, X, P.M(st), P.Q(st));
        block(j, 20) = P.EI(st);
        block(j, 22) = W.LOAD1(st);
        block(j, 24) = rm;
        block(j, 25) = rv;
    }
    // Station 1 sits in row 4, so the tip, station n + 1, sits in row n + 4: row 54 for 50
    // increments.
    const int last_row = n + 4;
    STORE_PILE_PROFILE(PILE, last_row, block);
}
