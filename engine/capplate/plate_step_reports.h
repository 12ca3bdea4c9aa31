// The reports of a converged plate load step: displacements and reactions,
// and the stresses at the Gauss points with their extremes and nodal averages.
// Reads: PLATE_FE_CONTROL, PLATE_FE_WORK; writes: PLATE_FE_WORK.
#pragma once

#include "base/darray.h"

// To the plate echo: the step heading (step number and load factor), the six
// displacements of every node and its six reactions (0 at a node that is not
// restrained). The restraint arrays are taken for the output's interface and
// not needed by it.
void WRITE_PLATE_DISPL_REACT(const DArray<double, 1>& ASDIS, const DArray<double, 1>& NODAL_RHS,
                             const DArray<int, 1>& RESTRAINED_NODE, const DArray<int, 2>& RESTRAINT_CODE);

// From the stress-recovery records of the last element pass and ASDIS: the
// membrane stresses, moments and shear forces of every Gauss point (plate
// echo), their largest and smallest values, and the nodal averages weighted
// by the inverse squared distance to the Gauss points, written with the
// displacements as the step's block of the step data file.
void WRITE_PLATE_STRESSES(const DArray<double, 2>& NODE_COORDS, const DArray<double, 1>& ASDIS,
                          const DArray<int, 2>& ELEMENT_NODES, const DArray<int, 1>& NODE_LABEL,
                          const DArray<int, 1>& ELEMENT_LABEL, const DArray<double, 2>& PLATE_STRESS_RECORDS,
                          DArray<double, 2>& NODAL_STRESS_SUM, DArray<double, 1>& NODAL_STRESS_WEIGHT);
