// Stations of one pile and the stations inside each soil layer.
#include "pile/setup_pile_stations.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_profile.h"
#include "model/station_arrays.h"
#include "model/unit_labels.h"

namespace {

// The pile is longer than the soil profile: the fatal message on the results
// file and the runtime log, each whole under its unit's lock. The length is
// printed in internal units beside the internal length label, so that value
// and label agree.
void pile_below_soil(int t, int code, int& STATUS) {
    const double length = PILE_SECTIONS.SECT_TYPE_LENGTH(t);
    for (const int unit : {RESULTS_FILE, RUNTIME_FILE}) {
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit,
                     "(/,/,/,5X,'**** FATAL ERROR ****',/,5X,'THE PILE LENGTH, ',E10.2,'(',A3,')',"
                     "', EXTENDS BELOW THE',/,5X,'BOTTOM OF THE DEEPEST LAYER.')",
                     length, UNIT_LABELS.UL_LEN);
    }
    std::atomic_ref<int>(STATUS).store(code, std::memory_order_relaxed);
}

void setup_stations(int p, double head, int code, int& STATUS) {
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const int L = NUM_SOIL_LAYERS;
    const bool layered = !(INPUT_CONTROL_RECORD.PY_INPUT_FLAG == 1 && PILE_GEOM.PILE_PY_SET(p) > 0);

    for (int j = 1; j <= L; ++j) {
        LAYER_STATIONS.FIRST_STATION(p, j) = 0;
        LAYER_STATIONS.LAST_STATION(p, j) = 0;
    }
    // The increment length and the slot after the last layer are stored once
    // before the first loading (STORE_STATION_SPACING); a pile analysis only
    // reads them, so that no pile thread writes a word another one reads.
    const double h = INCREMENT_LENGTH(t);
    const double dz = INPUT_CONTROL_RECORD.BATTER_DEPTH_FLAG == 1 ? h * std::cos(PILE_GEOM.PILE_VERT_ANGLE(p)) : h;
    STATION_DEPTH(p, 1) = head;
    STATION_AXIAL_POS(p, 1) = head;

    if (!layered) {
        for (int i = 2; i <= n + 1; ++i) {
            STATION_AXIAL_POS(p, i) = STATION_AXIAL_POS(p, i - 1) + h;
            STATION_DEPTH(p, i) = STATION_DEPTH(p, i - 1) + dz;
        }
        STATION_DEPTH(p, n + 2) = STATION_DEPTH(p, n + 1) + dz;
        return;
    }

    // A pile on the soil layers needs at least one layer.
    if (L < 1) {
        pile_below_soil(t, code, STATUS);
        return;
    }
    const double bottom = LAYER_BOTTOM_DEPTH(L);
    int j = 1;
    for (int i = 1; i <= n + 1; ++i) {
        if (i >= 2) {
            STATION_AXIAL_POS(p, i) = STATION_AXIAL_POS(p, i - 1) + h;
            STATION_DEPTH(p, i) = STATION_DEPTH(p, i - 1) + dz;
            if (STATION_DEPTH(p, i) > bottom) {
                pile_below_soil(t, code, STATUS);
                return;
            }
        }
        // At most one layer begins at a station.
        if (j <= L && LAYER_TOP_DEPTH(j) <= STATION_DEPTH(p, i)) {
            LAYER_STATIONS.FIRST_STATION(p, j) = i;
            ++j;
        }
    }
    // The p-y generators read the depth of the next station below the tip.
    STATION_DEPTH(p, n + 2) = STATION_DEPTH(p, n + 1) + dz;
    LAYER_STATIONS.FIRST_STATION(p, j) = n + 1;
    for (int k = 1; k <= L; ++k) LAYER_STATIONS.LAST_STATION(p, k) = LAYER_STATIONS.FIRST_STATION(p, k + 1) - 1;
    const double tip = STATION_DEPTH(p, n + 1);
    for (int k = 1; k <= L; ++k) {
        if (LAYER_BOTTOM_DEPTH(k) >= tip) LAYER_STATIONS.LAST_STATION(p, k) = n + 1;
    }
    LAYER_STATIONS.LAST_STATION(p, L) = n + 1;
}

}  // namespace

void SETUP_PILE_STATIONS(const int& PILE, int& STATUS) {
    setup_stations(PILE, PILE_GEOM.PILE_HEAD_X(PILE), STATUS_PILE_BELOW_SOIL_2D, STATUS);
}

void SETUP_PILE_NODES_3D(const int& PILE, int& STATUS) {
    setup_stations(PILE, PILE_GEOM.PILE_COORD_X(PILE), STATUS_PILE_BELOW_SOIL, STATUS);
}
