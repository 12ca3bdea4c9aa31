// The supports of the plate inside the element pass of the plate stiffness:
// the springs of the deck and the piles coupled at the pile points.
#pragma once

#include "base/darray.h"
#include "model/plate_fe_work.h"

// Adds the springs and coupled piles of element IELEM to its element matrix
// ESTIF (NEVAB x NEVAB used) and to its column of ELEMENT_VECTORS, after the
// element's internal forces have been subtracted. The displacement of the
// supports is ASDIS + TSDIS. The element's node coordinates are in
// PLATE_FE_WORK.ELEMENT_NODE_XY; the piles' stiffness and forces are those
// the pass analysed before its first element (BEGIN_PLATE_PILE_PASS). A
// failure sets STATUS.
void ADD_PLATE_SPRINGS_AND_PILES(const int& IELEM, PlateElementMatrix& ESTIF, const DArray<double, 1>& ASDIS,
                                 const DArray<double, 1>& TSDIS, DArray<double, 2>& ELEMENT_VECTORS,
                                 const DArray<int, 2>& ELEMENT_NODES, int& STATUS);

// After the last element of the pass: restores the node numbers of the nodal
// springs that the pass marked.
void RESTORE_NODAL_SPRING_NODES();
