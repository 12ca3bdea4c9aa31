/*
 * Reduces a Newton increment and the step's running sum to norms, largest components and ratios,
 * then decides whether the step has converged. A CAP_MEASURES function must fill the
 * CapConvergence before the matching CAP_STEP_CONVERGED function reads it. Both dimensions share
 * one decision and differ in their small-norm limits.
 */
#include "group/cap_convergence.h"

#include "base/numeric.h"

namespace {

// Limits of the increment and step norms (single-precision constants).
constexpr double SMALL_2D = sp(1.0e-10f);
constexpr double SMALL_3D = sp(1.0e-12f);
constexpr double SMALL_3D_LATE = sp(1.0e-8f);
constexpr int LATE_ITERATION = 40;

// With a zero step sum the increment itself stands in for the ratio, which avoids a division by
// zero: 2e-6 over 0 gives 2e-6.
double relative(double inc, double tot) { return tot != 0.0 ? inc / tot : inc; }

// One of the two tests: err, inc and tot of the translation or the rotation,
// max the largest component with its alternative tolerance.
bool passes(double err, double inc, double tot, double max, double alt_tol, double small, double late_small,
            int iter, const CapTolerances& T) {
    bool ok = err <= T.TOL_CAP_MOVEMENT || inc <= small || tot <= small;
    // The first iteration with the wider limit is 41. A late_small of 0 switches the branch off,
    // as the 2D call does.
    if (!ok && late_small > 0.0 && iter > LATE_ITERATION) ok = inc <= late_small || tot <= late_small;
    // The alternative tolerance can only turn a failed test into a pass, never the reverse.
    if (!ok && T.ALT_TOL_FLAG == 1) ok = max <= alt_tol;
    return ok;
}

int converged(const CapConvergence& C, int iter, const CapTolerances& T, double small, double late_small) {
    if (iter <= 1) return 0;
    const bool dsp = passes(C.ErrDsp, C.IncDsp, C.TotDsp, C.MaxDsp, T.ALT_TOL_DISP, small, late_small, iter, T);
    const bool rot = passes(C.ErrRot, C.IncRot, C.TotRot, C.MaxRot, T.ALT_TOL_ROT, small, late_small, iter, T);
    return dsp && rot ? 1 : 0;
}

}  // namespace

void CAP_MEASURES_2D(const CapVector3& DU, const CapVector3& DUSTEP, CapConvergence& C) {
    NORM_DISP_ROT(DU, C.IncDsp, C.IncRot);
    NORM_DISP_ROT(DUSTEP, C.TotDsp, C.TotRot);
    MAXNORM_DISP_ROT(DU, C.MaxDsp, C.MaxRot);
    C.ErrDsp = relative(C.IncDsp, C.TotDsp);
    C.ErrRot = relative(C.IncRot, C.TotRot);
}

void CAP_MEASURES_3D(const CapVector6& DU, const CapVector6& DUSTEP, CapConvergence& C) {
    NORMS_DISP_ROT(DU, C.IncDsp, C.IncRot);
    NORMS_DISP_ROT(DUSTEP, C.TotDsp, C.TotRot);
    MAXABS_DISP_ROT(DU, C.MaxDsp, C.MaxRot);
    C.ErrDsp = relative(C.IncDsp, C.TotDsp);
    C.ErrRot = relative(C.IncRot, C.TotRot);
}

int CAP_STEP_CONVERGED_2D(const CapConvergence& C, const int& ITER, const CapTolerances& T) {
    return converged(C, ITER, T, SMALL_2D, 0.0);
}

int CAP_STEP_CONVERGED_3D(const CapConvergence& C, const int& ITER, const CapTolerances& T) {
    return converged(C, ITER, T, SMALL_3D, SMALL_3D_LATE);
}
