// The curve file's pile blocks of kinds 0 (pile properties) and 1 (p-y
// springs at the nodes). Written after the loadings, on the driver's thread,
// one pile at a time: block 0, block 1, then the axial and torsion blocks of
// curve_file_axial.h. The file header and the curve-file mode words
// (CURVE_STORE_FLAG 1, PY_PRINT_FLAG 1) are set up by the caller.
//
// Each record is one line of unit 28 in text form, or one framed binary
// record with the same items when the curve file is binary.
// Reads: CURVE_FILE_OPTIONS, CURVE_OUTPUT_STATE, INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, NUMERIC_CONSTANTS, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, PLOT_CURVE_BUFFER, SOIL_LAYER_INPUT, SOIL_MODEL_CODE, STATION_AXIAL_POS, STATION_DEPTH; writes: CURVE_OUTPUT_STATE, LAYER_STATIONS, NUM_SOIL_LAYERS, PLOT_CURVE_BUFFER, PY_REQUEST_STATE, STATION_AXIAL_POS, STATION_DEPTH.
#pragma once

// Block kind 0 of pile P: length, head coordinates, direction rows and the
// section properties at the middle of each depth step.
void WRITE_PILE_PROPERTIES(const int& P);

// Block kind 1 of pile P: at each of the n+1 nodes, the p-y spring of the
// node's share of the pile, mirrored about the origin. A generator may set
// STATUS; every node is still written.
void WRITE_PILE_PY_CURVES(const int& P, int& STATUS);
