// Reduction factors of closely spaced piles: the p- and y-multipliers in use
// per pile, and the factors for movement along Z and along Y.
// Reads: none; writes: none. Holds: GROUP_FACTOR_BLOCK.
#pragma once

#include "base/farray.h"

constexpr int PILE_ARRAY_SLOTS = 2501;  // 2500 piles and the embedded cap's pseudo-pile
// Individual piles one estimation of the factors compares pair by pair: four
// times the largest three-dimensional group. A two-dimensional model whose
// rows stand for more piles is rejected at input when it asks for estimated
// factors.
constexpr int MAX_GROUP_FACTOR_PILES = 10000;

struct GroupFactorBlock {
    FArray<double, PILE_ARRAY_SLOTS> GROUP_P_MULT;
    FArray<double, PILE_ARRAY_SLOTS> GROUP_Y_MULT;
    FArray<double, PILE_ARRAY_SLOTS> GROUP_P_MULT_Z;
    FArray<double, PILE_ARRAY_SLOTS> GROUP_Y_MULT_Z;
    FArray<double, PILE_ARRAY_SLOTS> GROUP_P_MULT_Y;
    FArray<double, PILE_ARRAY_SLOTS> GROUP_Y_MULT_Y;
};

extern GroupFactorBlock& GROUP_FACTOR_BLOCK;
