// The group solution of one loading of a three-dimensional model: the cap
// displacement at the origin (translations along X, Y, Z and rotations about
// them) under which the head forces of all piles balance the applied load,
// found by load stepping and Newton iterations with the group tangent of the
// piles' head stiffnesses; the reduction factors of closely spaced piles
// follow the direction of the cap's movement in every iteration. Then the
// loading's cap tables, status line, and the output pass in which every pile
// stores its results.
// Reads: CURRENT_LOADING_CONTROL, EMBEDDED_CAP_INPUT, INPUT_CONTROL_RECORD, SOLVER_STATUS_WORDS, TCUR; writes: CAP_PY_ACTIVE, SOLVER_STATUS_WORDS.
#pragma once

#include "base/farray.h"
#include "model/target_deflection_state.h"

using CapArg6 = FArray<double, 6>;

// The arguments of the two-dimensional twin. PYWORD is not used. LOAD is the
// applied load at the origin; the solver writes the load of each step into
// it, and at the end the load at the converged factor. STATUS is the run
// status: 4 after a stop request, or the code a pile analysis stored (the
// loading then gets no table and no status line). CAP_LOAD, CAP_DISP and
// TARGET belong to the estimation runs, LOADP, DISPP, POINT and DOFFLAG to the
// point of definition.
void SOLVE_GROUP_3D(const int& KIND, int& PYWORD, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP,
                    TargetDeflectionState& TARGET, CapArg6& LOAD, const CapArg6& LOADP, CapArg6& DISPP,
                    const FArray<double, 3>& POINT, const FArray<int, 6>& DOFFLAG);

// The results writer of a solved three-dimensional loading (the pile tables
// and the envelopes), installed by the results writers. Without one the run
// stops with ZORVA_STATUS_NOT_BUILT after the output pass.
using ResultsWriter3DFn = void (*)(int& STATUS);
extern ResultsWriter3DFn RESULTS_WRITER_3D;

// The flexible cap: when the control record's CAP_PLATE_OPTION is positive
// the whole loading (KIND 0 a load case, 1 a combination; LOAD the cap load)
// goes to this routine, installed by the run driver from the plate layer
// (ANALYZE_FLEXIBLE_CAP), and its status is the loading's. Without one the
// run stops with ZORVA_STATUS_NOT_BUILT.
using FlexibleCap3DFn = void (*)(const int& KIND, CapArg6& LOAD, int& STATUS);
extern FlexibleCap3DFn FLEXIBLE_CAP_3D;
