// The passive resistance of the soil in front of an embedded pile cap: a
// force and a moment at the origin from the mean soil resistance the pile
// analyses find at the cap level and from the depth of the cap bottom below
// the ground surface. The resistance grows linearly from 0 at the ground
// surface to R at the cap bottom; the force is the area of that diagram over
// the embedded height of the cap and opposes the cap's horizontal movement.
// Reads: CAP_DIMENSIONS, CAP_PASSIVE_STATE, CURRENT_LOADING_CONTROL, PILE_GEOM, PILE_GROUND_OFFSET, PY_CAP_RESISTANCE, UNIT_LABELS; writes: CAP_PASSIVE_STATE.
#pragma once

#include "base/farray.h"
#include "group/vector_routines.h"

// The passive force of a cap whose bottom lies D = |MEAN_OFFSET| below the
// ground surface (MEAN_OFFSET below -1e-6), with the resistance R per unit
// length there, cap thickness T and X0 the vertical coordinate of the cap
// bottom (the head of the last pile); vertical coordinates grow downward.
struct PassiveForce {
    int EMBEDDED = 0;   // 1 when the cap bottom lies below the ground surface
    double H = 0.0;     // embedded height of the cap
    double R = 0.0;     // resistance per unit length at the cap bottom
    double PTOP = 0.0;  // resistance per unit length at the top of the embedded part
    double C = 0.0;     // passive force
    double B = 0.0;     // its moment about the origin
};
void PASSIVE_FORCE_RULE(const double& MEAN_OFFSET, const double& R, const double& T, const double& X0,
                        PassiveForce& PF);

// MEAN_GROUND_OFFSET and MEAN_CAP_RESISTANCE of CAP_PASSIVE_STATE: the plain
// means over the piles of what their latest analyses left (0 without piles).
void CAP_PASSIVE_MEANS();

// The passive force from the means of CAP_PASSIVE_STATE, the cap thickness
// and X0.
void CAP_PASSIVE_FORCE(const double& X0, PassiveForce& PF);

// Three dimensions: the force and moment at the origin (cap vector order)
// for the cap displacement U, split between Y and Z by the share of each
// in |U(2)| + |U(3)|. Sets CAP_HORIZ_DISP; R is zero when the horizontal
// movement is at most 1e-14.
void PASSIVE_SPLIT_3D(FArray<double, 6>& R, const FArray<double, 6>& U, const PassiveForce& PF);

// Two dimensions: the passive vector P = (0, -FP, MP) for the cap
// displacement U (vertical, horizontal, rotation), FP = s c and MP = s b
// with s the sign of the horizontal movement. A cap that does not move
// horizontally (|u_h| at most 1e-14) gets no passive force, so that a load
// without a horizontal part does not push the cap sideways. FP is returned.
void PASSIVE_VECTOR_2D(CapVector3& P, const CapVector3& U, const PassiveForce& PF, double& FP);

// The vertical coordinate of the point of action of the passive force FP:
// X0 less the first moment of the resistance diagram about the cap bottom
// over |FP|; X0 itself when FP is 0 or the cap is not embedded.
double PASSIVE_POSITION(const PassiveForce& PF, const double& X0, const double& FP);

// Two dimensions, inside an iteration after its residual pass: the passive
// resistance is taken off the resultant F (F(2) + FP, F(3) - MP), the
// report values of CAP_PASSIVE_STATE are set, and KP receives the
// stiffness of the passive vector by central differences at the six moved
// displacements of the tangent (each with a force pass of its own, whose
// resultant is not used). The solver subtracts KP from its tangent.
void CAP_PASSIVE_2D(CapVector3& F, CapMatrix3& KP, const CapVector3& U, int& STATUS);

// The passive-resistance table of an embedded cap (results and summary
// files when PRINT_OPTION is not negative) and its plot-data line, from the
// values of CAP_PASSIVE_STATE. Two dimensions: one horizontal force.
void WRITE_PASSIVE_TABLE_2D();
void WRITE_PASSIVE_TABLE_3D();
