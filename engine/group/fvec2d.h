// The resultant at the cap origin of the head forces of all piles of a
// two-dimensional model for one cap displacement, summed in a parallel loop
// over the piles.
// Reads: PILE_GEOM; writes: none.
#pragma once

#include "group/vector_routines.h"
#include "pile/analyze_pile_lateral_2d.h"

// F = the sum over the piles of the head forces carried to the origin
// (vertical force, horizontal force, moment) for the cap displacement U
// (vertical, horizontal, rotation). A pile that finds STATUS set when its
// analysis ends adds nothing; the caller must not use F when STATUS is not 0.
void FVEC2D(CapVector3& F, const CapVector3& U, int& STATUS);

// The analysis of one pile row at its local head displacement UL (axial,
// lateral, rotation): Q the axial head force times the pile's axial load
// factor, V and M the lateral head force and moment, all for one pile of the
// row. T carries pile-axis forces to cap axes.
using PileForces2DFn = void (*)(const int& PILE, const HeadDisp2D& UL, const HeadTransform2D& T, double& Q,
                                double& V, double& M, int& STATUS);
// The axial analysis, the station set-up and the lateral analysis of the pile.
void ANALYZE_PILE_2D(const int& PILE, const HeadDisp2D& UL, const HeadTransform2D& T, double& Q, double& V,
                     double& M, int& STATUS);
// Test seam: the per-pile analysis FVEC2D calls, ANALYZE_PILE_2D unless a
// test puts a model of its own in its place.
extern PileForces2DFn PILE_FORCES_2D;
