// Reduction factors of closely spaced piles, estimated from the layout of the
// piles for a movement of the cap along one horizontal axis.
//
// Each pile is reduced by every other pile of the group, by power laws of
// their spacing relative to the pile diameter: piles side by side, a pile
// leading another in the direction of movement, a pile trailing another, and
// skewed pairs in between. A two-dimensional row stands for several piles
// spread out of the plane at the row's spacing; its p-multiplier is the mean
// over its piles.
// Reads: GROUP_FACTOR_BLOCK, INPUT_CONTROL_RECORD, PILE_GEOM, PILE_GEOM_SPACING_2D, PILE_SECTIONS; writes: GROUP_FACTOR_BLOCK.
#pragma once

// Movement along Y in the sense DIR (+1.0 or -1.0): the p-multiplier of every
// pile into GROUP_P_MULT, and GROUP_Y_MULT set to 1.0.
void CALC_GROUP_FACTORS(const double& DIR);
// The same for a movement along Z: GROUP_P_MULT_Z estimated, GROUP_Y_MULT_Z
// set to 1.0.
void CALC_GROUP_FACTORS_2(const double& DIR);
