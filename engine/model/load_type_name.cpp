/*
 * Maps a load type code to its printed name by using the code as a table index.
 */
#include "model/load_type_name.h"

namespace {

constexpr const char* LOAD_TYPE_NAMES[12] = {
    "Dead, DL",       // 0
    "Live, LL",       // 1
    "Seismic, EQ",    // 2
    "Impact, IM",     // 3
    "Wind, WN",       // 4
    "Water, WT",      // 5
    "Ice, IC",        // 6
    "Soils, Hsl",     // 7
    "Roof Live, Lr",  // 8
    "Rain, Rn",       // 9
    "Snow, Sn",       // 10
    "Temperature, Tm" // 11
};
constexpr const char* GENERIC_LOAD_TYPE_NAME = "Special, Sp";

}  // namespace

void GET_LOAD_TYPE_NAME(const int& CODE, FText<32>& NAME) {
    // The range test comes before the indexing: 11 gives the last entry, while -1 or 12 gives the
    // generic name.
    NAME = (CODE >= 0 && CODE <= 11) ? LOAD_TYPE_NAMES[CODE] : GENERIC_LOAD_TYPE_NAME;
}
