/*
 * Lays out the depth grid, section tables, segments and tip curve that an axial pile analysis
 * works on, and interpolates in them. A grid point and its t-z curve share one index, and a pile
 * section owns two neighbouring table entries, so builders and lookups must keep the same
 * numbering. Results go to the caller's arrays; the soil and pile data are only read.
 */
#include "soil/axial/axial_segments.h"

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/soil_profile.h"
#include "soil/axial/tip_capacity.h"

// Two points at the ground surface plus three per layer, so 2 layers give 8; this must equal the
// count BUILD_AXIAL_GRID returns.
int AXIAL_GRID_POINTS() { return 3 * NUM_SOIL_LAYERS + 2; }

int BUILD_AXIAL_GRID(int P, AXIAL_GRID_ARRAY& GRID, FArray<int, TZ_CURVE_COLUMNS>& CODE) {
    const double x0 = PILE_GEOM.PILE_HEAD_X(P) + PILE_GEOM.PILE_GROUND(P);
    const double h = INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2 ? 0.00254 : 0.1;
    GRID(1) = x0;
    GRID(2) = x0;
    CODE(1) = SOIL_MODEL_CODE(1);
    CODE(2) = SOIL_MODEL_CODE(1);
    int i = 2;
    for (int L = 1; L <= NUM_SOIL_LAYERS; ++L) {
        // The first layer starts at the ground surface of the pile.
        const double top = L == 1 ? x0 : LAYER_TOP_DEPTH(L);
        const double bottom = LAYER_BOTTOM_DEPTH(L);
        // The end points sit h inside the layer, so two layers never share a depth at their
        // boundary. With x0 = 0, h = 0.1 and a bottom at 10, the first layer gets 0.1, 5.05 and
        // 9.9.
        GRID(i + 1) = top + h;
        GRID(i + 2) = (top + h + bottom) / 2.0;
        GRID(i + 3) = bottom - h;
        for (int k = 1; k <= 3; ++k) CODE(i + k) = SOIL_MODEL_CODE(L);
        i += 3;
    }
    return i;
}

// Reads the curves of the grid points on either side of X at the same R, then interpolates over
// depth: 2 at depth 10 and 6 at depth 20 give 4 at 15. Below the last point its curve is used
// unchanged.
double SHAFT_RESISTANCE_AT(const ShaftCurves& S, double X, double R) {
    for (int i = 1; i <= S.M; ++i) {
        const double xi = S.GRID(i);
        // The exact match also keeps the doubled surface point from causing a division by zero: X
        // at that depth returns here at the first of the two.
        if (xi == X) return READ_TZ_CURVE(i, R, S.T, S.Z, S.NPTS);
        if (xi > X) {
            if (i == 1) return 0.0;  // above the ground surface
            const double t1 = READ_TZ_CURVE(i - 1, R, S.T, S.Z, S.NPTS);
            const double t2 = READ_TZ_CURVE(i, R, S.T, S.Z, S.NPTS);
            const double x1 = S.GRID(i - 1);
            return t1 + (t2 - t1) * (X - x1) / (xi - x1);
        }
    }
    return S.M >= 1 ? READ_TZ_CURVE(S.M, R, S.T, S.Z, S.NPTS) : 0.0;
}

int BUILD_SECTION_TABLE(int T, const SectionValues& TOP, const SectionValues& BOT, AXIAL_SECTION_ARRAY& VAL,
                        AXIAL_SECTION_ARRAY& POS) {
    const PileSections& S = PILE_SECTIONS;
    const int ns = S.SECT_COUNT(T);
    for (int s = 1; s <= ns; ++s) {
        // Each section stores its own start, so sections ending at 10 and 25 give positions 0, 10,
        // 10, 25 and a value may jump at 10.
        POS(2 * s - 1) = s == 1 ? 0.0 : S.SECT_TO(T, s - 1);
        POS(2 * s) = S.SECT_TO(T, s);
        VAL(2 * s - 1) = TOP(T, s);
        VAL(2 * s) = BOT(T, s);
    }
    return ns;
}

int BUILD_AXIAL_STIFFNESS_TABLE(int T, AXIAL_SECTION_ARRAY& EA, AXIAL_SECTION_ARRAY& POS) {
    const PileSections& S = PILE_SECTIONS;
    // EA holds the plain areas after this call; the loop then turns them into stiffnesses in
    // place, so the order matters.
    const int ns = BUILD_SECTION_TABLE(T, S.SECT_AREA_TOP, S.SECT_AREA_BOT, EA, POS);
    for (int s = 1; s <= ns; ++s) {
        EA(2 * s - 1) = S.SECT_E_TOP(T, s) * EA(2 * s - 1);
        EA(2 * s) = S.SECT_E_TOP(T, s) * EA(2 * s);
    }
    return ns;
}

double SECTION_TABLE_AT(const AXIAL_SECTION_ARRAY& VAL, const AXIAL_SECTION_ARRAY& POS, int NS, double X) {
    for (int s = 1; s <= NS; ++s) {
        const int j = 2 * s;
        // At a shared boundary the upper section answers, since its end is tested first with <=.
        if (X <= POS(j)) {
            const double width = POS(j) - POS(j - 1);
            // A section without length has nothing to interpolate over; its top value avoids a
            // division by zero.
            if (!(width > 0.0)) return VAL(j - 1);
            return VAL(j - 1) + (VAL(j) - VAL(j - 1)) * (X - POS(j - 1)) / width;
        }
    }
    // Below the last section (sections that end above the pile length): the
    // last section's bottom value.
    return NS >= 1 ? VAL(2 * NS) : 0.0;
}

double PILE_VERTICAL_LENGTH(int P, int T) {
    const double L = PILE_SECTIONS.SECT_TYPE_LENGTH(T);
    // The angle is in radians from the vertical: a length of 20 at 60 degrees (1.0472) projects to
    // 10.
    if (INPUT_CONTROL_RECORD.BATTER_DEPTH_FLAG == 1) return L * std::cos(PILE_GEOM.PILE_VERT_ANGLE(P));
    return L;
}

int SOIL_CODE_BELOW(double X) {
    const int g = NUM_SOIL_LAYERS;
    if (g < 1) return 0;
    for (int L = 1; L <= g; ++L) {
        // The strict comparison gives a depth on a boundary to the layer beneath: with bottoms at
        // 5 and 12, X = 5 takes layer 2.
        if (LAYER_BOTTOM_DEPTH(L) > X) return SOIL_MODEL_CODE(L);
    }
    return SOIL_MODEL_CODE(g);
}

AxialSegments AXIAL_SEGMENTS(int P, int T) {
    const PileSections& S = PILE_SECTIONS;
    AxialSegments G;
    G.HEAD = PILE_GEOM.PILE_HEAD_X(P);
    G.LENGTH = S.SECT_TYPE_LENGTH(T);
    G.VLENGTH = PILE_VERTICAL_LENGTH(P, T);
    G.N = S.SECT_TYPE_INCREMENTS(T);
    G.D = S.SECT_DIAM_TOP(T, 1);
    if (G.N >= 1) {
        // DL runs along the pile and DV down the vertical: length 20, vertical length 10 and 10
        // increments give 2 and 1.
        G.DL = G.LENGTH / G.N;
        G.DV = G.VLENGTH / G.N;
    }
    G.PS = sp(3.1416f) * G.D * G.DL;
    return G;
}

void BUILD_TIP_CURVE(int P, int T, double A, bool VARIANT_B, double PHILAST, QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC,
                     int& STATUS) {
    const PileSections& S = PILE_SECTIONS;
    const int ns = S.SECT_COUNT(T);
    const double dtip = S.SECT_DIAM_TOP(T, ns);
    const double lv = PILE_VERTICAL_LENGTH(P, T);
    const double xtip = PILE_GEOM.PILE_HEAD_X(P) + lv;
    // Depth of the tip below the ground surface at the pile: the vertical
    // length less the distance from the head to the ground. The head's own
    // coordinate has no part in it (adding it would give a wrong overburden
    // for every pile whose head is not at X = 0).
    const double ztip = lv - PILE_GEOM.PILE_GROUND(P);
    const int method = S.AXIAL_PILE_METHOD(T);
    int b = SOIL_CODE_BELOW(xtip);
    double q = 0.0;
    double e50 = 0.0;
    double c = 0.0;
    if (VARIANT_B) {
        TIP_CAPACITY_B(xtip, A, ztip, method, b, q, e50, c, STATUS);
    } else {
        TIP_CAPACITY_A(xtip, A, ztip, method, b, q, e50, c, STATUS);
    }
    // No curve is built after a failed capacity, so STATUS has to come in as zero, as
    // MAKE_PILE_QW_CURVE arranges with a local.
    if (STATUS != 0) return;
    MAKE_QW_CURVE(q, S.SECT_DIAM_TOP(T, 1), dtip, e50, PHILAST, b, method, QC, WC, STATUS);
}
