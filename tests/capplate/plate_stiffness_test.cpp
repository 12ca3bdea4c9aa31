// The plate element's stiffness, internal forces and stress-recovery records:
// closed-form entries of rectangles, the uncoupled groups and symmetry, the
// nominal in-plane rotation entries, rigid-body modes, a uniform stretch and a
// pure bending field read back from the stored stress matrices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "base/numeric.h"
#include "capplate/plate_fixture.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"
#include "zorva.h"

namespace {

PlateFeArrays& A = PLATE_FE_ARRAYS;

double K(int i, int j, int e = 1) { return A.ELEMENT_STIFFNESS(i, j, e); }
// Entry of DOF d of element node a.
int P(int a, int d) { return 6 * (a - 1) + d; }

void EXPECT_REL(double got, double want, double tol, const std::string& what) {
    EXPECT_NEAR(got, want, tol * std::abs(want)) << what;
}

// The closed forms of the 2 x 2 rule with its single-precision abscissa g:
// the integral of (dN/dxi)^2 that is 1/3 with g^2 = 1/3 is (1 + g^2)/4 here,
// and the ab/9 of N^2 is (1 + g^2)^2 ab/16.
const double G = sp(0.577350269f);
const double THIRD = (1 + G * G) / 4;
const double NINTH = (1 + G * G) * (1 + G * G) / 16;
constexpr double TOL = 1e-13;

TEST(PlateStiffness, FourNodeRectangleMatchesClosedForms) {
    const double a = 2.0, b = 1.5;
    PlateModel m = RECTANGLE_MODEL(4, a, b);
    m.E = 2.0e5;
    m.nu = 0.3;
    m.t = 0.4;
    PlateFixture fx(m);
    ASSERT_EQ(fx.form_stiffness(), 0);
    const double E = m.E, nu = m.nu, t = m.t;
    const double kgt = E * t / (sp(2.4f) * (1 + nu));
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    // E t/(1 - nu^2) (b/(3a) + (1 - nu) a/(6b)) and its kin, 1/3 and 1/9 as the rule gives them.
    for (int node = 1; node <= 4; ++node) {
        EXPECT_REL(K(P(node, 1), P(node, 1)), E * t / (1 - nu * nu) * (THIRD * b / a + (1 - nu) / 2 * THIRD * a / b),
                   TOL, "UX");
        EXPECT_REL(K(P(node, 2), P(node, 2)), E * t / (1 - nu * nu) * (THIRD * a / b + (1 - nu) / 2 * THIRD * b / a),
                   TOL, "UY");
        EXPECT_REL(K(P(node, 3), P(node, 3)), kgt * (THIRD * b / a + THIRD * a / b), TOL, "UZ");
        EXPECT_REL(K(P(node, 4), P(node, 4)), D * (THIRD * b / a + (1 - nu) / 2 * THIRD * a / b) + kgt * NINTH * a * b,
                   TOL, "ROTX");
        EXPECT_REL(K(P(node, 5), P(node, 5)), D * (THIRD * a / b + (1 - nu) / 2 * THIRD * b / a) + kgt * NINTH * a * b,
                   TOL, "ROTY");
        // The same to the exact 1/3 and 1/9, as far as the rule's constants allow.
        EXPECT_REL(K(P(node, 4), P(node, 4)), D * (b / (3 * a) + (1 - nu) * a / (6 * b)) + kgt * a * b / 9, 1e-6,
                   "ROTX, exact thirds");
    }
    // A square: E t (3 - nu) / (6 (1 - nu^2)).
    PlateModel sq = RECTANGLE_MODEL(4, 1.7, 1.7);
    PlateFixture fs(sq);
    ASSERT_EQ(fs.form_stiffness(), 0);
    EXPECT_REL(K(1, 1), sq.E * sq.t * (3 - sq.nu) / (6 * (1 - sq.nu * sq.nu)), 1e-6, "square UX");
    EXPECT_REL(K(1, 1), sq.E * sq.t * (3 - sq.nu) / (2 * (1 - sq.nu * sq.nu)) * THIRD, TOL, "square UX");
}

// The membrane (UX, UY), plate (UZ, ROTX, ROTY) and rotation (ROTZ) groups
// never couple, and the matrix is symmetric; checked on a distorted element
// of every node count.
TEST(PlateStiffness, GroupsUncoupledAndMatrixSymmetric) {
    const int group[] = {0, 1, 1, 2, 2, 2, 3};
    for (int nnode : {4, 8, 9}) {
        PlateModel m = RECTANGLE_MODEL(nnode, 2.0, 1.0);
        // Skew the element: shift by y and bend the upper side.
        for (auto& c : m.coords) {
            c[0] += 0.4 * c[1];
            c[1] += 0.1 * c[0] * c[0];
        }
        PlateFixture fx(m);
        ASSERT_EQ(fx.form_stiffness(), 0) << nnode;
        const int nevab = 6 * nnode;
        for (int i = 1; i <= nevab; ++i) {
            for (int j = 1; j <= nevab; ++j) {
                EXPECT_EQ(K(i, j), K(j, i)) << nnode << ": " << i << "," << j;
                if (group[(i - 1) % 6 + 1] != group[(j - 1) % 6 + 1]) {
                    EXPECT_EQ(K(i, j), 0.0) << i << "," << j;
                }
            }
        }
        // The rotation entries sit on the diagonal only.
        for (int a = 1; a <= nnode; ++a)
            for (int b = 1; b <= nnode; ++b)
                if (a != b) {
                    EXPECT_EQ(K(6 * a, 6 * b), 0.0);
                }
    }
}

// Eight-node rectangle: Jz = ab(a^2 + b^2)/12, kz = Jz G / t, and the ROTZ
// diagonal N_a kz with N_a at the last Gauss point (1/sqrt(3), 1/sqrt(3)).
TEST(PlateStiffness, InPlaneRotationEntriesFollowTheLastGaussPoint) {
    const double a = 3.0, b = 2.0;
    PlateModel m = RECTANGLE_MODEL(8, a, b, 5.0, -1.0);
    PlateFixture fx(m);
    ASSERT_EQ(fx.form_stiffness(), 0);
    // ab(a^2 + b^2)/12 with g^2 for 1/3.
    const double jz = a * b * (a * a + b * b) * G * G / 4;
    const double kz = jz * m.E / (2 * (1 + m.nu) * m.t);
    const double r = G;  // 1/sqrt(3) in single precision
    const double want[] = {-kz * r / 6, -kz / 6, kz * r / 6, -kz / 6,
                           (1 - r) * kz / 3, (1 + r) * kz / 3, (1 + r) * kz / 3, (1 - r) * kz / 3};
    // The serendipity functions at (g, g), exact in g: corners
    // (1 + g sa)(1 + g ta)(g sa + g ta - 1)/4, mid-sides as their formulas give.
    const double exact[] = {(1 - G) * (1 - G) * (-2 * G - 1) / 4, -(1 - G * G) / 4, (1 + G) * (1 + G) * (2 * G - 1) / 4,
                            -(1 - G * G) / 4, (1 - G * G) * (1 - G) / 2, (1 + G) * (1 - G * G) / 2,
                            (1 - G * G) * (1 + G) / 2, (1 - G) * (1 - G * G) / 2};
    for (int node = 1; node <= 8; ++node) {
        EXPECT_REL(K(6 * node, 6 * node), want[node - 1], 1e-6, "ROTZ of node " + std::to_string(node));
        EXPECT_REL(K(6 * node, 6 * node), exact[node - 1] * kz, TOL, "ROTZ of node " + std::to_string(node));
    }
}

// One Gauss point: dv = 4 DJ = ab at the centre, where the eight-node corner
// functions are -1/4 and their derivatives 0; the polar moment is 0 there, so
// every rotation entry is 0.
TEST(PlateStiffness, OneGaussPointIntegratesAtTheCentre) {
    const double a = 2.0, b = 0.8;
    PlateModel m = RECTANGLE_MODEL(8, a, b);
    m.ngaus = 1;
    PlateFixture fx(m);
    ASSERT_EQ(fx.form_stiffness(), 0);
    const double kgt = m.E * m.t / (sp(2.4f) * (1 + m.nu));
    EXPECT_REL(K(P(5, 2), P(5, 2)), m.E * m.t * a / ((1 - m.nu * m.nu) * b), 1e-14, "UY of mid-side 5");
    EXPECT_REL(K(P(1, 4), P(1, 4)), kgt * a * b / 16, 1e-14, "ROTX of corner 1");
    EXPECT_EQ(K(P(1, 1), P(1, 1)), 0.0);  // no strain at the centre for a corner's UX
    for (int node = 1; node <= 8; ++node) EXPECT_EQ(K(6 * node, 6 * node), 0.0);
    EXPECT_NEAR(PLATE_FE_WORK.GAUSS_POINT_XY(1, 1), a / 2, 1e-15);
    EXPECT_NEAR(PLATE_FE_WORK.GAUSS_POINT_XY(2, 1), b / 2, 1e-15);
}

// Element vector minus K (ASDIS + TSDIS), the nodal values gathered through
// the element's node list; zero displacements leave the vectors as they were.
TEST(PlateStiffness, InternalForcesAreSubtractedFromTheElementVectors) {
    PlateModel m = RECTANGLE_MODEL(8, 2.0, 1.0);
    // A second element to the right, sharing the side 2-6-3 in reversed order.
    m.coords.push_back({4.0, 0.0});  // 9
    m.coords.push_back({4.0, 1.0});  // 10
    m.coords.push_back({3.0, 0.0});  // 11
    m.coords.push_back({4.0, 0.5});  // 12
    m.coords.push_back({3.0, 1.0});  // 13
    m.elements.push_back({2, 9, 10, 3, 11, 12, 13, 6});
    PlateFixture fx(m);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int e = 1; e <= 2; ++e)
        for (int i = 1; i <= 48; ++i) A.ELEMENT_VECTORS(i, e) = 10.0 * i + e;
    ASSERT_EQ(fx.form_stiffness(), 0);
    for (int e = 1; e <= 2; ++e)
        for (int i = 1; i <= 48; ++i) EXPECT_EQ(A.ELEMENT_VECTORS(i, e), 10.0 * i + e);

    for (int n = 1; n <= 6 * 13; ++n) {
        A.ASDIS(n) = u(rng);
        A.TSDIS(n) = u(rng);
    }
    ASSERT_EQ(fx.form_stiffness(), 0);
    for (int e = 1; e <= 2; ++e) {
        for (int i = 1; i <= 48; ++i) {
            double ku = 0.0;
            for (int a = 1; a <= 8; ++a) {
                const int node = m.elements[e - 1][a - 1];
                for (int d = 1; d <= 6; ++d)
                    ku += K(i, P(a, d), e) * (A.ASDIS(6 * (node - 1) + d) + A.TSDIS(6 * (node - 1) + d));
            }
            EXPECT_NEAR(A.ELEMENT_VECTORS(i, e), 10.0 * i + e - ku, 1e-9 * (1 + std::abs(ku)));
        }
    }
}

// Rigid-body motions of a distorted eight-node element produce no internal
// force.
TEST(PlateStiffness, RigidBodyModesGiveNoInternalForce) {
    const PlateModel m = DISTORTED_MODEL();
    struct Mode {
        const char* name;
        double ux0, uy0, omega, uz0, alpha, beta;
    };
    const Mode modes[] = {
        {"UX constant", 0.3, 0, 0, 0, 0, 0},     {"UY constant", 0, -0.7, 0, 0, 0, 0},
        {"in-plane rotation", 0, 0, 0.2, 0, 0, 0}, {"UZ constant", 0, 0, 0, 1.1, 0, 0},
        {"tilt", 0, 0, 0, 0, 0.25, -0.4},
    };
    for (const Mode& md : modes) {
        PlateFixture fx(m);
        for (int n = 1; n <= 8; ++n) {
            const double x = m.coords[n - 1][0], y = m.coords[n - 1][1];
            const int base = 6 * (n - 1);
            A.ASDIS(base + 1) = md.ux0 - md.omega * y;
            A.ASDIS(base + 2) = md.uy0 + md.omega * x;
            A.TSDIS(base + 3) = md.uz0 + md.alpha * x + md.beta * y;
            A.TSDIS(base + 4) = md.alpha;
            A.ASDIS(base + 5) = md.beta;
        }
        ASSERT_EQ(fx.form_stiffness(), 0);
        double kmax = 0.0;
        for (int i = 1; i <= 48; ++i)
            for (int j = 1; j <= 48; ++j) kmax = std::max(kmax, std::abs(K(i, j)));
        for (int i = 1; i <= 48; ++i) EXPECT_NEAR(A.ELEMENT_VECTORS(i, 1), 0.0, 1e-10 * kmax * 3) << md.name << " " << i;
    }
}

// Stress resultant r at Gauss point g from the stored record of element e
// and the element's nodal values of its group.
double stored_membrane(int e, int r, int g, const double* u) {
    double s = 0.0;
    for (int v = 1; v <= 16; ++v)
        s += A.PLATE_STRESS_RECORDS(PLATE_RECORD_MEMBRANE_STORE + (r - 1) + 3 * (v - 1) + 54 * (g - 1), e) * u[v - 1];
    return s;
}
double stored_plate(int e, int r, int g, const double* u) {
    double s = 0.0;
    for (int v = 1; v <= 24; ++v)
        s += A.PLATE_STRESS_RECORDS(PLATE_RECORD_PLATE_STORE + (r - 1) + 5 * (v - 1) + 135 * (g - 1), e) * u[v - 1];
    return s;
}

TEST(PlateStressRecords, UniformStretchGivesPlaneStressAtEveryGaussPoint) {
    const PlateModel m = DISTORTED_MODEL();
    PlateFixture fx(m);
    ASSERT_EQ(fx.form_stiffness(), 0);
    const double eps = 1e-3;
    double u[16];
    for (int n = 1; n <= 8; ++n) {
        u[2 * (n - 1)] = eps * m.coords[n - 1][0];
        u[2 * (n - 1) + 1] = 0.0;
    }
    const double d = m.E / (1 - m.nu * m.nu);
    for (int g = 1; g <= 4; ++g) {
        EXPECT_NEAR(stored_membrane(1, 1, g, u), eps * d, 1e-10 * eps * d) << g;
        EXPECT_NEAR(stored_membrane(1, 2, g, u), m.nu * eps * d, 1e-10 * eps * d) << g;
        EXPECT_NEAR(stored_membrane(1, 3, g, u), 0.0, 1e-10 * eps * d) << g;
        // The record's Gauss points are those of the work area.
        EXPECT_EQ(A.PLATE_STRESS_RECORDS(PLATE_RECORD_GAUSS_XY + 2 * (g - 1), 1), PLATE_FE_WORK.GAUSS_POINT_XY(1, g));
        EXPECT_EQ(A.PLATE_STRESS_RECORDS(PLATE_RECORD_GAUSS_XY + 2 * (g - 1) + 1, 1),
                  PLATE_FE_WORK.GAUSS_POINT_XY(2, g));
    }
}

// w = x^2/2 with ROTX = x (no shear strain): kx = -1, so Mx = -D, My = -nu D,
// Mxy = Qx = Qy = 0 at every Gauss point of a rectangle.
TEST(PlateStressRecords, PureBendingGivesConstantMoments) {
    for (int ngaus : {2, 3}) {
        PlateModel m = RECTANGLE_MODEL(8, 2.5, 1.5, -1.0, 0.5);
        m.ngaus = ngaus;
        PlateFixture fx(m);
        ASSERT_EQ(fx.form_stiffness(), 0);
        double u[24];
        for (int n = 1; n <= 8; ++n) {
            const double x = m.coords[n - 1][0];
            u[3 * (n - 1)] = x * x / 2;
            u[3 * (n - 1) + 1] = x;
            u[3 * (n - 1) + 2] = 0.0;
        }
        const double D = m.E * m.t * m.t * m.t / (12 * (1 - m.nu * m.nu));
        for (int g = 1; g <= ngaus * ngaus; ++g) {
            EXPECT_NEAR(stored_plate(1, 1, g, u), -D, 1e-10 * D) << ngaus << " " << g;
            EXPECT_NEAR(stored_plate(1, 2, g, u), -m.nu * D, 1e-10 * D);
            EXPECT_NEAR(stored_plate(1, 3, g, u), 0.0, 1e-10 * D);
            EXPECT_NEAR(stored_plate(1, 4, g, u), 0.0, 1e-9 * D);
            EXPECT_NEAR(stored_plate(1, 5, g, u), 0.0, 1e-9 * D);
        }
    }
}

// A clockwise element in the middle of the pass: its message and status 52;
// the elements before it are formed, it and the ones after are not.
TEST(PlateStiffness, ClockwiseElementEndsThePassWithItsStatus) {
    PlateModel m = RECTANGLE_MODEL(4, 1.0, 1.0);
    m.coords.push_back({2.0, 0.0});  // 5
    m.coords.push_back({2.0, 1.0});  // 6
    m.elements.push_back({2, 3, 6, 5});  // clockwise
    m.elements.push_back({2, 5, 6, 3});
    PlateFixture fx(m);
    EXPECT_EQ(fx.form_stiffness(), ZORVA_STATUS_PLATE_ELEMENT_AREA);
    EXPECT_GT(K(1, 1, 1), 0.0);
    EXPECT_EQ(K(1, 1, 2), 0.0);
    EXPECT_EQ(K(1, 1, 3), 0.0);
    EXPECT_NE(fx.echo().find(" ELEMENT NUMBER     2\n"), std::string::npos);
}

}  // namespace
