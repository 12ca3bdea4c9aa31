// The distributed loads of a loading on the piles: every distributed-load
// entry of the load case (or of every case of a load combination) spread
// over its range of piles at the pile's own load nodes, in pile axes; and,
// for entries in global axes of a case that asks for it, the axial part
// taken off the pile and applied at the pile head.
#pragma once

#include "base/farray.h"

// Clears the pile loads, then adds the entries of load case CASE times the
// case's scale factor.
void SET_CASE_PILE_LOADS(const int& CASE);
// Clears the pile loads, then adds the entries of every case of load
// combination COMB times the case's scale factor and its factor in the
// combination (cases given at a point of definition included).
void SET_COMB_PILE_LOADS(const int& COMB);
// Clears the pile loads of piles 1 to NPILE (lateral loads, head axial loads
// and the loaded-pile counts); the head axial load flag is kept.
void CLEAR_PILE_LOADS();
// Adds the entries of load case CASE, times FACTOR, to the pile loads.
void DISTRIBUTE_PILE_LOADS(const int& CASE, const double& FACTOR);
// Adds the pile-head axial loads, with their moments about the origin, to
// the load vector at the cap origin, when the assembly moved any there; a
// row's load counts once for each pile that the row stands for.
void ADD_PILE_HEAD_AXIAL_LOADS(FArray<double, 6>& LOADS);

// The load of distributed-load set SET at position Z along the pile: the
// first or last point's load within 1e-8 of its position, 0 before the
// first or beyond the last point, the linear interpolation between them
// otherwise. A set number of 0 or less, or a set of fewer than two points,
// gives 0.
double DIST_LOAD_SET_AT(int SET, double Z);
