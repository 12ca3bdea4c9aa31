// The reduction factors in use in a three-dimensional loading, combined from
// the factors of movement along Y and along Z by the direction in which the
// cap moves, and the change of the pile forces that a change of those factors
// brings into the Newton tangent.
// Reads: GROUP_FACTOR_BLOCK, GROUP_MOVEMENT_YZ, INPUT_CONTROL_RECORD, PILE_GEOM; writes: GROUP_FACTOR_BLOCK.
#pragma once

#include "base/farray.h"

using CapVector6 = FArray<double, 6>;
using CapMatrix6 = FArray<double, 6, 6>;

// Sets GROUP_P_MULT and GROUP_Y_MULT of every pile from the direction of V1
// (its components 2 and 3, the cap's horizontal movement), with V2 (the
// loading's load) as the direction when V1 has no horizontal part. In modes 1
// and 3 the factors of both directions are estimated again first. After
// iteration 20 of a pure-torsion load (PURE_TORSION 1) modes 1 and 2 hold the
// direction at 45 degrees between Y and Z.
void UPDATE_GROUP_FACTORS(const CapVector6& V1, const CapVector6& V2, const int& ITER, const int& PURE_TORSION);

// The tangent of the pile-force resultant at U with the factors updated at
// every perturbed displacement, by central differences of FVEC. The factors of
// the last perturbed pass stay in use.
void GROUP_FACTOR_STIFFNESS(CapMatrix6& K, const CapVector6& U, const CapVector6& DU, const CapVector6& LOAD,
                            const int& ITER, const int& FIXROT, const int& PURE_TORSION, int& STATUS);
