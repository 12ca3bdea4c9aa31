// The estimation points of a load case that asks for the foundation's
// stiffness, run before the case's total-load run: the cap flexibility degree
// of freedom by degree of freedom (stiffness options 1 to 10), or the
// equivalent stiffness matrix at load levels or at a target deflection
// (options above 10). Each run of a point is a group solution of the case
// (RUN_CASE_SOLUTION); what the runs leave is turned into the flexibilities
// and stiffness matrices by capstiff/.
// Reads: CURRENT_LOADING_CONTROL, INPUT_CONTROL_RECORD, STIFFNESS_POINTS, STIFFNESS_POINT_REACH, TARGET_DEFLECTION_STATE; writes: STIFFNESS_POINTS, STIFFNESS_POINT_REACH, TARGET_DEFLECTION_STATE.
#pragma once

#include "control/case_run.h"

// The points of load case CASE by its option; false when the run ends.
bool RUN_ESTIMATION_POINTS(CaseRunState& d, int CASE, int& STATUS);

// Options 1 to 10: the set-up, one point per cap degree of freedom with a run
// per load level, and the stiffness tables inverted from the flexibilities.
bool RUN_FLEXIBILITY_POINTS(CaseRunState& d, int CASE, int& STATUS);

// Options above 10: the set-up and one point per load level, each made of
// one run (load levels) or a search of runs (target deflection), then the
// equivalent stiffness matrix of the point.
bool RUN_STIFFNESS_LEVEL_POINTS(CaseRunState& d, int CASE, int& STATUS);
