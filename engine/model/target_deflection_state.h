// State of the equivalent-stiffness points of a load case (stiffness option
// above 10): the history of runs of the current point, the target of the
// point and the word that tells the group solution what to do with a run.
// Reads: none; writes: none. Holds: TARGET_DEFLECTION_STATE.
#pragma once

#include "base/farray.h"

// Pairs (displacement, load factor) kept per point.
constexpr int TARGET_HISTORY_SIZE = 20;

// Values of SEARCH_STATUS.
constexpr int SEARCH_NO_CONVERGENCE = -1;  // the cap did not converge
constexpr int SEARCH_DONE = 0;             // the run was accepted
constexpr int SEARCH_LAST_ITERATION = 1;   // last run allowed for the point
constexpr int SEARCH_COMPARE = 2;          // compare the run with the target
constexpr int SEARCH_ACCEPT = 3;           // accept the run (load-level method)

struct TargetDeflectionState {
    FArray<double, TARGET_HISTORY_SIZE> HIST_DISP;    // target DOF displacement of each run kept
    FArray<double, TARGET_HISTORY_SIZE> HIST_FACTOR;  // load factor of each run kept
    double COMPUTED_DISP = 0.0;   // target DOF displacement of the last run
    double TARGET_DISP = 0.0;     // target displacement of the current point
    double SEARCH_FACTOR = 0.0;   // load factor of the current run
    double CARRIED_DISP = 0.0;    // first run of point 1, opens later histories
    double CARRIED_FACTOR = 0.0;
    double TOLERANCE_PCT = 0.0;   // accepted error in percent
    int HIST_COUNT = 0;           // pairs in the history
    int TARGET_DOF = 0;           // cap degree of freedom compared with the target
    int SEARCH_STATUS = 0;
    int ESTIMATION_ACTIVE = 0;    // 1 while a point of an option above 10 runs
    int DOF_ONLY_SCALING = 0;     // scale only the target DOF's load component
};

extern TargetDeflectionState TARGET_DEFLECTION_STATE;
