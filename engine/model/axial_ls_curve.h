// The points of the last generated axial load-settlement curve of each pile
// property, kept for the axial load distribution along the piles.
//
// AXIAL_LS_CURVE(t, r, c), t the pile property (section type) of the pile
// that generated the curve, r the point row, c the quantity:
//   rows 1 to 9    the uplift half with its signs changed, row 1 the largest
//                  uplift (row 10 - k holds the k-th imposed tip movement);
//   row 10         the origin, zeros (never written);
//   rows 11 to 19  the compression half, row 19 the largest compression;
//   rows 20 to 50  unused (row 20 stays zero: the distribution's bracket
//                  search may reach it).
//   c = 1 head movement, 2 head load, 3 tip movement, 4 tip load.
// Written by the curve generation of the input echo; read-only afterwards,
// from every pile thread.
// Reads: none; writes: none. Holds: AXIAL_LS_CURVE, NUM_LS_POINTS.
#pragma once

#include "base/farray.h"

constexpr int AXIAL_LS_TYPE_SLOTS = 2501;
constexpr int AXIAL_LS_ROW_SLOTS = 50;
// The origin row; row ORIGIN - k and ORIGIN + k hold the k-th point of the
// uplift and of the compression half.
constexpr int AXIAL_LS_ORIGIN_ROW = 10;

enum AxialLsColumn { LS_HEAD_MOVE = 1, LS_HEAD_LOAD = 2, LS_TIP_MOVE = 3, LS_TIP_LOAD = 4 };

extern FArray<double, AXIAL_LS_TYPE_SLOTS, AXIAL_LS_ROW_SLOTS, 4>& AXIAL_LS_CURVE;

// Rows of AXIAL_LS_CURVE in use (19: nine uplift points, the origin, nine
// compression points); set by the echo before the curves are generated.
extern int NUM_LS_POINTS;
