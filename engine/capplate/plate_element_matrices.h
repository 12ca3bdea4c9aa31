// Rigidity, strain and stress matrices of the plate element at a Gauss point.
// Reads: PLATE_FE_CONTROL, PLATE_FE_WORK; writes: PLATE_FE_WORK.
#pragma once

#include "base/darray.h"

// PLATE_RIGIDITY of material MATERIAL: bending D = E t^3/(12 (1 - nu^2)) and
// transverse shear E t/(2.4 (1 + nu)).
void FORM_PLATE_DMAT(const int& MATERIAL, const DArray<double, 2>& MATERIAL_PROPS);
// MEMBRANE_RIGIDITY of material MATERIAL: plane stress, without the thickness.
void FORM_MEMBRANE_DMAT(const int& MATERIAL, const DArray<double, 2>& MATERIAL_PROPS);
// Strain matrices from SHAPE_VALUES and SHAPE_DERIV_XY.
void FORM_PLATE_BMAT();
void FORM_MEMBRANE_BMAT();
// Stress matrices: rigidity times strain matrix.
void FORM_PLATE_DB();
void FORM_MEMBRANE_DB();
