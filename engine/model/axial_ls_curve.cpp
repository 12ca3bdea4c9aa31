/*
 * Binds the curve array to a large block and registers a reset that sets only the row count.
 */
#include "model/axial_ls_curve.h"

#include "base/large_block.h"
#include "base/storage_reset.h"

FArray<double, AXIAL_LS_TYPE_SLOTS, AXIAL_LS_ROW_SLOTS, 4>& AXIAL_LS_CURVE{
    LARGE_BLOCK<FArray<double, AXIAL_LS_TYPE_SLOTS, AXIAL_LS_ROW_SLOTS, 4>>("AXIAL_LS_CURVE")};
int NUM_LS_POINTS = 0;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { NUM_LS_POINTS = 0; });
}
