// Rock p-y curves: vuggy limestone (code 6), a trilinear curve of a strong,
// brittle rock from its uniaxial compressive strength qu; weak rock (code 9),
// an initial line followed by a quarter-power curve up to an ultimate
// resistance that grows with depth, reduced by the rock quality designation.
// Both take s = qu/2 as the rock's strength.
//
// The generator skeleton's course without the cap pass and the equivalent
// depth (the laws use the depth below the ground). The cap's pseudo-pile,
// which has no section of its own, takes the cap's width.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/soil_lookups.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_input_warning.h"
#include "soil/lateral/py_skeleton.h"
#include "zorva.h"

namespace {

// A strength below this is none: neither law has a curve without it.
constexpr double ROCK_STRENGTH_MIN = 1e-10;

constexpr const char* WEAK_ROCK_NO_STRENGTH_WARNING =
    "(/,7X,'--------------------WARNING----------------------',/,7X,'THE UNIAXIAL COMPRESION "
    "STRENGTH IS 0 FOR WEAK ROCK ',/,7X,'ACCORDING TO THE INPUT DATA.',/,7X,'PLEASE ENTER THE "
    "CORRECT VALUE AND RUN IT AGAIN.')";
constexpr const char* VUGGY_LIMESTONE_NO_STRENGTH_WARNING =
    "(/,7X,'--------------------WARNING----------------------',/,7X,'THE UNIAXIAL COMPRESSIVE "
    "STRENGTH IS 0 FOR VUGGY',/,7X,'LIMESTONE ACCORDING TO THE INPUT DATA.',/,7X,'PLEASE ENTER "
    "THE CORRECT VALUE AND RUN IT AGAIN.')";

// Stops the generator on a rock without strength: the warning block on the
// echo file and then on the runtime log, and the status code.
void rock_without_strength(const char* warning, int code, int& STATUS) {
    PY_INPUT_WARNING(ECHO_FILE, RUNTIME_FILE, warning);
    PY_STORE_SHARED(STATUS, code);
}

// What the two rock models share in the skeleton's course: one pass over
// the layer's stations, the depth below the ground.
struct RockCourse {
    static constexpr bool EQUIV_DEPTH = false;
    static constexpr bool CAP_PASS = false;
    static constexpr bool DEPTH_BELOW_GROUND = true;
    void print_column_header() const {}
};

// The trilinear curve of vuggy limestone: Esi y up to yA = 0.0004 D, then a
// slope of 100 s up to yB, where it reaches D s and stays.
struct VuggyLimestone : RockCourse {
    static constexpr int MODEL_ID = 6;  // id recorded for the curve file

    double s = 0.0;      // the rock's strength, qu / 2
    double Esi = 0.0;    // initial modulus, 2000 s
    double slope = 0.0;  // 100 s
    double yA = 0.0;
    double pA = 0.0;
    double yB = 0.0;
    double pB = 0.0;  // ultimate resistance D s

    bool lookup(const PyStation& st, int& STATUS) {
        const double qu = SOIL_STRENGTH_AT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        SOIL_AVG_STRENGTH(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        // The unit-weight profile must reach the station, though the law
        // does not use it.
        SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        s = qu / 2.0;
        if (s < ROCK_STRENGTH_MIN) {
            rock_without_strength(VUGGY_LIMESTONE_NO_STRENGTH_WARNING,
                                  ZORVA_STATUS_VUGGY_LIMESTONE_NO_STRENGTH, STATUS);
            return false;
        }
        return true;
    }

    void print_parameters(const PyStation& st, double D, double) const {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,/,16X,A2,12X,A2,5X,A3,A1,A2,A2,"
                     "A1,1X,/,10X,F10.2,5X,F10.3,E10.1,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW,
                     U.UL_TWO, CONV_DIV12(st.z), CONV_MUL1E3(D), FORCE_TO_OUTPUT(s), U.UL_LEN2,
                     U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    }

    void prepare(const PyStation&, double D, double) {
        Esi = 2000.0 * s;
        slope = 100.0 * s;
        yA = sp(0.0004f) * D;
        pA = Esi * yA;
        yB = (D * s - pA) / slope + yA;
        pB = D * s;
    }

    // The layer adds nothing to the running integral.
    void advance_integral(int, int, int, double&) const {}

    double p_at(double y) const {
        if (y < yA) return Esi * y;
        if (y < yB) return pA + slope * (y - yA);
        return pB;
    }
    // Below 1e-14 the initial line and its modulus.
    PyPointValue point(const PyStation& st, double y, double pmult, double ymult) const {
        if (y >= NUMERIC_CONSTANTS.EPS_1E14) {
            const double pr = p_at(y);
            const double pf = pmult * pr;
            return {pr, pf, PY_SECANT_MODULUS(st, pf, y, ymult)};
        }
        const double pr = Esi * y;
        return {pr, pmult * pr, PY_WITH_SET(st, Esi / ymult)};
    }
    // Default deflections: 17 equal steps from 0 to 16/15 yB.
    double default_y(int j) const { return (j - 1) * (yB / 15.0); }
    void output_point(int k, double yo, double po) const {
        PY_OUTPUT_POINT(k, yo, po, PyPlotLayout::SPACED, false, Esi);
    }
};

// Default deflections of weak rock, multiples of yrm.
constexpr double WEAK_ROCK_DEFAULT_Y[17] = {
    sp(0.0005f), sp(0.001f), sp(0.003f), sp(0.006f), sp(0.009f), sp(0.02f),
    sp(0.04f),   sp(0.06f),  sp(0.08f),  sp(0.1f),   sp(0.25f),  sp(0.5f),
    sp(0.75f),   sp(1.0f),   sp(4.0f),   sp(8.0f),   sp(12.0f)};

// The curve of weak rock at a station: Kir y up to yA, then the quarter-power
// curve 0.5 pur (y/yrm)^0.25 up to pur.
struct WeakRock : RockCourse {
    static constexpr int MODEL_ID = 9;  // id recorded for the curve file

    int pile = 0;
    int layer = 0;
    int f = 0;       // the layer's first station
    double h = 0.0;  // station spacing of the pile, for the running integral
    // Soil values at the station.
    int i = 0;
    double x = 0.0;
    double s = 0.0;        // the rock's strength, qu / 2
    double alpha_r = 0.0;  // reduction for the rock quality designation
    double sbar = 0.0;     // average strength
    double gamma = 0.0;
    double krm = 0.0;
    double S = 0.0;       // integral of s over depth from the layer's first station
    double s_prev = 0.0;  // s of the station before
    // The curve.
    double pur = 0.0;  // ultimate resistance
    double Kir = 0.0;  // initial modulus
    double yrm = 0.0;  // krm D
    double yA = 0.0;   // where the initial line meets the quarter-power curve

    WeakRock(int PILE, int L)
        : pile(PILE),
          layer(L),
          f(LAYER_STATIONS.FIRST_STATION(PILE, L)),
          h(STATION_DEPTH(PILE, 2) - STATION_DEPTH(PILE, 1)) {}

    bool lookup(const PyStation& st, int& STATUS) {
        i = st.i;
        x = st.x;
        const double qu = SOIL_STRENGTH_AT(x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        s = qu / 2.0;
        const double rqd = SOIL_J_AT(x);
        alpha_r = 1.0 - rqd * sp(0.0066666668f);
        if (i > f && s < ROCK_STRENGTH_MIN) {
            rock_without_strength(WEAK_ROCK_NO_STRENGTH_WARNING, ZORVA_STATUS_WEAK_ROCK_NO_STRENGTH,
                                  STATUS);
            return false;
        }

        // Average strength: over the layer from its first station; for a
        // printed curve, of the station and the layer's top; in layer 1 from
        // the ground surface.
        if (PY_ANALYSIS_MODE()) {
            if (i == f) {
                sbar = s;
                S = 0.0;
            } else {
                S += 0.5 * (s_prev + s) * (x - STATION_DEPTH(pile, i - 1));
                sbar = S / (x - STATION_DEPTH(pile, f));
            }
            s_prev = s;
        } else {
            const double st_top = SOIL_STRENGTH_AT(LAYER_TOP_DEPTH(layer), STATUS) / 2.0;
            if (STATUS_SET(STATUS)) return false;
            sbar = (s + st_top) / 2.0;
        }
        const double avg = SOIL_AVG_STRENGTH(x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        if (layer == 1) sbar = avg / 2.0;
        gamma = SOIL_AVG_UNIT_WEIGHT(x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        krm = SOIL_E50_AT(x);
        return true;
    }

    void prepare(const PyStation&, double D, double) {
        const double zr = x + sp(1.0e-8f) - PILE_GEOM.PILE_HEAD_X(pile) -
                          PILE_GEOM.PILE_GROUND(pile);
        const double Er = SOIL_ROCK_MODULUS_AT(x);
        if (zr <= 3.0 * D) {
            pur = 2.0 * alpha_r * (1.4 * zr + D) * sbar;
            Kir = (100.0 + 400.0 * zr / (3.0 * D)) * Er;
        } else {
            pur = sp(10.4f) * alpha_r * sbar * D;
            Kir = 500.0 * Er;
        }
        yrm = krm * D;
        const double half = pur / 2.0;
        // Without resistance the curve leaves the initial line at once (and
        // stays at 0); a zero modulus or yrm keeps it on the initial line
        // (yA infinite, taken without dividing by zero).
        const double reach = std::pow(yrm, 0.25) * Kir;
        yA = half > 0.0 ? (reach > 0.0 ? std::pow(half / reach, 4.0 / 3.0) : HUGE_VAL) : 0.0;
    }

    void print_parameters(const PyStation& st, double D, double zq) {
        prepare(st, D, zq);
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,14X,'DEPTH',5X,'DIAM',7X,'C',8X,' PU ',3X,'GAMMA AVG',6X,'KRM',/,16X,"
                     "A2,7X,A2,4X,3(A3,A1,A2,A2,A1,1X),/,10X,F10.2,F10.3,3E10.2,E12.3,/,37X,'Y',"
                     "19X,'P',/,37X,A2,16X,A3,A1,A2)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW,
                     U.UL_TWO, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, "  ", " ", U.UL_FORCE_OUT,
                     U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_THREE, CONV_DIV12(st.z),
                     CONV_MUL1E3(D), FORCE_TO_OUTPUT(s), FORCE_TO_OUTPUT(pur),
                     FORCE_TO_OUTPUT(CONV_MUL1728(gamma)), krm, U.UL_LEN2, U.UL_FORCE_OUT,
                     U.UL_SLASH, U.UL_LEN2);
    }

    // The integral of pur over the layer's stations below its first, with
    // the rest of the layer below its last station.
    void advance_integral(int PILE, int L, int, double& running) const {
        if (i != f) {
            running += h * pur;
            if (i == LAYER_STATIONS.LAST_STATION(PILE, L)) {
                running += (LAYER_BOTTOM_DEPTH(L) - x) * pur;
            }
        }
        STORE_PU_INTEGRAL(PILE, L, running);
    }

    // On the initial line (below yA, or too small to take a secant on) the
    // initial modulus, without the multipliers; beyond it the quarter-power
    // curve, or pur with yrm = 0 (the curve is then unbounded).
    PyPointValue point(const PyStation& st, double y, double pmult, double ymult) const {
        if (y < yA || y < NUMERIC_CONSTANTS.EPS_1E14) return {Kir * y, pmult * Kir * y, Kir};
        const double pr = yrm <= 0.0 ? pur : std::min(pur, 0.5 * pur * std::pow(y / yrm, 0.25));
        const double pf = pmult * pr;
        return {pr, pf, PY_SECANT_MODULUS(st, pf, y, ymult)};
    }
    double default_y(int j) const { return WEAK_ROCK_DEFAULT_Y[j - 1] * yrm; }

    // Output modes: point k (yo, po) of a weak-rock curve, kept for the
    // curve file or printed.
    void output_point(int k, double yo, double po) const {
        if (CURVE_STORE_FLAG != 0) {
            PLOT_CURVE_BUFFER.PLOT_Y(k) = yo;
            PLOT_CURVE_BUFFER.PLOT_P(k) = po;
            return;
        }
        WRITE_LAYOUT(ECHO_FILE, "(21X,2E20.3)", yo, FORCE_TO_OUTPUT(po));
        WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(1P,2(2X,G15.8))", yo, po);
    }
};

}  // namespace

void PY_VUGGY_LIMESTONE(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                        const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                        const PyStationVector& MOVE1, const PyStationVector&,
                        PyStationVector& ESMOVE, PyStationVector& P) {
    VuggyLimestone model;
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}

void PY_WEAK_ROCK(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                  const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                  const PyStationVector& MOVE1, const PyStationVector&, PyStationVector& ESMOVE,
                  PyStationVector& P) {
    WeakRock model(PILE, LAYER);
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
