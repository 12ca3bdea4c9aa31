#include "soil/axial/axial_distribution.h"

#include <atomic>
#include <cmath>

#include "base/numeric.h"
#include "base/status_set.h"
#include "model/axial_ls_curve.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_lookups.h"
#include "model/solver_status_words.h"
#include "soil/axial/side_resistance.h"

namespace {

// The last pass of the shooting; one more gives up.
constexpr int LAST_PASS = 25;

void store_status(int& STATUS, int code) { std::atomic_ref<int>(STATUS).store(code, std::memory_order_relaxed); }

void give_up() {
    RAISE_PILE_STATUS(AXIAL_NOT_CONVERGED);
}

// g on the line through (h1, u1) and (h2, u2) at the head movement e; u1 when
// the two head movements coincide.
double tip_move_between(double h1, double u1, double h2, double u2, double e) {
    if (h2 == h1) return u1;
    return u1 + (e - h1) * (u2 - u1) / (h2 - h1);
}

}  // namespace

void MAKE_PILE_TZ_CURVES(const int& PILE, const int& ITYPE, const double& /*WHEAD*/, int& STATUS, TZ_CURVE_ARRAY& T,
                         TZ_CURVE_ARRAY& Z, AXIAL_GRID_ARRAY& TMAX, AXIAL_GRID_ARRAY& PHI, AXIAL_SECTION_ARRAY& EA,
                         AXIAL_SECTION_ARRAY& SECTPOS, TZ_COUNT_ARRAY& NPTS, AXIAL_GRID_ARRAY& GRID) {
    FArray<int, TZ_CURVE_COLUMNS> code;
    const int m = BUILD_AXIAL_GRID(PILE, GRID, code);
    const double ground = PILE_GEOM.PILE_GROUND(PILE);
    const double head = PILE_GEOM.PILE_HEAD_X(PILE);
    const int method = PILE_SECTIONS.AXIAL_PILE_METHOD(ITYPE);
    const double d = PILE_SECTIONS.SECT_DIAM_TOP(ITYPE, 1);
    int status = 0;
    for (int i = 1; i <= m; ++i) {
        const double z = GRID(i) - ground - head;
        TMAX(i) = MAX_SIDE_RESISTANCE(GRID(i), z, code(i), method, status);
        if (status != 0) return store_status(STATUS, status);
        // The two points at the ground surface carry (almost) nothing.
        if (i <= 2) TMAX(i) = 1e-6;
        PHI(i) = SOIL_PHI_SIDE_AT(GRID(i), status) * 180.0 / sp(3.1416f);
        if (status != 0) return store_status(STATUS, status);
        MAKE_TZ_CURVE(code(i), method, i, d, TMAX(i), PHI(i), T, Z, NPTS);
    }
    BUILD_AXIAL_STIFFNESS_TABLE(ITYPE, EA, SECTPOS);
}

void MAKE_PILE_QW_CURVE(const int& PILE, const int& ITYPE, const double& WHEAD, int& STATUS,
                        const TZ_CURVE_ARRAY& /*T*/, const TZ_CURVE_ARRAY& /*Z*/, const AXIAL_GRID_ARRAY& /*TMAX*/,
                        const AXIAL_GRID_ARRAY& PHI, AXIAL_SECTION_ARRAY& EA, AXIAL_SECTION_ARRAY& SECTPOS,
                        const AXIAL_GRID_ARRAY& /*GRID*/, QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC) {
    // The grid is incomplete when building it failed.
    if (STATUS_SET(STATUS)) return;
    const int ns = BUILD_AXIAL_STIFFNESS_TABLE(ITYPE, EA, SECTPOS);
    // Uplift: no end bearing to speak of.
    const double area = WHEAD < 0.0 ? 1e-4 : PILE_SECTIONS.SECT_AREA_BOT(ITYPE, ns);
    int status = 0;
    BUILD_TIP_CURVE(PILE, ITYPE, area, true, PHI(AXIAL_GRID_POINTS()), QC, WC, status);
    if (status != 0) store_status(STATUS, status);
}

void SOLVE_AXIAL_DISTRIBUTION(const int& PILE, const int& ITYPE, const double& WHEAD, int& STATUS, const int& NQW,
                              AXIAL_PROFILE_ARRAY& PROF1, AXIAL_PROFILE_ARRAY& PROF2, const TZ_CURVE_ARRAY& T,
                              const TZ_CURVE_ARRAY& Z, const AXIAL_GRID_ARRAY& /*TMAX*/,
                              const AXIAL_GRID_ARRAY& /*PHI*/, const AXIAL_SECTION_ARRAY& EA,
                              const AXIAL_SECTION_ARRAY& SECTPOS, const TZ_COUNT_ARRAY& NPTS,
                              const AXIAL_GRID_ARRAY& GRID, const QW_CURVE_ARRAY& QC, const QW_CURVE_ARRAY& WC) {
    // The curves are incomplete when building them failed.
    if (STATUS_SET(STATUS)) return;
    const double e = WHEAD;

    // Starting bracket from the generated curve of the pile property: head
    // movement against tip movement. Row NUM_LS_POINTS + 1 is zero and closes
    // the search when e is the last head movement.
    int rows = NUM_LS_POINTS;
    if (rows < 1) rows = 1;
    if (rows > AXIAL_LS_ROW_SLOTS - 1) rows = AXIAL_LS_ROW_SLOTS - 1;
    auto h = [&](int r) { return AXIAL_LS_CURVE(ITYPE, r, LS_HEAD_MOVE); };
    auto u = [&](int r) { return AXIAL_LS_CURVE(ITYPE, r, LS_TIP_MOVE); };
    double hlo = 0.0, ulo = 0.0, hup = 0.0, uup = 0.0;
    double g;
    bool beyond = false;  // e lies beyond an end of the curve
    if (h(1) > e) {
        g = u(1);
        beyond = true;
    } else if (e > h(rows)) {
        g = u(rows);
        beyond = true;
    } else {
        int r = 2;
        while (r <= rows && !(e < h(r))) ++r;
        hlo = h(r - 1);
        ulo = u(r - 1);
        hup = h(r);
        uup = u(r);
        g = tip_move_between(hlo, ulo, hup, uup, e);
    }

    const AxialSegments G = AXIAL_SEGMENTS(PILE, ITYPE);
    const ShaftCurves S{GRID, T, Z, NPTS, AXIAL_GRID_POINTS()};
    const int ns = PILE_SECTIONS.SECT_COUNT(ITYPE);
    const int n = G.N;

    // One integration from the tip movement magnitude k up to the head,
    // leaving its profiles with the sign of g; false when a segment does
    // not settle.
    double sign = 1.0;
    auto shot = [&](double k, double& head_move) {
        head_move = sign * k;
        const double q = READ_QW_CURVE(k, QC, WC, NQW);
        return INTEGRATE_AXIAL_SEGMENTS(G, S, EA, SECTPOS, ns, k, q,
                                        [&](int j, double pb, double wb, double pt, double wt) {
                                            const int row = n + 5 - j;  // the segment's bottom station
                                            PROF1(row) = sign * wb;
                                            PROF2(row) = sign * pb;
                                            if (j == n) {
                                                PROF1(4) = sign * wt;
                                                PROF2(4) = sign * pt;
                                                head_move = sign * wt;
                                            }
                                        });
    };

    for (int pass = 0;;) {
        const double k0 = std::fabs(g);
        const double a = k0 < 1e-6 ? 0.5 * k0 : 1e-6;
        sign = g > 0.0 ? 1.0 : -1.0;
        double hi = 0.0, hj = 0.0, hh = 0.0;
        if (!shot(k0 - a, hi) || !shot(k0 + a, hj) || !shot(k0, hh)) return give_up();

        const double d = e - hh;
        if (beyond) return;
        if (std::fabs(e) >= 1e-14) {
            const double rel = std::fabs(d / e);
            if (rel <= 1e-4 || (pass > 10 && rel <= 1e-3)) return;
        } else if (std::fabs(d) <= 1e-4) {
            return;
        }

        ++pass;
        if (pass > LAST_PASS) return give_up();
        // Narrow the bracket by the shot and take the regula-falsi point, or
        // the Newton point from the two side shots when it lies inside.
        if (hh > e) {
            hup = hh;
            uup = g;
        } else {
            hlo = hh;
            ulo = g;
        }
        double next = tip_move_between(hlo, ulo, hup, uup, e);
        if (hi != hj) {
            const double s = e < 0.0 ? -1.0 : 1.0;
            const double newton = s * (k0 + 2.0 * a * d / (hj - hi));
            if (ulo <= newton && newton <= uup) next = newton;
        }
        g = next;
    }
}
