// The load cases of the input data file, as read (section 3): control values,
// names, options, print choices, concentrated and distributed loads, level
// values of the foundation stiffness and prescribed displacements.
// Index i is the case in file order, j the entry within the case.
// Reads: LOAD_CASE_TABLE; writes: none. Holds: LOAD_CASE_TABLE.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"

constexpr int MAX_LOAD_CASES = 100;     // load cases
constexpr int MAX_CONC_LOADS = 100;     // concentrated loads per case
constexpr int MAX_DIST_ENTRIES = 100;   // distributed-load entries per case
constexpr int MAX_STIFF_LEVELS = 25;    // level values per case
constexpr int MAX_OUTPUT_COLUMNS = 25;  // selected result quantities (cases, combinations, envelopes)

// Columns of CASE_CONTROL_INT and COMB_CONTROL_INT (a load combination lays
// its control values out as a load case does).
constexpr int CONTROL_THREADS = 3;
constexpr int CONTROL_LOADING_STATIC = 4;
constexpr int CONTROL_CYCLES = 5;
constexpr int CONTROL_MAX_CAP_ITER = 6;
constexpr int CONTROL_MAX_PILE_ITER = 7;
// Columns of CASE_CONTROL_REAL and COMB_CONTROL_REAL.
constexpr int CONTROL_TOL_CAP_MOVEMENT = 1;
constexpr int CONTROL_TOL_PILE_DEFLECTION = 2;
constexpr int CONTROL_LOAD_INCREMENT = 3;
constexpr int CONTROL_MIN_LOAD_INCREMENT = 4;
// Columns of CASE_OPTION_INT.
constexpr int CASE_OPTION_LOAD_TYPE = 1;
constexpr int CASE_OPTION_STIFFNESS = 2;
constexpr int CASE_OPTION_FLEX_INVERT = 3;
constexpr int CASE_OPTION_FLEX_DIAGONAL = 4;
constexpr int CASE_OPTION_AXIAL_TO_HEADS = 7;

// Columns of CASE_CONC_LOAD: the load, then its point of application.
constexpr int CASE_CONC_VERTICAL = 1;      // V, the force along X
constexpr int CASE_CONC_HORIZONTAL_Y = 2;  // H-Y, the force along Y
constexpr int CASE_CONC_MOMENT_Z = 3;      // M-Z, the moment about Z
constexpr int CASE_CONC_HORIZONTAL_Z = 4;  // H-Z, the force along Z
constexpr int CASE_CONC_MOMENT_Y = 5;      // M-Y, the moment about Y
constexpr int CASE_CONC_MOMENT_X = 6;      // M-X, the moment about X
constexpr int CASE_CONC_X = 7;             // X of the point of application (Y, Z follow)
constexpr int CASE_CONC_Y = 8;             // Y of the point of application
constexpr int CASE_CONC_Z = 9;             // Z of the point of application
// Columns of CASE_DIST_INT.
constexpr int CASE_DIST_ENTRY = 1;     // entry number as read, not interpreted
constexpr int CASE_DIST_AXIS = 2;      // 1 global axes, otherwise the pile's local axes
constexpr int CASE_DIST_INI_PILE = 3;  // first pile of the range
constexpr int CASE_DIST_END_PILE = 4;  // last pile of the range
constexpr int CASE_DIST_INC_PILE = 5;  // step between the piles of the range
constexpr int CASE_DIST_SET_Y = 6;     // distributed-load set in the Y direction, 0 none
// Columns of CASE_SPEC_DOF: the switch of each degree of freedom (0
// displacement given, otherwise load given), in the order 1, 2, 6, 3, 5, 4.
constexpr int CASE_SPEC_DOF1 = 1;  // DOF 1, along X
constexpr int CASE_SPEC_DOF2 = 2;  // DOF 2, along Y
constexpr int CASE_SPEC_DOF6 = 3;  // DOF 6, about Z
constexpr int CASE_SPEC_DOF3 = 4;  // DOF 3, along Z
constexpr int CASE_SPEC_DOF5 = 5;  // DOF 5, about Y
constexpr int CASE_SPEC_DOF4 = 6;  // DOF 4, about X
// Columns of CASE_SPEC_A: displacement and load of DOF 1, 2 and 6.
constexpr int CASE_SPEC_DISP1 = 1;  // displacement along X
constexpr int CASE_SPEC_LOAD1 = 2;  // force along X
constexpr int CASE_SPEC_DISP2 = 3;  // displacement along Y
constexpr int CASE_SPEC_LOAD2 = 4;  // force along Y
constexpr int CASE_SPEC_DISP6 = 5;  // rotation about Z
constexpr int CASE_SPEC_LOAD6 = 6;  // moment about Z
// Columns of CASE_SPEC_B: displacement and load of DOF 3, 5 and 4.
constexpr int CASE_SPEC_DISP3 = 1;  // displacement along Z
constexpr int CASE_SPEC_LOAD3 = 2;  // force along Z
constexpr int CASE_SPEC_DISP5 = 3;  // rotation about Y
constexpr int CASE_SPEC_LOAD5 = 4;  // moment about Y
constexpr int CASE_SPEC_DISP4 = 5;  // rotation about X
constexpr int CASE_SPEC_LOAD4 = 6;  // moment about X
// Columns of CASE_SPEC_POINT.
constexpr int CASE_SPEC_X = 1;  // X of the point of definition (Y, Z follow)
constexpr int CASE_SPEC_Y = 2;  // Y of the point of definition
constexpr int CASE_SPEC_Z = 3;  // Z of the point of definition

struct LoadCaseTable {
    int NUM_LOAD_CASES = 0;
    // Columns CONTROL_*: 1, 2 not used; threads (0 automatic); static 1 /
    // cyclic 0; cycles; maximum cap iterations; maximum pile iterations.
    FArray<int, MAX_LOAD_CASES, 7> CASE_CONTROL_INT;
    // Columns CONTROL_*: cap movement tolerance, pile deflection tolerance,
    // initial and minimum load increment factors.
    FArray<double, MAX_LOAD_CASES, 4> CASE_CONTROL_REAL;
    FArray<FText<80>, MAX_LOAD_CASES> CASE_NAME;
    // Columns CASE_OPTION_*: load type; foundation stiffness option (0 none,
    // 1..10 flexibility estimation, above 10 levels or target deflection);
    // two switches of the flexibility estimation; 5, 6 not used; distributed
    // axial loads moved to the pile heads.
    FArray<int, MAX_LOAD_CASES, 7> CASE_OPTION_INT;
    FArray<int, MAX_LOAD_CASES> CASE_SPEC_FLAG;     // 1 = prescribed displacements and loads
    FArray<int, MAX_LOAD_CASES> CASE_PRINT_OPTION;  // 0 cap, 1 also pile heads, 2 also along piles
    FArray<int, MAX_LOAD_CASES> CASE_PRINT_STEP;    // every n-th node along a pile
    FArray<double, MAX_LOAD_CASES> CASE_SCALE;
    FArray<int, MAX_LOAD_CASES> CASE_ALT_TOL_FLAG;
    FArray<double, MAX_LOAD_CASES> CASE_ALT_TOL_DISP;
    FArray<double, MAX_LOAD_CASES> CASE_ALT_TOL_ROT;
    FArray<int, MAX_LOAD_CASES> CASE_AXIAL_VAR_FLAG;
    FArray<int, MAX_LOAD_CASES> CASE_SKIP_FLAG;     // 1 = not analysed
    FArray<int, MAX_LOAD_CASES> CASE_EI_PREV_FLAG;
    FArray<int, MAX_LOAD_CASES, MAX_OUTPUT_COLUMNS> CASE_COLUMNS;
    FArray<int, MAX_LOAD_CASES> CASE_NCONC;
    // Columns CASE_CONC_*: V, H-Y, M-Z, H-Z, M-Y, M-X, then the point of
    // application X, Y, Z.
    FArray<double, MAX_LOAD_CASES, MAX_CONC_LOADS, 9> CASE_CONC_LOAD;
    FArray<int, MAX_LOAD_CASES> CASE_NDIST;
    // Columns CASE_DIST_*: entry number, AXIS, INI_PILE, END_PILE, INC_PILE, SET_Y.
    FArray<int, MAX_LOAD_CASES, MAX_DIST_ENTRIES, 6> CASE_DIST_INT;
    FArray<double, MAX_LOAD_CASES, MAX_DIST_ENTRIES> CASE_DIST_FACTOR_Y;
    FArray<int, MAX_LOAD_CASES, MAX_DIST_ENTRIES> CASE_DIST_SET_Z;
    FArray<double, MAX_LOAD_CASES, MAX_DIST_ENTRIES> CASE_DIST_FACTOR_Z;
    FArray<int, MAX_LOAD_CASES> CASE_NLEVEL;
    // Load levels, or n levels followed by 12 control values when a stiffness
    // option is given with CASE_NLEVEL = n + 12.
    FArray<double, MAX_LOAD_CASES, MAX_STIFF_LEVELS> CASE_LEVEL;
    // Columns CASE_SPEC_DOF*: per degree of freedom in the order 1, 2, 6, 3, 5,
    // 4: 0 displacement given, otherwise load given.
    FArray<int, MAX_LOAD_CASES, 6> CASE_SPEC_DOF;
    FArray<double, MAX_LOAD_CASES, 6> CASE_SPEC_A;  // DOF 1, DOF 2, DOF 6: displacement, load
    FArray<double, MAX_LOAD_CASES, 6> CASE_SPEC_B;  // DOF 3, DOF 5, DOF 4: displacement, load
    FArray<double, MAX_LOAD_CASES, 3> CASE_SPEC_POINT;  // X, Y, Z of the prescribed point
};

extern LoadCaseTable& LOAD_CASE_TABLE;

// A load case given as displacements and loads at a point of definition:
// its CASE_SPEC_FLAG is exactly 1. Any other value, 2 included, makes an
// ordinary case, whose point record is not read.
inline bool CASE_HAS_POINT_OF_DEFINITION(int q) { return LOAD_CASE_TABLE.CASE_SPEC_FLAG(q) == 1; }
