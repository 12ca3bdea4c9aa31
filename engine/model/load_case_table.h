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

struct LoadCaseTable {
    int NUM_LOAD_CASES = 0;
    // 1, 2 not used; 3 threads (0 automatic); 4 static 1 / cyclic 0; 5 cycles;
    // 6 maximum cap iterations; 7 maximum pile iterations.
    FArray<int, MAX_LOAD_CASES, 7> CASE_CONTROL_INT;
    // Cap movement tolerance, pile deflection tolerance, initial and minimum
    // load increment factors.
    FArray<double, MAX_LOAD_CASES, 4> CASE_CONTROL_REAL;
    FArray<FText<80>, MAX_LOAD_CASES> CASE_NAME;
    // 1 load type; 2 foundation stiffness option (0 none, 1..10 flexibility
    // estimation, above 10 levels or target deflection); 3, 4 switches of the
    // flexibility estimation; 5, 6 not used; 7 distributed axial loads moved to
    // the pile heads.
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
    // V, H-Y, M-Z, H-Z, M-Y, M-X, then the point of application X, Y, Z.
    FArray<double, MAX_LOAD_CASES, MAX_CONC_LOADS, 9> CASE_CONC_LOAD;
    FArray<int, MAX_LOAD_CASES> CASE_NDIST;
    // Entry number, AXIS, INI_PILE, END_PILE, INC_PILE, SET_Y.
    FArray<int, MAX_LOAD_CASES, MAX_DIST_ENTRIES, 6> CASE_DIST_INT;
    FArray<double, MAX_LOAD_CASES, MAX_DIST_ENTRIES> CASE_DIST_FACTOR_Y;
    FArray<int, MAX_LOAD_CASES, MAX_DIST_ENTRIES> CASE_DIST_SET_Z;
    FArray<double, MAX_LOAD_CASES, MAX_DIST_ENTRIES> CASE_DIST_FACTOR_Z;
    FArray<int, MAX_LOAD_CASES> CASE_NLEVEL;
    // Load levels, or n levels followed by 12 control values when a stiffness
    // option is given with CASE_NLEVEL = n + 12.
    FArray<double, MAX_LOAD_CASES, MAX_STIFF_LEVELS> CASE_LEVEL;
    // Per degree of freedom in the order 1, 2, 6, 3, 5, 4: 0 displacement given,
    // otherwise load given.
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
