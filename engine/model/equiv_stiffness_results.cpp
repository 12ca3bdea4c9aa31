/*
 * Binds the stiffness results of the piles to one large block.
 */
#include "model/equiv_stiffness_results.h"

#include "base/large_block.h"

EquivStiffnessResults& EQUIV_STIFFNESS_RESULTS{LARGE_BLOCK<EquivStiffnessResults>("EQUIV_STIFFNESS_RESULTS")};
