// The load-displacement and flexibility tables of one cap degree of freedom,
// read back from the curve scratch file after its level runs.
// Reads: UNIT_LABELS; writes: none.
#pragma once

// MODE: the estimation mode; only 2 acts. POINT: the degree of freedom d;
// ITER: the number of level runs; DIM: 2 for the two-dimensional layouts;
// NDOF: 3 or 6. OPENFLAG is 1 while the routine has the curve scratch file
// open and 0 on return (unchanged when MODE is not 2).
void PRINT_FLEXIBILITY_CURVE(const int& MODE, const int& POINT, const int& ITER, const int& DIM, const int& NDOF,
                             int& OPENFLAG);
