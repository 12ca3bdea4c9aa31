// The convergence tests of the cap iteration: the measures of an increment
// and the translation and rotation tests with their fixed limits (1e-10 in
// two dimensions; 1e-12, and 1e-8 after iteration 40, in three), the
// alternative tolerances, and iteration 1 that never converges.
#include <gtest/gtest.h>

#include <cmath>

#include "group/cap_convergence.h"

namespace {

CapVector3 v3(double a, double b, double c) {
    CapVector3 v;
    v(1) = a;
    v(2) = b;
    v(3) = c;
    return v;
}

TEST(CapConvergence, MeasuresOfAnIncrement2D) {
    CapConvergence c;
    CAP_MEASURES_2D(v3(3e-3, -4e-3, 2e-5), v3(0.3, 0.4, -1e-3), c);
    EXPECT_DOUBLE_EQ(c.IncDsp, 5e-3);
    EXPECT_DOUBLE_EQ(c.IncRot, 2e-5);
    EXPECT_DOUBLE_EQ(c.TotDsp, 0.5);
    EXPECT_DOUBLE_EQ(c.TotRot, 1e-3);
    EXPECT_DOUBLE_EQ(c.MaxDsp, 4e-3);
    EXPECT_DOUBLE_EQ(c.MaxRot, 2e-5);
    EXPECT_DOUBLE_EQ(c.ErrDsp, 1e-2);
    EXPECT_DOUBLE_EQ(c.ErrRot, 2e-2);
    // A step sum of 0 gives the increment itself as the error.
    CAP_MEASURES_2D(v3(0.0, 0.25, 0.0), v3(0.0, 0.0, 0.0), c);
    EXPECT_EQ(c.ErrDsp, 0.25);
    EXPECT_EQ(c.ErrRot, 0.0);
}

TEST(CapConvergence, TestsTwoAndThreeDimensions) {
    CapTolerances tol;
    tol.TOL_CAP_MOVEMENT = 1e-5;
    struct Case {
        const char* what;
        CapConvergence c;
        int iter;
        int alt_flag;
        int want_2d, want_3d;
    };
    auto mk = [](double err_d, double inc_d, double tot_d, double err_r, double inc_r, double tot_r) {
        CapConvergence c;
        c.ErrDsp = err_d;
        c.IncDsp = inc_d;
        c.TotDsp = tot_d;
        c.ErrRot = err_r;
        c.IncRot = inc_r;
        c.TotRot = tot_r;
        c.MaxDsp = inc_d;
        c.MaxRot = inc_r;
        return c;
    };
    const Case cases[] = {
        {"both errors within the tolerance", mk(1e-6, 1e-3, 1e3, 1e-6, 1e-3, 1e3), 2, 0, 1, 1},
        {"iteration 1 never converges", mk(0, 0, 0, 0, 0, 0), 1, 0, 0, 0},
        {"zero increment converges from iteration 2", mk(0.5, 0.0, 1.0, 0.5, 0.0, 1.0), 2, 0, 1, 1},
        {"rotation stays 0", mk(1e-6, 1e-3, 1e3, 0.0, 0.0, 0.0), 2, 0, 1, 1},
        {"translation error too large", mk(1e-3, 1e-3, 1.0, 0.0, 0.0, 0.0), 5, 0, 0, 0},
        {"increment 5e-11: 2D only", mk(0.5, 5e-11, 1e-10 * 1.5, 0.0, 0.0, 0.0), 3, 0, 1, 0},
        // The limits are single-precision constants.
        {"increment at the 2D limit", mk(0.5, double(1.0e-10f), 1.0, 0.0, 0.0, 0.0), 3, 0, 1, 0},
        {"increment just above the 2D limit", mk(0.5, 1.0000001e-10, 1.0, 0.0, 0.0, 0.0), 3, 0, 0, 0},
        {"3D total 5e-9 at iteration 40", mk(0.5, 1e-3, 5e-9, 0.0, 0.0, 0.0), 40, 0, 0, 0},
        {"3D total 5e-9 at iteration 41", mk(0.5, 1e-3, 5e-9, 0.0, 0.0, 0.0), 41, 0, 0, 1},
        {"3D increment at 1e-12", mk(0.5, double(1.0e-12f), 1.0, 0.0, 0.0, 0.0), 2, 0, 1, 1},
        {"rotation test fails alone", mk(1e-6, 1e-3, 1e3, 0.5, 1e-3, 2e-3), 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        tol.ALT_TOL_FLAG = c.alt_flag;
        EXPECT_EQ(CAP_STEP_CONVERGED_2D(c.c, c.iter, tol), c.want_2d) << c.what;
        EXPECT_EQ(CAP_STEP_CONVERGED_3D(c.c, c.iter, tol), c.want_3d) << c.what;
    }
}

TEST(CapConvergence, AlternativeTolerances) {
    CapTolerances tol;
    tol.TOL_CAP_MOVEMENT = 1e-6;
    tol.ALT_TOL_DISP = 1.0;  // larger than every increment
    tol.ALT_TOL_ROT = 1.0;
    CapConvergence c;
    CAP_MEASURES_2D(v3(0.01, 0.02, 0.003), v3(0.01, 0.02, 0.003), c);  // errors of 1
    EXPECT_EQ(CAP_STEP_CONVERGED_2D(c, 2, tol), 0);
    tol.ALT_TOL_FLAG = 1;
    EXPECT_EQ(CAP_STEP_CONVERGED_2D(c, 2, tol), 1);
    EXPECT_EQ(CAP_STEP_CONVERGED_2D(c, 1, tol), 0);
    // Each tolerance checks its own part: a rotation above its own fails.
    tol.ALT_TOL_ROT = 0.001;
    EXPECT_EQ(CAP_STEP_CONVERGED_2D(c, 2, tol), 0);
    tol.ALT_TOL_ROT = 0.003;  // equal passes
    EXPECT_EQ(CAP_STEP_CONVERGED_2D(c, 2, tol), 1);
}

}  // namespace
