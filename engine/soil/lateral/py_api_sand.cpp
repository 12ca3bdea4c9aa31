// API sand (soil model code 8): the wedge and flow-around resistance in
// closed form, the flow around governing below the depth where the two
// cross; the curve is A pu tanh(k zq y / (A pu)), with A = 0.9 under cyclic
// loading and growing towards the surface under static loading.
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
#include "soil/lateral/py_sand.h"
#include "soil/lateral/py_sand_support.h"
#include "soil/lateral/py_skeleton.h"

namespace {

// The arguments of tanh at which it reaches about 0.95, 0.99 and 0.9999.
constexpr double TANH_095 = sp(1.8317806720733643f);
constexpr double TANH_099 = sp(2.646652936935425f);
constexpr double TANH_09999 = sp(4.951635837554932f);

struct ApiSand {
    static constexpr int MODEL_ID = 8;
    static constexpr bool EQUIV_DEPTH = true;
    static constexpr bool SMALL_WARNING = false;

    int pile;
    int layer;

    // Soil values of the station.
    double gamma = 0.0;  // average effective unit weight
    double c = 0.0;      // strength, for the equivalent depth only
    SandAngles a;
    double C1 = 0.0;
    double C2 = 0.0;
    double C3 = 0.0;

    // The station and its curve.
    int i = 0;
    double x = 0.0;
    double pus = 0.0;  // wedge resistance
    double pud = 0.0;  // flow-around resistance
    double A = 0.0;
    double apu = 0.0;   // A pu
    double es0_ = 0.0;  // k zq
    double yref = 0.0;  // 0: no resistance at any deflection
    double pr = 0.0;    // the curve at 3D/80, for the surface triangle

    ApiSand(int p, int L) : pile(p), layer(L) {}

    bool lookup(const PyStation& st, int& STATUS) {
        gamma = SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        c = SOIL_STRENGTH_AT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        const double phi = SOIL_PHI_AT(st.x, STATUS);
        if (STATUS_SET(STATUS)) return false;
        // The layer's first station is exempt: on a layer boundary it may
        // hold the friction angle of the layer above.
        if (st.i > LAYER_STATIONS.FIRST_STATION(pile, layer) && phi < SAND_PHI_MIN) {
            PY_SAND_NO_FRICTION(STATUS);
            return false;
        }
        a = SAND_ANGLES(phi);
        const double tp = std::tan(a.phi);
        const double tb = std::tan(a.beta);
        const double ta = std::tan(a.alpha);
        C1 = tb * (a.T * ta + a.K0 * (tp * std::sin(a.beta) * (1.0 / std::cos(a.alpha) + 1.0) - ta));
        C2 = a.T - a.Ka;
        C3 = a.T * a.T * (a.T + a.K0 * tp) - a.Ka;
        return true;
    }

    // The wedge governs at the layer's top: its depth is the true one.
    bool transition_above(const PyStation& st, double D) const {
        const double z = st.z;
        return gamma * z * (C2 * D + C1 * z) > gamma * z * C3 * D;
    }
    void equivalent_depth_args(const PyStation& st, double D, PyEquivDepthArgs& e) const {
        SAND_EQUIV_DEPTH_ARGS(D, gamma, a, st.z, e);
        e.CU = c;
    }

    void prepare(const PyStation& st, double D, double zq) {
        i = st.i;
        x = st.x;
        double k = SOIL_K_AT(st.x);
        if (k <= 0.0) DEFAULT_K_SAND(a.phi, gamma, k, INPUT_CONTROL_RECORD.UNIT_SYSTEM);
        es0_ = k * zq;
        const double z = st.z;
        pus = gamma * z * (C2 * D + C1 * zq);
        pud = gamma * z * C3 * D;
        // Flow around below the crossing depth zc = (C3 - C2) D / C1; without
        // friction (C1 = 0, the exempt first station) the wedge is taken.
        const bool flow_around = C1 != 0.0 && zq > (C3 - C2) * D / C1;
        const double pu = flow_around ? pud : pus;
        if (CURRENT_LOADING_CONTROL.LOADING_STATIC == 1) {
            A = D > 0.0 ? std::max(0.9, 3.0 - 0.8 * zq / D) : 0.9;
        } else {
            A = 0.9;
        }
        apu = A * pu;
        // A zero initial modulus (no friction and no k, at the exempt first
        // station) is the limit of a curve that never rises: no resistance,
        // as near the surface.
        if (zq >= sp(1e-10f) && k * zq != 0.0) {
            yref = apu / (k * zq);
            pr = yref != 0.0 ? apu * std::tanh((3.0 * D / 80.0) / yref) : 0.0;
        } else {
            yref = 0.0;
            pr = 0.0;
        }
    }

    double es0() const { return es0_; }
    double p_at(double y) const { return yref != 0.0 ? apu * std::tanh(y / yref) : 0.0; }
    double p_small(double y) const { return y * es0_; }
    bool cap_resistance_small() const { return true; }
    double pu() const { return pr; }
    double integrand_static() const { return apu; }
    double integrand_cyclic() const { return apu; }

    // The integral of A pu over the layer, from the triangle above an
    // embedded head (with the curve at 3D/80) and with the rest of the layer
    // below its last station; a pile head more than 1e-5 below the ground
    // gives layer 1 half of A pu over its thickness instead.
    void advance_integral(int PILE, int L, int f, double& running) {
        const int loading = CURRENT_LOADING_CONTROL.LOADING_STATIC;
        SAND_INTEGRAL_STEP(PILE, L, f, i, x, pr, apu, loading == 1 || loading == 0, running);
        const double ground = PILE_GEOM.PILE_GROUND(PILE);
        if (L == 1 && ground < -NUMERIC_CONSTANTS.EPS_1E5) {
            running = 0.5 * apu * (LAYER_BOTTOM_DEPTH(1) - LAYER_TOP_DEPTH(1));
        }
        STORE_PU_INTEGRAL(PILE, L, running);
    }

    // Ten steps to y95, then y99 and y9999 with points between, and last a
    // deflection of 1.2 y9999 (tanh at 0.95, 0.99 and 0.9999 of A pu).
    double default_y(int k) const {
        const double y95 = TANH_095 * yref;
        const double y99 = TANH_099 * yref;
        const double y9999 = TANH_09999 * yref;
        if (k <= 1) return 0.0;
        if (k <= 10) return (k - 1) * y95 / 10.0;
        if (k == 11) return y95;
        if (k == 12) return (y95 + y99) / 2.0;
        if (k == 13) return y99;
        if (k == 14) return (y9999 + 2.0 * y99) / 3.0;
        if (k == 15) return (2.0 * y9999 + y99) / 3.0;
        if (k == 16) return y9999;
        return 1.2 * y9999;
    }

    void print_parameters(const PyStation& st, double D, double zq) {
        prepare(st, D, zq);
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,5X,'DEPTH',6X,'DIAM',6X,'PHI',2X,'GAMMA AVG',8X,'A',9X,'B',5X,'PCT',7X,"
                     "'PCD',/,7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,/,2F10.2,F10.1,E10.3,2F10.2,2E10.3)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW,
                     U.UL_THREE, CONV_DIV12(st.z), CONV_MUL1E3(D),
                     180.0 * a.phi / NUMERIC_CONSTANTS.PI, FORCE_TO_OUTPUT(CONV_MUL1728(gamma)), A,
                     0.0, FORCE_TO_OUTPUT(pus), FORCE_TO_OUTPUT(pud));
    }
    void print_column_header() {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE, "(/,37X,'Y',19X,'P',/,37X,A2,16X,A3,A1,A2)", U.UL_LEN2,
                     U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    }
    void output_point(int k, double yo, double po) const {
        PY_SAND_OUTPUT_POINT(k, yo, po, 21, 20, "(1P,2(2X,G15.8))");
    }
};

}  // namespace

void PY_API_SAND(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                 const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                 const PyStationVector& MOVE1, const PyStationVector&, PyStationVector& ESMOVE,
                 PyStationVector& P) {
    ApiSand model(PILE, LAYER);
    PY_STANDARD_GENERATOR(model, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
