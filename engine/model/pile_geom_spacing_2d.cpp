/*
 * Defines one spacing value per pile slot and registers the array's reset.
 */
#include "model/pile_geom_spacing_2d.h"

#include "base/storage_reset.h"

FArray<double, PILE_ARRAY_DIM> PILE_GEOM_SPACING_2D;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_GEOM_SPACING_2D); });
}
