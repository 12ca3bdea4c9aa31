// Liquefied sand (soil model code 11): a power law of the deflection whose
// coefficients grow with the depth below the ground, in kN/m against mm,
// cut off at 15 kN/m and 150 mm and scaled by a factor of the pile diameter.
// The law starts with zero slope, so a liquefied layer offers almost no
// initial stiffness; it has no small-deflection modulus, and a zero
// deflection is evaluated at the first deflection of the default list.
//
// The generator skeleton's course (cap pass, station pass, cap filter and
// width, output modes) but for: no equivalent depth (the law uses the depth
// below the ground), no cap resistance kept, the y-multiplier also divides
// the station's deflection, and a trapezoidal running integral of pu.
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

    LiquefiedSand() = default;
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

// The skeleton's model: the law at each station, the lookups that must
// reach it, and the trapezoidal integral of pu.
struct LiquefiedSandModel {
    static constexpr int MODEL_ID = LIQUEFIED_SAND_MODEL_ID;
    static constexpr bool EQUIV_DEPTH = false;
    static constexpr bool DEPTH_BELOW_GROUND = true;

    double gamma = 0.0;        // average effective unit weight from the surface
    LiquefiedSand law;
    int i = 0;                 // the station
    double x = 0.0;
    double pu_previous = 0.0;  // pu of the station evaluated before
    double h1;                 // spacing of the pile's first two stations

    explicit LiquefiedSandModel(int PILE) : h1(STATION_DEPTH(PILE, 2) - STATION_DEPTH(PILE, 1)) {}

    // The law is the last station's until the station is evaluated.
    void station_start(int, int, double) {
        pu_previous = law.pu;
    }

    // The strengths are not used by the law, but a profile that does not
    // reach the station ends the generator.
    bool lookup(const PyStation& st, int& STATUS) {
        SOIL_STRENGTH_AT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        SOIL_AVG_STRENGTH(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        gamma = SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
        return !STATUS_SET(STATUS);
    }

    void prepare(const PyStation& st, double D, double) {
        i = st.i;
        x = st.x;
        law = LiquefiedSand(st.z, D);
    }

    // Printing mode: the header of a station's curve on the echo file.
    void print_parameters(const PyStation& st, double D, double zq) {
        prepare(st, D, zq);
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,9X,'Depth below ground surface       = ',F12.3,1X,A2,/,9X,'Diameter    "
                     "                     = ',F12.3,1X,A2,/,9X,'Gamma Avg                        "
                     "= ',F12.5,1X,A3,A1,2A2,A1,/,9X,'Pu                               = ',F12.3,"
                     "1X,A3,A1,A2,/,26X,'         y, ',A2,'            p, ',A3,A1,A2,/,30X,"
                     "'------------       -------------')",
                     CONV_DIV12(st.z), U.UL_COORD2, CONV_MUL1E3(D), U.UL_DIM2,
                     FORCE_TO_OUTPUT(CONV_MUL1728(gamma)), U.UL_FORCE_OUT, U.UL_SLASH,
                     U.UL_COORD2, U.UL_POW, U.UL_THREE, FORCE_TO_OUTPUT(law.pu), U.UL_FORCE_OUT,
                     U.UL_SLASH, U.UL_LEN2, U.UL_LEN2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    }
    void print_column_header() const {}

    // Trapezoids of pu over the spacing of the pile's first two stations,
    // with the rest of the layer below its last station.
    void advance_integral(int PILE, int L, int f, double& running) const {
        if (i == f) return;
        running += 0.5 * h1 * (pu_previous + law.pu);
        if (i == LAYER_STATIONS.LAST_STATION(PILE, L)) {
            running += (LAYER_BOTTOM_DEPTH(L) - x) * law.pu;
        }
        STORE_PU_INTEGRAL(PILE, L, running);
    }

    // In the analysis mode the y-multiplier also divides the deflection
    // (without soil movement), and no deflection, or none relative to the
    // moving soil, is taken at the first default deflection. A requested
    // deflection of 0 in the output modes keeps its point (0, 0); its
    // modulus is the secant at the first default deflection. No cap
    // resistance is kept.
    PyPointValue point(const PyStation& st, double y, double pmult, double ymult) const {
        if (PY_ANALYSIS_MODE()) {
            if (!PY_MOVEMENT_ACTIVE()) y = y / ymult;
            if (y == 0.0) y = law.default_y(1);
        }
        const double pr = law.p_at(y);
        const double pf = pmult * pr;
        const double es = y != 0.0 ? pf / y / ymult
                                   : pmult * law.p_at(law.default_y(1)) / law.default_y(1) / ymult;
        return {pr, pf, PY_WITH_SET(st, es)};
    }
    double default_y(int k) const { return law.default_y(k); }
    void output_point(int k, double yo, double po) const {
        PY_SAND_OUTPUT_POINT(k, yo, po, 27, 14, "(7X,1P,2G20.8)");
    }
};

}  // namespace

void PY_LIQUEFIED_SAND(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                       const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                       const PyStationVector& MOVE1, const PyStationVector&,
                       PyStationVector& ESMOVE, PyStationVector& P) {
    LiquefiedSandModel model(PILE);
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
