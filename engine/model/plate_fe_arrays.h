// Work arrays of the flexible cap's plate model, sized at run time from the
// counts of the deck (PLATE_FE_CONTROL) and released at the end of the plate
// analysis. Every array is indexed from 1; a nodal vector holds the six values
// of node 1, then of node 2, and so on (UX, UY, UZ, ROTX, ROTY, ROTZ).
// Reads: PLATE_FE_ARRAYS; writes: PLATE_FE_ARRAYS. Holds: PLATE_FE_ARRAYS.
#pragma once

#include "base/darray.h"

struct PlateFeArrays {
    // Mesh.
    DArray<double, 2> NODE_COORDS;      // (2, NPOIN): x, y
    DArray<int, 1> NODE_LABEL;          // (NPOIN)
    DArray<int, 2> ELEMENT_NODES;       // (NNODE, NELEM)
    DArray<int, 1> ELEMENT_PROPERTY;    // (NELEM): material number
    DArray<int, 1> ELEMENT_LABEL;       // (NELEM)
    DArray<double, 2> MATERIAL_PROPS;   // (3, NMATS): E, nu, thickness

    // Restraints: the node, six codes (1 = prescribed) and six values per entry.
    DArray<int, 1> RESTRAINED_NODE;     // (NVFIX)
    DArray<int, 2> RESTRAINT_CODE;      // (6, NVFIX)
    DArray<double, 2> RESTRAINT_VALUE;  // (6, NVFIX)
    // The values handed to the solver in an iteration: at a DOF of code 1 the
    // correction that brings it to its prescribed value at the load factor.
    DArray<double, 2> PRESCRIBED_CORRECTION;  // (6, NVFIX)

    // Nodal and distributed loads and springs: the node or element and six values.
    DArray<int, 1> NODAL_LOAD_NODE;       // (NNLOD)
    DArray<double, 2> NODAL_LOAD;         // (6, NNLOD)
    DArray<int, 1> NODAL_STIFF_NODE;      // (NNSTI)
    DArray<double, 2> NODAL_STIFF;        // (6, NNSTI)
    DArray<int, 1> DIST_LOAD_ELEMENT;     // (NDLOD)
    DArray<double, 2> DIST_LOAD;          // (6, NDLOD)
    DArray<int, 1> DIST_STIFF_ELEMENT;    // (NDSTI)
    DArray<double, 2> DIST_STIFF;         // (6, NDSTI)

    // Concentrated loads, springs and pile points: the element (0 until
    // located), the point (plan x, y as read; the natural coordinates xi, eta
    // once located) and six values.
    DArray<int, 1> CONC_LOAD_ELEMENT;     // (NCLOD)
    DArray<double, 2> CONC_LOAD_POINT;    // (2, NCLOD)
    DArray<double, 2> CONC_LOAD;          // (6, NCLOD)
    DArray<int, 1> CONC_STIFF_ELEMENT;    // (NCSTI)
    DArray<double, 2> CONC_STIFF_POINT;   // (2, NCSTI)
    DArray<double, 2> CONC_STIFF;         // (6, NCSTI)
    DArray<int, 1> PILE_POINT_ELEMENT;    // (NCTSTI)
    DArray<double, 2> PILE_POINT;         // (2, NCTSTI)
    // The piles of the pile points in a pass over them: the head displacement
    // and the head forces on the cap (cap axes), and the head stiffness.
    DArray<double, 2> PILE_HEAD_DISP;     // (6, NCTSTI)
    DArray<double, 2> PILE_HEAD_FORCE;    // (6, NCTSTI)
    DArray<double, 3> PILE_HEAD_STIFF;    // (6, 6, NCTSTI)

    // Edge loads and springs: element, side (1 to 4), DOF (1 to 6), and the
    // values at the side's first, second and mid-side node.
    DArray<int, 2> EDGE_LOAD_KEY;         // (3, NEDLD)
    DArray<double, 2> EDGE_LOAD;          // (3, NEDLD)
    DArray<int, 2> EDGE_STIFF_KEY;        // (3, NEDST)
    DArray<double, 2> EDGE_STIFF;         // (3, NEDST)

    // Nodal vectors, 6 NPOIN each.
    DArray<double, 1> ASDIS;      // displacements of the last converged step
    DArray<double, 1> TSDIS;      // increment of the current step
    DArray<double, 1> DSDIS;      // correction of the current iteration
    DArray<double, 1> NODAL_RHS;  // assembled right-hand side; the reactions after a solution

    // Element matrices and vectors.
    DArray<double, 2> ELEMENT_VECTORS;    // (NEVAB, NELEM)
    DArray<double, 3> ELEMENT_STIFFNESS;  // (NEVAB, NEVAB, NELEM), column by column

    // Stress-recovery record of every element, written by every pass of the
    // element stiffness (PLATE_STRESS_RECORD_LENGTH, NELEM).
    DArray<double, 2> PLATE_STRESS_RECORDS;

    // Nodal stress sums and weights of the stress output.
    DArray<double, 2> NODAL_STRESS_SUM;     // (NSTRE, NPOIN)
    DArray<double, 1> NODAL_STRESS_WEIGHT;  // (NPOIN)
};

extern PlateFeArrays PLATE_FE_ARRAYS;

// Releases every work array (and the solver's eliminated equations).
void RELEASE_PLATE_FE_ARRAYS();
