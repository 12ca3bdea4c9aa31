// Stiffness matrices of one straight beam element between two nodes, used to
// rebuild a pile's head stiffness as a chain of linear elements.
//
// Freedoms, two dimensions: (u1, y1, r1, u2, y2, r2), the axial displacement,
// lateral displacement and rotation of end 1, then of end 2. Three dimensions:
// (u, y, z, tw, ry, rz) of end 1, then of end 2: axial, the lateral
// displacements along the section's first and second axes, twist, and the
// rotations coupled with z (ry) and with y (rz). All matrices are symmetric.
//
// With FLAG 1 the axial force P (compression positive) softens the bending
// terms: 12 EI / L^3 less P / L, 6 EI / L^2 less P / 10, 4 EI / L less
// 2 P L / 15, and 2 EI / L plus P L / 30, each term keeping its sign. The
// axial and twist terms never change.
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"

using ElementMatrix2D = FArray<double, 6, 6>;
using ElementMatrix3D = FArray<double, 12, 12>;

void BUILD_BEAM_ELEMENT_STIFFNESS_2D(const double& EI, const double& EA, const double& L, const double& P,
                                     const int& FLAG, ElementMatrix2D& KE);

void BUILD_BEAM_ELEMENT_STIFFNESS(const double& EIZ, const double& EIY, const double& EA, const double& GJ,
                                  const double& L, const double& P, const int& FLAG, ElementMatrix3D& KE);
