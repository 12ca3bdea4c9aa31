// The node springs of a pile as the stiffness estimation re-read them.
// Reads: PILE_GEOM, PILE_SECTIONS, PILE_STATE_ARRAYS; writes: none.
#pragma once

#include "base/farray.h"
#include "model/station_arrays.h"

// VALUES(1 .. n + 1) = NODE_SPRING(p, 1 .. n + 1) of PILE_STATE_ARRAYS, n the
// increments of the pile's property (at most the 107 station slots).
void COPY_PILE_NODE_ARRAY(const int& p, FArray<double, MAX_STATIONS>& VALUES);
