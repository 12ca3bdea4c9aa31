// The tangent stiffness of a three-dimensional group at the cap origin: the
// sum over the piles of each pile's head stiffness, found by central
// differences of single-pile analyses and carried to the origin.
// Reads: INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include "base/farray.h"

using CapVector6 = FArray<double, 6>;
using CapMatrix6 = FArray<double, 6, 6>;

// K = sum over the piles of FORCE_TRANSFER x KH x DISP_TRANSFER at the cap
// displacement U. DU is the last Newton increment, ITER the iteration of the
// load step and FIXROT 1 for the fixed difference steps. Every pile's
// stiffness is added whatever STATUS holds; a code stored here is met by the
// next residual pass.
void STIFF(CapMatrix6& K, const CapVector6& U, const CapVector6& DU, const int& ITER, const int& FIXROT,
           int& STATUS);

// KH = the head stiffness of pile PILE at the head displacement UH (cap axes
// at the head), column j the change of the head forces per unit change of
// UH(j), by thirteen analyses: one at UH, six moved up and six moved down.
void PILE_HEAD_STIFFNESS_3D(const int& PILE, CapMatrix6& KH, const CapVector6& UH, const CapVector6& DU,
                            const int& ITER, const int& FIXROT, int& STATUS);

// The difference steps of a pile head: the translation step DT and the
// rotation step DR for the increment DU, the iteration ITER and FIXROT.
void HEAD_DIFFERENCE_STEPS(const CapVector6& DU, const int& ITER, const int& FIXROT, double& DT, double& DR);

// Adapts a translation step DT and a rotation step DR to the size of the
// last increment DU (nothing with FIXROT 1): small steps in iterations 1 and
// 2, and later for an increment below 100 times the step.
void SCALE_DIFFERENCE_STEPS(const CapVector6& DU, double& DT, double& DR, const int& FIXROT, const int& ITER);

// Base steps: the translation step of the unit system, the rotation step of
// a pile head and of the cap level.
double BASE_TRANSLATION_STEP();
double BASE_ROTATION_STEP();
double BASE_CAP_ROTATION_STEP();
