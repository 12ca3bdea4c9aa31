// The loads of one loading as the analysis driver hands them to the group
// solution: the load at the cap origin and, for a load case given at a
// point of definition, the values prescribed at the point.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include "base/farray.h"

struct LoadingLoads {
    int NDOF = 0;                // cap degrees of freedom: 3 in two dimensions, 6 in three
    FArray<double, 6> LOAD;      // the load handed to the solver
    FArray<double, 6> BASE_LOAD; // the assembled load, in the solver's order
    FArray<double, 6> LOADP;     // loads prescribed at the point of definition
    FArray<double, 6> DISPP;     // displacements prescribed there
    FArray<double, 3> POINT;     // the point's X, Y, Z
    FArray<int, 6> DOFFLAG;      // per degree of freedom: 0 displacement given, 1 load given
};

// The whole load of load case CASE: the resultant of its concentrated
// loads (or its prescribed values at a point of definition), its
// distributed loads on the piles, and the axial parts moved to the pile
// heads; copied into BASE_LOAD. In two dimensions the moment, the rotation
// switch and the prescribed rotation go to the third place.
void ASSEMBLE_CASE_LOADS(int CASE, LoadingLoads& L);
// The load of the estimation points of load case CASE: the resultant (or its
// prescribed values at a point of definition) without distributed loads on
// the piles, whose loads are cleared; copied into BASE_LOAD likewise.
void ASSEMBLE_CASE_LOADS_WITHOUT_PILE_LOADS(int CASE, LoadingLoads& L);
// The same for load combination COMB.
void ASSEMBLE_COMB_LOADS(int COMB, LoadingLoads& L);
// The load of a run: BASE_LOAD(1..NDOF) into LOAD.
void LOAD_FROM_BASE(LoadingLoads& L);
