// Silt p-y curves (code 7): a soil with cohesion c and friction angle phi.
// The curve has the shape of the sand curve (initial line, parabola,
// straight line, plateau); its plateau is the frictional resistance of sand
// times A, its point at D/60 adds a cohesive resistance like a soft clay's.
// Where the parabola does not meet the initial line, the curve is the
// initial line followed by the straight line (case 2) or by the plateau
// (case 3).
//
// The generator follows the shared skeleton whole; the running integral of
// the layer is a trapezoid rule over the section's increments.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_lookups.h"
#include "model/soil_profile.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_input_warning.h"
#include "soil/lateral/py_sand.h"
#include "soil/lateral/py_sand_support.h"
#include "soil/lateral/py_silt.h"
#include "soil/lateral/py_skeleton.h"
#include "soil/lateral/py_stiff_clay.h"
#include "zorva.h"

namespace {

// Frictional part of the default k, [unit system - 1][above the water
// table][friction angle up to 30, up to 36, beyond 36 degrees].
constexpr double SILT_FRICTION_K[2][2][3] = {
    {{20.0, 60.0, 125.0}, {25.0, 90.0, 225.0}},
    {{sp(5428.9399f), sp(16286.83f), sp(33930.898f)},
     {sp(6786.1802f), sp(24430.24f), sp(61075.602f)}},
};

// Model id recorded for the curve file.
constexpr int SILT_MODEL_ID = 7;

constexpr const char* SILT_NO_FRICTION_WARNING =
    "(/,7X,'--------------------WARNING----------------------',/,7X,'THE FRICTION ANGLE IS 0 FOR "
    "SILT ACCORING TO THE INPUT',/,7X,'DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.')";
constexpr const char* SILT_SLOPE_WARNING =
    "(/,/,7X,'WARNING-------The Angle of the slope can not',/,7X,'              be greater than "
    "the internal  ',/,7X,'              friction angle of the silt.   ',/)";

// Frictional resistance at the depth z below the ground and the layered-soil
// depth zq: the wedge (Pst) and the flow around the pile (Psd).
void frictional_resistance(const SandAngles& a, double gamma, double z, double zq, double D,
                           double& Pst, double& Psd) {
    const double tp = std::tan(a.phi);
    const double tb = std::tan(a.beta);
    const double sb = std::sin(a.beta);
    const double ta = std::tan(a.alpha);
    const double tbp = std::tan(a.beta - a.phi);
    Pst = gamma * z *
          (a.K0 * zq * tp * sb / (std::cos(a.alpha) * tbp) - a.Ka * D + (tb / tbp) * (D + zq * tb * ta) +
           a.K0 * zq * tb * (tp * sb - ta));
    Psd = gamma * z * D * (a.Ka * (std::pow(tb, 8) - 1.0) + a.K0 * tp * std::pow(tb, 4));
}

// The ultimate resistances and the points of the curve at a station.
struct SiltResistance {
    double A = 0.0, B = 0.0;      // sand coefficients at zq/D
    double Pst = 0.0, Psd = 0.0;  // wedge and flow-around resistance
    double Ps = 0.0;              // frictional resistance, the lesser
    double pc = 0.0;              // cohesive resistance
    double pu = 0.0;              // plateau, A Ps
    double pm = 0.0;              // resistance at ym, 1.5 Ps + pc
    double ym = 0.0, yu = 0.0;    // D/60 and 3D/80
    double m = 0.0;               // slope of the line from (ym, pm) to (yu, pu)
};

SiltResistance silt_resistance(int pile, int itype, const SandAngles& a, double gamma, double c,
                               double z, double zq, double D) {
    SiltResistance r;
    frictional_resistance(a, gamma, z, zq, D, r.Pst, r.Psd);
    r.Ps = std::min(r.Pst, r.Psd);
    const bool stat = CURRENT_LOADING_CONTROL.LOADING_STATIC == 1;
    const double xr = LOAD_PILE_GROUND_OFFSET(pile) + zq;
    r.A = TABLE_BY_DEPTH_RATIO(pile, itype, xr, stat ? SAND_AS : SAND_AC, PY_SAND_DEPTH_RATIOS);
    r.B = TABLE_BY_DEPTH_RATIO(pile, itype, xr, stat ? SAND_BS : SAND_BC, PY_SAND_DEPTH_RATIOS);
    // Both forms of the cohesive resistance are multiples of c D: without
    // cohesion (or width) there is none, whatever the depth factor.
    if (c * D == 0.0) {
        r.pc = 0.0;
    } else {
        const double Np = gamma * z / c + 3.0 + 0.5 * zq / D;
        r.pc = Np >= 9.0 ? 9.0 * c * D : Np * c * D;
    }
    r.pu = r.A * r.Ps;
    r.pm = 1.5 * r.Ps + r.pc;
    r.ym = D / 60.0;
    r.yu = 3.0 * D / 80.0;
    // A pile without width has no curve: a flat line through the origin.
    r.m = r.yu != r.ym ? (r.pu - r.pm) / (r.yu - r.ym) : 0.0;
    return r;
}

// The law of a silt layer for the generator skeleton.
struct SiltLaw {
    static constexpr int MODEL_ID = SILT_MODEL_ID;
    static constexpr bool EQUIV_DEPTH = true;
    static constexpr bool SMALL_WARNING = false;
    static constexpr bool CURVE_FILE_UNFACTORED = true;

    int pile;
    int itype;
    int first;  // the layer's first and last stations
    int last;

    // Soil values at the station.
    double gamma = 0.0, c = 0.0, phi = 0.0, k = 0.0;
    SandAngles ang;

    // The station being evaluated.
    int i = 0;
    double x = 0.0;
    double D = 0.0;
    SiltResistance r;
    double es0_ = 0.0;
    double pu_prev = 0.0;  // ultimate resistance of the station evaluated before

    // Curve of the station; the case and its constants carry over to a
    // station without depth (zq <= 0). Case 0: no curve yet.
    int curve = 0;
    double n = 0.0, Cp = 0.0, yk = 0.0, yi = 0.0, yp = 0.0;

    SiltLaw(int PILE, int LAYER, int ITYPE)
        : pile(PILE),
          itype(ITYPE),
          first(LAYER_STATIONS.FIRST_STATION(PILE, LAYER)),
          last(LAYER_STATIONS.LAST_STATION(PILE, LAYER)) {}

    bool lookup(const PyStation& st, int& STATUS) {
        gamma = SOIL_AVG_UNIT_WEIGHT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return false;
        c = SOIL_STRENGTH_AT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return false;
        phi = SOIL_PHI_AT(st.x, STATUS);
        if (PY_STATUS_SET(STATUS)) return false;
        if (st.i > first && phi < 1e-10) {
            PY_INPUT_WARNING(ECHO_FILE, RUNTIME_FILE, SILT_NO_FRICTION_WARNING);
            PY_STORE_SHARED(STATUS, int(ZORVA_STATUS_SILT_NO_FRICTION));
            return false;
        }
        // The slope of the ground surface (level: 0) must stay below the
        // friction angle.
        const double cp = std::cos(phi);
        if (1.0 - cp * cp < 1e-10) {
            PY_INPUT_WARNING(RUNTIME_FILE, ECHO_FILE, SILT_SLOPE_WARNING);
            PY_STORE_SHARED(STATUS, int(ZORVA_STATUS_SILT_SLOPE));
            return false;
        }
        ang = SAND_ANGLES(phi);
        k = SOIL_K_AT(st.x);
        if (k <= 0.0) {
            DEFAULT_K_SILT(gamma, c, phi, k, INPUT_CONTROL_RECORD.UNIT_SYSTEM,
                           CURRENT_LOADING_CONTROL.LOADING_STATIC);
        }
        return true;
    }

    // The flow around the pile governs at the layer's top already.
    bool transition_above(const PyStation& st, double Dst) const {
        double Pst;
        double Psd;
        frictional_resistance(ang, gamma, st.z, st.z, Dst, Pst, Psd);
        return Pst > Psd;
    }

    void equivalent_depth_args(const PyStation& st, double Dst, PyEquivDepthArgs& a) const {
        SAND_EQUIV_DEPTH_ARGS(Dst, gamma, ang, st.z, a);
        a.CU = c;
    }

    void print_parameters(const PyStation& st, double Dst, double zq) const {
        const SiltResistance h = silt_resistance(pile, itype, ang, gamma, c, st.z, zq, Dst);
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,5X,'DEPTH',6X,'DIAM',6X,'PHI',2X,'GAMMA AVG',8X,'A',9X,'B',5X,'Puc',7X,"
                     "'Puf',/,7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,22X,A3,A1,A2,4X,A3,A1,A2,/,2F10.2,"
                     "F10.1,E10.3,2F10.2,2E10.3)",
                     U.UL_COORD2, U.UL_DIM2, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_COORD2, U.UL_POW,
                     U.UL_THREE, U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2, U.UL_FORCE_OUT, U.UL_SLASH,
                     U.UL_LEN2, CONV_DIV12(st.z), CONV_MUL1E3(Dst),
                     180.0 * phi / NUMERIC_CONSTANTS.PI, FORCE_TO_OUTPUT(CONV_MUL1728(gamma)), h.A,
                     h.B, FORCE_TO_OUTPUT(h.pc), FORCE_TO_OUTPUT(h.Ps));
    }

    void print_column_header() const {
        const UnitLabels& U = UNIT_LABELS;
        WRITE_LAYOUT(ECHO_FILE, "(/,37X,'Y',19X,'P',/,37X,A2,16X,A3,A1,A2)", U.UL_LEN2,
                     U.UL_FORCE_OUT, U.UL_SLASH, U.UL_LEN2);
    }

    void prepare(const PyStation& st, double Dst, double zq) {
        i = st.i;
        x = st.x;
        D = Dst;
        pu_prev = r.pu;
        r = silt_resistance(pile, itype, ang, gamma, c, st.z, zq, D);
        es0_ = k * zq;
        if (zq > 0.0) {
            settle_curve();
        } else {
            yk = 2.0 * D;
        }
    }

    // The case of the curve and its constants.
    void settle_curve() {
        const double pm = r.pm, pu = r.pu, ym = r.ym, yu = r.yu, m = r.m;
        // Without an initial modulus (k = 0 where no default applies, in a
        // unit system other than 1 and 2) the curve min(p, Es0 y) is 0
        // throughout and none of the crossings exists: the plateau case,
        // with its deflections up to 1.2 yu.
        if (es0_ == 0.0) {
            curve = 3;
            yp = yu;
            return;
        }
        // A flat line (pu = pm) makes the parabola the flat line itself:
        // n infinite, the parabola meeting the initial line at pm / Es0.
        n = m != 0.0 ? pm / (std::fabs(m) * ym) : HUGE_VAL;
        Cp = pm / std::pow(ym, 1.0 / n);
        const double e = std::isinf(n) ? 1.0 : n / (n - 1.0);
        yk = std::pow(Cp / es0_, e);
        if (yk >= 0.0 && yk < ym) {
            curve = 1;
            return;
        }
        yi = (pm - ym * m) / (es0_ - m);
        if (ym <= yi && yi < yu) {
            curve = 2;
            return;
        }
        yp = pu / es0_;
        curve = yp >= yu ? 3 : 1;
    }

    double es0() const { return es0_; }

    double p_at(double y) const {
        const double pm = r.pm, pu = r.pu, ym = r.ym, yu = r.yu, m = r.m;
        double p = 0.0;
        switch (curve) {
            case 1:
                if (y <= yk) {
                    p = es0_ * y;
                } else if (y <= ym) {
                    p = Cp * std::pow(y, 1.0 / n);
                } else if (y <= yu) {
                    p = pm + m * (y - ym);
                } else {
                    p = pu;
                }
                break;
            case 2:
                if (y <= yi) {
                    p = es0_ * y;
                } else if (y <= yu) {
                    p = es0_ * yi + m * (y - yi);
                } else {
                    p = pu;
                }
                break;
            case 3:
                p = y <= yp ? es0_ * y : pu;
                break;
            default:  // no curve
                break;
        }
        return std::min(p, es0_ * y);
    }

    double p_small(double y) const { return y * es0_; }

    // Printed as the sand curves are: 21 blanks, y and p in 20 columns on
    // the echo file.
    void output_point(int kp, double yo, double po) const {
        PY_SAND_OUTPUT_POINT(kp, yo, po, 21, 20, "(1P,2(2X,G15.8))");
    }
    bool cap_resistance_small() const { return true; }
    double pu() const { return r.pu; }

    // Trapezoids of the ultimate resistance over the section's increments,
    // with the rest of the layer below its last station; layer 1 starts from
    // the triangle above an embedded pile head, or, for a head deeper than
    // 1e-5 below the ground, is the mean of 3 c D and pu over the layer.
    void advance_integral(int PILE, int L, int, double& running) const {
        const double ground = PILE_GEOM.PILE_GROUND(PILE);
        const double pu = r.pu;
        if (L == 1 && ground < -NUMERIC_CONSTANTS.EPS_1E5) {
            running = 0.5 * (3.0 * c * D + pu) * (LAYER_BOTTOM_DEPTH(1) - LAYER_TOP_DEPTH(1));
        } else {
            if (L == 1 && ground <= 0.0 && running <= 0.0) running = -0.5 * pu * ground;
            const double Lt = PILE_SECTIONS.SECT_TYPE_LENGTH(itype);
            const double nt = PILE_SECTIONS.SECT_TYPE_INCREMENTS(itype);
            running += 0.5 * (pu_prev + pu) * Lt / nt;
            if (i == last) running += (LAYER_BOTTOM_DEPTH(L) - x) * pu;
        }
        STORE_PU_INTEGRAL(PILE, L, running);
    }

    // Default deflections, by the case of the curve: finer steps where the
    // curve bends.
    double default_y(int kp) const {
        const double ym = r.ym, yu = r.yu;
        if (kp == 1) return 0.0;
        switch (curve) {
            case 1:
                if (kp >= 13) return tail(kp, ym, yu);
                if (yk > 0.75 * ym) {
                    if (kp <= 7) return yk * (kp - 1) / 6.0;
                    return yk + (ym - yk) * (kp - 7) / 6.0;
                }
                if (kp == 2) return yk / 2.0;
                if (kp == 3) return yk;
                return yk + (ym - yk) * (kp - 3) / 10.0;
            case 2: {
                constexpr double fractions[6] = {0.125, 0.25, 0.375, 0.5, 0.625, 0.875};
                if (kp <= 7) return yi * fractions[kp - 2];
                if (kp <= 9) return yi;
                if (kp <= 14) return yi + (yu - yi) * (kp - 9) / 6.0;
                if (kp == 15) return yu;
                return kp == 16 ? 1.1 * yu : 1.2 * yu;
            }
            case 3: {
                if (kp <= 12) return yp * (kp - 1) / 12.0;
                constexpr double beyond[5] = {1.0, 1.05, 1.1, 1.15, 1.2};
                return kp == 13 ? yp : beyond[kp - 13] * yp;
            }
            default:  // no curve
                return 0.0;
        }
    }

    // Points 13 to 17 of case 1: ym, two thirds of the way to yu, yu, 1.2 yu.
    static double tail(int kp, double ym, double yu) {
        switch (kp) {
            case 13: return ym;
            case 14: return (yu + 2.0 * ym) / 3.0;
            case 15: return (2.0 * yu + ym) / 3.0;
            case 16: return yu;
            default: return 1.2 * yu;
        }
    }
};

}  // namespace

void DEFAULT_K_SILT(const double& GAMMA, const double& CU, const double& PHI, double& K,
                    const int& IUNIT, const int& STATIC) {
    if (IUNIT != 1 && IUNIT != 2) return;
    DEFAULT_K_CLAY(CU, K, IUNIT, STATIC);  // the cohesive part, by strength class
    const double phid = 180.0 * PHI / NUMERIC_CONSTANTS.PI;
    const bool above_water = GAMMA > (IUNIT == 1 ? sp(0.045f) : sp(12.225f));
    const int cls = phid <= 30.0 ? 0 : (phid <= 36.0 ? 1 : 2);
    K = K + SILT_FRICTION_K[IUNIT - 1][above_water ? 1 : 0][cls];
}

void PY_SILT(const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE, const int& MINDEX,
             const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
             const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    SiltLaw law(PILE, LAYER, ITYPE);
    PY_STANDARD_GENERATOR(law, ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, ESMOVE, P);
}
