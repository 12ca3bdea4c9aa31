// The pile group as the input data file gives it: one row per pile, in the
// two-dimensional or the three-dimensional layout (values as read).
// Reads: none; writes: none. Holds: PILE_GROUP_INPUT.
#pragma once

#include "base/farray.h"

// Slots of every per-pile array: 2500 piles and the embedded cap, which is
// analysed as a pseudo-pile in the slot after the last pile.
constexpr int PILE_ARRAY_DIM = 2501;
// Group rows the input may hold (the last slot is kept for the cap).
constexpr int MAX_GROUP_ROWS = PILE_ARRAY_DIM - 1;

// Columns of GROUP2D_INT.
constexpr int GROUP2D_CONNECTION = 1;
constexpr int GROUP2D_ROW_COUNT = 2;
constexpr int GROUP2D_PROPERTY = 3;
constexpr int GROUP2D_PY_SET = 4;
constexpr int GROUP2D_LS_CURVE = 5;
constexpr int GROUP2D_PYMOD_SET = 6;
constexpr int GROUP2D_LS_GEN_CURVE = 7;
// Columns of GROUP2D_REAL_A.
constexpr int GROUP2D_SPRING = 1;
constexpr int GROUP2D_SPACING = 2;
constexpr int GROUP2D_P_FACTOR = 3;
constexpr int GROUP2D_Y_FACTOR = 4;
constexpr int GROUP2D_AXIAL_FACTOR = 5;
// Columns of GROUP2D_REAL_B.
constexpr int GROUP2D_HEAD_X = 1;
constexpr int GROUP2D_HEAD_Y = 2;
constexpr int GROUP2D_SLOPE = 3;
constexpr int GROUP2D_GROUND = 4;
// Columns of GROUP3D_INT.
constexpr int GROUP3D_CONNECTION_ZZ = 1;
constexpr int GROUP3D_CONNECTION_YY = 2;
constexpr int GROUP3D_PROPERTY = 3;
constexpr int GROUP3D_PY_SET = 4;
constexpr int GROUP3D_LS_CURVE = 5;
constexpr int GROUP3D_TR_CURVE = 6;
constexpr int GROUP3D_PYMOD_SET = 7;
constexpr int GROUP3D_LS_GEN_CURVE = 9;
constexpr int GROUP3D_TR_GEN_CURVE = 10;
// Columns of GROUP3D_REAL_A.
constexpr int GROUP3D_SPRING_Z = 1;
constexpr int GROUP3D_SPRING_Y = 2;
constexpr int GROUP3D_P_FACTOR_Y = 3;
constexpr int GROUP3D_Y_FACTOR_Y = 4;
constexpr int GROUP3D_P_FACTOR_Z = 5;
constexpr int GROUP3D_Y_FACTOR_Z = 6;
constexpr int GROUP3D_AXIAL_FACTOR = 7;
// Columns of GROUP3D_REAL_B: the head coordinates X, Y, Z, then the angles.
constexpr int GROUP3D_HEAD_X = 1;
constexpr int GROUP3D_HEAD_Y = 2;
constexpr int GROUP3D_HEAD_Z = 3;
constexpr int GROUP3D_ALPHA = 4;
constexpr int GROUP3D_BETA = 5;
constexpr int GROUP3D_THETA = 6;
constexpr int GROUP3D_GROUND = 7;

struct PileGroupInput {
    // Two-dimensional layout.
    int NUM_GROUPS_2D = 0;
    // Columns GROUP2D_*: 1 head connection (1 pinned, 2 fixed, 3 rotational spring), 2 piles the
    // row stands for, 3 pile property, 4 p-y curve set, 5 user load-settlement
    // curve, 6 set of p-y modification factors, 7 generated load-settlement curve.
    FArray<int, PILE_ARRAY_DIM, 7> GROUP2D_INT;
    // Columns GROUP2D_*: 1 rotational spring of the head, 2 spacing of the row, 3 P-factor,
    // 4 Y-factor, 5 axial load factor.
    FArray<double, PILE_ARRAY_DIM, 5> GROUP2D_REAL_A;
    // Columns GROUP2D_*: 1 vertical and 2 horizontal head coordinate, 3 slope angle (degrees),
    // 4 ground level at the pile.
    FArray<double, PILE_ARRAY_DIM, 4> GROUP2D_REAL_B;

    // Three-dimensional layout.
    int NUM_GROUPS_3D = 0;
    // Columns GROUP3D_*: 1 connection about Z-Z, 2 about Y-Y, 3 pile property, 4 p-y curve set,
    // 5 user load-settlement curve, 6 user torque-rotation curve, 7 set of p-y
    // modification factors, 8 not used, 9 generated load-settlement curve,
    // 10 generated torque-rotation curve.
    FArray<int, PILE_ARRAY_DIM, 10> GROUP3D_INT;
    // Columns GROUP3D_*: 1 spring SPz, 2 spring SPy, 3 and 4 P- and Y-factor along Y, 5 and 6 P-
    // and Y-factor along Z, 7 axial load factor.
    FArray<double, PILE_ARRAY_DIM, 7> GROUP3D_REAL_A;
    // Columns GROUP3D_*: 1 to 3 head coordinates X, Y, Z, 4 to 6 angles ALPHA, BETA, THETA
    // (degrees), 7 ground level at the pile.
    FArray<double, PILE_ARRAY_DIM, 7> GROUP3D_REAL_B;
};

extern PileGroupInput& PILE_GROUP_INPUT;
