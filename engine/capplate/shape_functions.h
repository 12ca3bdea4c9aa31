// Shape functions of the plate's isoparametric quadrilaterals.
// Reads: none; writes: PLATE_FE_WORK.
#pragma once

// Fills SHAPE_VALUES and SHAPE_DERIV_NATURAL of PLATE_FE_WORK at the natural
// point (S, T) for an element of NNODE = 4, 8 or 9 nodes (corners 1 to 4
// counterclockwise from (-1, -1), mid-sides 5 to 8 from the side 1-2, centre
// 9). Any other node count changes nothing.
void SHAPE_FUNC_QUAD(const double& S, const double& T, const int& NNODE);
