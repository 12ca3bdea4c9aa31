// Vector routines of the plate driver. A nodal vector holds six values per
// node (UX, UY, UZ, ROTX, ROTY, ROTZ), node after node.
// Reads: PLATE_FE_CONTROL; writes: none.
#pragma once

#include "base/darray.h"

// T = square root of the sum of squares of the translations (components 1
// to 3 of every node), R the same over the rotations (4 to 6), nodes 1 to N/6.
void NORM_TRANS_ROT(const DArray<double, 1>& V, double& T, double& R, const int& N);

// A(i) = A(i) + B(i), i = 1 .. N.
void ADD_VECTOR(DArray<double, 1>& A, const DArray<double, 1>& B, const int& N);

// Adds the element vectors (6 NNODE values per element, node position after
// node position) to the nodal vector at the DOFs of the element's nodes.
void SCATTER_ELEMENT_VECTORS(const DArray<double, 2>& ELEMENT_VECTORS, DArray<double, 1>& NODAL,
                             const DArray<int, 2>& ELEMENT_NODES);

// Every one of the N values of V set to VALUE.
void FILL_VECTOR(DArray<double, 1>& V, const int& N, const double& VALUE);
