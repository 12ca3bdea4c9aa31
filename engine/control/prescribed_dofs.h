// The displacements and loads that a load case prescribes at its point of
// definition, per cap degree of freedom, for the mixed system of the group
// solution.
// Reads: INPUT_CONTROL_RECORD, LOAD_CASE_TABLE; writes: none.
#pragma once

#include "base/farray.h"

// For load case CASE given at a point of definition: DOFFLAG(d) the switch
// of degree of freedom d (0 displacement given, 1 load given); DISPP(d) the
// prescribed displacement or rotation; LOADP the prescribed loads; POINT the
// point's X, Y, Z (not scaled); LOADS the prescribed loads carried to the cap
// origin. Loads and displacements are multiplied by the case's scale factor.
// In two dimensions only degrees of freedom 1, 2 and 6 are set, LOADP holds
// the force along X, the force along Y and the moment in slots 1 to 3, and
// POINT holds X and Y. For any other case LOADS, LOADP, DISPP and POINT are
// zero and DOFFLAG is left as it was.
void SET_PRESCRIBED_DOFS(const int& CASE, FArray<double, 6>& LOADS, FArray<double, 6>& LOADP,
                         FArray<double, 6>& DISPP, FArray<double, 3>& POINT, FArray<int, 6>& DOFFLAG);
