// The piles coupled at the pile points of the plate. Every pass over them
// (the element pass of a plate iteration, the final pass at the converged
// plate) analyses the piles in a parallel loop over the piles, each pile
// with a status word of its own and its lines kept aside, and keeps each
// pile's results in its own slots (PILE_HEAD_* of PLATE_FE_ARRAYS), so that
// every file and every value is the same for any thread count. The element
// pass then lumps each pile's head stiffness on the nodes of its element to
// steer the iterations and applies its head forces to the plate.
// Reads: CURRENT_LOADING_CONTROL, PLATE_FE_ARRAYS, PLATE_FE_CONTROL, PLATE_FE_WORK; writes: CURRENT_LOADING_CONTROL, PLATE_FE_ARRAYS.
#pragma once

#include <functional>
#include <vector>

#include "base/darray.h"
#include "capplate/pile_axes_map.h"
#include "fileio/units.h"
#include "model/plate_fe_work.h"

// 1 when the piles are coupled: PILE_COUPLING_SWITCH and NCTSTI positive.
int PLATE_PILES_COUPLED();

// ANALYSE(i, status) for the pile points i = 1 .. N (pile i stands at point
// i) in a parallel loop over the piles with the loading's thread count
// (RUN_PILE_LOOP_KEEPING), each pile with a status word of its own that
// starts at 0. What pile i writes to the files is kept in LINES[i - 1], to
// be written by the caller in pile order. STATUS becomes the code of the
// lowest-numbered pile that stored one, and is left unchanged when none
// did; a failure the loop kept (not enough memory: 48, internal: -1) takes
// it last. The loop's wall time counts as parallel time.
void PLATE_PILE_LOOP(const int& N, const std::function<void(int, int&)>& ANALYSE, std::vector<UnitCapture>& LINES,
                     int& STATUS);

// XY(1 .. 2, a): the plan coordinates of the nodes of element IELEM.
void PLATE_ELEMENT_XY(const int& IELEM, const DArray<double, 2>& NODE_COORDS, const DArray<int, 2>& ELEMENT_NODES,
                      FArray<double, 2, 9>& XY);

// The plate at pile point I, from the node coordinates XY of the point's
// element and the nodal values ASDIS (plus TSDIS when it is given): the six
// interpolated values W, the coupling vector WSTAR, the membrane rotation's
// coefficients G and the shape values N of the element's nodes at the point
// (PLATE_POINT_VALUES), and the pile's head displacement UH in cap axes.
void PLATE_PILE_POINT(const int& I, const FArray<double, 2, 9>& XY, const DArray<int, 2>& ELEMENT_NODES,
                      const DArray<double, 1>& ASDIS, const DArray<double, 1>* TSDIS, PlateVector6& W,
                      PlateVector6& WSTAR, FArray<double, 2, 9>& G, FArray<double, 9>& N, PlateVector6& UH);

// Before the first element of a pass that couples piles: the pile status of
// the pass cleared, TCUR with the soil movement set to the plate's load
// factor PLATE_TCUR, then every pile analysed at the plate's displacement
// ASDIS + TSDIS of its point (PLATE_PILE_LOOP): its head displacement, head
// stiffness and head forces kept in PILE_HEAD_* of PLATE_FE_ARRAYS, its
// lines written in pile order after the loop. STATUS as PLATE_PILE_LOOP
// leaves it; the caller ends the pass when it is not 0.
void BEGIN_PLATE_PILE_PASS(const DArray<double, 2>& NODE_COORDS, const DArray<double, 1>& ASDIS,
                           const DArray<double, 1>& TSDIS, const DArray<int, 2>& ELEMENT_NODES, int& STATUS);

// The piles of the pile points of element IELEM (node coordinates in
// PLATE_FE_WORK.ELEMENT_NODE_XY), from the values the pass kept: for each,
// the trace lines, the head stiffness lumped into ESTIF and the head forces
// added to the element's column of ELEMENT_VECTORS.
void ADD_PLATE_PILES(const int& IELEM, PlateElementMatrix& ESTIF, const DArray<double, 1>& ASDIS,
                     const DArray<double, 1>& TSDIS, DArray<double, 2>& ELEMENT_VECTORS,
                     const DArray<int, 2>& ELEMENT_NODES);

