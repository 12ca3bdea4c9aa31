// Generated pile-head torque-rotation curves (three-dimensional runs).
// Reads: INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, LAYER_TOP_DEPTH, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, SOIL_MODEL_CODE, UNIT_LABELS; writes: none.
#pragma once

#include "soil/axial/ls_curve.h"

// One half of the torque-rotation curve of pile PILE (section type ITYPE) by
// the segment method: nine twists imposed on the tip (which transmits no
// torque), the torque of the shaft friction and the elastic twist integrated
// segment by segment up to the head. The shaft friction comes from the t-z
// curves of a depth grid of three points per soil layer, times the shaft
// area and the radius. Both modes compute the same nine points; mode 1 lists
// the torque-twist curves of the grid and the table with its signs changed,
// mode 2 only the table (soil-curves listing file); the tip check uses the
// tip area 1e-4 in mode 1 and the section's bottom area in mode 2.
// Returns NPTS = 9, the head torques TORQUE and head twists TWIST, positive.
//
// STATUS: a soil-profile lookup's code (the routine returns at once); 34 or
// 35 for a driven pile whose clay tip has no e50 or no capacity, and 37 when
// a section has no torsional rigidity at its top, each after its message
// lines on the results file and the runtime log; 36 when a segment does not
// settle. NPTS, TORQUE and TWIST are not set then. Runs on the calling thread
// only.
void COMPUTE_TORSION_TR_CURVE(const int& ITYPE, const int& MODE, const int& K, const int& PILE, int& STATUS,
                              int& NPTS, LS_HALF_ARRAY& TORQUE, LS_HALF_ARRAY& TWIST);
