// Distributed load at the stations of a pile.
#include "pile/interp_dist_load.h"

#include <algorithm>
#include <cmath>

#include "model/dist_load_table.h"
#include "model/pile_has_dist_load.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/station_arrays.h"

namespace {

// Goes down the stations with a node index that only moves forward, which needs station and node
// positions in ascending order.
void interp(int t, int p, const PileNodeArray& L, PyStationVector& LOAD) {
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const int count = std::min(PILE_HAS_DIST_LOAD(p), MAX_LOAD_NODE + 1);
    const PileNodeArray& X = DIST_LOAD_TABLE.NODE_POSITION;
    const double tol = NUMERIC_CONSTANTS.EPS_1E5;
    const int last = count - 1;  // nodes 0 .. count - 1
    int k = 1;
    for (int s = 1; s <= n + 1; ++s) {
        const double x = STATION_AXIAL_POS(p, s) - PILE_GEOM.PILE_HEAD_X(p);
        LOAD(s) = 0.0;
        // The count is tested first: without nodes, last is -1 and X(p, last) must not be read.
        if (count < 1 || x < X(p, 0) || x > X(p, last)) continue;
        // A single node loads only a station lying exactly at its position.
        if (last == 0) {
            LOAD(s) = L(p, 0);
            continue;
        }
        // The search goes on from the node reached at the station above.
        while (k < last && X(p, k) < x) ++k;
        const double x0 = X(p, k - 1);
        const double x1 = X(p, k);
        // Nearly coincident nodes would make the division below blow up, so their mean is used.
        if (std::fabs(x1 - x0) < tol) {
            LOAD(s) = 0.5 * (L(p, k - 1) + L(p, k));
        } else {
            // Nodes at 2 and 4 with loads 10 and 30 give a station at 2.5 the load 10 + 20 * 0.5 /
            // 2 = 15.
            LOAD(s) = L(p, k - 1) + (L(p, k) - L(p, k - 1)) * (x - x0) / (x1 - x0);
        }
    }
}

}  // namespace

void INTERP_DIST_LOAD_1(const int& ITYPE, const int& PILE, PyStationVector& LOAD) {
    interp(ITYPE, PILE, DIST_LOAD_TABLE.LOAD_DIR1, LOAD);
}

void INTERP_DIST_LOAD_2(const int& ITYPE, const int& PILE, PyStationVector& LOAD) {
    interp(ITYPE, PILE, DIST_LOAD_TABLE.LOAD_DIR2, LOAD);
}
