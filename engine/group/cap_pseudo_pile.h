// The embedded cap analysed as an extra pile: a short vertical member, pile
// number NPILE + 1, as long as the cap is thick, that moves rigidly with the
// cap and is loaded laterally by the p-y springs of the soil layers.
// Reads: CAP_PSEUDO_PILE, INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, LAYER_STATIONS, LAYER_TOP_DEPTH, NUM_SOIL_LAYERS, PILE_GEOM, STATION_DEPTH, UNIT_LABELS; writes: CAP_PASSIVE_STATE, CAP_PY_ACTIVE, LAYER_STATIONS, STATION_DEPTH.
#pragma once

#include "base/farray.h"

// The integration weights W and the lever arms A below the cap top of the
// N + 1 stations of a member of N increments of length H: W = H inside and
// H/2 at both ends; A = H/4 at the first station, (k - 1) H inside
// (accumulated by repeated addition of H) and (N - 1/4) H at the last.
void CAP_PSEUDO_PILE_WEIGHTS(const int& N, const double& H, FArray<double, 107>& W, FArray<double, 107>& A);

// The lateral response of the pseudo-pile in its own axes: plane 1
// (deflection Y1 along its second axis, rotation ROT1 about its third) and
// plane 2 (deflection Y2 along its third axis, rotation ROT2 about its
// second). V1 and MA are the head shear and moment of plane 1, V2 and MB
// those of plane 2. The station deflections are rigid with the head; the
// secant moduli come from the p-y curves at the resultant deflection with
// the cap width in place of the pile diameter. A trace of the stations goes
// to the results file. Nothing is computed when STATUS is set after the p-y
// evaluation.
void CAP_PSEUDO_PILE_LLP(const double& Y1, const double& ROT1, const double& Y2, const double& ROT2, double& V1,
                         double& V2, double& MA, double& MB, int& STATUS);

// FH = the head forces of the pseudo-pile in cap axes for its head
// displacement UH (cap axes). The stations are laid out afresh; a station
// below the deepest soil layer writes the fatal message and gives status 3.
// A failure of this evaluation is stored in STATUS (an earlier code there is
// never cleared) and leaves FH zero.
void CAP_PSEUDO_PILE_FORCES(FArray<double, 6>& FH, const FArray<double, 6>& UH, int& STATUS);

// R = the soil reaction on the pseudo-pile carried to the origin for the cap
// displacement U; zero when this evaluation fails (its code goes to STATUS).
void CAP_SOIL_REACTION_3D(FArray<double, 6>& R, const FArray<double, 6>& U, int& STATUS);

// The cap's share of the load, for the passive-resistance table: the soil
// reaction on the pseudo-pile at the cap displacement U (CAP_SOIL_REACTION_3D,
// its trace included) into PASSIVE_FORCE_Y and PASSIVE_FORCE_Z of
// CAP_PASSIVE_STATE, and into PASSIVE_POSITION the vertical coordinate on the
// cap's axis where the reaction's horizontal moment is least: the point where
// it acts when it lies along Y or along Z alone; the cap bottom when it is
// zero. A failure of the evaluation goes to STATUS and leaves the
// share zero.
void CAP_PSEUDO_PILE_SHARE(const FArray<double, 6>& U, int& STATUS);

// K = the stiffness of that reaction at the origin by central differences,
// with the translation step of the unit system and the cap's rotation step
// adapted to DU, ITER and FIXROT; a force pass runs before each evaluation.
// Every evaluation has a status word of its own: nothing reaches the run
// status. U is left as it came.
void CALC_TANGENT_STIFF_3D(FArray<double, 6, 6>& K, FArray<double, 6>& U, const FArray<double, 6>& DU,
                           const int& ITER, const int& FIXROT);
