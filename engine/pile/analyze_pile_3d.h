// Three-dimensional analysis of one pile for a given displacement of its
// head in cap axes: the displacement turned into the pile's own axes, the
// axial, torsional and two-plane lateral analyses, and the six forces that
// the head exerts on the cap, turned back into cap axes.
// Reads: PILE_CONNECTION, PILE_GEOM; writes: none.
#pragma once

#include "base/farray.h"

// F receives the head forces on the cap (cap axes, at the head) for the head
// displacement U (cap axes). F is 0 on entry and stays 0 when the pile is
// abandoned: a code already in STATUS, or one that the axial distribution or
// the station setup store, ends the pile before its lateral analysis.
void ANALYZE_PILE_3D(const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& U, int& STATUS);
