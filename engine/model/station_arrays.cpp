/*
 * The station tables are references to large blocks obtained by name, while INCREMENT_LENGTH is an
 * ordinary array and the one reset here.
 */
#include "model/station_arrays.h"

#include "base/large_block.h"
#include "base/storage_reset.h"
#include "model/pile_sections.h"
#include "model/soil_profile.h"

PerPileTable<double, MAX_STATIONS>& STATION_DEPTH{
    LARGE_BLOCK<PerPileTable<double, MAX_STATIONS>>("STATION_DEPTH")};
PerPileTable<double, MAX_STATIONS>& STATION_AXIAL_POS{
    LARGE_BLOCK<PerPileTable<double, MAX_STATIONS>>("STATION_AXIAL_POS")};
LayerStations& LAYER_STATIONS{LARGE_BLOCK<LayerStations>("LAYER_STATIONS")};
FArray<double, MAX_SECTION_TYPES> INCREMENT_LENGTH;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(INCREMENT_LENGTH); });
}

static_assert(SECTION_TYPE_SLOTS == MAX_SECTION_TYPES, "one increment length per section type");

void STORE_STATION_SPACING() {
    for (int t = 1; t <= MAX_SECTION_TYPES; ++t) {
        const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
        // A type without increments keeps its earlier value, which also avoids a division by zero.
        if (n > 0) INCREMENT_LENGTH(t) = PILE_SECTIONS.SECT_TYPE_LENGTH(t) / n;
    }
    const int L = NUM_SOIL_LAYERS;
    // With 3 layers, slot 4 gets the bottom of layer 3. With 40 layers there is no slot 41 to
    // fill.
    if (L >= 1 && L < MAX_SOIL_LAYERS) LAYER_TOP_DEPTH(L + 1) = LAYER_BOTTOM_DEPTH(L);
}
