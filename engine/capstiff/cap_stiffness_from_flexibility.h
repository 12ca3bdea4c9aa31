// The stiffness tables of the foundation at the cap origin, one per load
// level, inverted from the flexibility records of a flexibility case.
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"
#include "model/load_case_table.h"

// FLAG: 1 makes the routine act; DIAGONLY: 1 for the diagonal terms only;
// ITER: the number of load levels; NDOF: 3 for the three-component form, any
// other value the six-component form; LEVELS(1..ITER): the level factors.
void ESTIMATE_CAP_STIFFNESS(const int& FLAG, const int& DIAGONLY, const int& ITER, const int& NDOF,
                            const FArray<double, MAX_STIFF_LEVELS>& LEVELS);
