// The finite-difference kernel of a bending plane against a dense solve of
// the same discrete system: the head condition, the prescribed head
// deflection, the five-term equations of stations 2 .. n + 1 and the two tip
// conditions, as one matrix solved by Gaussian elimination with pivoting.
#include "pile/lateral_plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct PlaneCase {
    const char* what;
    int n;
    int code;
    double spring;
    double EI_top, EI_bot;  // linear taper along the pile
    double K0, K1;          // K(s) = K0 + K1 (s - 1)
    double Q;
    double w;  // distributed load amplitude
};

// The case's arrays in the plane (stations 0 .. n + 3 as the analysis fills them).
void fill(const PlaneCase& c, double h, LateralPlane& P) {
    CLEAR_LATERAL_PLANE(P, c.n);
    for (int s = 0; s <= c.n + 3; ++s) {
        const int sc = s < 1 ? 1 : (s > c.n + 1 ? c.n + 1 : s);
        P.EI(s) = c.EI_top + (c.EI_bot - c.EI_top) * (sc - 1) / c.n;
        P.Q(s) = c.Q;
    }
    for (int s = 1; s <= c.n + 1; ++s) {
        P.K(s) = c.K0 + c.K1 * (s - 1);
        P.w(s) = c.w * std::sin(0.3 * s);
    }
    (void)h;
}

// Dense solve of unknowns y(0) .. y(n + 3).
std::vector<double> dense_solve(const PlaneCase& c, double h, const LateralPlane& P, const PlaneHead& head) {
    const int n = c.n;
    const int N = n + 4;
    std::vector<double> A(std::size_t(N) * N, 0.0), b(N, 0.0);
    auto a = [&](int row, int s) -> double& { return A[std::size_t(row) * N + s]; };
    const double h2 = h * h, h4 = h2 * h2;
    // Row 0: the head condition.
    if (head.code == HEAD_PINNED) {
        a(0, 2) = 1.0, a(0, 1) = -2.0, a(0, 0) = 1.0;
    } else if (head.code == HEAD_FIXED) {
        a(0, 2) = 1.0, a(0, 0) = -1.0, b[0] = 2.0 * h * head.theta;
    } else {
        const double EI1 = P.EI(1), Kr = head.spring;
        a(0, 2) = EI1 / h2 - Kr / (2.0 * h);
        a(0, 1) = -2.0 * EI1 / h2;
        a(0, 0) = EI1 / h2 + Kr / (2.0 * h);
        b[0] = -Kr * head.theta;
    }
    // Row 1: the head deflection.
    a(1, 1) = 1.0, b[1] = head.yt;
    // Rows 2 .. n + 1: the beam-column on springs.
    for (int s = 2; s <= n + 1; ++s) {
        const double Qh2 = P.Q(s) * h2;
        a(s, s - 2) = P.EI(s - 1);
        a(s, s - 1) = -2.0 * P.EI(s - 1) - 2.0 * P.EI(s) + Qh2;
        a(s, s) = P.EI(s - 1) + 4.0 * P.EI(s) + P.EI(s + 1) - 2.0 * Qh2 + P.K(s) * h4;
        a(s, s + 1) = -2.0 * P.EI(s) - 2.0 * P.EI(s + 1) + Qh2;
        a(s, s + 2) = P.EI(s + 1);
        b[s] = P.w(s) * h4;
    }
    // Tip: zero moment and zero shear with the axial term.
    const double alpha = (P.Q(n + 1) * h2 - 2.0 * P.EI(n + 1)) / P.EI(n + 1);
    a(n + 2, n + 2) = 1.0, a(n + 2, n + 1) = -2.0, a(n + 2, n) = 1.0;
    a(n + 3, n + 3) = 1.0, a(n + 3, n - 1) = -1.0, a(n + 3, n + 2) = alpha, a(n + 3, n) = -alpha;

    // Gaussian elimination with partial pivoting.
    for (int k = 0; k < N; ++k) {
        int piv = k;
        for (int i = k + 1; i < N; ++i) {
            if (std::fabs(a(i, k)) > std::fabs(a(piv, k))) piv = i;
        }
        for (int j = 0; j < N; ++j) std::swap(a(k, j), a(piv, j));
        std::swap(b[k], b[piv]);
        for (int i = k + 1; i < N; ++i) {
            const double f = a(i, k) / a(k, k);
            if (f == 0.0) continue;
            for (int j = k; j < N; ++j) a(i, j) -= f * a(k, j);
            b[i] -= f * b[k];
        }
    }
    std::vector<double> y(N);
    for (int i = N - 1; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j < N; ++j) s -= a(i, j) * y[j];
        y[i] = s / a(i, i);
    }
    return y;
}

TEST(LateralPlane, RecursionEqualsDenseSolve) {
    const std::vector<PlaneCase> cases = {
        {"pinned, uniform", 20, 1, 0.0, 1e10, 1e10, 1000, 0, 0, 0},
        {"pinned, tapered EI, K growing, Q, load", 100, 1, 0.0, 1e10, 3e9, 100, 50, 2e5, 10},
        {"fixed, tapered EI, K growing, Q, load", 100, 2, 0.0, 1e10, 3e9, 100, 50, 2e5, 10},
        {"spring, tapered EI, K growing, Q, load", 100, 3, 5e9, 1e10, 3e9, 100, 50, 2e5, 10},
        {"spring, tension, stiffening EI", 40, 3, 2e8, 2e9, 8e9, 0, 300, -3e5, -25},
        {"fixed, two increments", 2, 2, 0.0, 1e9, 2e9, 500, 100, 1e4, 5},
        {"pinned, one increment", 1, 1, 0.0, 1e9, 1e9, 500, 100, 0, 5},
    };
    const double length = 800.0;
    for (const PlaneCase& c : cases) {
        const double h = length / c.n;
        auto P = std::make_unique<LateralPlane>();
        fill(c, h, *P);
        PlaneHead head;
        head.code = c.code;
        head.yt = 0.5;
        head.theta = 0.002;
        head.spring = c.spring;
        SOLVE_LATERAL_PLANE(*P, c.n, h, head);
        const std::vector<double> ref = dense_solve(c, h, *P, head);
        double scale = 0.0;
        for (double v : ref) scale = std::max(scale, std::fabs(v));
        for (int s = 0; s <= c.n + 3; ++s) {
            EXPECT_NEAR(P->y(s), ref[s], 1e-9 * scale) << c.what << " station " << s;
        }
        EXPECT_EQ(P->y(1), 0.5) << c.what;
        EXPECT_EQ(P->y(-1), 0.0) << c.what;
        EXPECT_EQ(P->y(-2), 0.0) << c.what;
    }
}

TEST(LateralPlane, FixedHeadWithoutRotationHasZeroSlope) {
    const PlaneCase c = {"fixed", 50, 2, 0.0, 1e10, 1e10, 1000, 0, 0, 0};
    auto P = std::make_unique<LateralPlane>();
    fill(c, 16.0, *P);
    PlaneHead head;
    head.code = HEAD_FIXED;
    head.yt = 1.0;
    SOLVE_LATERAL_PLANE(*P, c.n, 16.0, head);
    EXPECT_EQ(P->y(0), P->y(2));
}

}  // namespace
