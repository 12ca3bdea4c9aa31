// Lateral analysis of one pile of the three-dimensional model: the pile in
// its two bending planes at once, plane 1 deflecting along local axis 2
// (bending about local axis 3), plane 2 along local axis 3 (bending about
// local axis 2). Both planes are solved one after the other in each pass with
// the same soil springs, read at the resultant deflection of each station;
// the pile has closed when both planes have.
//
// The head slope of each plane is minus the rotation it receives (THETA1,
// THETA2), so that with the rotations the three-dimensional pile analysis
// hands over each plane's slope follows the right-handed rotation of its
// head.
// Reads: CURRENT_LOADING_CONTROL, INPUT_CONTROL_RECORD, LAYER_TOP_DEPTH, PILE_CONNECTION, PILE_GEOM, PILE_HAS_DIST_LOAD, PILE_SECTIONS, SOIL_MOVEMENT_INPUT, SOLVER_STATUS_WORDS, STATION_AXIAL_POS, STATION_DEPTH; writes: none.
#pragma once

#include "base/farray.h"
#include "pile/analyze_pile_axial.h"
#include "soil/axial/axial_distribution.h"

using HeadTransform3D = FArray<double, 6, 6>;

// V1, V2 are the lateral head forces and M1, M2 the head moments of the two
// planes; they are 0 unless the pile closes, and nothing runs when STATUS is
// already set. Q is the factored axial force, T the torque (stored with the
// results). UL is the local head displacement, TR the pile-to-cap rotation,
// AXMOVE and AXLOAD the axial profiles of the pile.
void LATERAL_PILE_3D(const int& PILE, const double& Y1, const double& THETA1, const double& Y2,
                     const double& THETA2, const double& Q, const double& T, double& V1, double& V2, double& M1,
                     double& M2, int& STATUS, const HeadDisp3D& UL, const HeadTransform3D& TR,
                     const AXIAL_PROFILE_ARRAY& AXMOVE, const AXIAL_PROFILE_ARRAY& AXLOAD);
