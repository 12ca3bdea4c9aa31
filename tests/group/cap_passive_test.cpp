// The passive resistance of an embedded cap checked by hand: the resistance
// diagram grows linearly from 0 at the ground surface to R at the cap bottom
// and acts over the embedded height of the cap.
#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric.h"
#include "group/cap_passive.h"
#include "model/group_step_state.h"

namespace {

constexpr double T = 24.0;   // cap thickness
constexpr double R = 100.0;  // resistance per unit length at the cap bottom
constexpr double X0 = 30.0;  // vertical coordinate of the cap bottom

TEST(CapPassive, ForceAndMomentByHand) {
    struct Case {
        const char* what;
        double offset;
        double H, ptop, c, b;
    };
    // b = H [(H/2 - x0) ptop + (R - ptop)/2 (H/3 - x0)].
    const Case cases[] = {
        {"D = 2T: the whole cap is embedded", -2.0 * T, T, R / 2.0, 0.75 * R * T,
         T * ((12.0 - X0) * 50.0 + 25.0 * (8.0 - X0))},
        {"D = T/2: the embedded part starts at the ground", -T / 2.0, T / 2.0, 0.0, 0.5 * R * T / 2.0,
         12.0 * (0.5 * R * (4.0 - X0))},
        {"D = T: the top of the cap at the ground", -T, T, 0.0, 0.5 * R * T, T * (0.5 * R * (8.0 - X0))},
    };
    for (const Case& k : cases) {
        PassiveForce pf;
        PASSIVE_FORCE_RULE(k.offset, R, T, X0, pf);
        EXPECT_EQ(pf.EMBEDDED, 1) << k.what;
        EXPECT_NEAR(pf.H, k.H, 1e-12) << k.what;
        EXPECT_NEAR(pf.PTOP, k.ptop, 1e-12) << k.what;
        EXPECT_NEAR(pf.C, k.c, 1e-9 * k.c) << k.what;
        EXPECT_NEAR(pf.B, k.b, 1e-9 * std::fabs(k.b)) << k.what;
        // The moment is the force at its point of action, about the origin.
        EXPECT_NEAR(pf.B, -pf.C * PASSIVE_POSITION(pf, X0, pf.C), 1e-9 * std::fabs(k.b)) << k.what;
    }
}

TEST(CapPassive, PointOfActionIsTheCentroidOfTheDiagram) {
    // D = 2T: a rectangle 50 x 24 at 12 and a triangle 50 x 24 / 2 at 8
    // above the cap bottom.
    PassiveForce pf;
    PASSIVE_FORCE_RULE(-2.0 * T, R, T, X0, pf);
    const double lever = (1200.0 * 12.0 + 600.0 * 8.0) / 1800.0;
    EXPECT_NEAR(PASSIVE_POSITION(pf, X0, pf.C), X0 - lever, 1e-12);
    EXPECT_NEAR(PASSIVE_POSITION(pf, X0, -pf.C), X0 - lever, 1e-12);
    EXPECT_EQ(PASSIVE_POSITION(pf, X0, 0.0), X0);
}

TEST(CapPassive, CapNotBelowTheGroundGivesNothing) {
    for (const double offset : {sp(-1.0e-6f), -9.0e-7, 0.0, 5.0}) {
        PassiveForce pf;
        PASSIVE_FORCE_RULE(offset, R, T, X0, pf);
        EXPECT_EQ(pf.EMBEDDED, 0) << offset;
        EXPECT_EQ(pf.C, 0.0) << offset;
        EXPECT_EQ(pf.B, 0.0) << offset;
        EXPECT_EQ(PASSIVE_POSITION(pf, X0, pf.C), X0) << offset;
    }
}

TEST(CapPassive, ThreeDimensionalSplitOpposesTheMovement) {
    PassiveForce pf;
    PASSIVE_FORCE_RULE(-2.0 * T, R, T, X0, pf);
    const double c = pf.C, b = pf.B;
    struct Case {
        double uy, uz;
        double r2, r3, r5, r6;
    };
    const Case cases[] = {
        {0.3, 0.0, -c, 0.0, 0.0, b},                           // along Y only
        {-0.3, 0.0, c, 0.0, 0.0, -b},                          // back along Y
        {0.0, 0.2, 0.0, -c, -b, 0.0},                          // along Z only
        {0.2, 0.2, -0.5 * c, -0.5 * c, -0.5 * b, 0.5 * b},     // at 45 degrees
        {0.1, -0.3, -0.25 * c, 0.75 * c, 0.75 * b, 0.25 * b},  // one part in four along Y
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},                        // no movement
        {1e-15, 0.0, 0.0, 0.0, 0.0, 0.0},                      // at most 1e-14
    };
    for (const Case& k : cases) {
        FArray<double, 6> u, r;
        u(1) = 0.7;
        u(2) = k.uy;
        u(3) = k.uz;
        u(4) = 0.01;
        u(5) = 0.02;
        u(6) = 0.03;
        PASSIVE_SPLIT_3D(r, u, pf);
        const double tol = 1e-12 * c;
        EXPECT_EQ(r(1), 0.0);
        EXPECT_EQ(r(4), 0.0);
        EXPECT_NEAR(r(2), k.r2, tol) << k.uy << " " << k.uz;
        EXPECT_NEAR(r(3), k.r3, tol) << k.uy << " " << k.uz;
        EXPECT_NEAR(r(5), k.r5, tol) << k.uy << " " << k.uz;
        EXPECT_NEAR(r(6), k.r6, tol) << k.uy << " " << k.uz;
        EXPECT_DOUBLE_EQ(CAP_PASSIVE_STATE.CAP_HORIZ_DISP, std::sqrt(k.uy * k.uy + k.uz * k.uz));
    }
}

TEST(CapPassive, TwoDimensionalVectorHasNoForceWithoutHorizontalMovement) {
    PassiveForce pf;
    PASSIVE_FORCE_RULE(-T / 2.0, R, T, X0, pf);
    struct Case {
        double uh;
        double fp;  // in units of c; the moment follows with b
    };
    const Case cases[] = {{0.4, 1.0}, {-0.4, -1.0}, {0.0, 0.0}, {-0.0, 0.0}, {1e-15, 0.0}, {-1e-15, 0.0}};
    for (const Case& k : cases) {
        CapVector3 u, p;
        u(1) = 0.5;
        u(2) = k.uh;
        u(3) = 0.01;
        double fp = 99.0;
        PASSIVE_VECTOR_2D(p, u, pf, fp);
        EXPECT_EQ(fp, k.fp * pf.C) << k.uh;
        EXPECT_EQ(p(1), 0.0) << k.uh;
        EXPECT_EQ(p(2), -k.fp * pf.C) << k.uh;
        EXPECT_EQ(p(3), k.fp * pf.B) << k.uh;
    }
}

}  // namespace
