// Stiff clay without free water: the fourth-root p-y curve of code 3, with
// cyclic degradation by the number of load cycles, and code 10, the same
// curve capped by the initial modulus k times the depth.
//
// Departures from the standard course of the generators: the soil values
// are looked up only below the ground; below a deflection of 1e-14 the
// modulus is Es0 while the reaction stays the curve's value; the running
// integral takes the ultimate resistance for static and cyclic loading
// alike, with the spacing of the pile's first two stations.
#include <algorithm>
#include <cmath>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/numeric_constants.h"
#include "model/station_arrays.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_skeleton.h"
#include "soil/lateral/py_stiff_clay_soil.h"

namespace {

// Fractions of the deflection at the ultimate resistance of the 17 default
// deflections of the output modes.
constexpr double kDefaultFractions[17] = {0.0,  0.00025, 0.0025, 0.0075, 0.02, 0.04,
                                          0.06, 0.1,     0.15,   0.225,  0.3,  0.4,
                                          0.5,  0.65,    0.8,    1.0,    1.2};

template <bool WITH_K>
struct StiffClayNoWater : StiffClayModel<WITH_K> {
    static constexpr int MODEL_ID = WITH_K ? 10 : 3;
    static constexpr bool EQUIV_DEPTH = true;
    static constexpr bool SMALL_WARNING = false;

    using StiffClayModel<WITH_K>::soil;
    int loading = 0;  // LOADING_STATIC of the loading
    double pu_ = 0.0;
    double y50 = 0.0;
    double yu = 0.0;      // deflection at the ultimate resistance
    double y50c = 0.0;    // cyclic: (1 + 0.6 log10 N) y50
    double kz = 0.0;      // code 10: k zq
    double es0_ = 0.0;

    StiffClayNoWater(int LAYER, int FIRST) : StiffClayModel<WITH_K>(LAYER, FIRST) {}

    // The deep resistance 9 c D is already the smaller at the station.
    bool transition_above(const PyStation& st, double D) const {
        return this->deep_resistance_smaller(st.z, D, 9.0, 0.5, 3.0);
    }

    void print_parameters(const PyStation& st, double D, double) {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,'CAVG',6X,'GAMMA',7X,'E50',/,"
                     "16X,A2,12X,A2,5X,3(A3,A1,A2,A2,A1,1X),/,10X,F10.2,5X,F10.3,3E10.2,E12.4)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW,
                     U.UL_TWO, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_TWO,
                     U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_THREE,
                     CONV_DIV12(st.z), CONV_MUL1E3(D), FORCE_TO_OUTPUT(CONV_MUL144(soil.c)),
                     FORCE_TO_OUTPUT(CONV_MUL144(soil.ca)),
                     FORCE_TO_OUTPUT(CONV_MUL1728(soil.gamma)), soil.e50);
    }
    void print_column_header() {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE, "(/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)", U.UL_LEN2,
                     U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    }

    void prepare(const PyStation& st, double D, double zq) {
        const double c = soil.c;
        const double ca = soil.ca;
        pu_ = std::min(3.0 * ca * D + soil.gamma * D * st.z + 0.5 * ca * zq, 9.0 * c * D);
        y50 = 2.5 * soil.e50 * D;
        loading = CURRENT_LOADING_CONTROL.LOADING_STATIC;
        if (loading == 1) {
            yu = 16.0 * y50;
        } else if (loading == 0) {
            // The loading's control counts at least one cycle, so that log10 N
            // is never negative.
            const double logn = std::log10(CURRENT_LOADING_CONTROL.CYCLES);
            yu = (9.6 * logn + 16.0) * y50;
            y50c = (1.0 + 0.6 * logn) * y50;
        } else {
            yu = 16.0 * y50;
        }
        if (WITH_K) {
            kz = soil.k * zq;
            es0_ = kz;
        } else if (y50 > 0.0) {
            es0_ = 0.5 * pu_ * std::pow(y50 / NUMERIC_CONSTANTS.EPS_1E14, 0.75) / y50;
        } else {
            // No width or no e50: the curve stands at pu from the first
            // deflection; its secant at 1e-14.
            es0_ = pu_ / NUMERIC_CONSTANTS.EPS_1E14;
        }
    }

    double curve(double y) const {
        double p;
        if (y50 <= 0.0) {
            p = y > 0.0 ? pu_ : 0.0;
        } else if (loading == 0) {
            p = std::min(pu_, 0.5 * pu_ * std::pow(y / y50c, 0.25));
        } else {
            p = y <= yu ? 0.5 * pu_ * std::pow(y / y50, 0.25) : pu_;
        }
        if (WITH_K) p = std::min(p, kz * y);
        return p;
    }

    double es0() const { return es0_; }
    double p_at(double y) const { return curve(y); }
    double p_small(double y) const { return curve(y); }
    bool cap_resistance_small() const { return true; }

    // Running integral of pu, static and cyclic alike, with the spacing of
    // the pile's first two stations.
    void advance_integral(int PILE, int L, int, double& running) const {
        const double h = STATION_DEPTH(PILE, 2) - STATION_DEPTH(PILE, 1);
        PY_ADVANCE_INTEGRAL(PILE, L, h, pu_, pu_, pu_, running);
    }

    double default_y(int k) const { return kDefaultFractions[k - 1] * yu; }
};

template <bool WITH_K>
void run_no_water(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                  const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                  const PyStationVector& MOVE1, PyStationVector& ESMOVE, PyStationVector& P) {
    StiffClayNoWater<WITH_K> model(LAYER, LAYER_STATIONS.FIRST_STATION(PILE, LAYER));
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}

}  // namespace

void PY_STIFF_CLAY_NO_WATER(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                            const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                            const PyStationVector& MOVE1, const PyStationVector&,
                            PyStationVector& ESMOVE, PyStationVector& P) {
    run_no_water<false>(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}

void PY_STIFF_CLAY_NO_WATER_K(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                              const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                              const PyStationVector& MOVE1, const PyStationVector&,
                              PyStationVector& ESMOVE, PyStationVector& P) {
    run_no_water<true>(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
