// Derived per-pile storage built from the pile groups by the input echo: the
// head coordinates, orientation, springs, curve references and property of
// every pile. Slot NPILE+1 of every array is the embedded pile cap analysed
// as a pseudo-pile; it is built even when the cap is not embedded.
// Reads: PILE_GEOM; writes: none. Holds: PILE_GEOM.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

struct PileGeom {
    // Head coordinate X of the pile (downward axis); the section lookups
    // measure positions along the pile from it.
    FArray<double, PILE_ARRAY_DIM> PILE_HEAD_X;
    // Horizontal head coordinate used by the two-dimensional routines.
    FArray<double, PILE_ARRAY_DIM> PILE_HEAD_Y_2D;
    // Batter angle of the pile axis from the vertical (radians).
    FArray<double, PILE_ARRAY_DIM> PILE_VERT_ANGLE;
    // Third orientation angle (radians; three dimensions).
    FArray<double, PILE_ARRAY_DIM> PILE_THETA;
    // Number of piles the row stands for (two dimensions; 1 in three).
    FArray<double, PILE_ARRAY_DIM> PILE_ROW_COUNT;
    // Head coordinate X, second copy read by the cap and group routines.
    FArray<double, PILE_ARRAY_DIM> PILE_COORD_X;
    FArray<double, PILE_ARRAY_DIM> PILE_HEAD_Y;
    FArray<double, PILE_ARRAY_DIM> PILE_HEAD_Z;
    FArray<double, PILE_ARRAY_DIM> PILE_ANGLE4;  // fourth orientation angle, always 0
    FArray<double, PILE_ARRAY_DIM> PILE_BETA;    // second orientation angle (radians)
    // First orientation angle (radians); the slope angle in two dimensions.
    FArray<double, PILE_ARRAY_DIM> PILE_ALPHA;
    // Rotational springs of the head (force x length per radian).
    FArray<double, PILE_ARRAY_DIM> PILE_SPRING_1;
    FArray<double, PILE_ARRAY_DIM> PILE_SPRING_2;
    FArray<double, PILE_ARRAY_DIM> PILE_AXIAL_FACTOR;  // factor on the pile's axial load
    // Ground level at the pile, measured along X from the pile head.
    FArray<double, PILE_ARRAY_DIM> PILE_GROUND;

    int NPILE = 0;  // number of piles (set when the input is converted)

    FArray<int, PILE_ARRAY_DIM> PILE_PROPERTY;  // section type of the pile
    // Axial load-settlement curve: a user curve, or 0 for a generated one
    // (replaced by the reference of the generated curve when it is built).
    FArray<int, PILE_ARRAY_DIM> PILE_LS_CURVE;
    FArray<int, PILE_ARRAY_DIM> PILE_PY_SET;  // user p-y curve set, 0 none
    // Torque-rotation curve (three dimensions): a user curve, or 0 for a
    // generated one.
    FArray<int, PILE_ARRAY_DIM> PILE_TR_CURVE;
    FArray<int, PILE_ARRAY_DIM> PILE_PYMOD_SET;  // set of p-y modification factors along depth, 0 none
    // Generated axial curve the pile uses when PILE_LS_CURVE is 0.
    FArray<int, PILE_ARRAY_DIM> PILE_LS_GEN_CURVE;
    // Generated torque-rotation curve the pile uses when PILE_TR_CURVE is 0.
    FArray<int, PILE_ARRAY_DIM> PILE_TR_GEN_CURVE;
};

extern PileGeom& PILE_GEOM;

// True for the slot of the embedded cap's pseudo-pile (NPILE + 1): the p-y
// generators take the cap width there in place of a section diameter.
inline bool IS_CAP_PSEUDO_PILE(int p) { return p == PILE_GEOM.NPILE + 1; }
