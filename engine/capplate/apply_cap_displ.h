// The final pass of the plate analysis: every coupled pile analysed at the
// plate's converged displacement of its pile point, and the plate log's
// closing lines of the loading in cap axes.
// Reads: PLATE_FE_ARRAYS, PLATE_FE_CONTROL; writes: none.
#pragma once

#include "base/darray.h"
#include "base/farray.h"

// With the piles coupled: TCUR and the soil movement set to FACTOR (the last
// converged load factor), then for every pile point i (pile i) the plate
// displacement at the point from ASDIS, the head displacement uh and the
// pile's head forces F, with their trace lines. Then to PLATE_LOG_FILE the
// plate's displacement at the cap origin in cap axes and, per pile, uh and F.
// A code a pile analysis stores in STATUS ends the pass at once.
void APPLY_CAP_DISPL_TO_PILES(const DArray<double, 1>& ASDIS, const DArray<int, 2>& ELEMENT_NODES,
                              const DArray<double, 2>& NODE_COORDS, const double& FACTOR, int& STATUS);

// The plate's displacement at plan point (X, Y) in cap axes (UZ, UX, UY, the
// membrane rotation, ROTY, -ROTX); false when no element holds the point.
bool PLATE_DISPLACEMENT_IN_CAP_AXES(const double& X, const double& Y, const DArray<double, 1>& ASDIS,
                                    const DArray<int, 2>& ELEMENT_NODES, const DArray<double, 2>& NODE_COORDS,
                                    FArray<double, 6>& U);
