// Rock p-y curves: vuggy limestone (code 6), a trilinear curve of a strong,
// brittle rock from its uniaxial compressive strength qu; weak rock (code 9),
// an initial line followed by a quarter-power curve up to an ultimate
// resistance that grows with depth, reduced by the rock quality designation.
// Both take s = qu/2 as the rock's strength.
//
// One pass over the layer's stations: no cap pass, no equivalent depth (the
// laws use the depth below the ground). The cap's pseudo-pile, which has no
// section of its own, takes the cap's width.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/group_factor_block.h"
#include "model/group_step_state.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/py_layer_integrals.h"
#include "model/soil_lookups.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_input_warning.h"
#include "zorva.h"

namespace {

// Model ids recorded for the curve file.
constexpr int VUGGY_LIMESTONE_MODEL_ID = 6;
constexpr int WEAK_ROCK_MODEL_ID = 9;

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

// Width of the pile at the station: the cap's for the cap's pseudo-pile.
double rock_width(int p, int ITYPE, const PyStation& st) {
    return IS_CAP_PSEUDO_PILE(p) ? CAP_DIMENSIONS(2) : SECT_DIAMETER_AT(p, ITYPE, st.s);
}

// Stops the generator on a rock without strength: the warning block on the
// echo file and then on the runtime log, and the status code.
void rock_without_strength(const char* warning, int code, int& STATUS) {
    PY_INPUT_WARNING(ECHO_FILE, RUNTIME_FILE, warning);
    PY_STORE_SHARED(STATUS, code);
}

// The trilinear curve of vuggy limestone: Esi y up to yA = 0.0004 D, then a
// slope of 100 s up to yB, where it reaches D s and stays.
struct VuggyLimestone {
    double Esi;    // initial modulus, 2000 s
    double slope;  // 100 s
    double yA, pA;
    double yB;
    double pB;  // ultimate resistance D s

    VuggyLimestone(double D, double s) {
        Esi = 2000.0 * s;
        slope = 100.0 * s;
        yA = sp(0.0004f) * D;
        pA = Esi * yA;
        yB = (D * s - pA) / slope + yA;
        pB = D * s;
    }
    double p_at(double y) const {
        if (y < yA) return Esi * y;
        if (y < yB) return pA + slope * (y - yA);
        return pB;
    }
};

void print_vuggy_header(const PyStation& st, double D, double s) {
    const UnitLabels& U = UNIT_LABELS;
    double z = st.z;
    double d = D;
    double c = s;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,/,16X,A2,12X,A2,5X,A3,A1,A2,A2,A1,"
                 "1X,/,10X,F10.2,5X,F10.3,E10.1,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)",
                 U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW, U.UL_TWO,
                 CONV_DIV12(z), CONV_MUL1E3(d), FORCE_TO_OUTPUT(c), U.UL_LEN2, U.UL_FORCE_OUT,
                 U.UL_SLASH, U.UL_LEN2);
    PY_PRINT_STATION_COORD(st.x);
}

// Default deflections of weak rock, multiples of yrm.
constexpr double WEAK_ROCK_DEFAULT_Y[17] = {
    sp(0.0005f), sp(0.001f), sp(0.003f), sp(0.006f), sp(0.009f), sp(0.02f),
    sp(0.04f),   sp(0.06f),  sp(0.08f),  sp(0.1f),   sp(0.25f),  sp(0.5f),
    sp(0.75f),   sp(1.0f),   sp(4.0f),   sp(8.0f),   sp(12.0f)};

// The curve of weak rock at a station: Kir y up to yA, then the quarter-power
// curve 0.5 pur (y/yrm)^0.25 up to pur.
struct WeakRock {
    double pur = 0.0;  // ultimate resistance
    double Kir = 0.0;  // initial modulus
    double yrm = 0.0;  // krm D
    double yA = 0.0;   // where the initial line meets the quarter-power curve

    void settle_yA() {
        const double half = pur / 2.0;
        // Without resistance the curve leaves the initial line at once (and
        // stays at 0); a zero modulus or yrm keeps it on the initial line.
        yA = half > 0.0 ? std::pow(half / (std::pow(yrm, 0.25) * Kir), 4.0 / 3.0) : 0.0;
    }
    // A deflection on the initial line: below yA, or too small to take a
    // secant on.
    bool initial(double y) const { return y < yA || y < NUMERIC_CONSTANTS.EPS_1E14; }
    // The curve beyond the initial line; with yrm = 0 the quarter-power
    // curve is unbounded and the curve is pur.
    double p_beyond(double y) const {
        if (yrm <= 0.0) return pur;
        return std::min(pur, 0.5 * pur * std::pow(y / yrm, 0.25));
    }
};

void print_weak_rock_header(const PyStation& st, double D, double s, double pur, double gamma,
                            double krm) {
    PY_PRINT_STATION_COORD(st.x);
    const UnitLabels& U = UNIT_LABELS;
    double z = st.z;
    double d = D;
    double c = s;
    double pu = pur;
    double g = gamma;
    double g3 = CONV_MUL1728(g);
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,/,14X,'DEPTH',5X,'DIAM',7X,'C',8X,' PU ',3X,'GAMMA AVG',6X,'KRM',/,16X,A2,7X,"
                 "A2,4X,3(A3,A1,A2,A2,A1,1X),/,10X,F10.2,F10.3,3E10.2,E12.3,/,37X,'Y',19X,'P',/,"
                 "37X,A2,16X,A3,A1,A2)",
                 U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_POW, U.UL_TWO,
                 U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, "  ", " ", U.UL_FORCE_OUT, U.UL_SLASH,
                 U.UL_COORD2, U.UL_POW, U.UL_THREE, CONV_DIV12(z), CONV_MUL1E3(d),
                 FORCE_TO_OUTPUT(c), FORCE_TO_OUTPUT(pu), FORCE_TO_OUTPUT(g3), krm, U.UL_LEN2,
                 U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
}

// Output modes: point k (yo, po) of a weak-rock curve, kept for the curve
// file or printed.
void weak_rock_point(int k, double yo, double po) {
    if (CURVE_STORE_FLAG != 0) {
        PLOT_CURVE_BUFFER.PLOT_Y(k) = yo;
        PLOT_CURVE_BUFFER.PLOT_P(k) = po;
        return;
    }
    double pout = po;
    WRITE_LAYOUT(ECHO_FILE, "(21X,2E20.3)", yo, FORCE_TO_OUTPUT(pout));
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(1P,2(2X,G15.8))", yo, po);
}

}  // namespace

void PY_VUGGY_LIMESTONE(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                        const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                        const PyStationVector& MOVE1, const PyStationVector&,
                        PyStationVector& ESMOVE, PyStationVector& P) {
    const int p = PILE;
    const int L = LAYER;
    const int first = LAYER_STATIONS.FIRST_STATION(p, L);
    const int last = LAYER_STATIONS.LAST_STATION(p, L);
    const bool analysis = PY_ANALYSIS_MODE();
    const bool printing = PY_PRINTING_MODE();
    const int npoints = PY_POINT_COUNT();
    const double eps = NUMERIC_CONSTANTS.EPS_1E14;

    for (int i = first; i <= last; ++i) {
        STORE_PU_INTEGRAL(p, L, 0.0);
        PyStation st;
        if (!PY_BEGIN_STATION(p, MINDEX, i, VUGGY_LIMESTONE_MODEL_ID, ES, st)) continue;
        const double D = rock_width(p, ITYPE, st);

        const double qu = SOIL_STRENGTH_AT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return;
        SOIL_AVG_STRENGTH(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return;
        // The unit-weight profile must reach the station, though the law
        // does not use it.
        SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return;
        const double s = qu / 2.0;
        if (s < ROCK_STRENGTH_MIN) {
            rock_without_strength(VUGGY_LIMESTONE_NO_STRENGTH_WARNING,
                                  ZORVA_STATUS_VUGGY_LIMESTONE_NO_STRENGTH, STATUS);
            return;
        }
        const VuggyLimestone law(D, s);

        if (printing) print_vuggy_header(st, D, s);

        const double ys = PY_SOIL_MOVEMENT(MOVE1, i);
        const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(st.m);
        const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(st.m);
        // Default deflections: 17 equal steps from 0 to 16/15 yB.
        const double dy = law.yB / 15.0;
        auto default_y = [dy](int j) { return (j - 1) * dy; };

        for (int k = 1; k <= npoints; ++k) {
            const double y = PY_POINT_DEFLECTION(k, Y(i), ys, default_y);
            double es;
            double pf;
            if (y >= eps) {
                pf = pmult * law.p_at(y);
                es = pf / y / ymult;
            } else {
                pf = pmult * (law.Esi * y);
                es = law.Esi / ymult;
            }
            if (st.has_set) es = es * st.pm / st.ym;
            ES(i) = es;
            PY_STORE_REACTION(st, Y(i), ys, pf, ES, ESMOVE, P);
            if (analysis) break;
            double yo = y * ymult;
            double po = pf;
            if (st.has_set) {
                yo = yo * st.ym;
                po = st.pm * pf;
            }
            PY_OUTPUT_POINT(k, yo, po, PyPlotLayout::SPACED, false, law.Esi);
        }
    }
}

void PY_WEAK_ROCK(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                  const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                  const PyStationVector& MOVE1, const PyStationVector&, PyStationVector& ESMOVE,
                  PyStationVector& P) {
    // A loading without a number of cycles counts one.
    double& cycles = CURRENT_LOADING_CONTROL.CYCLES;
    if (PY_LOAD_SHARED(cycles) == 0.0) PY_STORE_SHARED(cycles, 1.0);

    const int p = PILE;
    const int L = LAYER;
    const int first = LAYER_STATIONS.FIRST_STATION(p, L);
    const int last = LAYER_STATIONS.LAST_STATION(p, L);
    const bool analysis = PY_ANALYSIS_MODE();
    const bool printing = PY_PRINTING_MODE();
    const int npoints = PY_POINT_COUNT();
    // Station spacing of the pile, for the running integral.
    const double h = STATION_DEPTH(p, 2) - STATION_DEPTH(p, 1);
    const double head = PILE_GEOM.PILE_HEAD_X(p);
    const double ground = PILE_GEOM.PILE_GROUND(p);

    double running = 0.0;
    double S = 0.0;       // integral of s over depth from the layer's first station
    double s_prev = 0.0;  // s of the station before

    for (int i = first; i <= last; ++i) {
        if (i == first) {
            running = 0.0;
            STORE_PU_INTEGRAL(p, L, 0.0);
        }
        PyStation st;
        if (!PY_BEGIN_STATION(p, MINDEX, i, WEAK_ROCK_MODEL_ID, ES, st)) continue;
        const double x = st.x;
        const double D = rock_width(p, ITYPE, st);

        const double qu = SOIL_STRENGTH_AT(x, STATUS);
        if (PY_STATUS_SET(STATUS)) return;
        const double s = qu / 2.0;
        const double rqd = SOIL_J_AT_2(x);
        const double alpha_r = 1.0 - rqd * sp(0.0066666668f);
        if (i > first && s < ROCK_STRENGTH_MIN) {
            rock_without_strength(WEAK_ROCK_NO_STRENGTH_WARNING, ZORVA_STATUS_WEAK_ROCK_NO_STRENGTH,
                                  STATUS);
            return;
        }

        // Average strength: over the layer from its first station; for a
        // printed curve, of the station and the layer's top; in layer 1 from
        // the ground surface.
        double sbar;
        if (analysis) {
            if (i == first) {
                sbar = s;
                S = 0.0;
            } else {
                S += 0.5 * (s_prev + s) * (x - STATION_DEPTH(p, i - 1));
                sbar = S / (x - STATION_DEPTH(p, first));
            }
            s_prev = s;
        } else {
            const double st_top = SOIL_STRENGTH_AT(LAYER_TOP_DEPTH(L), STATUS) / 2.0;
            if (PY_STATUS_SET(STATUS)) return;
            sbar = (s + st_top) / 2.0;
        }
        const double avg = SOIL_AVG_STRENGTH(x, STATUS);
        if (PY_STATUS_SET(STATUS)) return;
        if (L == 1) sbar = avg / 2.0;
        const double gamma = SOIL_AVG_UNIT_WEIGHT(x, STATUS);
        if (PY_STATUS_SET(STATUS)) return;
        const double krm = SOIL_E50_AT(x);

        const double zr = x + sp(1.0e-8f) - head - ground;
        const double Er = SOIL_ROCK_MODULUS_AT(x);
        WeakRock law;
        if (zr <= 3.0 * D) {
            law.pur = 2.0 * alpha_r * (1.4 * zr + D) * sbar;
            law.Kir = (100.0 + 400.0 * zr / (3.0 * D)) * Er;
        } else {
            law.pur = sp(10.4f) * alpha_r * sbar * D;
            law.Kir = 500.0 * Er;
        }

        if (i != first) {
            running += h * law.pur;
            if (i == last) running += (LAYER_BOTTOM_DEPTH(L) - x) * law.pur;
        }
        STORE_PU_INTEGRAL(p, L, running);

        law.yrm = krm * D;
        law.settle_yA();

        if (printing) print_weak_rock_header(st, D, s, law.pur, gamma, krm);

        const double ys = PY_SOIL_MOVEMENT(MOVE1, i);
        const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(st.m);
        const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(st.m);
        const double yrm = law.yrm;
        auto default_y = [yrm](int j) { return WEAK_ROCK_DEFAULT_Y[j - 1] * yrm; };

        for (int k = 1; k <= npoints; ++k) {
            const double y = PY_POINT_DEFLECTION(k, Y(i), ys, default_y);
            double pf;
            if (law.initial(y)) {
                // The initial line: its modulus, without the multipliers.
                pf = pmult * law.Kir * y;
                ES(i) = law.Kir;
            } else {
                pf = pmult * law.p_beyond(y);
                double es = pf / y / ymult;
                if (st.has_set) es = es * st.pm / st.ym;
                ES(i) = es;
            }
            PY_STORE_REACTION(st, Y(i), ys, pf, ES, ESMOVE, P);
            if (analysis) break;
            double yo = y * ymult;
            double po = pf;
            if (st.has_set) {
                yo = yo * st.ym;
                po = st.pm * pf;
            }
            weak_rock_point(k, yo, po);
        }
    }
}
