// The distributed load of the loading at the stations of a pile, from the
// pile's load nodes.
// Reads: DIST_LOAD_TABLE, NUMERIC_CONSTANTS, PILE_GEOM, PILE_HAS_DIST_LOAD, PILE_SECTIONS, STATION_AXIAL_POS; writes: none.
#pragma once

#include "soil/lateral/eval_py_curves.h"

// LOAD(s), s = 1 .. n + 1: the load of direction 1 (INTERP_DIST_LOAD_1) or
// direction 2 (INTERP_DIST_LOAD_2) at the station's distance (s - 1) h from
// the head of pile PILE of property ITYPE: 0 before the first node and after
// the last, otherwise interpolated linearly between the two nodes around it
// (their mean when the two lie within 1e-5 of each other).
void INTERP_DIST_LOAD_1(const int& ITYPE, const int& PILE, PyStationVector& LOAD);
void INTERP_DIST_LOAD_2(const int& ITYPE, const int& PILE, PyStationVector& LOAD);
