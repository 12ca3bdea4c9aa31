// The p-y evaluation of one pile: the soil reaction and the secant soil
// modulus at every station for the pile's current lateral deflections, from
// the p-y curve law of the soil layer that holds each station.
//
// EVAL_PY_CURVES runs on the worker threads of the pile loops, one pile per
// thread at a time: it allocates nothing, takes no lock and writes only the
// caller's station vectors and its own pile's slots of PILE_GROUND_OFFSET,
// PY_CAP_RESISTANCE and PY_LAYER_INTEGRALS (relaxed atomic stores), plus the
// shared STATUS on an error. After the loadings the same code prints the
// requested curves and fills the curve file (mode words of py_mode_words.h).
// Reads: EMBEDDED_CAP_INPUT, INPUT_CONTROL_RECORD, LAYER_STATIONS, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, PY_MODIFIER_TABLE, SOIL_MODEL_CODE, STATION_DEPTH; writes: none.
#pragma once

#include "base/farray.h"
#include "model/station_arrays.h"

// One value per station of a pile: station i at (i), i = 1 .. n+1.
using PyStationVector = FArray<double, MAX_STATIONS>;

// For pile PILE (1..NPILE, or NPILE+1 for the embedded cap's pseudo-pile):
//   ITYPE   the pile's section type, for the diameter lookup;
//   STATUS  the run status, set by a generator or a soil lookup on an error;
//   MINDEX  the pile whose p- and y-multipliers apply in the output modes;
//   Y       lateral deflection of each station (in);
//   MOVE1   free-field soil movement of each station, the signed component in
//           the plane of Y (in); MOVE2 the other component (in, not used for
//           the springs of the plane of Y);
//   ES      secant soil modulus (out);
//   ESMOVE  ES times the soil movement, with soil movement only (out);
//   P       soil reaction per unit length, against the deflection relative
//           to the soil (out).
// Stations above the ground surface get ES = 0 and keep P as passed.
void EVAL_PY_CURVES(const int& ITYPE, int& STATUS, const int& PILE, const int& MINDEX,
                    const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                    const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P);

// p- and y-modification factors of pile PILE at the vertical coordinate X,
// from its set SET = PILE_PYMOD_SET(PILE) of PY_MODIFIER_TABLE: 1 and 1
// without a set or outside the depth range of the set, a row's factors at
// its depth, interpolated linearly in depth between rows.
void PY_MODIFIERS_AT_DEPTH(const int& PILE, int& SET, const double& X, double& PM, double& YM);

// Number of increments n of a pile (its stations are 1..n+1): that of its
// section type, or for the embedded cap's pseudo-pile (NPILE+1) the cap's
// increments. The pseudo-pile's stations and layer stations are read from
// row NPILE+1 of the station arrays.
int PY_STATION_COUNT(const int& PILE);
