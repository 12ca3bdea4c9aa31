// The sets of distributed load along a pile (section 5 of the input data
// file) that the distributed-load entries of the load cases refer to.
// Reads: none; writes: none. Holds: DIST_LOAD_SETS.
#pragma once

#include "base/farray.h"

constexpr int MAX_DLSETS = 2500;       // sets of distributed load
constexpr int MAX_DLSET_POINTS = 101;  // points per set

struct DistLoadSets {
    int NUM_DLSETS = 0;
    FArray<int, MAX_DLSETS> DLSET_NPTS;
    FArray<double, MAX_DLSETS, MAX_DLSET_POINTS> DLSET_DEPTH;  // ft or m as read
    FArray<double, MAX_DLSETS, MAX_DLSET_POINTS> DLSET_LOAD;   // load intensity
};

extern DistLoadSets& DIST_LOAD_SETS;
