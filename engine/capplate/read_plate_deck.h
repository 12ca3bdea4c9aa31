// Reading of the data sections of the plate deck, with their echo and checks.
// Reads: PLATE_FE_CONTROL; writes: none.
#pragma once

#include "model/plate_fe_arrays.h"

// With the deck positioned after its two control records and the work arrays
// sized: echoes the control values, checks them (CHECK1), reads and echoes
// every data section into the work arrays, locates the concentrated loads,
// concentrated springs and pile points in the mesh, sets the Gauss points and
// checks the mesh (CHECK2, which sets FRONT_SIZE).
//
// Every number that is used as a position is checked as its record is read:
// status 54 for a number out of range, a deck that ends early or a value of
// the wrong kind; 55 for a material that the element cannot use (E or the
// thickness not above 0, Poisson's ratio not within -1 .. 0.5); 50 or 51
// from the checks; 56 for a point found in no element. The routine returns
// at the first failure.
void READ_PLATE_DECK(PlateFeArrays& a, int& STATUS);
