// The progress message of each global iteration of a two-dimensional loading
// and the numeric trace of the iterations on the solver trace file.
// Reads: none; writes: none.
#pragma once

#include <string>

#include "base/farray.h"
#include "group/vector_routines.h"

// Items of the iteration's progress message.
struct IterationProgress {
    int KIND = 0;           // 0 load case, 1 load combination
    int LOADING = 0;        // index of the loading in its series
    int LOADINGS = 0;       // number of loadings of the series
    int THREADS_USED = 0;
    int AVAILABLE_THREADS = 0;
    int DOF_FORM = 0;       // 1: the form with the estimation point
    int ESTIMATION_ACTIVE = 0;
    int POINT = 0;          // CURRENT_POINT
    int POINT_RUN = 0;      // CURRENT_ITERATION
    int STEP = 0;
    double FACTOR = 0.0;    // TCUR
    int ITER = 0;
};

// The text of the message (its records ended by '\n').
std::string ITERATION_PROGRESS_TEXT_2D(const IterationProgress& P);

// Trace: an empty free-form line and the iteration number.
void TRACE_ITERATION_START(const int& ITER);
// Trace: the three rows of the tangent ("SS  ").
void TRACE_TANGENT_2D(const CapMatrix3& K);
// Trace: the six rows of the mixed system of a point of definition ("SE  ").
void TRACE_MIXED_SYSTEM_2D(const FArray<double, 6, 6>& A);
// Trace: the vectors of an iteration without a point of definition.
void TRACE_VECTORS_2D(const CapVector3& DU, const CapVector3& R, const CapVector3& DUSTEP, const CapVector3& U,
                      const CapVector3& P, const CapVector3& F);
// Trace: the six-component vectors of an iteration with a point of
// definition: the solution, its right-hand side, the step part, the current
// state, OUTV + B and OUTV.
void TRACE_VECTORS_POINT_2D(const FArray<double, 6>& SOL, const FArray<double, 6>& B,
                            const FArray<double, 6>& STEP_PART, const FArray<double, 6>& STATE,
                            const FArray<double, 6>& OUT_PLUS_B, const FArray<double, 6>& OUTV);
