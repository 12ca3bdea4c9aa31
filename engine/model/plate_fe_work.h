// The element work area of the flexible cap's plate model: the shape
// functions, Jacobian, rigidity, strain and stress matrices of the element
// and Gauss point being processed. Sized for nine nodes and three Gauss points
// per direction whatever the deck uses.
// Reads: none; writes: none. Holds: PLATE_FE_WORK.
#pragma once

#include "base/farray.h"

// Element nodes, plate and membrane variables the work area holds room for.
constexpr int PLATE_MAX_NODES = 9;
constexpr int PLATE_MAX_GAUSS = 3;  // per direction
constexpr int PLATE_MAX_GAUSS_POINTS = PLATE_MAX_GAUSS * PLATE_MAX_GAUSS;
constexpr int PLATE_MAX_EVAB = 6 * PLATE_MAX_NODES;           // element variables, 54
constexpr int PLATE_MAX_PLATE_VARS = 3 * PLATE_MAX_NODES;     // UZ, ROTX, ROTY per node, 27
constexpr int PLATE_MAX_MEMBRANE_VARS = 2 * PLATE_MAX_NODES;  // UX, UY per node, 18

struct PlateFeWork {
    FArray<double, 2, 9> ELEMENT_NODE_XY;      // x (1) and y (2) of the element's nodes
    FArray<double, 9> SHAPE_VALUES;            // N_a at the last point evaluated
    FArray<double, 2, 9> SHAPE_DERIV_NATURAL;  // dN_a/dxi (row 1), dN_a/deta (row 2)
    FArray<double, 2, 9> SHAPE_DERIV_XY;       // dN_a/dx, dN_a/dy at the last Gauss point
    FArray<double, 3> GAUSS_ABSCISSAE;
    FArray<double, 3> GAUSS_WEIGHTS;
    FArray<double, 2, 9> GAUSS_POINT_XY;       // x, y of the element's Gauss points
    FArray<double, 5, 5> PLATE_RIGIDITY;       // bending and transverse shear
    FArray<double, 3, 3> MEMBRANE_RIGIDITY;    // plane stress, without the thickness
    FArray<double, 5, 27> PLATE_STRAIN_MATRIX;
    FArray<double, 3, 18> MEMBRANE_STRAIN_MATRIX;
    FArray<double, 5, 27> PLATE_STRESS_MATRIX;
    FArray<double, 3, 18> MEMBRANE_STRESS_MATRIX;
    FArray<double, 5, 27, 9> PLATE_STRESS_STORE;     // PLATE_STRESS_MATRIX per Gauss point
    FArray<double, 3, 18, 9> MEMBRANE_STRESS_STORE;  // MEMBRANE_STRESS_MATRIX per Gauss point
};

extern PlateFeWork PLATE_FE_WORK;

// An element matrix of the largest element, NEVAB x NEVAB used.
using PlateElementMatrix = FArray<double, PLATE_MAX_EVAB, PLATE_MAX_EVAB>;

// The stress-recovery record of one element: PLATE_STRESS_STORE (1,215
// values, resultant fastest, then plate variable, then Gauss point), then
// MEMBRANE_STRESS_STORE (486 values, the same order), then GAUSS_POINT_XY
// (18 values, x then y of each Gauss point). Positions from 1.
constexpr int PLATE_RECORD_PLATE_STORE = 1;
constexpr int PLATE_RECORD_MEMBRANE_STORE = PLATE_RECORD_PLATE_STORE + 5 * 27 * 9;     // 1216
constexpr int PLATE_RECORD_GAUSS_XY = PLATE_RECORD_MEMBRANE_STORE + 3 * 18 * 9;        // 1702
constexpr int PLATE_STRESS_RECORD_LENGTH = PLATE_RECORD_GAUSS_XY + 2 * 9 - 1;          // 1719
