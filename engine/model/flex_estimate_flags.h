// Which flexibility columns of the current load case were not estimated: a
// cap degree of freedom without applied force, or a level run without
// solution. The flexibility scratch file holds the unit vector for such a
// column; this flag says so beside it, so that a computed flexibility that
// happens to read back as exactly 1.0 is never taken for a missing one.
// Beside it, the columns of a level run that converged at part of its force
// only: their flexibility is that of the force reached.
// Reads: none; writes: none. Holds: FLEX_ESTIMATE_FLAGS.
#pragma once

#include "base/farray.h"
#include "model/load_case_table.h"

struct FlexEstimateFlags {
    // NOT_ESTIMATED(d, k) = 1 when the record of degree of freedom d at
    // level k is the unit vector e(d); 0 when it holds computed values.
    FArray<int, 6, MAX_STIFF_LEVELS> NOT_ESTIMATED;
    // PARTIAL(d, k) = 1 when the level run of degree of freedom d at level k
    // converged at part of its force: FORCE_REACHED(d, k) of FORCE_ASKED(d, k)
    // (internal units).
    FArray<int, 6, MAX_STIFF_LEVELS> PARTIAL;
    FArray<double, 6, MAX_STIFF_LEVELS> FORCE_ASKED;
    FArray<double, 6, MAX_STIFF_LEVELS> FORCE_REACHED;
};

extern FlexEstimateFlags FLEX_ESTIMATE_FLAGS;
