// The resultant at the cap origin of the head forces of all piles of a
// three-dimensional model for one cap displacement, summed in a parallel
// loop over the piles.
// Reads: CURRENT_LOADING_CONTROL; writes: CURRENT_LOADING_CONTROL.
#pragma once

#include "base/farray.h"

using CapVector6 = FArray<double, 6>;

// F = the sum over the piles of the head forces on the cap carried to the
// origin (forces along X, Y, Z, moments about X, Y, Z) for the cap
// displacement U. A pile that finds STATUS set when its analysis ends adds
// nothing; the caller must not use F when STATUS is not 0.
void FVEC(CapVector6& F, const CapVector6& U, int& STATUS);

// The analysis of one pile at its head displacement UH (cap axes, at the
// head): the six head forces on the cap in cap axes at the head.
using PileForces3DFn = void (*)(const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& UH, int& STATUS);
// Test seam: the per-pile analysis FVEC and the stiffness loop call,
// ANALYZE_PILE_3D unless a test puts a model of its own in its place.
extern PileForces3DFn PILE_FORCES_3D;
