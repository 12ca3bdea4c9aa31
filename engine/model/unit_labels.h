// Unit labels printed in the reports: short fixed-width texts that depend on
// the unit system of the input and, for forces printed in output units, on
// the kips switch.
// Reads: none; writes: none. Holds: UNIT_LABELS.
#pragma once

#include "base/ftext.h"

struct UnitLabels {
    FText<3> UL_LEN;         // internal length: inches or metres
    FText<4> UL_FORCE4;      // force as stored
    FText<2> UL_LEN2;        // internal length, 2 characters
    FText<3> UL_FORCE3;      // force as stored, 3 characters
    FText<1> UL_SLASH;
    FText<1> UL_DASH;
    FText<2> UL_POW;
    FText<1> UL_TWO;
    FText<3> UL_THREE;       // "3" and two blanks
    FText<1> UL_FOUR;
    FText<3> UL_RAD;
    FText<3> UL_DEG;
    FText<1> UL_CARET;
    FText<5> UL_STRESS;
    FText<1> UL_STAR;
    FText<3> UL_COORD;       // coordinates and depths: feet or metres
    FText<3> UL_DIM3;        // section dimensions: inches or millimetres
    FText<2> UL_COORD2;
    FText<2> UL_DIM2;
    FText<4> UL_FORCE_OUT4;  // force printed through the output scaling (kips or not)
    FText<3> UL_FORCE_OUT;
};

extern UnitLabels UNIT_LABELS;
