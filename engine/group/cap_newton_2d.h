// The Newton pieces of the two-dimensional cap iteration: the tangent of the
// group by central differences of force passes and the 3 by 3 solve by
// cofactors.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include "group/vector_routines.h"

// K(:,j) = (F(U + d_j e_j) - F(U - d_j e_j)) * 0.5 / d_j by six passes of
// FVEC2D in the order vertical -, horizontal -, rotation -, vertical +,
// horizontal +, rotation +. The translation step d is 2.54e-7 in SI units
// (UNIT_SYSTEM 2), 1e-5 otherwise; the rotation step 1e-8.
// The step of component J (1 vertical, 2 horizontal, 3 rotation).
double CAP_TANGENT_STEP_2D(const int& J);
void CAP_TANGENT_2D(CapMatrix3& K, const CapVector3& U, int& STATUS);
// DU = K^-1 R with K^-1 the adjugate over the determinant. Returns 1 (DU
// untouched) when |det K| <= 1e-14, the singular system.
int SOLVE_CAP_3(const CapMatrix3& K, const CapVector3& R, CapVector3& DU);
