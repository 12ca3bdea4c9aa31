// The load combinations of the input data file, as read (section 4): control
// values, names, resistance factors, print choices and the factored cases.
// Index i is the combination in file order, j the case within it.
// Reads: none; writes: none. Holds: LOAD_COMBINATION_TABLE.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"
#include "model/load_case_table.h"

constexpr int MAX_LOAD_COMBS = 100;      // load combinations
constexpr int MAX_CASES_PER_COMB = 100;  // load cases per combination

// Columns of COMB_PRINT_INT.
constexpr int COMB_PRINT_OPTION = 1;
constexpr int COMB_PRINT_STEP = 2;
constexpr int COMB_PRINT_ALT_TOL_FLAG = 3;
// Columns of COMB_RF.
constexpr int COMB_RF_BENDING = 1;
constexpr int COMB_RF_SHEAR = 2;

struct LoadCombinationTable {
    int NUM_LOAD_COMBS = 0;
    FArray<int, MAX_LOAD_COMBS, 7> COMB_CONTROL_INT;      // as CASE_CONTROL_INT
    FArray<double, MAX_LOAD_COMBS, 4> COMB_CONTROL_REAL;  // as CASE_CONTROL_REAL
    FArray<FText<80>, MAX_LOAD_COMBS> COMB_NAME;
    FArray<double, MAX_LOAD_COMBS, 2> COMB_RF;  // COMB_RF_BENDING, COMB_RF_SHEAR resistance factors
    FArray<int, MAX_LOAD_COMBS> COMB_NCASES;
    // Columns COMB_PRINT_*: print option, print every n-th node, alternative
    // tolerance flag.
    FArray<int, MAX_LOAD_COMBS, 3> COMB_PRINT_INT;
    FArray<double, MAX_LOAD_COMBS> COMB_ALT_TOL_DISP;
    FArray<double, MAX_LOAD_COMBS> COMB_ALT_TOL_ROT;
    FArray<int, MAX_LOAD_COMBS> COMB_AXIAL_VAR_FLAG;
    FArray<int, MAX_LOAD_COMBS> COMB_SKIP_FLAG;
    FArray<int, MAX_LOAD_COMBS> COMB_EI_PREV_FLAG;
    FArray<int, MAX_LOAD_COMBS, MAX_OUTPUT_COLUMNS> COMB_COLUMNS;
    FArray<int, MAX_LOAD_COMBS, MAX_CASES_PER_COMB> COMB_CASE_NO;
    FArray<double, MAX_LOAD_COMBS, MAX_CASES_PER_COMB> COMB_CASE_FACTOR;
};

extern LoadCombinationTable& LOAD_COMBINATION_TABLE;
