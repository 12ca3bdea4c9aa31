// Norms and products of the Newton iteration of the group solution. Vectors
// are in the cap order: translations first, then rotations (three and three
// in three dimensions; vertical, horizontal and rotation in two). Matrices
// are stored column by column.
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"

using CapVector6 = FArray<double, 6>;
using CapVector3 = FArray<double, 3>;
using CapMatrix3 = FArray<double, 3, 3>;

// D = Euclidean norm of V(1..3), R = that of V(4..6).
void NORMS_DISP_ROT(const CapVector6& V, double& D, double& R);
// D = largest |V(1..3)|, R = largest |V(4..6)|.
void MAXABS_DISP_ROT(const CapVector6& V, double& D, double& R);
// Two dimensions: D = sqrt(V1^2 + V2^2), R = |V3|.
void NORM_DISP_ROT(const CapVector3& V, double& D, double& R);
// Two dimensions: D = the larger of |V1| and |V2|, R = |V3|.
void MAXNORM_DISP_ROT(const CapVector3& V, double& D, double& R);
// OUT(:,i) = M IN(:,i) for i = 1..N (N vectors of 3, one after another);
// nothing when N is 0 or less.
void MAT3_APPLY(double* OUT, const CapMatrix3& M, const double* IN, const int& N);
// Y = A X, each component summed over the twelve columns in column order.
void MAT12_TIMES_VECTOR(FArray<double, 12>& Y, const FArray<double, 12, 12>& A, const FArray<double, 12>& X);
