// Small numeric helpers shared by the analyses and the report writers.
// Reads: none; writes: none.
#pragma once

// sqrt(a^2 + b^2), a component below 1e-24 in magnitude taken as 0.
double HYPOT_CLEAN(double& a, double& b);
// 1 when v(4), the moment about the vertical axis, is the only non-negligible
// component of the cap vector v(1..6) (given here as v[0..5]); otherwise 0.
int IS_PURE_TORSION(const double* v);
// OUT(:, i) = M * IN(:, i) for i = 1..N; M is 6x6 stored column by column,
// IN and OUT hold N 6-vectors one after another. OUT may be IN.
void MAT6_TIMES_VECTORS(double* OUT, const double* M, const double* IN, int N);
// a = b when a > b (KEEP_MIN) or when b > a (KEEP_MAX); a NaN changes nothing.
void KEEP_MIN(double& a, const double& b);
void KEEP_MAX(double& a, const double& b);
