// The cap-pile transfers: rotations orthonormal and right-handed, each
// transfer the transpose of its partner, the lever arms, and the round trip of
// a stiffness from the head to the origin kept symmetric.
#include "pile/pile_transforms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/storage_reset.h"
#include "model/pile_geom.h"

namespace {

constexpr double PI = 3.141592653589793;
double deg(double d) { return d * PI / 180.0; }

// Takes the angles in degrees and stores them in radians. X goes to PILE_COORD_X, which is the
// field of the 3D transforms; the 2D test fills PILE_HEAD_X instead.
void set_pile_3d(int p, double x, double y, double z, double alpha, double beta, double theta) {
    PileGeom& g = PILE_GEOM;
    g.PILE_COORD_X(p) = x;
    g.PILE_HEAD_Y(p) = y;
    g.PILE_HEAD_Z(p) = z;
    g.PILE_ALPHA(p) = deg(alpha);
    g.PILE_BETA(p) = deg(beta);
    g.PILE_THETA(p) = deg(theta);
}

// Builds the four matrices from PILE_GEOM as it stands at construction, so the pile must be set
// before an object is made; later changes of the geometry do not reach it.
struct Transforms3D {
    PileTransform3D force, disp, p2c, c2p;
    explicit Transforms3D(int p) { BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p); }
};

double det3(const PileTransform3D& a, int o) {
    auto m = [&](int i, int j) { return a(i + o, j + o); };
    return m(1, 1) * (m(2, 2) * m(3, 3) - m(2, 3) * m(3, 2)) - m(1, 2) * (m(2, 1) * m(3, 3) - m(2, 3) * m(3, 1)) +
           m(1, 3) * (m(2, 1) * m(3, 2) - m(2, 2) * m(3, 1));
}

class PileTransforms : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
};

TEST_F(PileTransforms, RotationsAreProperAndTransfersAreTransposes) {
    // Vertical, battered in several directions, turned, lying flat, and
    // beyond the vertical.
    struct Case {
        double x, y, z, alpha, beta, theta;
    };
    const Case cases[] = {{0, 0, 0, 0, 90, 0},     {1.5, 3, -4, 0, 90, 0},     {2, -6, 5, 30, 75, 0},
                          {0, 10, 10, 135, 60, 40}, {-3, 2, 7, -70, 80, 200},   {0, 0, 0, 0, 0, 0},
                          {4, 1, 1, 250, 15, -35},  {0.5, -2, 3, 10, 100, 90}};
    int p = 0;
    for (const Case& c : cases) {
        ++p;
        PILE_GEOM.NPILE = p;
        set_pile_3d(p, c.x, c.y, c.z, c.alpha, c.beta, c.theta);
        const Transforms3D t(p);
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                // Transposes are compared without tolerance, since partner entries must be the
                // same number. The products below pass through rounding and get 1e-14.
                EXPECT_EQ(t.disp(i, j), t.force(j, i)) << "pile " << p << " (" << i << "," << j << ")";
                EXPECT_EQ(t.c2p(i, j), t.p2c(j, i)) << "pile " << p << " (" << i << "," << j << ")";
                // R R^T = I in both blocks, zeros off them.
                double rrt = 0.0;
                for (int k = 1; k <= 6; ++k) rrt += t.p2c(i, k) * t.c2p(k, j);
                EXPECT_NEAR(rrt, i == j ? 1.0 : 0.0, 1e-14) << "pile " << p << " (" << i << "," << j << ")";
                // True where one index belongs to the first three and the other to the last three:
                // the two off-diagonal blocks, which must be exactly zero because a rotation does
                // not mix forces with moments.
                if ((i <= 3) != (j <= 3)) {
                    EXPECT_EQ(t.p2c(i, j), 0.0);
                }
            }
        EXPECT_NEAR(det3(t.p2c, 0), 1.0, 1e-14) << "pile " << p;
        EXPECT_NEAR(det3(t.p2c, 3), 1.0, 1e-14) << "pile " << p;

        // A pure force F at the head gives the moment r x F at the origin; a
        // pure rotation w of the cap moves the head by w x r.
        const double r[3] = {c.x, c.y, c.z};
        // One vector serves as both the force F and the cap rotation w. For the second case, r =
        // (1.5, 3, -4), the first component of r x F is 3 * 2.1 - (-4) * (-1.3) = 1.1, so the
        // moment is 1.1 and the head moves by -1.1.
        const double f[3] = {0.7, -1.3, 2.1};
        const double cross[3] = {r[1] * f[2] - r[2] * f[1], r[2] * f[0] - r[0] * f[2], r[0] * f[1] - r[1] * f[0]};
        for (int i = 1; i <= 3; ++i) {
            double m = 0.0, u = 0.0;
            for (int k = 1; k <= 3; ++k) {
                // The lever arms sit in the lower left block of the force transfer and in the
                // upper right block of the displacement transfer.
                m += t.force(i + 3, k) * f[k - 1];
                u += t.disp(i, k + 3) * f[k - 1];
            }
            EXPECT_NEAR(m, cross[i - 1], 1e-13);
            EXPECT_NEAR(u, -cross[i - 1], 1e-13);  // w x r = -(r x w)
        }
    }
}

TEST_F(PileTransforms, VerticalAndFlatPilesAndHeadAtOrigin) {
    PILE_GEOM.NPILE = 2;
    set_pile_3d(1, 0, 0, 0, 0, 90, 0);
    set_pile_3d(2, 0, 0, 0, 0, 0, 0);
    const Transforms3D v(1);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            const double id = i == j ? 1.0 : 0.0;
            // The cosine of 90 degrees comes out near 6e-17 with a rounded PI, hence the
            // tolerance. The force and displacement transfers hold only zero lever arms here and
            // must be the exact identity.
            EXPECT_NEAR(v.p2c(i, j), id, 1e-16);
            EXPECT_EQ(v.force(i, j), id);
            EXPECT_EQ(v.disp(i, j), id);
        }
    // Axis along Y: columns (0,1,0), (-1,0,0), (0,0,1).
    const Transforms3D h(2);
    const double expect[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(h.p2c(i, j), expect[i - 1][j - 1], 1e-16);
}

TEST_F(PileTransforms, StiffnessCarriedToTheOriginStaysSymmetric) {
    PILE_GEOM.NPILE = 1;
    set_pile_3d(1, 1.0, -3.0, 4.5, 40, 70, 25);
    const Transforms3D t(1);
    PileTransform3D k, tmp, ko;
    // Symmetric, with every entry non-zero: 10 to 60 on the diagonal, and for example 1/3 at both
    // (1,2) and (2,1). Full coupling brings every block of the transfers into the result.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) k(i, j) = i == j ? 10.0 * i : 1.0 / (i + j);
    // Force x P2C x K x C2P x Disp.
    auto mul = [](const PileTransform3D& a, const PileTransform3D& b, PileTransform3D& c) {
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                double s = 0.0;
                for (int m = 1; m <= 6; ++m) s += a(i, m) * b(m, j);
                c(i, j) = s;
            }
    };
    // Works outwards from K: first the two right-hand factors, then the two left-hand ones. With A
    // = Force x P2C the result is A K A^T, symmetric only if C2P and Disp are the transposes of
    // P2C and Force.
    mul(k, t.c2p, tmp);
    mul(tmp, t.disp, ko);
    mul(t.p2c, ko, tmp);
    mul(t.force, tmp, ko);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(ko(i, j), ko(j, i), 1e-12 * (1.0 + std::fabs(ko(i, j))));
}

TEST_F(PileTransforms, TwoDimensionalMatrices) {
    PileGeom& g = PILE_GEOM;
    g.NPILE = 2;
    g.PILE_HEAD_X(1) = 2.0;
    g.PILE_HEAD_Y_2D(1) = -5.0;
    g.PILE_VERT_ANGLE(1) = 0.0;
    g.PILE_HEAD_X(2) = 1.0;
    g.PILE_HEAD_Y_2D(2) = 3.0;
    g.PILE_VERT_ANGLE(2) = deg(14.0);
    PileTransform2D f, r, d, rt;
    PILE_TRANSFORMS_2D(1, f, r, d, rt);
    // Unbattered: identity rotations; lever arms of x and y only.
    const double fe[3][3] = {{1, 0, 0}, {0, 1, 0}, {5, 2, 1}};
    const double de[3][3] = {{1, 0, 5}, {0, 1, 2}, {0, 0, 1}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(r(i, j), i == j ? 1.0 : 0.0);
            EXPECT_EQ(rt(i, j), i == j ? 1.0 : 0.0);
            EXPECT_EQ(f(i, j), fe[i - 1][j - 1]);
            EXPECT_EQ(d(i, j), de[i - 1][j - 1]);
        }
    PILE_TRANSFORMS_2D(2, f, r, d, rt);
    const double c = std::cos(deg(14.0)), s = std::sin(deg(14.0));
    EXPECT_DOUBLE_EQ(r(1, 1), c);
    EXPECT_DOUBLE_EQ(r(1, 2), -s);
    EXPECT_DOUBLE_EQ(r(2, 1), s);
    // The battered pile is checked for transposition only, its sine and cosine entries having been
    // compared above.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(d(i, j), f(j, i));
            EXPECT_EQ(rt(i, j), r(j, i));
        }
}

}  // namespace

namespace {

// Compares the direct rotation of a vector with the product of the upper left block of P2C and the
// same vector, so that the two routes cannot drift apart.
TEST_F(PileTransforms, RotatePileVectorTurnsLikeTheRotation) {
    struct Case {
        double alpha, beta, theta;
    };
    const Case cases[] = {{0, 90, 0}, {0, 0, 0}, {30, 75, 0}, {135, 60, 40}, {-70, 80, 200}, {250, 15, -35}};
    const double x[3] = {0.3, -1.1, 2.4};
    int p = 0;
    for (const Case& c : cases) {
        ++p;
        PILE_GEOM.NPILE = p;
        set_pile_3d(p, 0, 0, 0, c.alpha, c.beta, c.theta);
        const Transforms3D t(p);
        double o[3];
        ROTATE_PILE_VECTOR(p, x[0], x[1], x[2], o[0], o[1], o[2]);
        for (int i = 1; i <= 3; ++i) {
            const double e = t.p2c(i, 1) * x[0] + t.p2c(i, 2) * x[1] + t.p2c(i, 3) * x[2];
            EXPECT_NEAR(o[i - 1], e, 1e-14) << "pile " << p << " component " << i;
        }
        // Cases 1 and 2 are also checked against values that do not come from P2C, which would
        // expose an error common to both routes. The flat pile turns (0.3, -1.1, 2.4) into (1.1,
        // 0.3, 2.4).
        if (p == 1) {
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(o[i], x[i], 1e-15);
        }
        if (p == 2) {
            EXPECT_NEAR(o[0], -x[1], 1e-15);
            EXPECT_NEAR(o[1], x[0], 1e-15);
            EXPECT_NEAR(o[2], x[2], 1e-15);
        }
    }
}

}  // namespace
