// The head stiffness of one pile at the state of an accepted estimation run:
// a chain of beam elements along the pile, every node carried by its secant
// soil spring (PILE_STATE_ARRAYS), loaded by the pile's axial force, is
// condensed from the tip up to the head; the head connection of each bending
// plane is applied, and the secant axial (and torsional) head stiffness takes
// the axial (and twist) term. The result is in the pile's own axes.
//
// Each routine also gives the pile's block of CAP_STIFFNESS_DATA_FILE: the
// line "PILE= .. NNODES= ..", the head springs and one line per node spring.
// A zero pivot of the chain, or a pinned head whose chain holds no rotation,
// is reported by a warning in the runtime log that names the pile.
// Reads: INCREMENT_LENGTH, PILE_CONNECTION, PILE_GEOM, PILE_STATE_ARRAYS; writes: none.
#pragma once

#include <string>

#include "base/farray.h"

using HeadStiffness2D = FArray<double, 3, 3>;  // axial, lateral, rotation
using HeadStiffness3D = FArray<double, 6, 6>;  // axial, y, z, twist, ry, rz

// Conditions met while building one pile's head stiffness (bits).
constexpr int HEAD_ZERO_PIVOT = 1;        // a condensation step met a zero pivot
constexpr int HEAD_PINNED_NO_ROTATION = 2;  // pinned head with a zero rotational term

// The head stiffness KP of pile PILE (AXFLAG 1: softened by its axial force),
// with the pile's block of CAP_STIFFNESS_DATA_FILE appended to BLOCK, for the
// parallel loop that writes the blocks in pile order after it. Returns the
// conditions met (HEAD_...), whose warnings the caller writes.
int PILE_HEAD_STIFF_2D_TO(const int& PILE, const int& AXFLAG, HeadStiffness2D& KP, std::string& BLOCK);
int GET_PILE_HEAD_STIFFNESS_3D_TO(const int& PILE, const int& AXFLAG, HeadStiffness3D& KP, std::string& BLOCK);

// The runtime-log warnings of the conditions CONDITIONS met by pile PILE.
void WRITE_HEAD_STIFFNESS_WARNINGS(const int& PILE, const int& CONDITIONS);

// The head connection of one bending plane applied to KP (N by N, lateral
// freedom L, rotation R): code 1 pinned, 3 rotational spring S (S = 0 pinned),
// any other fixed. Returns HEAD_PINNED_NO_ROTATION when a pinned head has an
// exactly zero rotational term (KP is then left with that row and column zero
// and the other terms as they were).
int APPLY_HEAD_CONNECTION(FArray<double, 3, 3>& KP, const int& L, const int& R, const int& CODE, const double& S);
int APPLY_HEAD_CONNECTION(FArray<double, 6, 6>& KP, const int& L, const int& R, const int& CODE, const double& S);
