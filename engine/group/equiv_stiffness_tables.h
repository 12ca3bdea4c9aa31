// The equivalent stiffness tables of the piles: after the output pass of an
// accepted stiffness-estimation run, every pile's stored secant stiffnesses
// are appended to the equivalent-stiffness file in pile order, where the
// analysis driver reads them back to rebuild the pile-head stiffnesses.
// Reads: EQUIV_STIFFNESS_RESULTS, PILE_GEOM, PILE_SECTIONS; writes: none.
#pragma once

// Two dimensions: per pile the axial force and secant at the head, the
// station spacing, and per station its position and soil modulus.
void WRITE_EQUIV_STIFFNESS();

// Three dimensions: per pile the axial force, axial and torsional secants at
// the head, the station spacing, and per station its position and the soil
// moduli of both bending planes.
void WRITE_EQUIV_STIFFNESS_3D();
