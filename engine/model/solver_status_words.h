// Status words of the group solution shared with the pile analyses.
//
// The pile analyses run on the threads of the pile loops and report what
// they meet through RAISE_PILE_STATUS and COUNT_PILE_FAILURE (indivisible
// writes). PILE_STATUS alone would hold the code of whichever pile wrote
// last, so a pile that did not close could be hidden by another pile's
// harmless code; every condition therefore also keeps a flag of its own in
// PILE_CONDITIONS, and the solver decides from the flags after the pass.
// Reads: SOLVER_STATUS_WORDS; writes: SOLVER_STATUS_WORDS. Holds: SOLVER_STATUS_WORDS.
#pragma once

// PASS_MODE values.
constexpr int PASS_ITERATION = 0;  // iterating: head forces and status only
constexpr int PASS_OUTPUT = 1;     // output pass of a solved loading: every pile stores its results
constexpr int PASS_STIFFNESS = 2;  // output pass of a stiffness-estimation run

// PILE_STATUS codes.
constexpr int PILE_OK = 0;
constexpr int PILE_NO_CLOSURE = 1;      // a lateral pile analysis did not close
constexpr int CAP_SINGULAR = 2;         // the cap system was singular
constexpr int PILE_FAILURES = 3;        // piles failed in bearing, pull-out or torsion in the last residual pass
constexpr int AXIAL_NOT_CONVERGED = 4;  // the axial load distribution along a pile did not converge
constexpr int PY_TOO_SHORT = 5;         // p-y curves shorter than a pile

struct SolverStatusWords {
    int PASS_MODE = 0;
    // The outcome code of the current pass or loading (codes above).
    int PILE_STATUS = 0;
    // Bit (1 << code) for every code raised since the last CLEAR_PILE_STATUS.
    int PILE_CONDITIONS = 0;
    // Pile warnings of each kind written in the current residual pass:
    // bearing, pull-out and torsion failures of the head curves.
    struct FailCounters {
        int FAIL_BEARING_COUNT = 0;
        int FAIL_PULLOUT_COUNT = 0;
        int FAIL_TORSION_COUNT = 0;
    } FAIL_COUNTERS;
    // 1 while the residual-force pass of an iteration runs: only then do the
    // pile analyses write and count their head-curve warnings.
    int WARN_PASS = 0;
};

extern SolverStatusWords SOLVER_STATUS_WORDS;

// Called by a pile analysis (any thread): PILE_STATUS = CODE and the flag of
// CODE is set.
void RAISE_PILE_STATUS(int CODE);
// Called by the solver between passes: PILE_STATUS and every flag cleared.
void CLEAR_PILE_STATUS();
// 1 when CODE was raised since the last clear.
int PILE_CONDITION_MET(int CODE);
// The condition that abandons the iteration after a pass, whatever the order
// in which the piles met them: PILE_NO_CLOSURE when any pile did not close,
// otherwise PY_TOO_SHORT when any pile's p-y curves were too short,
// otherwise 0.
int PASS_FAILURE_CODE();
// Adds 1 to one of the FAIL_* counters (any thread, no count lost).
void COUNT_PILE_FAILURE(int& COUNTER);
