// The piles coupled at the pile points of the plate, inside the element pass
// of the plate stiffness: each pile analysed at the plate's displacement of
// its point, its head forces applied to the plate, its head stiffness lumped
// on the element's nodes to steer the iterations.
// Reads: PLATE_FE_ARRAYS, PLATE_FE_CONTROL, PLATE_FE_WORK; writes: none.
#pragma once

#include "base/darray.h"
#include "model/plate_fe_work.h"

// Before the first element of a pass that couples piles: the pile status of
// the pass cleared, and TCUR with the soil movement set to the plate's load
// factor PLATE_TCUR, so that the piles see the movement of the plate's step.
void BEGIN_PLATE_PILE_PASS();

// 1 when the piles are coupled: PILE_COUPLING_SWITCH and NCTSTI positive.
int PLATE_PILES_COUPLED();

// The piles of the pile points of element IELEM (node coordinates in
// PLATE_FE_WORK.ELEMENT_NODE_XY): for each, the trace lines, the head
// stiffness lumped into ESTIF and the head forces added to the element's
// column of ELEMENT_VECTORS. A code that a pile analysis stores in STATUS
// ends the pass at once with that code.
void ADD_PLATE_PILES(const int& IELEM, PlateElementMatrix& ESTIF, const DArray<double, 1>& ASDIS,
                     const DArray<double, 1>& TSDIS, DArray<double, 2>& ELEMENT_VECTORS,
                     const DArray<int, 2>& ELEMENT_NODES, int& STATUS);

// After a pass: 1 when a pile of it did not close or ran beyond its p-y
// curves (the plate iteration then fails and the step is halved).
int PLATE_PILE_PASS_FAILED();
