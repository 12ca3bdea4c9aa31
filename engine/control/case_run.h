// What the analysis driver shares with the estimation points of a load case:
// the loads, the values the group solution returns for a point, the state of
// the flexibility curve file, and the group solution of one run of the case.
// Reads: CASE_COUNT_DONE, CURRENT_LOADING_CONTROL, INPUT_CONTROL_RECORD, STIFFNESS_POINTS, TARGET_DEFLECTION_STATE; writes: CASE_COUNT_DONE, PRINT_EVERY_COPY, TARGET_DEFLECTION_STATE.
#pragma once

#include "base/farray.h"
#include "control/loading_assembly.h"

struct CaseRunState {
    LoadingLoads loads;
    FArray<double, 6> CAP_LOAD;  // the load at the origin of the last estimation run
    FArray<double, 6> CAP_DISP;  // the cap displacement at the origin of that run
    int pyword = 0;              // handed to the solver, which stores a value there
    int flex_curve_open = 0;     // 1 while the flexibility curve scratch file is open
    int flex_invert = 0;         // the case's two switches of the flexibility estimation
    int flex_diagonal = 0;
};

// One group solution of load case CASE (KIND 0) with the loads in
// d.loads.LOAD: the equivalent-stiffness file opened empty around it with the
// case line. False when the run ends (STATUS not 0): the flexibility curve
// file and the stiffness trace file are then closed.
bool RUN_CASE_SOLUTION(CaseRunState& d, int CASE, int& STATUS);

// Opens a file of the driver by its path in the file list, emptied; false
// with STATUS 41 and the detail lines when it cannot be opened.
bool OPEN_DRIVER_FILE(int unit, int& STATUS);

// Closes the flexibility curve scratch file when it is open.
void CLOSE_FLEX_CURVE(CaseRunState& d);

// The solution of the loading with KIND (0 load case, 1 combination): the
// group solution of a rigid cap, or the plate model of a flexible cap (a
// three-dimensional model whose CAP_PLATE_OPTION is positive); then, when
// the piles stored their results, the results writer.
void SOLVE_LOADING(CaseRunState& d, int KIND, int& STATUS);
