// Soil springs of a pile analysed on its own user p-y curves: the secant
// modulus and the reaction at every station, interpolated in the pile's set
// of PY_CURVE_TABLE, and the soil resistance in front of an embedded cap.
// Reads: CAP_PASSIVE_STATE, GROUP_FACTOR_BLOCK, INPUT_CONTROL_RECORD, NUMERIC_CONSTANTS, PILE_GEOM, PY_CAP_RESISTANCE, PY_MODIFIER_TABLE, SOIL_MOVEMENT_INPUT; writes: PY_CAP_RESISTANCE.
#pragma once

#include "soil/lateral/eval_py_curves.h"

// PILE_STATUS of a pile whose user p-y curves end above one of its stations.
constexpr int PILE_STATUS_PY_TOO_SHORT = 5;

// For pile PILE (its set |PILE_PY_SET|, its stations 1..n+1 at the distances
// d = (s - 1) h from the head, at the positions x = PILE_HEAD_X + d), with the
// multipliers GROUP_P_MULT and GROUP_Y_MULT of the pile and the modification
// factors of its set at the distance d:
//   ES(i)     the secant modulus pm p / (ym u) of the two curves that bracket
//             x, each read at ym u (u the deflection relative to the soil
//             movement's magnitude, at least 1e-6), interpolated in depth;
//             0 for a station at a negative position (nothing else is set);
//   P(i)      pm times the reaction of the deeper curve (times the
//             p-modification factor), against the deflection;
//   ESMOVE(i) ES(i) times the soil movement's magnitude, with soil movement
//             in the analysis mode.
// When the solution takes the passive resistance of an embedded cap
// (EMBEDDED_CAP_PASSIVE) the soil in front of the cap is evaluated first, at
// the position 0.99 PILE_HEAD_X and at the deflection CAP_HORIZ_DISP, into
// PY_CAP_RESISTANCE(PILE) (unfactored).
// A point below the deepest curve of the set (or a pile without curves)
// reports the pile (PY_CURVES_TOO_SHORT) and returns, with ES, P and ESMOVE
// set to 0 from that station down (from station 1 when it is the cap's), so
// that no station keeps the values of an earlier evaluation.
// Runs on the pile threads: no allocation; the pile's own slots only.
void COMPUTE_SOIL_MODULI(const int& PILE, const PyStationVector& Y, PyStationVector& ES,
                         const PyStationVector& MOVE1, const PyStationVector& MOVE2,
                         PyStationVector& ESMOVE, PyStationVector& P);

// The user p-y curves of pile PILE end above a point where the pile needs
// them: a message naming the pile on the results file and the runtime log
// (each whole under its unit's lock), and PILE_STATUS = 5, which stops the
// analysis of the loading.
void PY_CURVES_TOO_SHORT(const int& PILE);

// ES, P and ESMOVE of stations FIRST..LAST set to 0: what the stations that
// the user curves cannot reach are left with.
void PY_CLEAR_STATIONS(int FIRST, int LAST, PyStationVector& ES, PyStationVector& ESMOVE,
                       PyStationVector& P);
