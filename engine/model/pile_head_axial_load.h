// Per pile, the axial part of the loading's distributed loads given in
// global axes, integrated along the pile and applied at the pile head
// instead of along the pile (only for load cases that ask for it).
// Reads: none; writes: none. Holds: PILE_HEAD_AXIAL_LOAD.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

extern FArray<double, PILE_ARRAY_DIM> PILE_HEAD_AXIAL_LOAD;
