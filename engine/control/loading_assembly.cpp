/*
 * Assembles a loading's force vector at the cap origin in a fixed order: the resultant, the pile
 * loads, then the copy into BASE_LOAD, from which LOAD_FROM_BASE refills LOAD for a run. The pile
 * loads live in shared tables, so each assembly replaces those of the loading before. Combinations
 * take no prescribed values.
 */
#include "control/loading_assembly.h"

#include "model/case_load_resultant.h"
#include "control/pile_loads.h"
#include "control/prescribed_dofs.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"

namespace {

// BASE_LOAD takes LOAD; the two-dimensional solver reads the in-plane moment
// as its third component, the prescribed rotation and its switch likewise.
void keep_as_base(LoadingLoads& L) {
    for (int k = 1; k <= 6; ++k) L.BASE_LOAD(k) = L.LOAD(k);
    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        L.BASE_LOAD(3) = L.LOAD(6);
        L.DOFFLAG(3) = L.DOFFLAG(6);
        L.DISPP(3) = L.DISPP(6);
    }
}

}  // namespace

void ASSEMBLE_CASE_LOADS(int CASE, LoadingLoads& L) {
    CASE_LOAD_RESULTANT(CASE, L.LOAD);
    if (CASE_HAS_POINT_OF_DEFINITION(CASE)) SET_PRESCRIBED_DOFS(CASE, L.LOAD, L.LOADP, L.DISPP, L.POINT, L.DOFFLAG);
    SET_CASE_PILE_LOADS(CASE);
    // Needs the head loads and the flag that SET_CASE_PILE_LOADS has just set.
    ADD_PILE_HEAD_AXIAL_LOADS(L.LOAD);
    keep_as_base(L);
}

void ASSEMBLE_CASE_LOADS_WITHOUT_PILE_LOADS(int CASE, LoadingLoads& L) {
    CASE_LOAD_RESULTANT(CASE, L.LOAD);
    if (CASE_HAS_POINT_OF_DEFINITION(CASE)) SET_PRESCRIBED_DOFS(CASE, L.LOAD, L.LOADP, L.DISPP, L.POINT, L.DOFFLAG);
    CLEAR_PILE_LOADS();
    keep_as_base(L);
}

void ASSEMBLE_COMB_LOADS(int COMB, LoadingLoads& L) {
    COMB_LOAD_RESULTANT(COMB, L.LOAD);
    SET_COMB_PILE_LOADS(COMB);
    ADD_PILE_HEAD_AXIAL_LOADS(L.LOAD);
    keep_as_base(L);
}

void LOAD_FROM_BASE(LoadingLoads& L) {
    // In two dimensions LOAD(3) thus becomes the moment.
    for (int k = 1; k <= L.NDOF; ++k) L.LOAD(k) = L.BASE_LOAD(k);
}
