// The progress messages of a three-dimensional loading (every iteration,
// every load step, the end of the loading), its failure summary with the
// torsion failures, and the numeric trace of its iterations.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include <string>

#include "base/farray.h"
#include "group/solver_messages_2d.h"
#include "group/vector_routines.h"

using CapMatrix6 = FArray<double, 6, 6>;

// The iteration message: the items of IterationProgress; the form with the
// estimation point ("DOF:") when DOF_FORM is 1. ESTIMATION_ACTIVE is not read.
std::string ITERATION_PROGRESS_TEXT_3D(const IterationProgress& P);
// After a load step: the step number P.STEP and the converged factor P.FACTOR.
std::string STEP_PROGRESS_TEXT_3D(const IterationProgress& P);
// At the end of the loading: the step number P.STEP.
std::string LOADING_PROGRESS_TEXT_3D(const IterationProgress& P);

// The summary warnings of the bearing, pull-out and torsion failures counted
// in the last residual pass; the runtime log says "REACHED MAXIMUM" when the
// curves hold their last value (HOLD_CURVE_MAX 1). Returns 1 when any was
// written.
int WRITE_FAILURE_SUMMARY_3D(const int& BEARING, const int& PULLOUT, const int& TORSION);

// Trace: the six rows of the tangent ("SS  ").
void TRACE_TANGENT_3D(const CapMatrix6& K);
// Trace: the vectors of an iteration: the increment, the residual, the
// step's sum, the displacement, the load and the force resultant.
void TRACE_VECTORS_3D(const CapVector6& DU, const CapVector6& R, const CapVector6& DUSTEP, const CapVector6& U,
                      const CapVector6& LOAD, const CapVector6& F);

// Trace: the twelve rows of the mixed system of a point of definition
// ("SE ").
void TRACE_MIXED_SYSTEM_3D(const FArray<double, 12, 12>& A);
// Trace: the twelve-component vectors of an iteration with a point of
// definition: the solution, its right-hand side, the step part, the current
// state, -(OUTV + B) and OUTV.
void TRACE_VECTORS_POINT_3D(const FArray<double, 12>& SOL, const FArray<double, 12>& B,
                            const FArray<double, 12>& STEP_PART, const FArray<double, 12>& STATE,
                            const FArray<double, 12>& MINUS_OUT_PLUS_B, const FArray<double, 12>& OUTV);
