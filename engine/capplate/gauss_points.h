// The Gauss-Legendre rule of the plate elements.
// Reads: PLATE_FE_CONTROL, PLATE_FE_WORK; writes: PLATE_FE_WORK.
#pragma once

// Sets GAUSS_ABSCISSAE and GAUSS_WEIGHTS of PLATE_FE_WORK for NGAUS (1 to 3
// points per direction) of PLATE_FE_CONTROL, in single-precision constants.
void SET_GAUSS_POINTS();
