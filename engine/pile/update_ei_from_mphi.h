// Nonlinear flexural rigidity of a pile from its moment-curvature tables: the
// secant rigidity M / phi at each station's curvature, interpolated between
// the axial-load levels of the table.
// Reads: MPHI_TABLES, PILE_GEOM, PILE_SECTIONS, STATION_AXIAL_POS; writes: none.
#pragma once

#include "pile/lateral_plane.h"

// Overwrites EI of stations 1 .. n + 1 whose section has a moment-curvature
// set for bending about z (plane 1) or about y (plane 2), for the axial force
// Q (the head value, for every station) and the deflections Y; stations
// without a set keep their EI.
void UPDATE_EI_FROM_MPHI_1(const int& PILE, const double& Q, PlaneArray& EI, const PlaneArray& Y);
void UPDATE_EI_FROM_MPHI_2(const int& PILE, const double& Q, PlaneArray& EI, const PlaneArray& Y);

// True when a section of the pile's property has a moment-curvature set for
// the plane (1 about z, 2 about y).
bool PILE_HAS_MPHI_SET(int PILE, int PLANE);

// The secant rigidity of level G of set M at the curvature PHI; false when
// the level has no points (the rigidity is then left as it is).
bool MPHI_LEVEL_EI(int M, int G, double PHI, double& EI);
