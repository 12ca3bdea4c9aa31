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
};

extern SolverStatusWords SOLVER_STATUS_WORDS;
