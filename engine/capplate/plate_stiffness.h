// The element matrices, internal forces and stress-recovery records of the
// plate, one pass over the elements per Newton iteration.
#pragma once

#include "base/darray.h"

// First the coupled piles, each analysed at the plate's displacement of its
// point (BEGIN_PLATE_PILE_PASS: a code a pile stores ends the pass with
// STATUS set). Then for every element in order: forms the tangent matrix (membrane, plate with
// transverse shear, nominal in-plane rotation) by Gauss integration with the
// rule of PLATE_FE_WORK, subtracts the internal forces at ASDIS + TSDIS from
// the element's column of ELEMENT_VECTORS, adds the element's springs and
// coupled piles, stores the matrix in ELEMENT_STIFFNESS(., ., e) and the
// element's stress-recovery record in PLATE_STRESS_RECORDS(., e). A degenerate
// element ends the pass with STATUS set (JACOB2).
void FORM_PLATE_STIFFNESS(const DArray<double, 2>& NODE_COORDS, const DArray<double, 2>& MATERIAL_PROPS,
                          const DArray<double, 1>& ASDIS, const DArray<double, 1>& TSDIS,
                          DArray<double, 2>& ELEMENT_VECTORS, DArray<double, 3>& ELEMENT_STIFFNESS,
                          const DArray<int, 2>& ELEMENT_NODES, const DArray<int, 1>& ELEMENT_PROPERTY,
                          DArray<double, 2>& PLATE_STRESS_RECORDS, int& STATUS);
