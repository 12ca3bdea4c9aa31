// The curve file's pile blocks of kinds 2 (axial springs: t-z over the
// node's share of the pile, with the end bearing at the tip node) and 3
// (torsional springs, three-dimensional runs only). Written after the p-y
// block of the same pile, on the driver's thread.
// Reads: CURVE_FILE_OPTIONS, CURVE_FILE_SETTINGS, CURVE_OUTPUT_STATE, LAYER_BOTTOM_DEPTH, NUMERIC_CONSTANTS, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, SOIL_MODEL_CODE; writes: CURVE_OUTPUT_STATE.
#pragma once

// Block kind 2 of pile P. A soil lookup (22 to 27) or the tip's q-w law
// (32, 33) may set STATUS; the block then ends after the last record written.
void WRITE_PILE_AXIAL_CURVES(const int& P, int& STATUS);

// Block kind 3 of pile P. A soil lookup (22 to 27) may set STATUS; the block
// then ends after the last record written.
void WRITE_PILE_TORSION_CURVES(const int& P, int& STATUS);
