#include "model/dist_load_table.h"

#include "base/storage_reset.h"

DistLoadTable DIST_LOAD_TABLE;
FArray<double, PILE_ARRAY_DIM> PILE_HEAD_AXIAL_LOAD;
FArray<int, PILE_ARRAY_DIM> PILE_HAS_DIST_LOAD;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] {
    RESET_BLOCK(DIST_LOAD_TABLE);
    RESET_BLOCK(PILE_HEAD_AXIAL_LOAD);
    RESET_BLOCK(PILE_HAS_DIST_LOAD);
});
}
