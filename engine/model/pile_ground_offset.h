// Per-pile storage of the p-y evaluation. Each pile's slot is written only by
// the thread that evaluates that pile.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

// Ground level at pile p (PILE_HEAD_X + PILE_GROUND) while a p-y generator
// works on it; after the evaluation returns, the depth of the ground surface
// below the pile's head station (negative when the head station is below
// the ground).
extern FArray<double, PILE_ARRAY_DIM> PILE_GROUND_OFFSET;
