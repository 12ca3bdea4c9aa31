/*
 * Binds the per-pile arrays and NPILE to one LARGE_BLOCK allocation.
 */
#include "model/pile_geom.h"

#include "base/large_block.h"

PileGeom& PILE_GEOM{LARGE_BLOCK<PileGeom>("PILE_GEOM")};
