// The per-pile storage built from the pile-group rows of the input.
// Reads: CAP_DIMENSIONS, INPUT_CONTROL_RECORD, PILE_GEOM, PILE_GROUP_INPUT, SOIL_LAYER_INPUT; writes: CAP_PSEUDO_PILE, GROUP_FACTOR_BLOCK, PILE_CONNECTION, PILE_GEOM, PILE_GEOM_SPACING_2D.
#pragma once

// NPILE, PILE_GEOM, PILE_CONNECTION, PILE_GEOM_SPACING_2D and the first rows
// of GROUP_FACTOR_BLOCK from the group rows of the run's dimension, with the
// embedded cap as a vertical pseudo-pile in slot NPILE+1 (always built, also
// without piles). The angles are stored in radians; the group rows of the
// input keep their degrees. Writes nothing to any file.
void BUILD_PILE_GEOMETRY();
