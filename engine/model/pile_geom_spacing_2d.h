// Spacing of the piles of each two-dimensional row, read by the estimation
// of the group reduction factors.
// Reads: none; writes: none. Holds: PILE_GEOM_SPACING_2D.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

extern FArray<double, PILE_ARRAY_DIM> PILE_GEOM_SPACING_2D;
