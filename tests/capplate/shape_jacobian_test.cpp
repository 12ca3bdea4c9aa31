// Shape functions, the Gauss rule and the Jacobian of the plate elements:
// partition of unity, interpolation at the nodes, completeness, derivatives
// against central differences, and the Jacobian of rectangles and of a
// misordered element.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/numeric.h"
#include "capplate/gauss_points.h"
#include "capplate/jacob2.h"
#include "capplate/plate_fixture.h"
#include "capplate/shape_functions.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"
#include "model/run_error_detail.h"
#include "zorva.h"

namespace {

// The work area through which the routines under test pass their results. A later call overwrites
// what an earlier one left, so values are read or copied before the next call.
PlateFeWork& W = PLATE_FE_WORK;

class ShapeFunctions : public ::testing::TestWithParam<int> {};

TEST_P(ShapeFunctions, SumToOneInterpolateAtNodesAndReproduceLinearAndQuadraticFields) {
    const int n = GetParam();
    // The seed is the node count, so a failing trial can be repeated.
    std::mt19937 rng(n);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int trial = 0; trial < 50; ++trial) {
        const double s = u(rng), t = u(rng);
        SHAPE_FUNC_QUAD(s, t, n);
        double sum = 0, ds = 0, dt = 0, lin = 0, quad_s = 0, quad_t = 0;
        for (int a = 1; a <= n; ++a) {
            const auto [sa, ta] = NODE_NATURAL(a);
            sum += W.SHAPE_VALUES(a);
            ds += W.SHAPE_DERIV_NATURAL(1, a);
            dt += W.SHAPE_DERIV_NATURAL(2, a);
            // An arbitrary linear field sampled at the nodes; its interpolated value must equal
            // the field at (s, t) itself.
            lin += W.SHAPE_VALUES(a) * (0.7 - 1.3 * sa + 2.1 * ta);
            quad_s += W.SHAPE_VALUES(a) * sa * sa;
            // Despite its name, quad_t interpolates the product s * t, not t * t.
            quad_t += W.SHAPE_VALUES(a) * sa * ta;
        }
        EXPECT_NEAR(sum, 1.0, 1e-14);
        EXPECT_NEAR(ds, 0.0, 1e-14);
        EXPECT_NEAR(dt, 0.0, 1e-14);
        EXPECT_NEAR(lin, 0.7 - 1.3 * s + 2.1 * t, 1e-13);
        // Four nodes cannot carry s * s: at every corner sa * sa is 1, so the sum is 1 wherever
        // the point lies.
        if (n > 4) {
            EXPECT_NEAR(quad_s, s * s, 1e-14);  // quadratic elements
        }
        if (n != 8) {
            EXPECT_NEAR(quad_t, s * t, 1e-14);  // the bilinear term: 4 and 9 nodes
        }
    }
    for (int b = 1; b <= n; ++b) {
        const auto [sb, tb] = NODE_NATURAL(b);
        SHAPE_FUNC_QUAD(sb, tb, n);
        for (int a = 1; a <= n; ++a) EXPECT_EQ(W.SHAPE_VALUES(a), a == b ? 1.0 : 0.0) << "N" << a << " at node " << b;
    }
}

TEST_P(ShapeFunctions, DerivativesEqualCentralDifferences) {
    const int n = GetParam();
    std::mt19937 rng(10 + n);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    // The truncation error is of order h * h = 1e-10 and the rounding error near 1e-16 / 1e-5 =
    // 1e-11, both well below the tolerance of 1e-8.
    const double h = 1e-5;
    for (int trial = 0; trial < 20; ++trial) {
        const double s = u(rng), t = u(rng);
        // Nine entries hold the largest node count tested.
        double plus_s[9], minus_s[9], plus_t[9], minus_t[9];
        SHAPE_FUNC_QUAD(s + h, t, n);
        for (int a = 1; a <= n; ++a) plus_s[a - 1] = W.SHAPE_VALUES(a);
        SHAPE_FUNC_QUAD(s - h, t, n);
        for (int a = 1; a <= n; ++a) minus_s[a - 1] = W.SHAPE_VALUES(a);
        SHAPE_FUNC_QUAD(s, t + h, n);
        for (int a = 1; a <= n; ++a) plus_t[a - 1] = W.SHAPE_VALUES(a);
        SHAPE_FUNC_QUAD(s, t - h, n);
        for (int a = 1; a <= n; ++a) minus_t[a - 1] = W.SHAPE_VALUES(a);
        // Evaluated last at the unshifted point, so that the derivatives read below belong to (s,
        // t) and not to a shifted neighbour.
        SHAPE_FUNC_QUAD(s, t, n);
        for (int a = 1; a <= n; ++a) {
            EXPECT_NEAR(W.SHAPE_DERIV_NATURAL(1, a), (plus_s[a - 1] - minus_s[a - 1]) / (2 * h), 1e-8);
            EXPECT_NEAR(W.SHAPE_DERIV_NATURAL(2, a), (plus_t[a - 1] - minus_t[a - 1]) / (2 * h), 1e-8);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NodeCounts, ShapeFunctions, ::testing::Values(4, 8, 9));

TEST(ShapeFunctionsOther, AnyOtherNodeCountLeavesTheArraysUnchanged) {
    // Each entry gets its own value, so a write to any of them, or a mix-up between arrays, shows
    // in the exact comparisons below.
    for (int a = 1; a <= 9; ++a) {
        W.SHAPE_VALUES(a) = 100.0 + a;
        W.SHAPE_DERIV_NATURAL(1, a) = 200.0 + a;
        W.SHAPE_DERIV_NATURAL(2, a) = 300.0 + a;
    }
    for (int n : {0, 3, 5, 6, 7, 10, -8}) {
        SHAPE_FUNC_QUAD(0.3, -0.2, n);
        for (int a = 1; a <= 9; ++a) {
            EXPECT_EQ(W.SHAPE_VALUES(a), 100.0 + a) << n;
            EXPECT_EQ(W.SHAPE_DERIV_NATURAL(1, a), 200.0 + a) << n;
            EXPECT_EQ(W.SHAPE_DERIV_NATURAL(2, a), 300.0 + a) << n;
        }
    }
}

TEST(GaussPoints, SinglePrecisionRulesMirroredAndExactForTheirDegree) {
    struct Rule {
        int n;
        double x[3], w[3];
    };
    const Rule rules[] = {
        {1, {0.0}, {2.0}},
        {2, {-sp(0.577350269f), sp(0.577350269f)}, {1.0, 1.0}},
        {3, {-sp(0.774596669f), 0.0, sp(0.774596669f)}, {sp(0.555555556f), sp(0.888888889f), sp(0.555555556f)}},
    };
    for (const Rule& r : rules) {
        // SET_GAUSS_POINTS takes no argument: the number of points must be in NGAUS before the
        // call.
        PLATE_FE_CONTROL.NGAUS = r.n;
        SET_GAUSS_POINTS();
        for (int i = 1; i <= r.n; ++i) {
            EXPECT_EQ(W.GAUSS_ABSCISSAE(i), r.x[i - 1]) << r.n << " point " << i;
            EXPECT_EQ(W.GAUSS_WEIGHTS(i), r.w[i - 1]) << r.n << " point " << i;
        }
        // Exact for u^k, k < 2n, to single precision.
        for (int k = 0; k < 2 * r.n; ++k) {
            double q = 0.0;
            for (int i = 1; i <= r.n; ++i) q += W.GAUSS_WEIGHTS(i) * std::pow(W.GAUSS_ABSCISSAE(i), k);
            // The integral of u^k from -1 to 1 is 0 for odd k and 2 / (k + 1) for even k. With two
            // points and k = 2 the sum is 2 * 0.57735^2 = 0.66667, which is 2 / 3.
            EXPECT_NEAR(q, k % 2 ? 0.0 : 2.0 / (k + 1), 3e-7) << r.n << " points, degree " << k;
        }
    }
}

TEST(Jacobian, RectangleHasConstantDeterminantAndScaledDerivatives) {
    for (int nnode : {4, 8, 9}) {
        const double a = 3.0, b = 1.25;
        PlateFixture fx(RECTANGLE_MODEL(nnode, a, b, -1.0, 2.0));
        // Maps the natural range -1 to 1 onto the rectangle: x runs from -1 to 2 and y from 2 to
        // 3.25.
        for (int k = 1; k <= nnode; ++k) {
            W.ELEMENT_NODE_XY(1, k) = -1.0 + a * (NODE_NATURAL(k)[0] + 1) / 2;
            W.ELEMENT_NODE_XY(2, k) = 2.0 + b * (NODE_NATURAL(k)[1] + 1) / 2;
        }
        int kgasp = 0;
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 2; ++j) {
                const double s = W.GAUSS_ABSCISSAE(i), t = W.GAUSS_ABSCISSAE(j);
                // Must come before JACOB2, which works from the shape values and natural
                // derivatives left in the work area.
                SHAPE_FUNC_QUAD(s, t, nnode);
                double dj = 0;
                int status = 0;
                // The increment comes first, so the four points fill columns 1 to 4 of
                // GAUSS_POINT_XY.
                JACOB2(1, dj, ++kgasp, status);
                EXPECT_EQ(status, 0);
                // Area of the rectangle over the area 4 of the natural square: 3 * 1.25 / 4 =
                // 0.9375.
                EXPECT_NEAR(dj, a * b / 4, 1e-14);
                EXPECT_NEAR(W.GAUSS_POINT_XY(1, kgasp), -1.0 + a * (s + 1) / 2, 1e-14);
                EXPECT_NEAR(W.GAUSS_POINT_XY(2, kgasp), 2.0 + b * (t + 1) / 2, 1e-14);
                for (int n = 1; n <= nnode; ++n) {
                    EXPECT_NEAR(W.SHAPE_DERIV_XY(1, n), 2 / a * W.SHAPE_DERIV_NATURAL(1, n), 1e-14);
                    EXPECT_NEAR(W.SHAPE_DERIV_XY(2, n), 2 / b * W.SHAPE_DERIV_NATURAL(2, n), 1e-14);
                }
            }
        }
    }
}

TEST(Jacobian, DistortedElementReproducesTheCoordinateGradients) {
    PlateFixture fx(DISTORTED_MODEL());
    const PlateModel m = DISTORTED_MODEL();
    for (int k = 1; k <= 8; ++k) {
        W.ELEMENT_NODE_XY(1, k) = m.coords[k - 1][0];
        W.ELEMENT_NODE_XY(2, k) = m.coords[k - 1][1];
    }
    SHAPE_FUNC_QUAD(0.31, -0.77, 8);
    double dj = 0;
    int status = 0;
    JACOB2(1, dj, 1, status);
    ASSERT_EQ(status, 0);
    // The gradients of x and y with respect to x and y must form the identity matrix; a transposed
    // or wrongly scaled inverse Jacobian would break this on a distorted element.
    double xx = 0, xy = 0, yx = 0, yy = 0;
    for (int a = 1; a <= 8; ++a) {
        xx += W.SHAPE_DERIV_XY(1, a) * W.ELEMENT_NODE_XY(1, a);
        xy += W.SHAPE_DERIV_XY(2, a) * W.ELEMENT_NODE_XY(1, a);
        yx += W.SHAPE_DERIV_XY(1, a) * W.ELEMENT_NODE_XY(2, a);
        yy += W.SHAPE_DERIV_XY(2, a) * W.ELEMENT_NODE_XY(2, a);
    }
    EXPECT_NEAR(xx, 1.0, 1e-13);
    EXPECT_NEAR(xy, 0.0, 1e-13);
    EXPECT_NEAR(yx, 0.0, 1e-13);
    EXPECT_NEAR(yy, 1.0, 1e-13);
}

// Corners listed clockwise (and an element with a coordinate that is not a
// number): the element's message in the plate echo, status 52 with a detail
// line naming the element, and no stop.
TEST(Jacobian, MisorderedElementGivesItsMessageAndStatus) {
    // The second case matters because comparisons with NaN are false: a plain test for a
    // determinant <= 0 would let it pass.
    for (bool nan_coordinate : {false, true}) {
        PlateModel m = RECTANGLE_MODEL(8, 2.0, 1.0, 0.0, 0.0, !nan_coordinate);
        if (nan_coordinate) m.coords[2][0] = std::nan("");
        PlateFixture fx(m);
        for (int k = 1; k <= 8; ++k) {
            W.ELEMENT_NODE_XY(1, k) = m.coords[k - 1][0];
            W.ELEMENT_NODE_XY(2, k) = m.coords[k - 1][1];
            // A marker value: the check after the call shows that a rejected element leaves these
            // derivatives untouched.
            W.SHAPE_DERIV_XY(1, k) = 7.0;
        }
        SHAPE_FUNC_QUAD(0.5, 0.5, 8);
        double dj = 0;
        int status = 0;
        // The number 17 is only passed in, so finding it in the messages shows that they use the
        // argument.
        JACOB2(17, dj, 1, status);
        EXPECT_EQ(status, ZORVA_STATUS_PLATE_ELEMENT_AREA);
        // Clockwise corners reverse the sign: -(2 * 1) / 4 = -0.5. With a NaN coordinate there is
        // no number to compare.
        if (!nan_coordinate) {
            EXPECT_NEAR(dj, -0.5, 1e-14);
        }
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(W.SHAPE_DERIV_XY(1, k), 7.0);
        EXPECT_EQ(fx.echo(),
                  "\n\n PROGRAM HALTED IN SUBROUTINE JACOB2\n            ZERO OR NEGATIVE AREA\n"
                  "           ELEMENT NUMBER    17\n");
        ASSERT_EQ(RUN_ERROR_DETAIL.NUM_LINES, 1);
        EXPECT_NE(RUN_ERROR_DETAIL.LINE(1).trimmed().find("PLATE ELEMENT 17"), std::string::npos);
    }
}

}  // namespace
