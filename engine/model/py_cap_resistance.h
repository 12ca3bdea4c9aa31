// Soil resistance per unit length in front of an embedded pile cap, left by
// the latest cap pass of the p-y evaluation of each pile. Each pile's slot is
// written only by the thread that evaluates that pile; the group solution
// reads the slots after its pile loop.
// Reads: none; writes: none. Holds: PY_CAP_RESISTANCE.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

extern FArray<double, PILE_ARRAY_DIM> PY_CAP_RESISTANCE;
