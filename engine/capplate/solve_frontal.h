// The frontal solver of the plate equations.
// Reads: PLATE_EQUATION_RECORDS, PLATE_FE_CONTROL; writes: PLATE_EQUATION_RECORDS.
#pragma once

#include "base/darray.h"

// Assembles the element matrices (upper triangles) and vectors element by
// element into a front of FRONT_SIZE positions, eliminates every equation
// after its node's last element, and back-substitutes. DSDIS receives the
// solution (the value handed in RESTRAINT_VALUE at a DOF of restraint code
// 1); NODAL_RHS holds the restraint values at the restrained nodes' DOFs and,
// at a prescribed DOF, its reaction K x - F. A zero or not-a-number pivot
// writes its line to the plate echo and sets STATUS to
// ZORVA_STATUS_PLATE_ZERO_PIVOT; storage that cannot be obtained (or a front
// that is too small) sets ZORVA_STATUS_PLATE_NO_MEMORY.
void SOLVE_FRONTAL(const DArray<double, 2>& RESTRAINT_VALUE, DArray<double, 1>& DSDIS,
                   const DArray<double, 2>& ELEMENT_VECTORS, const DArray<int, 1>& RESTRAINED_NODE,
                   DArray<double, 1>& NODAL_RHS, const DArray<double, 3>& ELEMENT_STIFFNESS,
                   const DArray<int, 2>& RESTRAINT_CODE, const DArray<int, 2>& ELEMENT_NODES, int& STATUS);
