// The group solution of one loading of a two-dimensional model: the cap
// displacement at the origin (vertical, horizontal, rotation) under which the
// head forces of all pile rows balance the applied load, found by load
// stepping and Newton iterations; then the loading's cap tables, status line,
// and the output pass in which every pile stores its results.
#pragma once

#include "base/farray.h"

using CapArg6 = FArray<double, 6>;

// KIND 0 load case, 1 load combination. PYWORD receives the p-y print switch
// of the input, which is then cleared. STATUS is the run status: 4 after a
// stop request, or the code a pile analysis stored (the loading then gets no
// table and no status line). The first three values of LOAD are the applied
// load at the origin in the two-dimensional order; LOAD is not changed.
// CAP_LOAD and CAP_DISP, LOADP, DISPP, POINT and DOFFLAG belong to the
// estimation runs and the point of definition. Returns 1 when the loading
// ended with its output pass, in which every pile stored its results: the
// caller then writes them (the results writer, ENVEWR2D); 0 otherwise.
int SOLVE_GROUP_2D(const int& KIND, int& PYWORD, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP, CapArg6& LOAD,
                   const CapArg6& LOADP, CapArg6& DISPP, const FArray<double, 3>& POINT,
                   const FArray<int, 6>& DOFFLAG);
