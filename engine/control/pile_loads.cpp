#include "control/pile_loads.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "model/current_loading_indexes.h"
#include "model/dist_load_sets.h"
#include "model/dist_load_table.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/pile_geom.h"
#include "model/pile_has_dist_load.h"
#include "model/pile_head_axial_load.h"
#include "model/pile_sections.h"

namespace {

// A node within this distance of a set's end point takes that point's load.
constexpr double SET_END_TOLERANCE = sp(1.0e-8f);

// The pile numbers an entry loads: first, first + step, ... up to last.
// END_PILE 0 means INI_PILE alone; INC_PILE 0 means the two end piles only.
struct PileRange {
    int first = 0;
    int last = 0;
    int step = 1;
};

PileRange pile_range(int ini, int end, int inc) {
    const int end1 = end != 0 ? end : ini;
    PileRange r;
    r.first = std::min(ini, end1);
    r.last = std::max(ini, end1);
    if (inc != 0)
        r.step = inc;
    else
        r.step = r.first == r.last ? 1 : r.last - r.first;
    return r;
}

// One distributed-load entry of a case as the case record stores it.
struct DistEntry {
    int axis = 0;  // 0 loads in pile axes, any other value global axes
    PileRange piles;
    int set_y = 0;
    int set_z = 0;
    double factor_y = 0.0;
    double factor_z = 0.0;
};

DistEntry entry_of(int q, int e) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    DistEntry d;
    d.axis = T.CASE_DIST_INT(q, e, CASE_DIST_AXIS);
    d.piles = pile_range(T.CASE_DIST_INT(q, e, CASE_DIST_INI_PILE), T.CASE_DIST_INT(q, e, CASE_DIST_END_PILE),
                         T.CASE_DIST_INT(q, e, CASE_DIST_INC_PILE));
    d.set_y = T.CASE_DIST_INT(q, e, CASE_DIST_SET_Y);
    d.set_z = T.CASE_DIST_SET_Z(q, e);
    d.factor_y = T.CASE_DIST_FACTOR_Y(q, e);
    d.factor_z = T.CASE_DIST_FACTOR_Z(q, e);
    return d;
}

// Spreads one entry over pile p, nodes 0 to n.
void load_pile(int p, const DistEntry& d, double fy, double fz, bool axial_to_head, bool three_d) {
    const PileGeom& G = PILE_GEOM;
    DistLoadTable& L = DIST_LOAD_TABLE;
    const int t = G.PILE_PROPERTY(p);
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const double h = PILE_SECTIONS.SECT_TYPE_LENGTH(t) / n;
    PILE_HAS_DIST_LOAD(p) = n + 1;

    const bool global = d.axis != 0;
    // Global axes: in two dimensions the load is horizontal and the pile
    // battered by b from the vertical; in three the loads are along Y and Z
    // and the pile is oriented by alpha, beta and theta.
    const double b = G.PILE_VERT_ANGLE(p);
    const double a = G.PILE_ALPHA(p);
    const double B = G.PILE_BETA(p);
    const double th = G.PILE_THETA(p);

    double z = 0.0;
    double prev_axial = 0.0;  // the load whose axial part goes to the head, at the node above
    for (int k = 0; k <= n; ++k) {
        const double a1 = DIST_LOAD_SET_AT(d.set_y, z) * fy;
        const double a2 = three_d ? DIST_LOAD_SET_AT(d.set_z, z) * fz : 0.0;
        L.NODE_POSITION(p, k) = z;
        if (!global) {
            L.LOAD_DIR1(p, k) += a1;
            if (three_d) L.LOAD_DIR2(p, k) += a2;
        } else if (!three_d) {
            L.LOAD_DIR1(p, k) += a1 * std::cos(b);
            if (axial_to_head && k >= 1) {
                CURRENT_LOADING_INDEXES.HEAD_AXIAL_LOAD_FLAG = 1;
                PILE_HEAD_AXIAL_LOAD(p) += 0.5 * h * (prev_axial + a1) * std::sin(b);
            }
            prev_axial = a1;
        } else {
            const double u = a1 * std::cos(a) + a2 * std::sin(a);
            const double w = a2 * std::cos(a) - a1 * std::sin(a);
            L.LOAD_DIR1(p, k) += std::cos(th) * std::sin(B) * u + std::sin(th) * w;
            L.LOAD_DIR2(p, k) += std::cos(th) * w - std::sin(th) * std::sin(B) * u;
            if (axial_to_head && k >= 1) {
                CURRENT_LOADING_INDEXES.HEAD_AXIAL_LOAD_FLAG = 1;
                PILE_HEAD_AXIAL_LOAD(p) += 0.5 * h * std::cos(B) * (prev_axial + u);
            }
            prev_axial = u;
        }
        z += h;
    }
}

}  // namespace

double DIST_LOAD_SET_AT(int SET, double Z) {
    const DistLoadSets& S = DIST_LOAD_SETS;
    if (SET <= 0 || SET > MAX_DLSETS) return 0.0;
    const int n = S.DLSET_NPTS(SET);
    if (n < 2) return 0.0;
    const double first = S.DLSET_DEPTH(SET, 1);
    const double last = S.DLSET_DEPTH(SET, n);
    if (std::fabs(Z - first) < SET_END_TOLERANCE) return S.DLSET_LOAD(SET, 1);
    if (std::fabs(Z - last) < SET_END_TOLERANCE) return S.DLSET_LOAD(SET, n);
    if (Z < first || Z > last) return 0.0;
    int m = 2;
    while (m < n && !(S.DLSET_DEPTH(SET, m) > Z)) ++m;
    const double z0 = S.DLSET_DEPTH(SET, m - 1);
    const double z1 = S.DLSET_DEPTH(SET, m);
    const double p0 = S.DLSET_LOAD(SET, m - 1);
    const double p1 = S.DLSET_LOAD(SET, m);
    return p0 + (p1 - p0) * (Z - z0) / (z1 - z0);
}

void DISTRIBUTE_PILE_LOADS(const int& CASE, const double& FACTOR) {
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const int q = CASE;
    const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM != 2;
    const bool axial_to_head = T.CASE_OPTION_INT(q, CASE_OPTION_AXIAL_TO_HEADS) == 1;
    const int npile = PILE_GEOM.NPILE;
    for (int e = 1; e <= T.CASE_NDIST(q); ++e) {
        const DistEntry d = entry_of(q, e);
        const double fy = d.factor_y * FACTOR;
        const double fz = d.factor_z * FACTOR;
        // The walk stops at the first pile number that names no pile: 0 or
        // less, or beyond the last pile of the model.
        for (int p = d.piles.first; p <= d.piles.last; p += d.piles.step) {
            if (p <= 0 || p > npile) break;
            load_pile(p, d, fy, fz, axial_to_head, three_d);
        }
    }
}

void CLEAR_PILE_LOADS() {
    DistLoadTable& L = DIST_LOAD_TABLE;
    for (int p = 1; p <= PILE_GEOM.NPILE; ++p) {
        PILE_HEAD_AXIAL_LOAD(p) = 0.0;
        PILE_HAS_DIST_LOAD(p) = 0;
        for (int k = 0; k <= MAX_LOAD_NODE; ++k) {
            L.LOAD_DIR1(p, k) = 0.0;
            L.LOAD_DIR2(p, k) = 0.0;
        }
    }
}

void SET_CASE_PILE_LOADS(const int& CASE) {
    CURRENT_LOADING_INDEXES.HEAD_AXIAL_LOAD_FLAG = 0;
    CLEAR_PILE_LOADS();
    DISTRIBUTE_PILE_LOADS(CASE, LOAD_CASE_TABLE.CASE_SCALE(CASE));
}

void SET_COMB_PILE_LOADS(const int& COMB) {
    const LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
    CURRENT_LOADING_INDEXES.HEAD_AXIAL_LOAD_FLAG = 0;
    CLEAR_PILE_LOADS();
    for (int i = 1; i <= M.COMB_NCASES(COMB); ++i) {
        const int q = M.COMB_CASE_NO(COMB, i);
        const double factor = LOAD_CASE_TABLE.CASE_SCALE(q) * M.COMB_CASE_FACTOR(COMB, i);
        DISTRIBUTE_PILE_LOADS(q, factor);
    }
}

void ADD_PILE_HEAD_AXIAL_LOADS(FArray<double, 6>& LOADS) {
    const PileGeom& G = PILE_GEOM;
    if (CURRENT_LOADING_INDEXES.HEAD_AXIAL_LOAD_FLAG < 1 || G.NPILE < 1) return;
    const bool two_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2;
    for (int p = 1; p <= G.NPILE; ++p) {
        // Every pile that the row stands for carries the distributed load
        // and has its axial part taken off it, so the cap receives that
        // part once per pile of the row.
        const double P = PILE_HEAD_AXIAL_LOAD(p) * G.PILE_ROW_COUNT(p);
        const double x = G.PILE_COORD_X(p);
        const double y = G.PILE_HEAD_Y(p);
        if (two_d) {
            // Along the pile axis (cos b, sin b) in (vertical, horizontal).
            const double b = G.PILE_VERT_ANGLE(p);
            LOADS(1) += P * std::cos(b);
            LOADS(2) += P * std::sin(b);
            LOADS(6) += x * P * std::sin(b) - y * P * std::cos(b);
        } else {
            const double z = G.PILE_HEAD_Z(p);
            const double a = G.PILE_ALPHA(p);
            const double B = G.PILE_BETA(p);
            const double F1 = P * std::sin(B);
            const double F2 = P * (std::cos(B) * std::cos(a));
            const double F3 = P * (std::cos(B) * std::sin(a));
            LOADS(1) += F1;
            LOADS(2) += F2;
            LOADS(3) += F3;
            LOADS(4) += y * F3 - z * F2;
            LOADS(5) += z * F1 - x * F3;
            LOADS(6) += x * F2 - y * F1;
        }
    }
}
