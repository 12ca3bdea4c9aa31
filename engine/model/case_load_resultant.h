// Loads of a loading at the pile cap: the equivalent concentrated load of a
// load case, or of a load combination, at the cap origin.
//
// Cap vectors hold six doubles in the cap vector order: the forces along X
// (vertical), Y and Z, then the moments about X, Y and Z. In two dimensions
// the same six slots are used, with slots 3 to 5 zero and the in-plane moment
// in slot 6.
// Reads: INPUT_CONTROL_RECORD, LOAD_CASE_TABLE, LOAD_COMBINATION_TABLE; writes: none.
#pragma once

#include "base/farray.h"

// LOADS: the resultant at the origin of the concentrated loads of load case
// CASE (1 to NUM_LOAD_CASES), times the case's scale factor. All six are 0
// for a case given as prescribed displacements and loads, or without
// concentrated loads.
void CASE_LOAD_RESULTANT(const int& CASE, FArray<double, 6>& LOADS);

// LOADS: the resultant at the origin of load combination COMB (1 to
// NUM_LOAD_COMBS): the sum over its cases of the case's factor in the
// combination times the case's own resultant (so with the case's own scale
// factor). A case given at a point of definition adds nothing.
void COMB_LOAD_RESULTANT(const int& COMB, FArray<double, 6>& LOADS);
