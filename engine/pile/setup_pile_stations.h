// Stations of one pile: the points along its axis at which the lateral
// analysis writes its difference equations and the results are stored, and
// the stations inside each soil layer.
//
// Called once per pile analysis from the threads of the pile loops: a call
// writes only the rows of its own pile. The increment length of the pile's
// property and the slot after the last soil layer, which it reads, are
// stored once before the first loading (STORE_STATION_SPACING).
// Reads: INCREMENT_LENGTH, INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, LAYER_STATIONS, LAYER_TOP_DEPTH, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, STATION_AXIAL_POS, STATION_DEPTH, UNIT_LABELS; writes: LAYER_STATIONS, STATION_AXIAL_POS, STATION_DEPTH.
#pragma once

// Status codes of a pile that reaches below the deepest soil layer.
constexpr int STATUS_PILE_BELOW_SOIL_2D = 13;
constexpr int STATUS_PILE_BELOW_SOIL = 3;

// Two-dimensional model: fills STATION_DEPTH, STATION_AXIAL_POS and
// LAYER_STATIONS of pile PILE. A pile
// that takes its springs from the soil layers and reaches below the deepest
// layer (or finds no layer at all) gets the fatal message on the results file
// and the runtime log and STATUS = 13; STATUS is not touched otherwise.
void SETUP_PILE_STATIONS(const int& PILE, int& STATUS);

// The same for the three-dimensional model, with the failure code 3.
void SETUP_PILE_NODES_3D(const int& PILE, int& STATUS);
