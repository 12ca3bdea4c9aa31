// One side of a plate element, for the loads and springs given along a side:
// its node positions, and at a point of the side its one-dimensional shape
// functions and the length of its tangent.
// Reads: none; writes: none.
#pragma once

#include "model/plate_fe_work.h"

struct PlateSide {
    int first = 0;   // node position at the side's start
    int second = 0;  // node position at its end
    int mid = 0;     // its mid-side node position (elements of more than four nodes)
};

// Side 1 to 4 runs from position s to s + 1 (side 4: from 4 to 1) with its
// mid-side node at position s + 4.
PlateSide PLATE_SIDE_POSITIONS(int side);

// At the point S (-1 at the first node, 1 at the second) of the side, for an
// element of NNODE nodes with the node coordinates XY(1..2, position): the
// side's shape functions N1, N2 and N5 (linear for four nodes or fewer, N5 = 0;
// quadratic otherwise) and the return value J = |d(x, y)/dS|, so that J dS is
// the length of the side's piece.
double PLATE_SIDE_POINT(const double& S, const PlateSide& SIDE, const int& NNODE,
                        const FArray<double, 2, PLATE_MAX_NODES>& XY, double& N1, double& N2, double& N5);
