// The pile cap as the input data file gives it: dimensions, the embedded-cap
// record, the plate record and the predefined movement of the reduction
// factors.
// Reads: EMBEDDED_CAP_INPUT, INPUT_CONTROL_RECORD; writes: none. Holds: CAP_DIMENSIONS, CAP_EQ_DIAMETER, CAP_PLATE_INPUT, EMBEDDED_CAP_INPUT, GROUP_MOVEMENT_YZ.
#pragma once

#include "base/farray.h"

// Length along Y, width along Z, thickness along X (ft or m as read).
extern FArray<double, 3> CAP_DIMENSIONS;
// Equivalent diameter of the embedded cap (ft or m as read).
extern double CAP_EQ_DIAMETER;
// Predefined cap movement in Y and Z for the estimated reduction factors of
// modes 3 and 4 (1.0 and 1.0 unless the movement record gives them).
extern FArray<double, 2> GROUP_MOVEMENT_YZ;

struct EmbeddedCapInput {
    int EMB_CAP_MODEL = 0;       // 0 equivalent lateral load, other values equivalent lateral spring
    int EMB_CAP_SOIL_MODEL = 0;  // 0 from the soil data, 1 embedded-cap model, other values the three parameters
    int EMB_CAP_INCREMENTS = 0;  // increments of the cap analysed as a pile
    FArray<double, 3> EMB_CAP_FHD_PARAMS;  // "K50", "F ULT", "Y MAX"
};
extern EmbeddedCapInput EMBEDDED_CAP_INPUT;

// True when the group solution resists the horizontal movement of an
// embedded cap by the passive resistance of the soil in front of it, which
// the cap pass of the p-y curves then gathers (PY_CAP_RESISTANCE): cap
// option 1, and in three dimensions also every option above 1 whose
// embedded-cap record gives model 0 (the equivalent lateral load). The
// two-dimensional solution has the passive resistance at option 1 only; a
// three-dimensional cap of another model is analysed as a pile of its own.
bool EMBEDDED_CAP_PASSIVE();

// True when the group solution counts the soil in front of an embedded cap
// at all: by its passive resistance (EMBEDDED_CAP_PASSIVE), or in three
// dimensions by the cap analysed as a pile of its own (cap option above 1).
bool EMBEDDED_CAP_SOIL_COUNTED();

struct CapPlateInput {
    double CAP_PLATE_X0 = 0.0;  // plan position of the generated mesh
    double CAP_PLATE_Y0 = 0.0;
    int CAP_PLATE_NX = 0;       // element divisions along the length and the width
    int CAP_PLATE_NY = 0;
    double CAP_PLATE_E = 0.0;   // Young's modulus of the plate
    double CAP_PLATE_NU = 0.0;  // Poisson's ratio of the plate
    // The cap width as input (converted), kept for the generated plate mesh
    // before the analysis replaces CAP_DIMENSIONS(2) by its own width.
    double CAP_PLATE_WIDTH = 0.0;
};
extern CapPlateInput CAP_PLATE_INPUT;
