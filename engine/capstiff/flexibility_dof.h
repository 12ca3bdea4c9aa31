// The opening of the flexibility runs of one cap degree of freedom: its
// heading lines in the reports and, for a degree of freedom that carries no
// force, the skip with its status lines and unit-vector records.
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"

// Called for the flexibility runs only. DOF: the degree of freedom
// 1..NDOF; DIM: 2 for the two-dimensional labels; NLEV: the number of load
// levels; NDOF: 3 or 6; LOADS: the case's load at the cap origin. SKIP is set
// to 1 when LOADS(DOF) is below 1e-12 in magnitude and the runs are skipped,
// else 0.
void BEGIN_FLEXIBILITY_DOF(const int& DOF, const int& DIM, const int& NLEV, const int& NDOF,
                           const FArray<double, 6>& LOADS, int& SKIP);
