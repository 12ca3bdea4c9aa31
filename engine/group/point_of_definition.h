// Loads and displacements prescribed at a point of definition of the rigid
// cap: for each cap degree of freedom either the load at the point is given
// (flag 1) or the displacement of the point (flag 0). Each iteration solves
// the tangent of the group bordered by one kinematic constraint per given
// displacement; the solution holds the increment of the cap displacement at
// the origin and the force at the point that holds each given displacement.
// At the end the results are carried from the origin to the point.
//
// Kinematics of the rigid cap: in three dimensions the point (x, y, z) moves
// by u_x + z r_y - y r_z, u_y - z r_x + x r_z, u_z + y r_x - x r_y and turns
// by r_x, r_y, r_z; in two dimensions (x vertical, y horizontal) the point
// moves by u_v - y r vertically, u_h + x r horizontally and turns by r.
// Matrices are stored column by column.
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"

using Vec12 = FArray<double, 12>;
using Mat12 = FArray<double, 12, 12>;
using Vec6 = FArray<double, 6>;
using Mat6 = FArray<double, 6, 6>;
using Vec3 = FArray<double, 3>;
using Mat3 = FArray<double, 3, 3>;

// A = [K C^T; C E]: the upper left block is K; row and column 6+i hold the
// constraint of a given displacement i, or A(6+i,6+i) = 1 for a given load.
void BUILD_MIXED_SYSTEM(Mat12& A, const Mat6& K, const Vec3& POINT, const FArray<int, 6>& FLAGS);
// The same in two dimensions; POINT holds x and y in its first two places.
void BUILD_BC_SYSTEM_2D(Mat6& A, const Mat3& K, const Vec3& POINT, const FArray<int, 3>& FLAGS);

// B = (R, the missing motion of the point in each displacement-given
// degree of freedom, 0 for a load-given one); OUTV = (F, the given
// displacements, 0 for load-given ones).
void BUILD_MIXED_RHS(Vec12& B, Vec12& OUTV, const Vec6& R, const Vec6& F, const Vec6& DISPP, const Vec6& U,
                     const Vec3& POINT, const FArray<int, 6>& FLAGS);
void CAP_RESIDUAL_2D(Vec6& B, Vec6& OUTV, const Vec3& R, const Vec3& F, const Vec3& DISPP, const Vec3& U,
                     const Vec3& POINT, const FArray<int, 3>& FLAGS);

// The iteration-1 limit of the coupling terms of the tangent: for the rows
// i = 1..N in turn, every off-diagonal K(i,j) larger in size than
// |K(i,i)|/2 becomes that bound with its own sign, and K(j,i) the same.
void LIMIT_COUPLING_TERMS(double* K, const int& N);
template <int N>
void LIMIT_COUPLING_TERMS(FArray<double, N, N>& K) {
    LIMIT_COUPLING_TERMS(K.data(), N);
}

// The results at the point: DPOINT its motion; LPOINT the given load of a
// load-given degree of freedom (which also replaces that force component of
// LOAD) and, for a displacement-given one, the force of LOAD or the moment
// of LOAD about the point (from LOAD as it was on entry). DONE = 0, and
// nothing else done, for a point at the origin; otherwise DONE = 1.
void TRANSFER_TO_POINT(const Vec6& U, Vec6& LOAD, const Vec3& POINT, Vec6& DPOINT, Vec6& LPOINT, const Vec6& LOADPF,
                       const FArray<int, 6>& FLAGS, int& DONE);
void TRANSFER_TO_POINT_2D(const Vec3& U, Vec3& LOAD, const Vec3& POINT, Vec3& DPOINT, Vec3& LPOINT,
                          const Vec3& LOADPF, const FArray<int, 3>& FLAGS, int& DONE);

// LROW(i) = "*" where the load is given, DROW(i) = "*" where the
// displacement is given, blank otherwise.
void MARK_PRESCRIBED_DOFS(const FArray<int, 6>& FLAGS, FText<6>& LROW, FText<6>& DROW);
void DOF_CONTROL_LABELS(const FArray<int, 3>& FLAGS, FText<3>& LROW, FText<3>& DROW);

// W = -V; W = V.
void NEGATE_VECTOR6(const Vec6& V, Vec6& W);
void COPY3(const Vec3& V, Vec3& W);
