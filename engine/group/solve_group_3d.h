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

// The arguments of the two-dimensional twin but PYWORD. LOAD is the
// applied load at the origin; the solver writes the load of each step into
// it, and at the end the load at the converged factor. STATUS is the run
// status: 4 after a stop request, or the code a pile analysis stored (the
// loading then gets no table and no status line). CAP_LOAD, CAP_DISP and
// TARGET belong to the estimation runs, LOADP, DISPP, POINT and DOFFLAG to the
// point of definition. Returns 1 when the loading ended with its output pass,
// in which every pile stored its results: the caller then writes them (the
// results writer, ENVEWR); 0 otherwise. A flexible cap is not solved here:
// the caller hands its loadings to the plate model.
int SOLVE_GROUP_3D(const int& KIND, int& STATUS, CapArg6& CAP_LOAD, CapArg6& CAP_DISP,
                   TargetDeflectionState& TARGET, CapArg6& LOAD, const CapArg6& LOADP, CapArg6& DISPP,
                   const FArray<double, 3>& POINT, const FArray<int, 6>& DOFFLAG);
