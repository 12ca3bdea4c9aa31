// Free-field soil movement: the movement profile of the input (at the current
// load step) turned into each pile's own lateral directions, and the movement
// at every station of the pile, which the p-y springs subtract from the pile
// deflection.
//
// A station vector V (the station vectors of the p-y evaluation) holds
// V(i) for the stations i = 1 .. m + 1 of pile p, m =
// SECT_TYPE_INCREMENTS(PILE_PROPERTY(p)). The movements are signed components along the pile's lateral
// axes (a soil moving towards negative Y gives negative values), so the p-y
// evaluation can take the deflection relative to the soil in each plane.
//
// The routines run on the worker threads of the pile loops: each writes only
// pile p's columns of PILE_SOIL_MOVEMENT and the caller's station vector.
// Reads: INPUT_CONTROL_RECORD, NUMERIC_CONSTANTS, PILE_GEOM, PILE_SECTIONS, PILE_SOIL_MOVEMENT, SOIL_MOVEMENT_INPUT, STATION_DEPTH; writes: PILE_SOIL_MOVEMENT.
#pragma once

#include "model/pile_group_input.h"
#include "model/pile_soil_movement.h"
#include "model/soil_movement_input.h"
#include "soil/lateral/eval_py_curves.h"

// Builds pile p's profile from the current movements SOILMOVE_Y/SOILMOVE_Z:
// in two dimensions the Y movement normal to the battered pile, in three
// dimensions the components along the pile's two lateral axes. Does nothing
// when there is no profile.
void SET_PILE_SOIL_MOVEMENT(const int& p);

// MOVE(i) = the first (SOIL_MOVEMENT_X) or second (SOIL_MOVEMENT_Y) movement
// component at station i: 0 above the ground at the pile and outside the depth
// range of the profile, otherwise interpolated linearly in the profile (the
// mean of two points at the same depth; the point's own value for a profile
// of one point).
void SOIL_MOVEMENT_X(const int& p, PyStationVector& MOVE);
void SOIL_MOVEMENT_Y(const int& p, PyStationVector& MOVE);

// V(1..m+1) = 0. The three are the same routine; a lateral analysis clears
// its soil reaction and its two movement vectors with them.
void CLEAR_STATION_VALUES_1(const int& p, PyStationVector& V);
void CLEAR_STATION_VALUES_2(const int& p, PyStationVector& V);
void CLEAR_STATION_VALUES_3(const int& p, PyStationVector& V);
