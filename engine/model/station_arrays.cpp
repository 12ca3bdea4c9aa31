#include "model/station_arrays.h"

#include "base/large_block.h"
#include "base/storage_reset.h"

PerPileTable<double, MAX_STATIONS>& STATION_DEPTH{
    LARGE_BLOCK<PerPileTable<double, MAX_STATIONS>>("STATION_DEPTH")};
PerPileTable<double, MAX_STATIONS>& STATION_AXIAL_POS{
    LARGE_BLOCK<PerPileTable<double, MAX_STATIONS>>("STATION_AXIAL_POS")};
LayerStations& LAYER_STATIONS{LARGE_BLOCK<LayerStations>("LAYER_STATIONS")};
FArray<double, MAX_SECTION_TYPES> INCREMENT_LENGTH;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] { RESET_BLOCK(INCREMENT_LENGTH); });
}
