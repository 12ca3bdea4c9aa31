// The passive resistance of an embedded cap in a three-dimensional model:
// the force and moment at the origin for a cap displacement, and their
// stiffness by central differences.
// Reads: PILE_GEOM; writes: CAP_PASSIVE_STATE.
#pragma once

#include "base/farray.h"

// R = the passive force and moment at the origin (cap vector order) for the
// cap displacement U. A force pass at U first leaves every pile's ground
// offset and cap resistance for that displacement; its resultant is not
// used. The report values of CAP_PASSIVE_STATE are set.
void CAP_PASSIVE_RESISTANCE(FArray<double, 6>& R, const FArray<double, 6>& U, int& STATUS);

// K(i,j) = (R(U + d_j e_j) - R(U - d_j e_j))(i) / (2 d_j) with the steps of
// a pile head (DU, ITER, FIXROT); every evaluation runs two force passes.
// K holds the stiffness of the passive resistance alone.
void CAP_PASSIVE_STIFFNESS(FArray<double, 6, 6>& K, const FArray<double, 6>& U, const FArray<double, 6>& DU,
                           const int& ITER, const int& FIXROT, int& STATUS);
