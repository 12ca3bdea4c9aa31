// The mixed system of a loading given at a point of definition, its
// right-hand side, and the carrying of the results from the origin to the
// point, checked by hand and by the kinematics of a rigid cap.
#include <gtest/gtest.h>

#include <cmath>

#include "group/point_of_definition.h"

namespace {

// The motion of the point (x, y, z) of a rigid cap whose origin moves by U.
Vec6 point_motion(const Vec6& U, double x, double y, double z) {
    Vec6 d;
    d(1) = U(1) + z * U(5) - y * U(6);
    d(2) = U(2) - z * U(4) + x * U(6);
    d(3) = U(3) + y * U(4) - x * U(5);
    for (int i = 4; i <= 6; ++i) d(i) = U(i);
    return d;
}

Mat6 some_k() {
    Mat6 k;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) k(i, j) = 10.0 * i + j;
    return k;
}

Vec3 at(double x, double y, double z) {
    Vec3 p;
    p(1) = x;
    p(2) = y;
    p(3) = z;
    return p;
}

FArray<int, 6> flags6(int a, int b, int c, int d, int e, int f) {
    FArray<int, 6> g;
    const int v[6] = {a, b, c, d, e, f};
    for (int i = 1; i <= 6; ++i) g(i) = v[i - 1];
    return g;
}

TEST(PointOfDefinition, DisplacementGivenInXAtAPoint) {
    Mat12 a;
    const Mat6 k = some_k();
    BUILD_MIXED_SYSTEM(a, k, at(0.0, 2.0, 3.0), flags6(0, 1, 1, 1, 1, 1));
    const double row7[13] = {0, 1, 0, 0, 0, 3, -2, 0, 0, 0, 0, 0, 0};
    for (int j = 1; j <= 12; ++j) {
        EXPECT_EQ(a(7, j), row7[j]) << j;
        EXPECT_EQ(a(j, 7), row7[j]) << j;
    }
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(a(i, j), k(i, j));
    // The load-given degrees of freedom: a unit diagonal, nothing else.
    for (int r = 8; r <= 12; ++r)
        for (int j = 1; j <= 12; ++j) {
            EXPECT_EQ(a(r, j), r == j ? 1.0 : 0.0) << r << " " << j;
            EXPECT_EQ(a(j, r), r == j ? 1.0 : 0.0) << r << " " << j;
        }
}

TEST(PointOfDefinition, AllLoadsGivenBorderTheTangentWithTheIdentity) {
    Mat12 a;
    const Mat6 k = some_k();
    BUILD_MIXED_SYSTEM(a, k, at(1.0, 2.0, 3.0), flags6(1, 1, 1, 1, 1, 1));
    for (int j = 1; j <= 12; ++j)
        for (int i = 1; i <= 12; ++i) {
            const double want = (i <= 6 && j <= 6) ? k(i, j) : (i == j ? 1.0 : 0.0);
            EXPECT_EQ(a(i, j), want) << i << " " << j;
        }
    // The right-hand side has no constraint part: the solution is the plain
    // Newton increment and zero forces at the point.
    Vec12 b, outv;
    Vec6 r, f, dispp, u;
    for (int i = 1; i <= 6; ++i) {
        r(i) = i;
        f(i) = -i;
        dispp(i) = 5.0;
        u(i) = 0.1 * i;
    }
    BUILD_MIXED_RHS(b, outv, r, f, dispp, u, at(1.0, 2.0, 3.0), flags6(1, 1, 1, 1, 1, 1));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(b(i), r(i));
        EXPECT_EQ(outv(i), f(i));
        EXPECT_EQ(b(6 + i), 0.0);
        EXPECT_EQ(outv(6 + i), 0.0);
    }
}

TEST(PointOfDefinition, ConstraintRowsAreTheMotionOfThePoint) {
    // Every displacement given: row 6+i times U is the motion of the point in
    // degree of freedom i, and the right-hand side is what is still missing.
    const double x = 1.5, y = -2.0, z = 3.25;
    Mat12 a;
    BUILD_MIXED_SYSTEM(a, some_k(), at(x, y, z), flags6(0, 0, 0, 0, 0, 0));
    Vec6 u, dispp, r, f;
    for (int i = 1; i <= 6; ++i) {
        u(i) = 0.3 * i - 0.7 * (i % 2);
        dispp(i) = 0.05 * i;
    }
    const Vec6 d = point_motion(u, x, y, z);
    Vec12 b, outv;
    BUILD_MIXED_RHS(b, outv, r, f, dispp, u, at(x, y, z), flags6(0, 0, 0, 0, 0, 0));
    for (int i = 1; i <= 6; ++i) {
        double s = 0.0;
        for (int j = 1; j <= 6; ++j) s += a(6 + i, j) * u(j);
        EXPECT_NEAR(s, d(i), 1e-14) << i;
        EXPECT_EQ(a(6 + i, 6 + i), 0.0);
        EXPECT_NEAR(b(6 + i), dispp(i) - d(i), 1e-14) << i;
        EXPECT_EQ(outv(6 + i), dispp(i));
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(a(j, 6 + i), a(6 + i, j));
    }
}

TEST(PointOfDefinition, TwoDimensionalSystemAndRightHandSide) {
    // x vertical, y horizontal: the point moves by u_v - y r, u_h + x r, r.
    const double x = 4.0, y = -6.0;
    Mat3 k;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) k(i, j) = i * 3 + j;
    FArray<int, 3> fl;
    fl(1) = 0;
    fl(2) = 0;
    fl(3) = 0;
    Mat6 a;
    BUILD_BC_SYSTEM_2D(a, k, at(x, y, 0.0), fl);
    const double rows[3][3] = {{1, 0, -y}, {0, 1, x}, {0, 0, 1}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(a(3 + i, j), rows[i - 1][j - 1]);
            EXPECT_EQ(a(j, 3 + i), rows[i - 1][j - 1]);
            EXPECT_EQ(a(3 + i, 3 + j), 0.0);
            EXPECT_EQ(a(i, j), k(i, j));
        }
    Vec3 u, r, f, dispp;
    u(1) = 0.2;
    u(2) = -0.1;
    u(3) = 0.003;
    dispp(1) = 0.5;
    dispp(2) = 0.25;
    dispp(3) = 0.001;
    Vec6 b, outv;
    CAP_RESIDUAL_2D(b, outv, r, f, dispp, u, at(x, y, 0.0), fl);
    EXPECT_NEAR(b(4), 0.5 - (0.2 - y * 0.003), 1e-15);
    EXPECT_NEAR(b(5), 0.25 - (-0.1 + x * 0.003), 1e-15);
    EXPECT_NEAR(b(6), 0.001 - 0.003, 1e-15);
    EXPECT_EQ(outv(5), 0.25);

    fl(2) = 1;
    BUILD_BC_SYSTEM_2D(a, k, at(x, y, 0.0), fl);
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(a(5, j), j == 5 ? 1.0 : 0.0);
    CAP_RESIDUAL_2D(b, outv, r, f, dispp, u, at(x, y, 0.0), fl);
    EXPECT_EQ(b(5), 0.0);
    EXPECT_EQ(outv(5), 0.0);
}

TEST(PointOfDefinition, TransferToPointMovesMomentsByTheLeverArm) {
    const double x = 2.0, y = -1.0, z = 0.5;
    Vec6 u, load, loadpf;
    for (int i = 1; i <= 6; ++i) {
        u(i) = 0.01 * i * (i % 2 == 0 ? -1 : 1);
        load(i) = 100.0 * i + 7.0;
        loadpf(i) = -3.0 * i;
    }
    // Every displacement given: the forces stay, the moments are M - r x F,
    // and the work of the load is the same at the point and at the origin.
    {
        Vec6 l = load, dp, lp;
        int done = -1;
        TRANSFER_TO_POINT(u, l, at(x, y, z), dp, lp, loadpf, flags6(0, 0, 0, 0, 0, 0), done);
        EXPECT_EQ(done, 1);
        const double F[3] = {load(1), load(2), load(3)};
        const double rxF[3] = {y * F[2] - z * F[1], z * F[0] - x * F[2], x * F[1] - y * F[0]};
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(lp(i), load(i));
            EXPECT_NEAR(lp(3 + i), load(3 + i) - rxF[i - 1], 1e-12);
        }
        const Vec6 d = point_motion(u, x, y, z);
        double wp = 0.0, wo = 0.0;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_NEAR(dp(i), d(i), 1e-15);
            EXPECT_EQ(l(i), load(i));
            wp += lp(i) * dp(i);
            wo += load(i) * u(i);
        }
        EXPECT_NEAR(wp, wo, 1e-12 * std::fabs(wo));
    }
    // Loads given in Y and about Z: the given values replace the forces of
    // LOAD and stand at the point; the other moments use LOAD as it came.
    {
        Vec6 l = load, dp, lp;
        int done = -1;
        TRANSFER_TO_POINT(u, l, at(x, y, z), dp, lp, loadpf, flags6(0, 1, 0, 0, 0, 1), done);
        EXPECT_EQ(lp(2), loadpf(2));
        EXPECT_EQ(l(2), loadpf(2));
        EXPECT_EQ(lp(6), loadpf(6));
        EXPECT_EQ(l(6), load(6));
        EXPECT_NEAR(lp(4), load(4) - (y * load(3) - z * load(2)), 1e-12);
        EXPECT_NEAR(lp(5), load(5) - (z * load(1) - x * load(3)), 1e-12);
    }
}

TEST(PointOfDefinition, PointAtTheOriginIsNotTransferred) {
    Vec6 u, load, dp, lp, loadpf;
    for (int i = 1; i <= 6; ++i) {
        u(i) = i;
        load(i) = 10.0 * i;
        dp(i) = -1.0;
        lp(i) = -2.0;
        loadpf(i) = 5.0;
    }
    int done = -1;
    TRANSFER_TO_POINT(u, load, at(0.0, 0.0, 0.0), dp, lp, loadpf, flags6(1, 1, 1, 1, 1, 1), done);
    EXPECT_EQ(done, 0);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(load(i), 10.0 * i);
        EXPECT_EQ(dp(i), -1.0);
        EXPECT_EQ(lp(i), -2.0);
    }
    Vec3 u3, l3, dp3, lp3, lpf3;
    FArray<int, 3> fl;
    fl(1) = fl(2) = fl(3) = 1;
    l3(1) = 7.0;
    TRANSFER_TO_POINT_2D(u3, l3, at(0.0, 0.0, 9.0), dp3, lp3, lpf3, fl, done);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(l3(1), 7.0);
}

TEST(PointOfDefinition, TwoDimensionalTransfer) {
    const double x = 3.0, y = -2.0;
    Vec3 u, load, loadpf, dp, lp;
    u(1) = 0.1;
    u(2) = 0.2;
    u(3) = 0.003;
    load(1) = 1000.0;
    load(2) = -300.0;
    load(3) = 5000.0;
    loadpf(1) = 900.0;
    loadpf(2) = 11.0;
    loadpf(3) = 22.0;
    FArray<int, 3> fl;
    fl(1) = 1;
    fl(2) = 0;
    fl(3) = 0;
    int done = 0;
    TRANSFER_TO_POINT_2D(u, load, at(x, y, 0.0), dp, lp, loadpf, fl, done);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(dp(1), 0.1 - y * 0.003, 1e-15);
    EXPECT_NEAR(dp(2), 0.2 + x * 0.003, 1e-15);
    EXPECT_EQ(dp(3), 0.003);
    EXPECT_EQ(lp(1), 900.0);
    EXPECT_EQ(load(1), 900.0);
    EXPECT_EQ(lp(2), -300.0);
    // M - x F_h + y F_v with the vertical force as it came.
    EXPECT_NEAR(lp(3), 5000.0 - x * (-300.0) + y * 1000.0, 1e-12);
    EXPECT_EQ(load(3), 5000.0);
}

TEST(PointOfDefinition, MarkersAndSmallVectors) {
    FText<6> lrow, drow;
    MARK_PRESCRIBED_DOFS(flags6(1, 0, 1, 0, 0, 1), lrow, drow);
    EXPECT_EQ(lrow.str(), "* *  *");
    EXPECT_EQ(drow.str(), " * ** ");
    FText<3> l3, d3;
    FArray<int, 3> fl;
    fl(1) = 0;
    fl(2) = 1;
    fl(3) = 0;
    DOF_CONTROL_LABELS(fl, l3, d3);
    EXPECT_EQ(l3.str(), " * ");
    EXPECT_EQ(d3.str(), "* *");

    Vec6 v, w;
    for (int i = 1; i <= 6; ++i) v(i) = i - 3.5;
    NEGATE_VECTOR6(v, w);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w(i), -v(i));
    Vec3 a = at(1.0, -2.0, 3.0), b;
    COPY3(a, b);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(b(i), a(i));
}

TEST(PointOfDefinition, CouplingTermsAreLimitedRowByRow) {
    // Row 1 limits K(1,2) to 5 (|K(1,1)|/2) and K(2,1) with it; row 2 then
    // sees that 5 and limits it to 1 (|K(2,2)|/2), both ways, and K(2,3) to
    // -1 with its sign; row 3 finds nothing (K(3,1) = 3 stays).
    FArray<double, 3, 3> k;
    const double m[3][3] = {{10, 8, 1}, {7, 2, -6}, {3, -6, 40}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) k(i, j) = m[i - 1][j - 1];
    LIMIT_COUPLING_TERMS(k);
    const double want[3][3] = {{10, 1, 1}, {1, 2, -1}, {3, -1, 40}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(k(i, j), want[i - 1][j - 1]) << i << " " << j;
}

}  // namespace
