// The eliminated equations of the plate's frontal solution, in elimination
// order: the row of each equation over all front positions at its
// elimination, its reduced right-hand side, its front position and its
// equation number. Obtained anew by every solution and kept until the next
// one (or until the plate arrays are released); the back-substitution reads
// them from the last to the first.
// Reads: PLATE_EQUATION_RECORDS; writes: PLATE_EQUATION_RECORDS. Holds: PLATE_EQUATION_RECORDS.
#pragma once

#include "base/darray.h"

struct PlateEquationRecords {
    int COUNT = 0;             // records written by the last solution
    DArray<double, 2> ROW;     // (FRONT_SIZE, equations)
    DArray<double, 1> RHS;     // (equations)
    DArray<int, 1> POSITION;   // (equations): front position, 1 .. FRONT_SIZE
    DArray<int, 1> EQUATION;   // (equations): equation number
};

extern PlateEquationRecords PLATE_EQUATION_RECORDS;

// Obtains room for NEQ records of FRONT_SIZE positions (COUNT = 0); false
// when the storage cannot be obtained (nothing is then held).
bool OBTAIN_PLATE_EQUATION_RECORDS(int FRONT_SIZE, int NEQ);
void RELEASE_PLATE_EQUATION_RECORDS();
