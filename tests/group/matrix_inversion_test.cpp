// Gauss-Jordan inversion with full pivoting and the small vector routines of
// the Newton iteration: products with the original matrix give the identity,
// the singular cases are reported, and the norms follow their definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "group/matrix_inversion.h"
#include "group/vector_routines.h"

namespace {

// Column-major N x N matrix with leading dimension NP.
struct Mat {
    int n, np;
    std::vector<double> a;
    Mat(int n_, int np_) : n(n_), np(np_), a(size_t(np_) * np_, 0.0) {}
    double& operator()(int i, int j) { return a[size_t(i - 1) + size_t(j - 1) * np]; }
};

double max_identity_error(Mat& orig, Mat& inv) {
    double err = 0.0;
    for (int i = 1; i <= orig.n; ++i)
        for (int j = 1; j <= orig.n; ++j) {
            double s = 0.0;
            for (int k = 1; k <= orig.n; ++k) s += orig(i, k) * inv(k, j);
            err = std::fmax(err, std::fabs(s - (i == j ? 1.0 : 0.0)));
        }
    return err;
}

TEST(InvertMatrixGJ, ExactCasesByHand) {
    // Identity of order 6 (as the 2D mixed system) inverts to itself.
    Mat id(6, 6);
    for (int i = 1; i <= 6; ++i) id(i, i) = 1.0;
    Mat a = id;
    int ising = -1;
    INVERT_MATRIX_GJ(a.a.data(), 6, 6, ising);
    EXPECT_EQ(ising, 0);
    EXPECT_EQ(a.a, id.a);

    // The swap matrix needs the pivot off the diagonal and is its own inverse.
    Mat s(2, 2);
    s(1, 2) = 1.0;
    s(2, 1) = 1.0;
    Mat t = s;
    INVERT_MATRIX_GJ(t.a.data(), 2, 2, ising);
    EXPECT_EQ(ising, 0);
    EXPECT_EQ(t.a, s.a);

    // (2 1; 1 3): inverse (3 -1; -1 2) / 5, by hand.
    Mat m(2, 2);
    m(1, 1) = 2.0;
    m(1, 2) = 1.0;
    m(2, 1) = 1.0;
    m(2, 2) = 3.0;
    INVERT_MATRIX_GJ(m.a.data(), 2, 2, ising);
    EXPECT_EQ(ising, 0);
    EXPECT_NEAR(m(1, 1), 0.6, 1e-15);
    EXPECT_NEAR(m(1, 2), -0.2, 1e-15);
    EXPECT_NEAR(m(2, 1), -0.2, 1e-15);
    EXPECT_NEAR(m(2, 2), 0.4, 1e-15);

    // Order 0 leaves the array alone.
    Mat z(1, 1);
    z(1, 1) = 7.0;
    INVERT_MATRIX_GJ(z.a.data(), 0, 1, ising);
    EXPECT_EQ(ising, 0);
    EXPECT_EQ(z(1, 1), 7.0);
}

// A 3 x 3 matrix stored with leading dimension 6: only the 3 x 3 corner is
// touched, and ties of the largest magnitude are resolved by the later
// element without changing the inverse.
TEST(InvertMatrixGJ, LeadingDimensionAndTies) {
    Mat m(3, 6);
    const double v[3][3] = {{4.0, -4.0, 1.0}, {2.0, 1.0, 4.0}, {-4.0, 3.0, 2.0}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) m(i, j) = v[i - 1][j - 1];
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            if (i > 3 || j > 3) m(i, j) = 99.0;
        }
    }
    Mat orig = m;
    int ising = -1;
    INVERT_MATRIX_GJ(m.a.data(), 3, 6, ising);
    ASSERT_EQ(ising, 0);
    EXPECT_LT(max_identity_error(orig, m), 1e-14);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            if (i > 3 || j > 3) {
                EXPECT_EQ(m(i, j), 99.0);
            }
        }
    }
}

TEST(InvertMatrixGJ, SingularMatrices) {
    struct Case {
        const char* what;
        std::vector<double> rows;  // row by row, order 3
    };
    const Case cases[] = {
        {"zero row", {1, 2, 3, 0, 0, 0, 4, 5, 6}},
        {"zero column", {1, 0, 3, 2, 0, 5, 4, 0, 6}},
        {"dependent rows", {1, 2, 3, 2, 4, 6, 1, 0, 1}},
        {"all zero", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"not a number", {NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN}},
    };
    for (const Case& c : cases) {
        Mat m(3, 3);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) m(i, j) = c.rows[size_t((i - 1) * 3 + (j - 1))];
        int ising = 0;
        INVERT_MATRIX_GJ(m.a.data(), 3, 3, ising);
        EXPECT_EQ(ising, 1) << c.what;
    }
}

// Orders 6 and 12 as the solvers use them: random well-conditioned matrices
// (diagonally weighted) against their products with the original.
TEST(InvertMatrixGJ, OrdersOfTheSolvers) {
    std::mt19937 gen(17);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    for (int n : {6, 12}) {
        for (int trial = 0; trial < 5; ++trial) {
            Mat m(n, n);
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) m(i, j) = d(gen) + (i == j ? 3.0 : 0.0);
            Mat orig = m;
            int ising = -1;
            INVERT_MATRIX_GJ(m.a.data(), n, n, ising);
            ASSERT_EQ(ising, 0);
            EXPECT_LT(max_identity_error(orig, m), 1e-13) << n;
        }
    }
}

TEST(VectorRoutines, NormsAndLargestComponents) {
    CapVector6 v;
    const double vals[6] = {1.0, -3.0, 2.0, 0.0, 0.0, -0.5};
    for (int i = 1; i <= 6; ++i) v(i) = vals[i - 1];
    double d = 0, r = 0;
    MAXABS_DISP_ROT(v, d, r);
    EXPECT_EQ(d, 3.0);
    EXPECT_EQ(r, 0.5);
    NORMS_DISP_ROT(v, d, r);
    EXPECT_EQ(d, std::sqrt(14.0));
    EXPECT_EQ(r, 0.5);

    CapVector3 w;
    w(1) = 3.0;
    w(2) = -4.0;
    w(3) = -0.25;
    NORM_DISP_ROT(w, d, r);
    EXPECT_EQ(d, 5.0);
    EXPECT_EQ(r, 0.25);
    MAXNORM_DISP_ROT(w, d, r);
    EXPECT_EQ(d, 4.0);
    EXPECT_EQ(r, 0.25);
}

TEST(VectorRoutines, MatrixProducts) {
    CapMatrix3 m;
    int k = 1;
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) m(i, j) = k++;  // columns (1 2 3), (4 5 6), (7 8 9)
    double in[6] = {1.0, 0.0, -1.0, 0.5, 2.0, 1.0};
    double out[6] = {0, 0, 0, 0, 0, 0};
    MAT3_APPLY(out, m, in, 2);
    // Rows of M: (1 4 7), (2 5 8), (3 6 9).
    const double want[6] = {-6.0, -6.0, -6.0, 15.5, 19.0, 22.5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i], want[i]) << i;
    // In place, and N of 0 touches nothing.
    MAT3_APPLY(in, m, in, 1);
    EXPECT_EQ(in[0], -6.0);
    EXPECT_EQ(in[2], -6.0);
    double keep[3] = {9.0, 9.0, 9.0};
    MAT3_APPLY(keep, m, in, 0);
    EXPECT_EQ(keep[0], 9.0);

    FArray<double, 12, 12> a;
    FArray<double, 12> x, y;
    for (int i = 1; i <= 12; ++i) {
        x(i) = i;
        for (int j = 1; j <= 12; ++j) a(i, j) = (i == j) ? 2.0 : (j == i + 1 ? -1.0 : 0.0);
    }
    MAT12_TIMES_VECTOR(y, a, x);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(y(i), 2.0 * i - (i + 1)) << i;
    EXPECT_EQ(y(12), 24.0);
}

}  // namespace
