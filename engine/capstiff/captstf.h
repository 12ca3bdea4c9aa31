// The equivalent stiffness matrix of the whole foundation at the cap origin
// for one estimation point: every pile's head stiffness carried to the origin
// and summed, then printed with the point's lines.
// Reads: INPUT_CONTROL_RECORD, PILE_GEOM, STIFFNESS_POINTS, TARGET_DEFLECTION_STATE; writes: none.
#pragma once

#include "base/farray.h"

using CapStiffnessMatrix = FArray<double, 6, 6>;

// STATUS becomes the run's storage status when a pile's analyses could not
// be carried out (not enough memory: 48, or an internal failure: -1); then
// nothing is summed or printed. AXFLAG 1
// takes the axial force into the bending terms of the piles. NLEV, POINT,
// FACTOR, CAPLOAD and CAPDISP are only printed. K: the leading 3 by 3 (two
// dimensions) or 6 by 6 block is the matrix on return.
void CAPTSTF(int& STATUS, const int& AXFLAG, const int& NLEV, const int& POINT, const double& FACTOR,
             const FArray<double, 6>& CAPLOAD, const FArray<double, 6>& CAPDISP, CapStiffnessMatrix& K);
