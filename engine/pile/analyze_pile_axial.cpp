// Axial and torsional response at the pile head from the pile's curves.
#include "pile/analyze_pile_axial.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string_view>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/gen_ls_table.h"
#include "model/gen_tr_table.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/solver_status_words.h"
#include "model/user_ls_table.h"
#include "model/user_tr_table.h"

namespace {

// The points of one curve as the head-force rules read them: a copy of at
// most CURVE_POINTS points.
constexpr int CURVE_POINTS = 50;
struct CurveView {
    int n = 0;
    double x[CURVE_POINTS] = {};  // displacement (twist) of point k at x[k - 1]
    double f[CURVE_POINTS] = {};  // force (torque)
    double X(int k) const { return x[k - 1]; }
    double F(int k) const { return f[k - 1]; }
};

// Curve q of a table whose point count is NPTS(q) and whose points are
// X(q, k), F(q, k); a curve number outside the table has no points, and the
// count is kept within the table.
template <class N, class A, class B>
void copy_curve(CurveView& c, int q, const N& NPTS, const A& X, const B& F, int table_points) {
    c.n = 0;
    if (q < 1 || q > int(NPTS.size())) return;
    c.n = std::clamp(NPTS(q), 0, std::min(table_points, CURVE_POINTS));
    for (int k = 1; k <= c.n; ++k) {
        c.x[k - 1] = X(q, k);
        c.f[k - 1] = F(q, k);
    }
}

// The pile's curves: a user curve when the reference is positive, otherwise
// minus the number of a generated curve.
void axial_curve(int p, CurveView& c) {
    const int ref = PILE_GEOM.PILE_LS_CURVE(p);
    if (ref > 0) {
        const UserLsTable& U = USER_LS_TABLE;
        copy_curve(c, ref, U.USER_LS_NPTS, U.USER_LS_DISP, U.USER_LS_LOAD, MAX_USER_CURVE_POINTS);
    } else {
        const GenLsTable& G = GEN_LS_TABLE;
        copy_curve(c, -ref, G.GEN_LS_NPTS, G.GEN_LS_DISP, G.GEN_LS_LOAD, MAX_GEN_CURVE_POINTS);
    }
}

void torsion_curve(int p, CurveView& c) {
    const int ref = PILE_GEOM.PILE_TR_CURVE(p);
    if (ref > 0) {
        const UserTrTable& U = USER_TR_TABLE;
        copy_curve(c, ref, U.USER_TR_NPTS, U.USER_TR_ROT, U.USER_TR_TORQUE, MAX_USER_CURVE_POINTS);
    } else {
        const GenTrTable& G = GEN_TR_TABLE;
        copy_curve(c, -ref, G.GEN_TR_NPTS, G.GEN_TR_ROT, G.GEN_TR_TORQUE, MAX_GEN_CURVE_POINTS);
    }
}

// Where a displacement lies on a curve.
enum class OnCurve { INSIDE, BEYOND_LAST, BEFORE_FIRST };

// The force of the curve at u: interpolated inside it; beyond either end the
// end's force when the curves hold their maximum, 0 otherwise.
OnCurve curve_force(const CurveView& c, double u, double& F, double& xend) {
    int k = 2;
    while (k <= c.n && c.X(k) < u) ++k;
    const bool hold = INPUT_CONTROL_RECORD.HOLD_CURVE_MAX == 1;
    if (k > c.n) {
        xend = c.n >= 1 ? c.X(c.n) : 0.0;
        F = hold && c.n >= 1 ? c.F(c.n) : 0.0;
        return OnCurve::BEYOND_LAST;
    }
    if (u < c.X(1)) {
        xend = c.X(1);
        F = hold ? c.F(1) : 0.0;
        return OnCurve::BEFORE_FIRST;
    }
    F = c.F(k - 1) + (c.F(k) - c.F(k - 1)) * (u - c.X(k - 1)) / (c.X(k) - c.X(k - 1));
    return OnCurve::INSIDE;
}

// One warning record of the residual pass: three lines written as one unit.
void record_warning(std::string_view text, int pile, std::string_view label1, double u, double xend,
                    std::string_view label2, double F) {
    std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(PILE_WARNINGS_SCRATCH_FILE));
    WRITE_LAYOUT(PILE_WARNINGS_SCRATCH_FILE,
                 "(/,5X,'** WARNING **  ',A,2X,'PILE GROUP',I5,/,20X,A,E12.4,' > ',E12.4,5X,A,E12.4)", text, pile,
                 label1, u, xend, label2, F);
}

void count(int& counter) { std::atomic_ref<int>(counter).fetch_add(1, std::memory_order_relaxed); }

// Warning texts of the two axial routines.
struct AxialTexts {
    std::string_view bearing_fail, pullout_fail, bearing_hold, pullout_hold;
};
constexpr AxialTexts TEXTS_2D = {"APPARENT FAILURE IN BEARING     ", "APPARENT FAILURE IN PULL OUT    ",
                                 "MAXIMUM LOAD REACHED IN BEARING  ", "MAXIMUM LOAD REACHED IN PULLOUT  "};
constexpr AxialTexts TEXTS_3D = {"APPARENT FAILURE IN BEARING    ,", "APPARENT FAILURE IN PULL OUT    ",
                                 "REACHED MAXIMUM LOAD IN BEARING  ", "REACHED MAXIMUM LOAD IN PULLOUT  "};

// Work arrays of the axial distribution, one set per thread, reused.
struct AxialWork {
    TZ_CURVE_ARRAY T, Z;
    AXIAL_GRID_ARRAY TMAX, PHI, GRID;
    AXIAL_SECTION_ARRAY EA, SECTPOS;
    TZ_COUNT_ARRAY NPTS;
    QW_CURVE_ARRAY QC, WC;
};
thread_local AxialWork AXIAL_WORK;

// Points of the tip's q-w curve that the distribution reads.
constexpr int TIP_CURVE_POINTS = 10;

void axial_response(int p, double& F, double u, AXIAL_PROFILE_ARRAY& AXMOVE, AXIAL_PROFILE_ARRAY& AXLOAD, int& STATUS,
                    const AxialTexts& texts) {
    AXMOVE.fill(0.0);
    AXLOAD.fill(0.0);
    F = 0.0;
    if (u == 0.0) return;

    CurveView c;
    axial_curve(p, c);
    double xend = 0.0;
    const OnCurve where = curve_force(c, u, F, xend);
    const bool hold = INPUT_CONTROL_RECORD.HOLD_CURVE_MAX == 1;
    const bool warn = SOLVER_STATUS_WORDS.WARN_PASS == 1;
    auto& counters = SOLVER_STATUS_WORDS.FAIL_COUNTERS;
    if (where == OnCurve::BEYOND_LAST) {
        if (warn) {
            record_warning(hold ? texts.bearing_hold : texts.bearing_fail, p, "AX. DISP.=", u, xend, "AX. FORCE=", F);
            count(counters.FAIL_BEARING_COUNT);
        }
        if (!hold) return;
    } else if (where == OnCurve::BEFORE_FIRST) {
        if (warn) {
            record_warning(hold ? texts.pullout_hold : texts.pullout_fail, p, "AX. DISP.=", u, xend, "AX. FORCE=", F);
            count(counters.FAIL_PULLOUT_COUNT);
        }
        if (!hold) return;
    }

    // The load distribution along a pile on a generated curve.
    if (CURRENT_LOADING_CONTROL.AXIAL_VARIATION_FLAG != 1 || PILE_GEOM.PILE_LS_CURVE(p) > 0) return;
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    AxialWork& w = AXIAL_WORK;
    MAKE_PILE_TZ_CURVES(p, t, u, STATUS, w.T, w.Z, w.TMAX, w.PHI, w.EA, w.SECTPOS, w.NPTS, w.GRID);
    MAKE_PILE_QW_CURVE(p, t, u, STATUS, w.T, w.Z, w.TMAX, w.PHI, w.EA, w.SECTPOS, w.GRID, w.QC, w.WC);
    SOLVE_AXIAL_DISTRIBUTION(p, t, u, STATUS, TIP_CURVE_POINTS, AXMOVE, AXLOAD, w.T, w.Z, w.TMAX, w.PHI, w.EA,
                             w.SECTPOS, w.NPTS, w.GRID, w.QC, w.WC);
    F = std::fabs(u) < sp(1.0e-25f) ? u : AXLOAD(1 + 3);
    const double factor = PILE_GEOM.PILE_AXIAL_FACTOR(p);
    for (int s = 1; s <= MAX_STATIONS; ++s) AXLOAD(s) = AXLOAD(s) * factor;
}

}  // namespace

void ANALYZE_PILE_AXIAL(const int& PILE, double& F, const HeadDisp2D& UL, AXIAL_PROFILE_ARRAY& AXMOVE,
                        AXIAL_PROFILE_ARRAY& AXLOAD, int& STATUS) {
    axial_response(PILE, F, UL(1), AXMOVE, AXLOAD, STATUS, TEXTS_2D);
}

void AXIAL_RESPONSE_3D(const int& PILE, double& F, const HeadDisp3D& UL, AXIAL_PROFILE_ARRAY& AXMOVE,
                       AXIAL_PROFILE_ARRAY& AXLOAD, int& STATUS) {
    axial_response(PILE, F, UL(1), AXMOVE, AXLOAD, STATUS, TEXTS_3D);
}

void TORSION_RESPONSE(const int& PILE, double& T, const HeadDisp3D& UL) {
    const double twist = UL(4);
    CurveView c;
    torsion_curve(PILE, c);
    double xend = 0.0;
    const OnCurve where = curve_force(c, twist, T, xend);
    if (where != OnCurve::INSIDE && SOLVER_STATUS_WORDS.WARN_PASS == 1) {
        const bool hold = INPUT_CONTROL_RECORD.HOLD_CURVE_MAX == 1;
        record_warning(hold ? "MAXIMUM MOMENT REACHED IN TORSION " : "APPARENT FAILURE IN TORSION     ", PILE,
                       "ROTATION =", twist, xend, "T. MOMENT=", T);
        count(SOLVER_STATUS_WORDS.FAIL_COUNTERS.FAIL_TORSION_COUNT);
    }
}

// The slope of the segment that starts at the first point k >= 2 with a
// displacement not below 0. When that point is the last one, or there is
// none, the last segment: a segment never reaches past the curve's end.
void AXIAL_CURVE_SLOPE(const int& PILE, double& SLOPE) {
    CurveView c;
    axial_curve(PILE, c);
    SLOPE = 0.0;
    if (c.n < 2) return;
    int k = 2;
    while (k <= c.n && c.X(k) < 0.0) ++k;
    if (k >= c.n) k = c.n - 1;
    SLOPE = (c.F(k + 1) - c.F(k)) / (c.X(k + 1) - c.X(k));
}

// The slope of the segment that ends at the first point k >= 2 with a twist
// not below 0; the last segment when there is none.
void TORSION_CURVE_SLOPE(const int& PILE, double& SLOPE) {
    CurveView c;
    torsion_curve(PILE, c);
    SLOPE = 0.0;
    if (c.n < 2) return;
    int k = 2;
    while (k <= c.n && c.X(k) < 0.0) ++k;
    if (k > c.n) k = c.n;
    SLOPE = (c.F(k) - c.F(k - 1)) / (c.X(k) - c.X(k - 1));
}
