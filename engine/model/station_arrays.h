// Stations of the piles, set up by each pile analysis before its soil springs
// are evaluated: depth and distance along the axis of every station and the
// stations inside each soil layer; and the increment length of each section
// type, stored once before the first loading.
// Reads: LAYER_BOTTOM_DEPTH, NUM_SOIL_LAYERS, PILE_SECTIONS; writes: INCREMENT_LENGTH, LAYER_TOP_DEPTH. Holds: INCREMENT_LENGTH, LAYER_STATIONS, STATION_AXIAL_POS, STATION_DEPTH.
#pragma once

#include "base/farray.h"

constexpr int STATION_PILE_SLOTS = 2501;  // 2500 piles and the embedded cap's pseudo-pile
constexpr int MAX_STATIONS = 107;
constexpr int MAX_STATION_LAYERS = 40;
constexpr int MAX_SECTION_TYPES = 102;

// A per-pile table indexed (p, i) like the other pile arrays, stored with
// the entries of one pile side by side: a pile analysis walks the stations of
// its own pile, and pile-first storage would put consecutive stations
// STATION_PILE_SLOTS values apart (a new cache line for each).
template <class T, int N>
struct PerPileTable {
    FArray<T, N, STATION_PILE_SLOTS> by_pile;  // (i, p)
    T& operator()(int p, int i) { return by_pile(i, p); }
    const T& operator()(int p, int i) const { return by_pile(i, p); }
};

// (p, i): vertical coordinate of station i of pile p, increasing downward.
extern PerPileTable<double, MAX_STATIONS>& STATION_DEPTH;
// (p, i): distance of station i of pile p from the pile head along its axis.
extern PerPileTable<double, MAX_STATIONS>& STATION_AXIAL_POS;

// First and last station of pile p inside soil layer L; both 0 when the layer
// holds no station of the pile.
struct LayerStations {
    PerPileTable<int, MAX_STATION_LAYERS> FIRST_STATION;
    PerPileTable<int, MAX_STATION_LAYERS> LAST_STATION;
};
extern LayerStations& LAYER_STATIONS;

// Length of one increment of section type t.
extern FArray<double, MAX_SECTION_TYPES> INCREMENT_LENGTH;

// Stores what the station set-up of every pile reads and no pile analysis
// writes: the increment length of every section type that has increments
// (its length over its increments) and the slot after the last soil layer,
// which reads as that layer's bottom. Called once the section table and the
// soil profile are built, before any pile is analysed, so that the pile
// threads only read these words.
void STORE_STATION_SPACING();
