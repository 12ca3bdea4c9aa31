// Status words of the group solution shared with the pile analyses.
#pragma once

struct SolverStatusWords {
    // 0 iterating; 1 output pass of a converged loading; 2 output pass of a
    // stiffness-estimation run.
    int PASS_MODE = 0;
    // 1 a lateral pile analysis did not close, 2 singular cap stiffness,
    // 3 piles failed in the last residual pass, 4 axial load distribution did
    // not converge, 5 p-y curves shorter than a pile.
    int PILE_STATUS = 0;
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
