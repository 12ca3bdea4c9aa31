// Stations of the piles, set up by each pile analysis before its soil springs
// are evaluated: depth and distance along the axis of every station, the
// stations inside each soil layer, and the increment length of each section
// type.
#pragma once

#include "base/farray.h"

constexpr int STATION_PILE_SLOTS = 2501;  // 2500 piles and the embedded cap's pseudo-pile
constexpr int MAX_STATIONS = 107;
constexpr int MAX_STATION_LAYERS = 40;
constexpr int MAX_SECTION_TYPES = 102;

// (p, i): vertical coordinate of station i of pile p, increasing downward.
extern FArray<double, STATION_PILE_SLOTS, MAX_STATIONS> STATION_DEPTH;
// (p, i): distance of station i of pile p from the pile head along its axis.
extern FArray<double, STATION_PILE_SLOTS, MAX_STATIONS> STATION_AXIAL_POS;

// First and last station of pile p inside soil layer L; both 0 when the layer
// holds no station of the pile.
struct LayerStations {
    FArray<int, STATION_PILE_SLOTS, MAX_STATION_LAYERS> FIRST_STATION;
    FArray<int, STATION_PILE_SLOTS, MAX_STATION_LAYERS> LAST_STATION;
};
extern LayerStations LAYER_STATIONS;

// Length of one increment of section type t.
extern FArray<double, MAX_SECTION_TYPES> INCREMENT_LENGTH;
