// Report lines of the stiffness estimation by load levels or target
// deflection: the heading of a load case, the lines of one point and the line
// that compares the target displacement with the computed one.
// Reads: UNIT_LABELS; writes: none.
#pragma once

#include "base/farray.h"
#include "model/load_case_table.h"

using LevelTable = FArray<double, MAX_STIFF_LEVELS>;

// TARGETMODE: the case's method (0 load levels); DIM: the analysis dimension.
void PRINT_CAP_STIFFNESS_HEADER(const int& TARGETMODE, const int& DIM);

// The lines of point POINT ahead of its stiffness matrix. CAPLOAD and CAPDISP
// hold 3 (DIM 2) or 6 values.
void PRINT_STIFFNESS_POINT(const int& NLEV, const int& DIM, const int& POINT, const double& FACTOR,
                           const double& COMPUTED, const double& TARGET, const LevelTable& LEVEL,
                           const FArray<double, 6>& CAPLOAD, const FArray<double, 6>& CAPDISP);

// The target line on UNIT; nothing when LEVEL(NLEV + 1) is 0.
void PRINT_TARGET_DEFLECTION(const int& UNIT, const int& NLEV, const int& DIM, const double& COMPUTED,
                             const double& TARGET, const LevelTable& LEVEL);

// The column heading of a stiffness table: "  DOF" and the numbers 1 .. N
// (N 3 or 6).
void WRITE_STIFFNESS_DOF_HEADING(const int& UNIT, const int& N);
