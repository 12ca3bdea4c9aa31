// The plate's load vector at the current load factor.
// Reads: PLATE_FE_CONTROL, PLATE_FE_WORK; writes: PLATE_FE_WORK.
#pragma once

#include "base/darray.h"

// Adds the deck's loads at the factor f = (PLATE_TCUR - TINI) / (TEND - TINI)
// (1 when TEND = TINI) to the element vectors: a nodal load to the first
// element holding its node, a distributed load integrated over its element, a
// concentrated load spread by the shape functions at its point, an edge load
// integrated along the named side of its element. A contribution f v of a
// magnitude below 1.0E-30 is skipped. STATUS is set when an element's
// Jacobian fails (JACOB2).
void FORM_PLATE_LOADS(const DArray<double, 2>& NODE_COORDS, DArray<double, 2>& ELEMENT_VECTORS,
                      const DArray<double, 2>& NODAL_LOAD, const DArray<double, 2>& DIST_LOAD,
                      const DArray<double, 2>& CONC_LOAD, const DArray<double, 2>& EDGE_LOAD,
                      const DArray<double, 2>& CONC_LOAD_POINT, const DArray<int, 1>& NODAL_LOAD_NODE,
                      const DArray<int, 1>& DIST_LOAD_ELEMENT, const DArray<int, 1>& CONC_LOAD_ELEMENT,
                      const DArray<int, 2>& EDGE_LOAD_KEY, const DArray<int, 2>& ELEMENT_NODES, int& STATUS);
