/*
 * Turns the embedment of the cap and the soil resistance left by the pile analyses into a passive
 * force, its moment and its point of action, and prints them. The order is force pass,
 * CAP_PASSIVE_MEANS, CAP_PASSIVE_FORCE, then the 2D or 3D vector, because each stage needs the
 * result of the one before. CAP_PASSIVE_STATE carries the means and the report values on to the
 * table writers.
 */
#include "group/cap_passive.h"

#include <cmath>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_newton_2d.h"
#include "group/fvec2d.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/pile_geom.h"
#include "model/pile_ground_offset.h"
#include "model/py_cap_resistance.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "report/field_writers.h"

namespace {
constexpr double ABOVE_GROUND = sp(-1.0e-6f);
constexpr double NO_MOVEMENT = sp(1.0e-14f);
}  // namespace

void PASSIVE_FORCE_RULE(const double& MEAN_OFFSET, const double& R, const double& T, const double& X0,
                        PassiveForce& PF) {
    PF = PassiveForce{};
    // Negated so that a NaN offset also returns the cleared, unembedded result.
    if (!(MEAN_OFFSET < ABOVE_GROUND)) return;
    const double D = std::fabs(MEAN_OFFSET);
    PF.EMBEDDED = 1;
    PF.R = R;
    // A cap buried deeper than its thickness meets only the lower part of the triangular diagram.
    // With D = 5, T = 3 and R = 10, H is 3 and PTOP is 10 * 2 / 5 = 4.
    if (D > T) {
        PF.H = T;
        PF.PTOP = R * (D - T) / D;
    } else {
        PF.H = D;
        PF.PTOP = 0.0;
    }
    const double H = PF.H;
    const double pt = PF.PTOP;
    // Trapezoid area: 0.5 * (10 + 4) * 3 = 21 in that example.
    PF.C = 0.5 * (R + pt) * H;
    // Rectangle and triangle parts, each with its lever from the origin. B is minus C times the
    // coordinate of the centroid: with X0 = 5 it is 3 * (-14 - 12) = -78.
    PF.B = H * ((0.5 * H - X0) * pt + 0.5 * (R - pt) * (H / 3.0 - X0));
}

void CAP_PASSIVE_MEANS() {
    const int n = PILE_GEOM.NPILE;
    double offset = 0.0;
    double resistance = 0.0;
    for (int p = 1; p <= n; ++p) {
        offset += PILE_GROUND_OFFSET(p);
        resistance += PY_CAP_RESISTANCE(p);
    }
    CapPassiveState& s = CAP_PASSIVE_STATE;
    s.MEAN_GROUND_OFFSET = n > 0 ? offset / n : 0.0;
    s.MEAN_CAP_RESISTANCE = n > 0 ? resistance / n : 0.0;
}

void CAP_PASSIVE_FORCE(const double& X0, PassiveForce& PF) {
    const CapPassiveState& s = CAP_PASSIVE_STATE;
    PASSIVE_FORCE_RULE(s.MEAN_GROUND_OFFSET, s.MEAN_CAP_RESISTANCE, CAP_DIMENSIONS(3), X0, PF);
}

void PASSIVE_SPLIT_3D(FArray<double, 6>& R, const FArray<double, 6>& U, const PassiveForce& PF) {
    for (int i = 1; i <= 6; ++i) R(i) = 0.0;
    const double h = std::sqrt(U(2) * U(2) + U(3) * U(3));
    CAP_PASSIVE_STATE.CAP_HORIZ_DISP = h;
    // CAP_HORIZ_DISP is already stored here, and the return keeps the division below from meeting
    // 0 / 0.
    if (h <= NO_MOVEMENT) return;
    // Shares by absolute components, so |R(2)| + |R(3)| equals C. For U(2) = 3, U(3) = -1 and C =
    // 20, r is 0.75, R(2) is -15 and R(3) is 5.
    const double r = std::fabs(U(2)) / (std::fabs(U(2)) + std::fabs(U(3)));
    const double s2 = U(2) >= 0.0 ? 1.0 : -1.0;
    const double s3 = U(3) >= 0.0 ? 1.0 : -1.0;
    R(2) = -s2 * r * PF.C;
    // B already carries a minus sign, so this equals x times R(2), with x the coordinate of the
    // force; R(5) is likewise -x times R(3).
    R(6) = s2 * r * PF.B;
    R(3) = -s3 * (1.0 - r) * PF.C;
    R(5) = -s3 * (1.0 - r) * PF.B;
}

void PASSIVE_VECTOR_2D(CapVector3& P, const CapVector3& U, const PassiveForce& PF, double& FP) {
    double s = U(2) >= 0.0 ? 1.0 : -1.0;
    if (std::fabs(U(2)) <= NO_MOVEMENT) s = 0.0;
    FP = s * PF.C;
    const double MP = s * PF.B;
    P(1) = 0.0;
    P(2) = -FP;
    P(3) = MP;
}

double PASSIVE_POSITION(const PassiveForce& PF, const double& X0, const double& FP) {
    if (PF.EMBEDDED != 1 || std::fabs(FP) == 0.0) return X0;
    const double H = PF.H;
    const double pt = PF.PTOP;
    // With the numbers above the first moment is 18 + 9 = 27, so the position is 5 - 27 / 21 =
    // 3.71.
    return X0 - (0.5 * H * H * pt + (PF.R - pt) * H * H / 6.0) / std::fabs(FP);
}

void CAP_PASSIVE_2D(CapVector3& F, CapMatrix3& KP, const CapVector3& U, int& STATUS) {
    CapPassiveState& st = CAP_PASSIVE_STATE;
    const double x0 = PILE_GEOM.PILE_HEAD_X(PILE_GEOM.NPILE);
    // Must precede the moved force passes below, which renew the per-pile values that the means
    // are taken from.
    CAP_PASSIVE_MEANS();
    st.CAP_HORIZ_DISP = std::fabs(U(2));
    PassiveForce pf;
    CAP_PASSIVE_FORCE(x0, pf);
    CapVector3 P;
    double fp = 0.0;
    PASSIVE_VECTOR_2D(P, U, pf, fp);
    F(2) = F(2) + fp;
    F(3) = F(3) - P(3);
    st.PASSIVE_FORCE_Y = fp;
    st.PASSIVE_FORCE_Z = 0.0;
    st.PASSIVE_POSITION = PASSIVE_POSITION(pf, x0, fp);

    // Central differences in the order and with the steps of the tangent.
    // Only the sign of the horizontal movement can change the passive
    // vector; the force passes keep the piles' state in step with the
    // tangent's.
    CapVector3 pm[4];
    CapVector3 pp[4];
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 1; j <= 3; ++j) {
            CapVector3 u = U;
            u(j) = pass == 0 ? U(j) - CAP_TANGENT_STEP_2D(j) : U(j) + CAP_TANGENT_STEP_2D(j);
            CapVector3 unused;
            FVEC2D(unused, u, STATUS);
            double f = 0.0;
            PASSIVE_VECTOR_2D(pass == 0 ? pm[j] : pp[j], u, pf, f);
        }
    }
    // A column is nonzero only where the steps change the sign factor. At U(2) = 0 with a step of
    // 1e-5 and C = 21, KP(2,2) is 0.5 * (-21 - 21) / 1e-5 = -2.1e6.
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) KP(i, j) = 0.5 * (pp[j](i) - pm[j](i)) / CAP_TANGENT_STEP_2D(j);
}

namespace {

bool passive_table_printed() { return CURRENT_LOADING_CONTROL.PRINT_OPTION >= 0; }

void plot_value(double x, bool last) {
    WRITE_REAL_FIELD(PLOT_DATA_FILE, 18, 8, x);
    if (!last) WRITE_BLANKS(PLOT_DATA_FILE, 5);
}

}  // namespace

void WRITE_PASSIVE_TABLE_2D() {
    const CapPassiveState& s = CAP_PASSIVE_STATE;
    const UnitLabels& L = UNIT_LABELS;
    if (passive_table_printed()) {
        for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
            WRITE_LAYOUT(unit, "(/,/,5X,\"* PASSIVE RESISTANCE IN PILE CAP *\")");
            WRITE_LAYOUT(unit, "(/,5X,9X,\"HORI. LOAD,\",A3,6X,\"POSITION,\",A3,6X,\"EQ. DIAM,\",A3)",
                         L.UL_FORCE_OUT, L.UL_COORD, L.UL_COORD2);
            WRITE_BLANKS(unit, 10);
            WRITE_REAL_FIELD(unit, 18, 5, FORCE_TO_OUTPUT(s.PASSIVE_FORCE_Y));
            WRITE_REAL_FIELD(unit, 18, 5, CONV_DIV12(s.PASSIVE_POSITION));
            WRITE_REAL_FIELD(unit, 18, 5, CONV_DIV12(CAP_DIMENSIONS(2)));
            END_OUTPUT_LINE(unit);
        }
    }
    WRITE_LAYOUT(PLOT_DATA_FILE, "(\"* PASSIVE RESISTANCE IN PILE CAP *\")");
    // Plot values go out as stored, without the unit conversions of the table, and whatever
    // PRINT_OPTION is.
    plot_value(s.PASSIVE_FORCE_Y, false);
    plot_value(s.PASSIVE_POSITION, true);
    END_OUTPUT_LINE(PLOT_DATA_FILE);
}

void WRITE_PASSIVE_TABLE_3D() {
    const CapPassiveState& s = CAP_PASSIVE_STATE;
    const UnitLabels& L = UNIT_LABELS;
    if (passive_table_printed()) {
        for (const int unit : {RESULTS_FILE, SUMMARY_FILE}) {
            WRITE_LAYOUT(unit, "(/,/,5X,\"* PASSIVE RESISTANCE IN PILE CAP *\")");
            WRITE_LAYOUT(unit,
                         "(/,5X,8X,\"HOR. LOAD Y,\",A3,4X,\"HOR. LOAD Z,\",A3,6X,\"POSITION,\",A3,6X,\"EQ. "
                         "DIAM,\",A3)",
                         L.UL_FORCE_OUT, L.UL_FORCE_OUT, L.UL_COORD, L.UL_COORD2);
            WRITE_BLANKS(unit, 5);
            WRITE_REAL_FIELD(unit, 19, 5, FORCE_TO_OUTPUT(s.PASSIVE_FORCE_Y));
            WRITE_REAL_FIELD(unit, 19, 5, FORCE_TO_OUTPUT(s.PASSIVE_FORCE_Z));
            WRITE_REAL_FIELD(unit, 19, 5, CONV_DIV12(s.PASSIVE_POSITION));
            WRITE_REAL_FIELD(unit, 19, 5, CONV_DIV12(CAP_DIMENSIONS(2)));
            END_OUTPUT_LINE(unit);
        }
    }
    WRITE_LAYOUT(PLOT_DATA_FILE, "(\"* PASSIVE RESISTANCE IN PILE CAP *\")");
    // Two force components make this line three values long, against two in the 2D table.
    plot_value(s.PASSIVE_FORCE_Y, false);
    plot_value(s.PASSIVE_FORCE_Z, false);
    plot_value(s.PASSIVE_POSITION, true);
    END_OUTPUT_LINE(PLOT_DATA_FILE);
}
