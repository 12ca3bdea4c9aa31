// Control values of the flexible cap's plate model: the counts and switches
// of the deck's control records, the values the plate driver fixes, the front
// size of the solver and the state of the load stepping.
// Reads: PLATE_FE_CONTROL; writes: PLATE_FE_CONTROL. Holds: PLATE_FE_CONTROL.
#pragma once

struct PlateFeControl {
    // First control record of the deck, as read.
    int NPOIN = 0;   // nodes
    int NELEM = 0;   // elements
    int NMATS = 0;   // materials
    int NNODE = 0;   // nodes per element (4, 8 or 9)
    int NGAUS = 0;   // Gauss points per direction (1 to 3)
    int NVFIX = 0;   // restraint entries
    int NNLOD = 0;   // nodal loads
    int NNSTI = 0;   // nodal stiffnesses
    int NDLOD = 0;   // distributed loads
    int NDSTI = 0;   // distributed stiffnesses
    int NCLOD = 0;   // concentrated loads
    int NCSTI = 0;   // concentrated stiffnesses
    int NEDLD = 0;   // edge loads
    int NEDST = 0;   // edge stiffnesses
    int NCTSTI = 0;  // pile points (concentrated total stiffnesses)
    int PILE_COUPLING_SWITCH = 0;

    // Second control record.
    double DT = 0.0;
    double TINI = 0.0;
    double TEND = 0.0;
    double DTMIN = 0.0;
    int MAXITER = 0;

    // Fixed by the driver before the deck is read.
    int NCASE = 0;   // 1
    int NTYPE = 0;   // 0
    int NDOFN = 0;   // 6 degrees of freedom per node
    int NPROP = 0;   // 3 properties per material
    int NDIME = 0;   // 2 coordinates per node
    int NSTRE = 0;   // 8 stress resultants
    int NEVAB = 0;   // 6 NNODE variables per element
    // Group sizes of the element routines.
    int MEMBRANE_STRESS_COUNT = 0;  // 3: sigma xx, sigma yy, sigma xy
    int PLATE_STRESS_COUNT = 0;     // 5: Mx, My, Mxy, Qx, Qy
    int MEMBRANE_VARIABLES = 0;     // 2 NNODE
    int PLATE_VARIABLES = 0;        // 3 NNODE
    int MEMBRANE_DOFN = 0;          // 2: UX, UY
    int PLATE_DOFN = 0;             // 3: UZ, ROTX, ROTY
    int ROTATION_DOFN = 0;          // 1: ROTZ

    // Front positions of the solver, set by the mesh check.
    int FRONT_SIZE = 0;

    // State of the load stepping.
    double PLATE_TCUR = 0.0;       // current load factor
    double PLATE_DT = 0.0;         // current increment
    int PLATE_STEP = 0;            // step number, from 1
    int PLATE_ITER = 0;            // iteration number, from 0 in every step
    double PLATE_TOLERANCE = 0.0;  // convergence tolerance

    // 1 once the plate reports of the run have been started (emptied) by its
    // first plate loading; later loadings append to them.
    int PLATE_REPORTS_STARTED = 0;
};

extern PlateFeControl PLATE_FE_CONTROL;

// Sets the values the driver fixes (NCASE to the group sizes) from NNODE.
void SET_PLATE_FIXED_CONTROL_VALUES();
