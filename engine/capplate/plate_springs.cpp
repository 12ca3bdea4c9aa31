// No supports are added yet: the plate carries only its own stiffness.
#include "capplate/plate_springs.h"

void ADD_PLATE_SPRINGS_AND_PILES(const int& /*IELEM*/, PlateElementMatrix& /*ESTIF*/,
                                 const DArray<double, 1>& /*ASDIS*/, const DArray<double, 1>& /*TSDIS*/,
                                 DArray<double, 2>& /*ELEMENT_VECTORS*/, const DArray<int, 2>& /*ELEMENT_NODES*/,
                                 int& /*STATUS*/) {}

void RESTORE_NODAL_SPRING_NODES() {}
