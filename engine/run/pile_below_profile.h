// The detail line that names the pile reaching below the soil profile, for
// the statuses a run ends with when that happens.
// Reads: INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, NUM_SOIL_LAYERS, PILE_GEOM, UNIT_LABELS; writes: none.
#pragma once

// When STATUS is one of the codes of a pile below the deepest soil layer (3,
// 13) or of a depth beyond a soil property's input curve (22 to 27), and a
// pile's tip lies below the bottom of the last soil layer: adds a detail line
// naming the first such pile, its tip depth and the last layer with its
// bottom depth, and how many other piles reach below it.
void NAME_PILE_BELOW_PROFILE(int STATUS);
