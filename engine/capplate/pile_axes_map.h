// The coupling frame of the piles under the plate.
//
// Plate axes: x along cap Y, y along cap Z, z along cap X (downward), the
// plate's mid-surface in the cap plane X = 0. ROTX and ROTY of the plate are
// the slopes of its normal (dw/dx and dw/dy where the shear strain is zero),
// so the normal turns by (ROTY, -ROTX) about plate (x, y); the turn about the
// plate normal is the membrane rotation w = (dUY/dx - dUX/dy)/2. The nominal
// drilling freedom ROTZ carries nothing to a pile.
//
// A pile point's six plate values w* = (UX, UY, UZ, ROTX, ROTY, w) become the
// cap-axes vector P w* = (UZ, UX, UY, w, ROTY, -ROTX), carried to the pile head
// by a rigid vertical arm from the mid-surface (DISP_TRANSFER of the offset
// (PILE_COORD_X, 0, 0)): uh = A P w*. Forces and stiffness go back by the
// transposes, so the work f*.w* equals F.uh.
// Reads: PILE_GEOM, PLATE_FE_WORK; writes: none.
#pragma once

#include "base/farray.h"

using PlateVector6 = FArray<double, 6>;
using PlateMatrix6 = FArray<double, 6, 6>;

// The plate values at natural point (XI, ETA) of an element of NNODE nodes
// with node coordinates XY(1..2, a) and nodal values UNODE(1..6, a): W the
// six interpolated values, WSTAR the coupling vector (W with the membrane
// rotation in place of ROTZ) and G(1..2, a) the membrane rotation's
// coefficients of UX_a and UY_a (-dN_a/dy / 2 and dN_a/dx / 2), so that
// w = sum of G(1, a) UX_a + G(2, a) UY_a. Uses the shape-function work area.
// DETJ receives the Jacobian determinant at the point (the Cartesian
// derivatives, and so G and the rotation, are 0 when it is not positive).
void PLATE_POINT_VALUES(const int& NNODE, const FArray<double, 2, 9>& XY, const FArray<double, 6, 9>& UNODE,
                        const double& XI, const double& ETA, PlateVector6& W, PlateVector6& WSTAR,
                        FArray<double, 2, 9>& G, double& DETJ);

// The 6 by 6 matrix A P of pile PILE: column p is the head displacement in cap
// axes for a unit plate value p of the coupling vector.
void PILE_AXES_MAP(const int& PILE, PlateMatrix6& MAP);

// UH = (A P) WSTAR: the head displacement of pile PILE in cap axes.
void PLATE_TO_PILE_HEAD(const int& PILE, const PlateVector6& WSTAR, PlateVector6& UH);

// FSTAR = (A P)^T F: head forces on the cap as plate values.
void PILE_FORCES_TO_PLATE(const int& PILE, const PlateVector6& F, PlateVector6& FSTAR);

// H = (A P)^T KH and KPSTAR = H (A P): the head stiffness in plate values.
void PILE_STIFFNESS_TO_PLATE(const int& PILE, const PlateMatrix6& KH, PlateMatrix6& H, PlateMatrix6& KPSTAR);
