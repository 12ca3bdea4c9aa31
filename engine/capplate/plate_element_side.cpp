/*
 * Picks the nodes of an element side and gives, at a point along it, the weights of those nodes
 * and the length scale needed to integrate over the side.
 */
#include "capplate/plate_element_side.h"

#include <cmath>

// Side 4 closes the loop and gives 4, 1 and 8. The mid position is filled in for four-node
// elements too, where it must not be used as an index.
PlateSide PLATE_SIDE_POSITIONS(int side) {
    PlateSide s;
    s.first = side;
    s.second = side == 4 ? 1 : side + 1;
    s.mid = side + 4;
    return s;
}

double PLATE_SIDE_POINT(const double& S, const PlateSide& SIDE, const int& NNODE,
                        const FArray<double, 2, PLATE_MAX_NODES>& XY, double& N1, double& N2, double& N5) {
    // The functions of the element's side 1 (eta = -1) along xi, applied to
    // the named side's nodes.
    double d1 = 0.0, d2 = 0.0, d5 = 0.0;
    if (NNODE <= 4) {
        N1 = (1.0 - S) / 2.0;
        N2 = (1.0 + S) / 2.0;
        N5 = 0.0;
        d1 = -0.5;
        d2 = 0.5;
    } else {
        N1 = S * (S - 1.0) / 2.0;
        N2 = S * (S + 1.0) / 2.0;
        N5 = 1.0 - S * S;
        d1 = S - 0.5;
        d2 = S + 0.5;
        d5 = -2.0 * S;
    }
    double dx = d1 * XY(1, SIDE.first) + d2 * XY(1, SIDE.second);
    double dy = d1 * XY(2, SIDE.first) + d2 * XY(2, SIDE.second);
    if (NNODE > 4) {
        dx += d5 * XY(1, SIDE.mid);
        dy += d5 * XY(2, SIDE.mid);
    }
    // A straight side of length 6 between two nodes gives 3, since S runs over a length of 2.
    return std::hypot(dx, dy);
}
