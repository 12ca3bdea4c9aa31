/*
 * Gives up the storage of the whole plate model in one call, which also serves as the registered
 * storage reset. The eliminated equations sit in a separate global and go last, through their own
 * release function.
 */
#include "model/plate_fe_arrays.h"

#include "base/storage_reset.h"
#include "model/plate_equation_records.h"

PlateFeArrays PLATE_FE_ARRAYS;

// Each array is named here by hand, so one added to PlateFeArrays needs its own line or it keeps
// its storage through both the release and the reset.
void RELEASE_PLATE_FE_ARRAYS() {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    a.NODE_COORDS.release();
    a.NODE_LABEL.release();
    a.ELEMENT_NODES.release();
    a.ELEMENT_PROPERTY.release();
    a.ELEMENT_LABEL.release();
    a.MATERIAL_PROPS.release();
    a.RESTRAINED_NODE.release();
    a.RESTRAINT_CODE.release();
    a.RESTRAINT_VALUE.release();
    a.PRESCRIBED_CORRECTION.release();
    a.NODAL_LOAD_NODE.release();
    a.NODAL_LOAD.release();
    a.NODAL_STIFF_NODE.release();
    a.NODAL_STIFF.release();
    a.DIST_LOAD_ELEMENT.release();
    a.DIST_LOAD.release();
    a.DIST_STIFF_ELEMENT.release();
    a.DIST_STIFF.release();
    a.CONC_LOAD_ELEMENT.release();
    a.CONC_LOAD_POINT.release();
    a.CONC_LOAD.release();
    a.CONC_STIFF_ELEMENT.release();
    a.CONC_STIFF_POINT.release();
    a.CONC_STIFF.release();
    a.PILE_POINT_ELEMENT.release();
    a.PILE_POINT.release();
    a.PILE_HEAD_DISP.release();
    a.PILE_HEAD_FORCE.release();
    a.PILE_HEAD_STIFF.release();
    a.EDGE_LOAD_KEY.release();
    a.EDGE_LOAD.release();
    a.EDGE_STIFF_KEY.release();
    a.EDGE_STIFF.release();
    a.ASDIS.release();
    a.TSDIS.release();
    a.DSDIS.release();
    a.NODAL_RHS.release();
    a.ELEMENT_VECTORS.release();
    a.ELEMENT_STIFFNESS.release();
    a.PLATE_STRESS_RECORDS.release();
    a.NODAL_STRESS_SUM.release();
    a.NODAL_STRESS_WEIGHT.release();
    // This also sets the record COUNT to 0, so no equations of the old mesh remain counted.
    RELEASE_PLATE_EQUATION_RECORDS();
}

namespace {
// The equation records register their own release too, so one reset releases them twice and
// release() must accept an array that is already empty.
const bool registered = REGISTER_STORAGE_RESET(RELEASE_PLATE_FE_ARRAYS);
}
