// In-place inversion of a small square matrix by Gauss-Jordan elimination
// with full pivoting (the cap systems of the group solution, the flexibility
// matrices of the stiffness estimation).
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"

// A holds an N by N matrix column by column in an array of leading dimension
// NP (A(i,j) at A[(i-1) + (j-1)*NP]); it is replaced by its inverse. ISING = 1
// when the matrix is singular (a column chosen as pivot column twice, or a
// pivot exactly 0): A is then partly transformed and must not be used.
// N of 0 or less leaves A unchanged with ISING 0. N is at most 12.
void INVERT_MATRIX_GJ(double* A, const int& N, const int& NP, int& ISING);

template <int R>
void INVERT_MATRIX_GJ(FArray<double, R, R>& A, const int& N, const int& NP, int& ISING) {
    INVERT_MATRIX_GJ(A.data(), N, NP, ISING);
}
