/*
 * Binds the global pile state reference to storage obtained from LARGE_BLOCK.
 */
#include "model/pile_state_arrays.h"

#include "base/large_block.h"

PileStateArrays& PILE_STATE_ARRAYS{LARGE_BLOCK<PileStateArrays>("PILE_STATE_ARRAYS")};
