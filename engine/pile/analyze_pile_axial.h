// Axial and torsional response at the pile head: the head force for an axial
// head displacement from the pile's load-settlement curve (with the axial
// load distribution along the pile when the loading asks for it), the torque
// for a twist from its torque-rotation curve, and the initial slopes of both
// curves.
//
// A displacement beyond either end of a curve holds the force at that end
// (HOLD_CURVE_MAX 1) or drops it to 0; during the residual-force pass of the
// group solution (WARN_PASS 1) each such event is written to the pile
// warnings scratch file and counted in FAIL_COUNTERS.
//
// Called from the threads of the pile loops: the counters are raised by
// indivisible increments and each warning record is written whole.
// Reads: CURRENT_LOADING_CONTROL, GEN_LS_TABLE, GEN_TR_TABLE, INPUT_CONTROL_RECORD, PILE_GEOM, SOLVER_STATUS_WORDS, USER_LS_TABLE, USER_TR_TABLE; writes: SOLVER_STATUS_WORDS.
#pragma once

#include "base/farray.h"
#include "pile/analyze_pile_lateral_2d.h"
#include "soil/axial/axial_distribution.h"

// Local head displacement of a three-dimensional pile: axial, lateral 1,
// lateral 2, twist, rotation 2, rotation 3.
using HeadDisp3D = FArray<double, 6>;

// Two dimensions: F = the axial head force of pile PILE for the axial head
// displacement UL(1), in pile axes and before the pile's axial load factor.
// AXMOVE and AXLOAD are cleared and, with AXIAL_VARIATION_FLAG 1 and a
// generated curve, filled by the axial distribution (station s at s + 3;
// the load profile times the pile's axial load factor). STATUS receives the
// code of a failing distribution service.
void ANALYZE_PILE_AXIAL(const int& PILE, double& F, const HeadDisp2D& UL, AXIAL_PROFILE_ARRAY& AXMOVE,
                        AXIAL_PROFILE_ARRAY& AXLOAD, int& STATUS);

// Three dimensions: the same for the axial displacement UL(1).
void AXIAL_RESPONSE_3D(const int& PILE, double& F, const HeadDisp3D& UL, AXIAL_PROFILE_ARRAY& AXMOVE,
                       AXIAL_PROFILE_ARRAY& AXLOAD, int& STATUS);

// Three dimensions: T = the torque of pile PILE for the twist UL(4).
void TORSION_RESPONSE(const int& PILE, double& T, const HeadDisp3D& UL);

// Initial slopes of the pile's axial and torsion curves: the slope of the
// segment that starts (axial) or ends (torsion) at the first point from the
// second on with a displacement not below 0; the last segment when there is
// none.
void AXIAL_CURVE_SLOPE(const int& PILE, double& SLOPE);
void TORSION_CURVE_SLOPE(const int& PILE, double& SLOPE);
