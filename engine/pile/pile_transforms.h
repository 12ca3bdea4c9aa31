// Transfer of displacements and forces between a rigid cap and one pile.
//
// The cap displacement at the origin is carried to the pile head as a
// rigid-body motion (DISP_TRANSFER) and turned into the pile's own axes
// (CAP_TO_PILE_ROTATION); the head forces come back the inverse way, turned
// into cap axes (PILE_TO_CAP_ROTATION) and carried to the origin with their
// lever arm (FORCE_TRANSFER). Each transfer is the transpose of its partner,
// so a symmetric head stiffness stays symmetric at the origin.
//
// Vectors follow the cap order: three dimensions X (vertical), Y, Z, then
// rotations or moments about X, Y, Z; two dimensions vertical, horizontal,
// rotation. The pile's own axes are its axis, then the two lateral axes of the
// cross-section. Every element of every matrix is written at every call.
// Reads: PILE_GEOM; writes: none.
#pragma once

#include "base/farray.h"

using PileTransform3D = FArray<double, 6, 6>;
using PileTransform2D = FArray<double, 3, 3>;

// The four 6 by 6 matrices of pile PILE of the three-dimensional model (slot
// NPILE + 1 is the cap's pseudo-pile).
void BUILD_PILE_TRANSFORMS(const int& PILE, PileTransform3D& FORCE_TRANSFER, PileTransform3D& DISP_TRANSFER,
                           PileTransform3D& PILE_TO_CAP_ROTATION, PileTransform3D& CAP_TO_PILE_ROTATION);

// The four 3 by 3 matrices of pile PILE of the two-dimensional model; the
// rotation comes second here.
void PILE_TRANSFORMS_2D(const int& PILE, PileTransform2D& FORCE_TRANSFER, PileTransform2D& PILE_TO_CAP_ROTATION,
                        PileTransform2D& DISP_TRANSFER, PileTransform2D& CAP_TO_PILE_ROTATION);

// Y = A X for 6 by 6 A (Y distinct from X).
void PILE_MAT6_APPLY(const PileTransform3D& A, const FArray<double, 6>& X, FArray<double, 6>& Y);

// (X1, X2, X3) given in the axes of pile PILE (axial, lateral 2, lateral 3)
// turned into global axes by three plane rotations: about the pile axis by
// THETA, by BETA, then by ALPHA.
void ROTATE_PILE_VECTOR(const int& PILE, const double& X1, const double& X2, const double& X3, double& OUT1,
                        double& OUT2, double& OUT3);
