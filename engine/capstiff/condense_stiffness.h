// Static condensation of a stiffness matrix onto its last freedoms.
// Reads: none; writes: none.
#pragma once

#include "base/farray.h"

// KC becomes the stiffness of the last NC of the NF freedoms of KF with the
// others free of load (NF and NC are the sizes of the two arrays: 6 and 3,
// or 12 and 6): the freedoms 1 .. NF - NC are eliminated in order by Gauss
// elimination without pivoting (KF is destroyed). A pivot that is exactly
// zero belongs to a freedom that nothing holds: its elimination is skipped
// (the freedom takes no part in the result) and FLAG is set to 1; otherwise
// FLAG is 0.
void CONDENSE_STIFFNESS(FArray<double, 6, 6>& KF, FArray<double, 3, 3>& KC, int& FLAG);
void CONDENSE_STIFFNESS(FArray<double, 12, 12>& KF, FArray<double, 6, 6>& KC, int& FLAG);
