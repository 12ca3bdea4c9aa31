/*
 * Fills the driver-fixed part of the shared control block, deriving the per-element sizes from the
 * node count, and registers the block's reset.
 */
#include "model/plate_fe_control.h"

#include "base/numeric.h"
#include "base/storage_reset.h"

PlateFeControl PLATE_FE_CONTROL;

void SET_PLATE_FIXED_CONTROL_VALUES() {
    PlateFeControl& c = PLATE_FE_CONTROL;
    c.NCASE = 1;
    c.NTYPE = 0;
    c.NDOFN = 6;
    c.NPROP = 3;
    c.NDIME = 2;
    c.NSTRE = 8;
    // NNODE must be set first: 8 nodes give NEVAB 48, MEMBRANE_VARIABLES 16 and PLATE_VARIABLES
    // 24.
    c.NEVAB = c.NDOFN * c.NNODE;
    c.MEMBRANE_STRESS_COUNT = 3;
    c.PLATE_STRESS_COUNT = 5;
    c.MEMBRANE_VARIABLES = 2 * c.NNODE;
    c.PLATE_VARIABLES = 3 * c.NNODE;
    c.MEMBRANE_DOFN = 2;
    c.PLATE_DOFN = 3;
    c.ROTATION_DOFN = 1;
    c.PLATE_TOLERANCE = sp(1.0E-4f);
}

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PLATE_FE_CONTROL); });
}
