// The Jacobian of a plate element at a Gauss point.
// Reads: PLATE_FE_CONTROL, PLATE_FE_WORK; writes: PLATE_FE_WORK.
#pragma once

// From ELEMENT_NODE_XY and the shape functions of PLATE_FE_WORK (already
// evaluated at the Gauss point) sets GAUSS_POINT_XY(., KGASP), the
// determinant DJ and SHAPE_DERIV_XY. A determinant that is not positive (or
// not a number) writes the element's message to the plate echo, adds a detail
// line and sets STATUS to ZORVA_STATUS_PLATE_ELEMENT_AREA; the Cartesian
// derivatives are then left as they were.
void JACOB2(const int& IELEM, double& DJ, const int& KGASP, int& STATUS);
