// Finding the element and the natural coordinates of points given by plan
// coordinates in the plate mesh.
// Reads: PLATE_FE_CONTROL, PLATE_FE_WORK; writes: none.
#pragma once

#include "base/darray.h"

// For points 1..COUNT of POINTS (x, y): tries the elements in number order
// and, in each, solves x(xi, eta) = x, y(xi, eta) = y by Newton steps from
// (0, 0). A point whose converged natural coordinates lie within the element
// (|xi|, |eta| at most 1 + 1e-9, so that points on the mesh boundary are
// found) gets that element in ELEMENTS and (xi, eta) in place of its plan
// coordinates; the first such element in number order wins. A point found in
// no element keeps element 0 and its plan coordinates. Elements with a node
// number outside 1..NPOIN are passed over (the mesh check reports them).
void LOCATE_POINTS_IN_MESH(const int& COUNT, DArray<double, 2>& POINTS, DArray<int, 1>& ELEMENTS,
                           const DArray<int, 2>& ELEMENT_NODES, const DArray<double, 2>& NODE_COORDS);
