// Load stepping of a group solution, shared by the two- and three-
// dimensional solvers: the load factor grows from the initial increment to 1,
// a failed step is retried with half the increment, and the stepping ends
// when the increment falls below its minimum.
// Reads: NUMERIC_CONSTANTS, SOIL_MOVEMENT_INPUT, TCUR; writes: SOIL_MOVEMENT_INPUT, TCUR.
#pragma once

struct LoadStepping {
    double DTCUR = 0.0;             // load increment, only ever halved
    double NEXT_FACTOR = 0.0;       // factor of the next step
    double CONVERGED_FACTOR = 0.0;  // factor of the last converged step, 0 before any
    int STEP = 0;                   // step number
    int LAST_FAILED = 0;            // 1 when the last step failed
    int ENDED_SHORT = 0;            // 1 when the increment fell below its minimum
};

// TCUR and the soil movement in force together: TCUR = FACTOR and the first
// NUM_SOILMOVE_POINTS movements = the input movements times FACTOR.
void SET_LOAD_FACTOR(const double& FACTOR);

// Start of a loading: DTCUR and the next factor = LOAD_INCREMENT, nothing
// converged, step 0. An increment of 0 or less runs no step.
void BEGIN_LOAD_STEPPING(LoadStepping& S, const double& LOAD_INCREMENT);
// 1 while the next factor is at most 1.
int MORE_LOAD_STEPS(const LoadStepping& S);
// Next step: the step number grows by 1 and the load factor becomes the next
// factor (SET_LOAD_FACTOR).
void START_LOAD_STEP(LoadStepping& S);
// The step at factor TCUR converged: the next factor is TCUR + DTCUR, or
// exactly 1 when that passes 1 while TCUR is still below 1.
void LOAD_STEP_CONVERGED(LoadStepping& S);
// The step failed: DTCUR is halved; at or above MIN_LOAD_INCREMENT the step
// is retried (its number back by 1, the next factor TCUR - DTCUR); below it,
// or when it has become 0, the stepping ends (ENDED_SHORT 1, the next
// factor 1.1). Returns ENDED_SHORT.
int LOAD_STEP_FAILED(LoadStepping& S, const double& MIN_LOAD_INCREMENT);
