// Liquefied sand (soil model code 11): a power law of the deflection whose
// coefficients grow with the depth below the ground, in kN/m against mm,
// cut off at 15 kN/m and 150 mm and scaled by a factor of the pile diameter.
// The law starts with zero slope, so a liquefied layer offers almost no
// initial stiffness; it has no small-deflection modulus, and a zero
// deflection is evaluated at the first deflection of the default list.
//
// The course over the layer's stations is the shared one (cap pass, station
// pass, cap filter and width, output modes) but for: no equivalent depth (the
// law uses the depth below the ground), no cap resistance kept, the
// y-multiplier also divides the station's deflection, and a trapezoidal
// running integral of pu.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/soil_lookups.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_sand_support.h"
#include "soil/lateral/py_skeleton.h"

namespace {

constexpr int LIQUEFIED_SAND_MODEL_ID = 11;

// Fractions of ymax of the default deflections.
constexpr double DEFAULT_FRACTIONS[DEFAULT_CURVE_POINTS] = {
    sp(1e-4f), sp(0.02f), sp(0.04f), sp(0.08f), sp(0.1f), sp(0.15f), sp(0.2f), 0.25, sp(0.3f),
    sp(0.4f),  0.5,       sp(0.6f),  sp(0.7f),  sp(0.8f), sp(0.9f),  1.0,       sp(1.1f)};

struct LiquefiedSand {
    int units = 0;  // the unit system
    double aL = 0.0;
    double bL = 0.0;
    double cL = 0.0;
    double lambda = 0.0;  // diameter factor
    double scale = 0.0;   // 5.7143 lambda in English units (kN/m to pounds per inch), else lambda
    double cap = 0.0;     // aL (150 bL)^cL, the law at 150 mm
    double pu = 0.0;
    double ymax = 0.0;  // metres

    LiquefiedSand(double z, double D) {
        units = INPUT_CONTROL_RECORD.UNIT_SYSTEM;
        const bool english = units == 1;
        const double zm = english ? sp(0.0254f) * z + 1.0 : z + 1.0;
        const double Dm = english ? sp(0.0254f) * D : D;
        cL = sp(2.85f) * std::pow(zm, sp(-0.41f));
        bL = sp(2.80f) * std::pow(zm, sp(0.11f));
        aL = sp(3e-7f) * std::pow(zm, sp(6.05f));
        lambda = Dm < sp(0.3f) ? Dm / sp(0.3f) : sp(3.81f) * std::log(Dm) + sp(5.6f);
        cap = aL * std::pow(150.0 * bL, cL);
        if (units >= 2) {
            scale = lambda;
            pu = lambda * std::min({cap, 15.0, aL * std::pow(500.0 * bL * D, cL)});
        } else if (english) {
            scale = sp(5.7143f) * lambda;
            pu = sp(5.7143f) * lambda * std::min({cap, 15.0, aL * std::pow(sp(12.7f) * D * bL, cL)});
        } else {
            scale = lambda;
            pu = lambda * std::min(cap, aL * std::pow(500.0 * bL * D, cL));
        }
        ymax = std::min(150.0, std::pow(15.0 / aL, 1.0 / cL) / bL) / 1000.0;
    }

    // The law at a deflection y in the internal length unit.
    double p_at(double y) const {
        double law;
        if (units >= 2) {
            law = std::min({cap, 15.0, aL * std::pow(bL * (1000.0 * y), cL)});
        } else if (units == 1) {
            law = std::min({cap, 15.0, aL * std::pow(bL * (sp(25.4f) * y), cL)});
        } else {
            law = std::min(cap, aL * std::pow(1000.0 * bL * y, cL));
        }
        return std::min(pu, scale * law);
    }

    // The k-th default deflection, in inches in English units.
    double default_y(int k) const {
        const double y = ymax * DEFAULT_FRACTIONS[std::clamp(k, 1, DEFAULT_CURVE_POINTS) - 1];
        return units == 1 ? y * 1000.0 / sp(25.4f) : y;
    }
};

// Printing mode: the header of a station's curve on the echo file.
void print_header(const PyStation& st, double D, double gamma, double pu) {
    const UnitLabels& U = UNIT_LABELS;
    double z = st.z;
    double d = D;
    double g = gamma;
    double g3 = CONV_MUL1728(g);
    double p = pu;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,9X,'Depth below ground surface       = ',F12.3,1X,A2,/,9X,'Diameter        "
                 "                 = ',F12.3,1X,A2,/,9X,'Gamma Avg                        = ',F12.5,"
                 "1X,A3,A1,2A2,A1,/,9X,'Pu                               = ',F12.3,1X,A3,A1,A2,/,"
                 "26X,'         y, ',A2,'            p, ',A3,A1,A2,/,30X,'------------       "
                 "-------------')",
                 CONV_DIV12(z), U.UL_COORD2, CONV_MUL1E3(d), U.UL_DIM2, FORCE_TO_OUTPUT(g3),
                 U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_THREE, FORCE_TO_OUTPUT(p),
                 U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_LEN2, U.UL_FORCE_OUT, U.UL_SLASH,
                 U.UL_LEN2);
}

}  // namespace

void PY_LIQUEFIED_SAND(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                       const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                       const PyStationVector& MOVE1, const PyStationVector&,
                       PyStationVector& ESMOVE, PyStationVector& P) {
    const int p = PILE;
    const int L = LAYER;
    const int f = LAYER_STATIONS.FIRST_STATION(p, L);
    const int last = LAYER_STATIONS.LAST_STATION(p, L);
    const int embed = INPUT_CONTROL_RECORD.CAP_EMBED_OPTION;
    const bool analysis = PY_ANALYSIS_MODE();
    const bool printing = PY_PRINTING_MODE();
    const bool movement = PY_MOVEMENT_ACTIVE();
    const int npoints = PY_POINT_COUNT();
    const double head = PILE_GEOM.PILE_HEAD_X(p);
    const double cap_top = head - CAP_DIMENSIONS(3);
    // Spacing of the pile's first two stations, for the trapezoids.
    const double h1 = STATION_DEPTH(p, 2) - STATION_DEPTH(p, 1);
    double running = 0.0;
    double pu_previous = 0.0;  // pu of the station evaluated before
    double& cycles = CURRENT_LOADING_CONTROL.CYCLES;

    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 1 && !(embed > 0 && f == 1)) continue;
        const int i0 = pass == 1 ? 1 : f;
        const int i1 = pass == 1 ? 1 : last;
        if (i0 > i1) continue;
        const bool cap_pass = pass == 1 && embed == 1;
        // Every pile thread stores the same value.
        if (PY_LOAD_SHARED(cycles) <= 0.0) PY_STORE_SHARED(cycles, 1.0);

        for (int i = i0; i <= i1; ++i) {
            if (i == f) {
                running = 0.0;
                STORE_PU_INTEGRAL(p, L, 0.0);
            }
            PyStation st;
            if (!PY_BEGIN_STATION(p, MINDEX, i, LIQUEFIED_SAND_MODEL_ID, ES, st)) continue;

            const bool within_cap = st.x >= cap_top && st.x <= head;
            if (pass == 1 && !analysis && !within_cap) break;
            if (pass == 2 && embed == 1 && !analysis && within_cap) continue;

            const double D = cap_pass || IS_CAP_PSEUDO_PILE(p) ? CAP_DIMENSIONS(2)
                                                               : SECT_DIAMETER_AT(p, ITYPE, st.s);
            // The strengths are not used by the law, but a profile that does
            // not reach the station ends the generator.
            SOIL_STRENGTH_AT(st.x, STATUS);
            if (PY_STATUS_SET(STATUS)) return;
            SOIL_AVG_STRENGTH(st.x, STATUS);
            if (PY_STATUS_SET(STATUS)) return;
            const double gamma = SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
            if (PY_STATUS_SET(STATUS)) return;

            const LiquefiedSand law(st.z, D);
            if (printing) {
                print_header(st, D, gamma, law.pu);
                PY_PRINT_STATION_COORD(st.x);
            }

            if (i != f) {
                running += 0.5 * h1 * (pu_previous + law.pu);
                if (i == last) running += (LAYER_BOTTOM_DEPTH(L) - st.x) * law.pu;
                STORE_PU_INTEGRAL(p, L, running);
            }
            pu_previous = law.pu;

            const double ys = PY_SOIL_MOVEMENT(MOVE1, i);
            const double pmult = GROUP_FACTOR_BLOCK.GROUP_P_MULT(st.m);
            const double ymult = GROUP_FACTOR_BLOCK.GROUP_Y_MULT(st.m);
            auto default_y = [&law](int k) { return law.default_y(k); };
            for (int k = 1; k <= npoints; ++k) {
                double y = PY_POINT_DEFLECTION(k, Y(i), ys, default_y);
                if (analysis) {
                    if (!movement) y = y / ymult;
                    // No deflection, or none relative to the moving soil: the
                    // secant of the first default deflection.
                    if (y == 0.0) y = law.default_y(1);
                }
                const double pr = law.p_at(y);
                const double pf = pmult * pr;
                // A requested deflection of 0 in the output modes keeps its
                // point (0, 0); the modulus is the secant at the first default
                // deflection.
                double es = y != 0.0 ? pf / y / ymult
                                     : pmult * law.p_at(law.default_y(1)) / law.default_y(1) / ymult;
                if (st.has_set) es = es * st.pm / st.ym;
                ES(i) = es;
                PY_STORE_REACTION(st, Y(i), ys, pf, ES, ESMOVE, P);
                if (analysis) break;

                double yo = y;
                double po = pr;
                if (!cap_pass) {
                    yo = y * ymult;
                    po = pf;
                    if (st.has_set) {
                        yo = yo * st.ym;
                        po = st.pm * pf;
                    }
                }
                PY_SAND_OUTPUT_POINT(k, yo, po, 27, 14, "(7X,1P,2G20.8)");
            }
        }
    }
}
