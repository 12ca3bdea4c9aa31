// Small plate meshes set up directly in the plate's storage, for the tests
// of the loads and springs formed element by element.
#pragma once

#include "model/plate_fe_arrays.h"

// One element of NNODE = 4 or 8 nodes with the given corner coordinates
// (counterclockwise), mid-side nodes at the middle of the straight sides;
// nodes 1..NNODE in element order. Clears all storage first, sets the control
// values (NGAUS Gauss points, TINI 0, TEND 1, PLATE_TCUR 1, NDOFN 6) and
// sizes the arrays of the loads and springs for `entries` entries each.
void ONE_ELEMENT_MESH(int nnode, const double (&corners)[4][2], int ngaus = 2, int entries = 1);

// A rectangle a x b with its lower-left corner at the origin.
void ONE_RECTANGLE_MESH(int nnode, double a, double b, int ngaus = 2, int entries = 1);

// NX x NY four-node unit squares, numbered row by row; nodes row by row
// from the lower left. Loads and springs arrays as above.
void FOUR_NODE_GRID_MESH(int nx, int ny, int entries = 1);

// The element's node coordinates into the element work area.
void LOAD_ELEMENT_COORDINATES(int element);
