// Equivalent stiffnesses of every pile, stored by the lateral pile analyses
// in the output pass of a stiffness-estimation run: the axial head force and
// secant, the station spacing (or the torsional secant in three dimensions),
// and per station its distance from the head and the secant soil modulus of
// each bending plane. Station s lies in slot s + 3.
// Reads: none; writes: none. Holds: EQUIV_STIFFNESS_RESULTS.
#pragma once

#include "base/farray.h"
#include "model/pile_group_input.h"

constexpr int EQUIV_STATION_SLOTS_HI = 106;  // slots 0 .. 106

using EquivStationArray = FArrayX<double, Ext<1, PILE_ARRAY_DIM>, Ext<0, EQUIV_STATION_SLOTS_HI>>;

struct EquivStiffnessResults {
    FArray<double, PILE_ARRAY_DIM> HEAD_AXIAL_FORCE;   // axial head force in pile axes
    FArray<double, PILE_ARRAY_DIM> HEAD_AXIAL_SECANT;  // axial force / axial head displacement
    // Two dimensions: the station spacing h; three dimensions: the torsional
    // secant HEAD_TORSION_SECANT, torque / twist, in the same slot.
    FArray<double, PILE_ARRAY_DIM> STATION_SPACING;
    EquivStationArray STATION_POSITION;      // (p, s + 3): (s - 1) h; 3D slot 0: h
    EquivStationArray EQUIV_SOIL_MODULUS_1;  // (p, s + 3): p / y of plane 1
    EquivStationArray EQUIV_SOIL_MODULUS_2;  // (p, s + 3): p / y of plane 2
};
extern EquivStiffnessResults& EQUIV_STIFFNESS_RESULTS;
