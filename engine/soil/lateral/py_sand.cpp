// Sand (soil model code 4): the ultimate resistance is the lesser of a
// passive wedge near the surface and flow around the pile at depth, scaled
// by the empirical A (ultimate) and B (at D/60) of static or cyclic loading;
// the curve is the initial line k zq, a parabola up to D/60, a straight line
// to the ultimate at 3D/80, and flat beyond. Also the default initial modulus
// of sand.
#include "soil/lateral/py_sand.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/soil_lookups.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_sand_support.h"
#include "soil/lateral/py_skeleton.h"

void DEFAULT_K_SAND(const double& PHI, const double& GAMMA, double& K, const int& IUNIT) {
    if (IUNIT != 1 && IUNIT != 2) return;
    const bool si = IUNIT == 2;
    const double phid = 180.0 * PHI / NUMERIC_CONSTANTS.PI;  // degrees
    const bool above_water = GAMMA > (si ? sp(12.225f) : sp(0.045f));
    // English fits in pounds per cubic inch; SI takes them times 271.4471,
    // but for the caps beyond 45 degrees, which have SI values of their own.
    double k;
    if (above_water) {
        if (phid > 45.0) {
            K = si ? sp(107143.7109375f) : sp(394.713f);
            return;
        }
        if (phid < sp(27.6423f)) {
            k = phid * sp(10.206787109375f) / sp(27.6423f);
        } else {
            k = (sp(0.4168f) * phid - sp(8.1254f)) * phid - sp(83.664f);
        }
    } else {
        if (phid > 45.0) {
            K = si ? sp(62097.7578125f) : sp(228.76556f);
            return;
        }
        if (phid < sp(27.6423f)) {
            k = phid * sp(10.20672607421875f) / sp(27.6423f);
        } else {
            k = ((sp(0.0166f) * phid - sp(1.55262f)) * phid + sp(58.42955f)) * phid -
                sp(769.1835f);
        }
    }
    K = si ? k * sp(271.4471435546875f) : k;
}

namespace {

struct Sand {
    static constexpr int MODEL_ID = 4;
    static constexpr bool EQUIV_DEPTH = true;
    static constexpr bool SMALL_WARNING = false;

    int pile;
    int itype;

    // Soil values of the station.
    double gamma = 0.0;  // average effective unit weight
    double k = 0.0;      // initial modulus of subgrade reaction
    SandAngles a;

    // The station and its curve.
    int i = 0;
    double x = 0.0;
    double pst = 0.0;  // wedge resistance
    double psd = 0.0;  // flow-around resistance
    double A = 0.0;
    double B = 0.0;
    double pu_ = 0.0;  // ultimate resistance, at yu = 3D/80
    double pm = 0.0;   // resistance at ym = D/60
    double yu = 0.0;
    double ym = 0.0;
    double es0_ = 0.0;  // k zq
    // Straight line between ym and yu, parabola Cp y^(1/n) below ym, and
    // the deflection yk where the parabola meets the initial line. m, n and
    // Cp carry over to a station at zq <= 0 from the station before.
    double m = 0.0;
    double n = 0.0;
    double cp = 0.0;
    double yk = 0.0;

    Sand(int p, int t) : pile(p), itype(t) {}

    bool lookup(const PyStation& st, int& STATUS) {
        gamma = SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return false;
        const double phi = SOIL_PHI_AT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return false;
        k = SOIL_K_AT(st.x);
        if (k <= 0.0) DEFAULT_K_SAND(phi, gamma, k, INPUT_CONTROL_RECORD.UNIT_SYSTEM);
        // Without friction the wedge and the flow-around resistance vanish and
        // the curve's constants become 0/0: the sand data are impossible.
        if (phi < SAND_PHI_MIN) {
            PY_SAND_NO_FRICTION(STATUS);
            return false;
        }
        a = SAND_ANGLES(phi);
        return true;
    }

    // Wedge resistance: the unit weight times the depth below the ground z,
    // the wedge's own terms at the depth zq.
    double wedge(double z, double zq, double D) const {
        const double tp = std::tan(a.phi);
        const double tb = std::tan(a.beta);
        const double ta = std::tan(a.alpha);
        const double sb = std::sin(a.beta);
        const double tbp = std::tan(a.beta - a.phi);
        return gamma * z *
               (a.K0 * zq * tp * sb / (std::cos(a.alpha) * tbp) - a.Ka * D +
                (tb / tbp) * (D + zq * tb * ta) + a.K0 * zq * tb * (tp * sb - ta));
    }
    double flow(double z, double D) const {
        const double tb = std::tan(a.beta);
        const double tb2 = tb * tb;
        const double tb4 = tb2 * tb2;
        const double tb8 = tb4 * tb4;
        return gamma * z * D * (a.Ka * (tb8 - 1.0) + a.K0 * std::tan(a.phi) * tb4);
    }

    // Flow around governs at the layer's top: its depth is the true one.
    bool transition_above(const PyStation& st, double D) const {
        return wedge(st.z, st.z, D) > flow(st.z, D);
    }
    void equivalent_depth_args(const PyStation& st, double D, PyEquivDepthArgs& e) const {
        SAND_EQUIV_DEPTH_ARGS(D, gamma, a, st.z, e);
    }

    void prepare(const PyStation& st, double D, double zq) {
        i = st.i;
        x = st.x;
        pst = wedge(st.z, zq, D);
        psd = flow(st.z, D);
        const double ps = std::min(pst, psd);
        const bool is_static = CURRENT_LOADING_CONTROL.LOADING_STATIC == 1;
        const double at = LOAD_PILE_GROUND_OFFSET(pile) + zq;
        A = TABLE_BY_DEPTH_RATIO(pile, itype, at, is_static ? SAND_AS : SAND_AC,
                                 PY_SAND_DEPTH_RATIOS);
        B = TABLE_BY_DEPTH_RATIO(pile, itype, at, is_static ? SAND_BS : SAND_BC,
                                 PY_SAND_DEPTH_RATIOS);
        pu_ = A * ps;
        pm = B * ps;
        yu = 3.0 * D / 80.0;
        ym = D / 60.0;
        es0_ = k * zq;
        if (zq > 0.0) {
            if (pm != 0.0 && ym != 0.0) {
                m = (pu_ - pm) / (yu - ym);
                n = pm / (m * ym);
                cp = pm / std::pow(ym, 1.0 / n);
                yk = std::pow(cp / es0_, n / (n - 1.0));
            } else {
                // No resistance (a zero unit weight or width): the curve is
                // its own limit, zero beyond the origin.
                m = 0.0;
                n = 0.0;
                cp = 0.0;
                yk = 0.0;
            }
        } else {
            yk = 2.0 * D;
        }
    }

    double es0() const { return es0_; }
    double p_at(double y) const {
        double p;
        if (y >= ym) {
            p = y < yu ? pm + m * (y - ym) : pu_;
        } else if (y <= yk) {
            p = es0_ * y;
        } else {
            p = cp == 0.0 ? 0.0 : cp * std::pow(y, 1.0 / n);
        }
        return std::min(p, es0_ * y);
    }
    double p_small(double y) const { return y * es0_; }
    bool cap_resistance_small() const { return true; }
    double pu() const { return pu_; }
    double integrand_static() const { return pu_; }
    double integrand_cyclic() const { return pu_; }

    // The integral of pu over the layer, whatever the loading (the cyclic
    // coefficients are in A already), with the rest of the layer below its
    // last station.
    void advance_integral(int PILE, int L, int f, double& running) {
        SAND_INTEGRAL_STEP(PILE, L, f, i, x, pu_, pu_, true, running);
        STORE_PU_INTEGRAL(PILE, L, running);
    }

    // 0, two points to b0 (yk, or ym/10 when the parabola meets the initial
    // line beyond ym), ten steps to ym, thirds to yu, and 1.2 yu.
    double default_y(int kk) const {
        const double b0 = yk <= ym ? yk : ym / 10.0;
        if (kk <= 1) return 0.0;
        if (kk == 2) return b0 / 2.0;
        if (kk == 3) return b0;
        if (kk <= 12) return b0 + (kk - 3) * (ym - b0) / 10.0;
        if (kk == 13) return ym;
        if (kk == 14) return (yu + 2.0 * ym) / 3.0;
        if (kk == 15) return (2.0 * yu + ym) / 3.0;
        if (kk == 16) return yu;
        return 1.2 * yu;
    }

    void print_parameters(const PyStation& st, double D, double zq) {
        prepare(st, D, zq);
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,11X,'DEPTH BELOW GS',6X,'DIAM',6X,'PHI',5X,'GAMMA',10X,'A',9X,'B',15X,"
                     "'PCT',7X,'PCD',/,17X,A2,13X,A2,13X,A3,A1,A2,A2,A1,/,10X,F10.2,5X,2F10.2,"
                     "E10.2,2F10.2,10X,2E10.2)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW,
                     U.UL_THREE, CONV_DIV12(st.z), CONV_MUL1E3(D),
                     180.0 * a.phi / NUMERIC_CONSTANTS.PI, FORCE_TO_OUTPUT(CONV_MUL1728(gamma)), A,
                     B, FORCE_TO_OUTPUT(pst), FORCE_TO_OUTPUT(psd));
    }
    void print_column_header() {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE, "(/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)", U.UL_LEN2,
                     U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    }
};

}  // namespace

void PY_SAND(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
             const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
             const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    Sand model(PILE, ITYPE);
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
