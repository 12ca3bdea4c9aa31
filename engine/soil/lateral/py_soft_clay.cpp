// Soft clay p-y curves: soft clay (code 1 and every code outside 1..14), soft
// clay with the layer's J factor (code 13), modified soft clay capped by an
// initial modulus k times the depth (code 14).
//
// One law for the three: the ultimate resistance grows with depth, pu =
// (3 + gamma z / c + J zq / D) c D, up to 9 c D; the curve is the cube
// root 0.5 pu (y / y50)^(1/3) with y50 = 2.5 e50 D, reaching pu at 8 y50
// under static loading. Under cyclic loading the resistance beyond 3 y50
// falls to 0.72 pu, and above the transition depth zr on to 0.72 pu zq / zr
// at 15 y50.
// The generator skeleton does the rest.
#include <algorithm>
#include <cmath>
#include <limits>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/soil_lookups.h"
#include "model/soil_model_codes.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/default_soil_params.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_skeleton.h"
#include "soil/lateral/py_stiff_clay.h"

namespace {

// J of soft clay (code 1).
constexpr double SOFT_CLAY_J = 0.5;

// Fractions of 8 y50 of the default deflections of the output modes.
constexpr double DEFAULT_Y_FRACTIONS[17] = {0.0,  0.00025, 0.0025, 0.0075, 0.02, 0.04,
                                            0.06, 0.1,     0.15,   0.225,  0.3,  0.4,
                                            0.5,  0.65,    0.8,    1.0,    1.2};

template <int CODE>
struct SoftClay {
    static constexpr int MODEL_ID = 1;
    static constexpr bool EQUIV_DEPTH = true;
    static constexpr bool SMALL_WARNING = true;
    // Codes 13 and 14 take J from the profile and print it.
    static constexpr bool USER_J = J_FACTOR_GIVEN.has(CODE);
    // Code 14 caps the curve by k zq y.
    static constexpr bool WITH_K = CODE == SOIL_MOD_SOFT_CLAY_K;

    // Soil values at the station.
    double c = 0.0;    // undrained strength
    double g = 0.0;    // average effective unit weight from the surface
    double e50 = 0.0;  // strain at half the strength
    double J = SOFT_CLAY_J;
    double k = 0.0;    // initial modulus of subgrade reaction (code 14)
    // Curve constants.
    double zq = 0.0;
    double pu_ = 0.0;
    double y50 = 0.0;
    double zr = 0.0;
    double es0_ = 0.0;

    bool lookup(const PyStation& st, int& STATUS) {
        c = SOIL_STRENGTH_AT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        g = SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        e50 = SOIL_E50_AT(st.x);
        if (e50 <= 0.0) DEFAULT_E50(c, e50, INPUT_CONTROL_RECORD.UNIT_SYSTEM);
        J = USER_J ? SOIL_J_AT(st.x) : SOFT_CLAY_J;
        if (WITH_K) {
            k = SOIL_K_AT(st.x);
            // The clay k of the strength class for static or cyclic loading;
            // any other loading or unit system keeps the profile's value.
            if (k <= 0.0) {
                DEFAULT_K_CLAY(c, k, INPUT_CONTROL_RECORD.UNIT_SYSTEM,
                               CURRENT_LOADING_CONTROL.LOADING_STATIC);
            }
        }
        return true;
    }

    // Depth at which the resistance 3 + gamma z / c + J z / D reaches 9;
    // 0 for a strength of 0 (no resistance at any depth); infinite without
    // unit weight and J, where it stays 3 at every depth.
    double transition_depth(double D) const {
        const double num = 6.0 * c * D;
        if (num == 0.0) return 0.0;
        const double den = g * D + J * c;
        return den == 0.0 ? std::numeric_limits<double>::infinity() : num / den;
    }

    bool transition_above(const PyStation& st, double D) const {
        return transition_depth(D) < st.z;
    }

    void equivalent_depth_args(const PyStation&, double D, PyEquivDepthArgs& a) const {
        a.D = D;
        a.CU = c;
        a.GAMMA = g;
        a.J = J;
    }

    void print_parameters(const PyStation& st, double D, double) {
        const UnitLabels& U = UNIT_LABELS;
        if (USER_J) {
            WRITE_LAYOUT(ECHO_FILE,
                         "(/,9X,'DEPTH BELOW GS',6X,'DIAM',9X,'C',9X,'GAMMA',9X,'E50',11X,'J',/,"
                         "15X,A2,13X,A2,7X,A3,A1,A2,A2,A1,4X,A3,A1,A2,A2,A1)",
                         U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW,
                         U.UL_TWO, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_THREE);
            WRITE_LAYOUT(ECHO_FILE, "(8X,F10.2,6X,F10.3,3X,E11.4,2X,E11.4,1X,E12.4,E12.4)",
                         CONV_DIV12(st.z), CONV_MUL1E3(D), FORCE_TO_OUTPUT(CONV_MUL144(c)),
                         FORCE_TO_OUTPUT(CONV_MUL1728(g)), e50, J);
        } else {
            WRITE_LAYOUT(ECHO_FILE,
                         "(/,9X,'DEPTH BELOW GS',6X,'DIAM',9X,'C',9X,'GAMMA',9X,'E50',/,15X,A2,"
                         "13X,A2,7X,A3,A1,A2,A2,A1,4X,A3,A1,A2,A2,A1)",
                         U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW,
                         U.UL_TWO, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW, U.UL_THREE);
            WRITE_LAYOUT(ECHO_FILE, "(8X,F10.2,6X,F10.3,3X,E11.4,2X,E11.4,1X,E12.4)",
                         CONV_DIV12(st.z), CONV_MUL1E3(D), FORCE_TO_OUTPUT(CONV_MUL144(c)),
                         FORCE_TO_OUTPUT(CONV_MUL1728(g)), e50);
        }
    }

    void print_column_header() {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE, "(/,37X,'Y,',A2,13X,'P,',A3,A1,A2)", U.UL_LEN2, U.UL_FORCE_OUT,
                     U.UL_SLASH, U.UL_LEN2);
    }

    void prepare(const PyStation& st, double D, double zq_) {
        zq = zq_;
        // A pile without width meets no soil: pu = 0, the limit of min(Np, 9) c D.
        const double Np = c > 0.0 && D != 0.0 ? 3.0 + g * st.z / c + J * zq / D : 0.0;
        pu_ = std::min(Np, 9.0) * c * D;
        y50 = 2.5 * e50 * D;
        zr = transition_depth(D);
        if (zr < NUMERIC_CONSTANTS.EPS_1E6) zr = D;
        if (WITH_K) {
            es0_ = k * zq;
        } else if (y50 != 0.0) {
            // The secant modulus of the curve at a deflection of 1e-14.
            es0_ = 0.5 * pu_ * std::pow(y50 / NUMERIC_CONSTANTS.EPS_1E14, 2.0 / 3.0) / y50;
        } else {
            es0_ = 0.0;  // no width: no curve, no modulus (the limit for D -> 0)
        }
    }

    double es0() const { return es0_; }

    double p_at(double y) const {
        double p;
        if (y50 == 0.0) {
            p = pu_;  // no width: the curve is its ultimate value 0 throughout
        } else if (y <= 3.0 * y50) {
            p = 0.5 * pu_ * std::pow(y / y50, 1.0 / 3.0);
        } else if (CURRENT_LOADING_CONTROL.LOADING_STATIC == 1) {
            p = y <= 8.0 * y50 ? 0.5 * pu_ * std::pow(y / y50, 1.0 / 3.0) : pu_;
        } else if (zr - zq <= 0.0) {
            p = 0.72 * pu_;
        } else {
            const double pr = 0.72 * pu_ * zq / zr;
            if (y <= 15.0 * y50) {
                p = 0.72 * pu_ + (y - 3.0 * y50) * (pr - 0.72 * pu_) / (15.0 * y50 - 3.0 * y50);
            } else {
                p = pr;
            }
        }
        if (WITH_K) p = std::min(p, k * zq * y);
        return p;
    }

    // Below 1e-14: y Es0, or for code 14 the capped curve.
    double p_small(double y) const { return WITH_K ? p_at(y) : y * es0_; }
    bool cap_resistance_small() const { return !WITH_K; }
    double pu() const { return pu_; }
    double integrand_static() const { return pu_; }
    double integrand_cyclic() const { return 0.72 * pu_; }
    double default_y(int kpt) const { return DEFAULT_Y_FRACTIONS[kpt - 1] * 8.0 * y50; }
};

template <int CODE>
void soft_clay_generator(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                         const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                         const PyStationVector& MOVE1, PyStationVector& ESMOVE,
                         PyStationVector& P) {
    SoftClay<CODE> model;
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}

}  // namespace

void PY_SOFT_CLAY(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                  const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                  const PyStationVector& MOVE1, const PyStationVector&, PyStationVector& ESMOVE,
                  PyStationVector& P) {
    soft_clay_generator<SOIL_SOFT_CLAY>(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}

void PY_SOFT_CLAY_USER_J(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                         const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                         const PyStationVector& MOVE1, const PyStationVector&,
                         PyStationVector& ESMOVE, PyStationVector& P) {
    soft_clay_generator<SOIL_SOFT_CLAY_USER_J>(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}

void PY_MOD_SOFT_CLAY_K(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                        const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                        const PyStationVector& MOVE1, const PyStationVector&,
                        PyStationVector& ESMOVE, PyStationVector& P) {
    soft_clay_generator<SOIL_MOD_SOFT_CLAY_K>(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
