#include "model/station_arrays.h"

#include "base/storage_reset.h"

PerPileTable<double, MAX_STATIONS> STATION_DEPTH;
PerPileTable<double, MAX_STATIONS> STATION_AXIAL_POS;
LayerStations LAYER_STATIONS;
FArray<double, MAX_SECTION_TYPES> INCREMENT_LENGTH;

namespace {
const bool registered = REGISTER_STORAGE_RESET([] {
    RESET_BLOCK(STATION_DEPTH);
    RESET_BLOCK(STATION_AXIAL_POS);
    RESET_BLOCK(LAYER_STATIONS);
    RESET_BLOCK(INCREMENT_LENGTH);
});
}
