// Stiff clay with free water (code 2): a square-root p-y curve that peaks
// and softens, scaled by the empirical factors As (static) and Ac (cyclic)
// of the depth in pile widths, and capped by the initial modulus k times
// the depth.
//
// Departures from the standard course of the generators: the soil values
// are looked up at every station of the layer, above the ground too; the
// running integral is a trapezoid rule of the peak resistance pc times a
// factor F of As and Ac, without the starting triangle, and PU_INTEGRAL
// receives its value at the start of every station; the default deflections
// of the output modes grow from the previous point's output deflection.
#include <algorithm>
#include <cmath>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/numeric_constants.h"
#include "model/py_layer_integrals.h"
#include "model/soil_lookups.h"
#include "model/station_arrays.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_skeleton.h"
#include "soil/lateral/py_stiff_clay_soil.h"

namespace {

struct StiffClayFreeWater : StiffClayModel<true> {
    static constexpr int MODEL_ID = 2;
    static constexpr bool EQUIV_DEPTH = false;  // printed on the line of As and Ac
    static constexpr bool SMALL_WARNING = false;
    static constexpr bool LOOKUP_EVERY_STATION = true;

    int pile = 0;
    int itype = 0;
    int loading = 0;
    double as = 0.0;       // As at the station
    double ac = 0.0;       // Ac at the station
    double pc = 0.0;       // peak resistance of the station
    double pc_prev = 0.0;  // pc of the station evaluated before in this call
    double f_int = 0.0;    // factor F of the running integral (kept for other loadings)
    double y50 = 0.0;
    double kz = 0.0;       // k zq
    double ys = 0.0;       // static: As y50
    double yp = 0.0;       // cyclic: 4.1 Ac y50

    StiffClayFreeWater(int PILE, int ITYPE, int LAYER, int FIRST)
        : StiffClayModel<true>(LAYER, FIRST), pile(PILE), itype(ITYPE) {}

    // The deep resistance 11 c D is already the smaller at the station.
    bool transition_above(const PyStation& st, double D) const {
        return deep_resistance_smaller(st.z, D, 11.0, 2.83, 2.0);
    }

    // zq of the law: a depth below 1e-6 counts as 0.
    static double law_depth(double zq) { return zq < NUMERIC_CONSTANTS.EPS_1E6 ? 0.0 : zq; }

    // As and Ac at the depth zq below the ground level.
    void factors(double zq) {
        const double x = PY_GROUND_LEVEL(pile) + zq;
        as = FACTOR_AS_AT(pile, itype, x);
        ac = FACTOR_AC_AT(pile, itype, x);
    }

    void print_parameters(const PyStation& st, double D, double zq_in) {
        double zq = law_depth(zq_in);
        factors(zq);
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,9X,'DEPTH BELOW GS',6X,'DIAM',8X,'C',9X,'CAVG',6X,'GAMMA',8X,'E50',/,15X,"
                     "A2,13X,A2,5X,2(A3,A1,2A2,A1,2X),A3,A1,2A2,A1,/,9X,F10.2,5X,F10.3,3(1X,"
                     "E10.2),E12.4)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW,
                     U.UL_TWO, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_TWO,
                     U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_THREE,
                     CONV_DIV12(st.z), CONV_MUL1E3(D), FORCE_TO_OUTPUT(CONV_MUL144(soil.c)),
                     FORCE_TO_OUTPUT(CONV_MUL144(soil.ca)),
                     FORCE_TO_OUTPUT(CONV_MUL1728(soil.gamma)), soil.e50);
        WRITE_LAYOUT(ECHO_FILE,
                     "(9X,'AS =',F5.2,',',4X,'AC =',F5.2,',',4X,'EQ. DEPTH =',F8.2,1X,A2)", as,
                     ac, CONV_DIV12(zq), U.UL_COORD2);
    }
    void print_column_header() {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE, "(/,37X,'Y,',A2,13X,'P,',A3,A1,A2)", U.UL_LEN2, U.UL_FORCE_OUT,
                     U.UL_SLASH, U.UL_LEN2);
    }

    void prepare(const PyStation& st, double D, double zq_in) {
        const double zq = law_depth(zq_in);
        const double c = soil.c;
        const double ca = soil.ca;
        pc_prev = pc;
        pc = std::min((soil.gamma * st.z + 2.0 * ca) * D + 2.83 * ca * zq, 11.0 * c * D);
        y50 = soil.e50 * D;
        kz = soil.k * zq;
        factors(zq);
        loading = CURRENT_LOADING_CONTROL.LOADING_STATIC;
        if (loading == 1) {
            f_int = 1.225 * std::sqrt(as) - 0.411 - 0.75 * as;
        } else if (loading == 0) {
            f_int = 0.936 * ac - 0.418 * as;
        }
        ys = as * y50;
        yp = 4.1 * ac * y50;
    }

    double curve_static(double y) const {
        if (y <= ys) return 0.5 * pc * std::pow(y / y50, 0.5);
        if (y <= 6.0 * ys) {
            return 0.5 * pc * std::pow(y / y50, 0.5) - 0.055 * pc * std::pow((y - ys) / ys, 1.25);
        }
        if (y <= 18.0 * ys) {
            return 0.5 * pc * std::pow(6.0 * as, 0.5) - 0.411 * pc -
                   0.0625 * pc * (y - 6.0 * ys) / y50;
        }
        return 0.5 * pc * std::pow(6.0 * as, 0.5) - 0.75 * as * pc - 0.411 * pc;
    }

    double curve_cyclic(double y) const {
        if (y <= 0.6 * yp) {
            return ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        }
        if (y <= 1.8 * yp) return 0.936 * ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        if (y50 > 0.0) return 0.936 * ac * pc - 0.102 * pc * yp / y50;
        // yp / y50 is 4.1 Ac, also for a zero y50 (no width, no e50).
        return 0.936 * ac * pc - 0.102 * pc * (4.1 * ac);
    }

    // y >= 1e-14. With y50 <= 0 every positive deflection lies on the last
    // branch.
    double p_at(double y) const {
        const double p = loading == 1 ? curve_static(y) : curve_cyclic(y);
        return std::min(p, kz * y);
    }
    double es0() const { return kz; }
    double p_small(double y) const { return kz * y; }
    bool cap_resistance_small() const { return true; }

    // PU_INTEGRAL holds the running value at the start of every station.
    void station_start(int PILE, int L, double running) const {
        STORE_PU_INTEGRAL(PILE, L, running);
    }
    // Trapezoid of pc times F over the layer's station spacing.
    void advance_integral(int PILE, int, int f, double& running) const {
        const double h = STATION_DEPTH(PILE, f + 1) - STATION_DEPTH(PILE, f);
        running = running + 0.5 * h * (pc_prev + pc) * f_int;
    }

    // Each default deflection adds a step to the previous point's output
    // deflection: static steps of 0.5, 4 and 8 As y50; cyclic steps of 0.05
    // and 0.4 yp, and the last point 10 yp.
    double default_y(int k, double yo_previous) const {
        if (k == 1) return 0.0;
        if (loading == 1) {
            const double step = k <= 13 ? 0.5 : (k <= 16 ? 4.0 : 8.0);
            return yo_previous + step * as * y50;
        }
        if (k == 17) return 10.0 * yp;
        return yo_previous + (k <= 13 ? 0.05 : 0.4) * yp;
    }
};

}  // namespace

void PY_STIFF_CLAY_FREE_WATER(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                              const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                              const PyStationVector& MOVE1, const PyStationVector&,
                              PyStationVector& ESMOVE, PyStationVector& P) {
    StiffClayFreeWater model(PILE, ITYPE, LAYER, LAYER_STATIONS.FIRST_STATION(PILE, LAYER));
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
