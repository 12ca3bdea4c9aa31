#include "model/pile_geom.h"

#include "base/storage_reset.h"

PileGeom PILE_GEOM;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(PILE_GEOM); });
}
