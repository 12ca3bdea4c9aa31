// The beam elements of the head-stiffness chain and the static condensation:
// rigid-body motions cost nothing, the axial-force term vanishes with the
// force, and the condensation is the Schur complement.
#include <gtest/gtest.h>

#include <cmath>

#include "capstiff/beam_element_stiffness.h"
#include "capstiff/condense_stiffness.h"

namespace {

template <int N>
double max_abs_product(const FArray<double, N, N>& K, const double (&v)[N]) {
    double worst = 0.0;
    for (int i = 1; i <= N; ++i) {
        double s = 0.0;
        for (int j = 1; j <= N; ++j) s += K(i, j) * v[j - 1];
        worst = std::max(worst, std::fabs(s));
    }
    return worst;
}

TEST(BeamElement2D, RigidBodyMotionsGiveNoForceAndTermsMatchTheirFormulas) {
    const double EI = 3.0e9, EA = 2.5e6, L = 12.0;
    ElementMatrix2D KE;
    BUILD_BEAM_ELEMENT_STIFFNESS_2D(EI, EA, L, 0.0, 0, KE);
    const double axial[6] = {1, 0, 0, 1, 0, 0};
    const double lateral[6] = {0, 1, 0, 0, 1, 0};
    // End 1 is the lower node: a rotation of 1 moves it by L against end 2.
    const double rotation[6] = {0, L, 1, 0, 0, 1};
    const double scale = 12.0 * EI / (L * L * L) * L;
    EXPECT_LT(max_abs_product(KE, axial), 1e-12 * EA / L);
    EXPECT_LT(max_abs_product(KE, lateral), 1e-12 * scale);
    EXPECT_LT(max_abs_product(KE, rotation), 1e-12 * scale);
    EXPECT_DOUBLE_EQ(KE(1, 4), -EA / L);
    EXPECT_DOUBLE_EQ(KE(2, 2), 12.0 * EI / (L * L * L));
    EXPECT_DOUBLE_EQ(KE(2, 3), -6.0 * EI / (L * L));
    EXPECT_DOUBLE_EQ(KE(3, 5), 6.0 * EI / (L * L));
    EXPECT_DOUBLE_EQ(KE(3, 6), 2.0 * EI / L);
    EXPECT_DOUBLE_EQ(KE(6, 6), 4.0 * EI / L);
    EXPECT_EQ(KE(1, 2), 0.0);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(KE(i, j), KE(j, i));
}

TEST(BeamElement2D, AxialForceTermSoftensBendingAndVanishesWithTheForce) {
    const double EI = 1.0e8, L = 10.0, P = 5.0e4;
    ElementMatrix2D none, zero, with;
    BUILD_BEAM_ELEMENT_STIFFNESS_2D(EI, 1.0, L, 0.0, 0, none);
    BUILD_BEAM_ELEMENT_STIFFNESS_2D(EI, 1.0, L, 0.0, 1, zero);
    BUILD_BEAM_ELEMENT_STIFFNESS_2D(EI, 1.0, L, P, 1, with);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(zero(i, j), none(i, j));
    // FLAG other than 1 ignores the force.
    ElementMatrix2D flag2;
    BUILD_BEAM_ELEMENT_STIFFNESS_2D(EI, 1.0, L, P, 2, flag2);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(flag2(i, j), none(i, j));
    EXPECT_DOUBLE_EQ(with(2, 2), none(2, 2) - P / L);
    EXPECT_DOUBLE_EQ(with(2, 5), -(none(5, 5) - P / L));
    EXPECT_DOUBLE_EQ(with(2, 3), -(6.0 * EI / (L * L) - P / 10.0));
    EXPECT_DOUBLE_EQ(with(5, 6), 6.0 * EI / (L * L) - P / 10.0);
    EXPECT_DOUBLE_EQ(with(3, 3), 4.0 * EI / L - 2.0 * P * L / 15.0);
    EXPECT_DOUBLE_EQ(with(3, 6), 2.0 * EI / L + P * L / 30.0);
    EXPECT_EQ(with(1, 1), none(1, 1));
}

TEST(BeamElement3D, RigidBodyMotionsOfEveryFreedomAndBothPlanes) {
    const double EIZ = 2.0e9, EIY = 7.0e8, EA = 3.0e6, GJ = 4.0e8, L = 9.0;
    ElementMatrix3D KE;
    BUILD_BEAM_ELEMENT_STIFFNESS(EIZ, EIY, EA, GJ, L, 0.0, 0, KE);
    // (u, y, z, tw, ry, rz) of end 1, then of end 2.
    const double motions[6][12] = {
        {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},   {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0},   {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0},
        {0, 0, -L, 0, 1, 0, 0, 0, 0, 0, 1, 0},  {0, L, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& v : motions) EXPECT_LT(max_abs_product(KE, v), 1e-12 * 12.0 * EIZ / (L * L));
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(KE(i, j), KE(j, i));
    // Each plane has its own rigidity; the planes do not couple.
    EXPECT_DOUBLE_EQ(KE(2, 2), 12.0 * EIZ / (L * L * L));
    EXPECT_DOUBLE_EQ(KE(3, 3), 12.0 * EIY / (L * L * L));
    EXPECT_DOUBLE_EQ(KE(5, 5), 4.0 * EIY / L);
    EXPECT_DOUBLE_EQ(KE(6, 12), 2.0 * EIZ / L);
    EXPECT_DOUBLE_EQ(KE(4, 10), -GJ / L);
    EXPECT_EQ(KE(2, 3), 0.0);
    EXPECT_EQ(KE(2, 5), 0.0);
    EXPECT_EQ(KE(3, 6), 0.0);

    ElementMatrix3D zero, with;
    BUILD_BEAM_ELEMENT_STIFFNESS(EIZ, EIY, EA, GJ, L, 0.0, 1, zero);
    BUILD_BEAM_ELEMENT_STIFFNESS(EIZ, EIY, EA, GJ, L, 2.0e5, 1, with);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(zero(i, j), KE(i, j));
    EXPECT_DOUBLE_EQ(with(3, 5), 6.0 * EIY / (L * L) - 2.0e5 / 10.0);
    EXPECT_DOUBLE_EQ(with(2, 6), -(6.0 * EIZ / (L * L) - 2.0e5 / 10.0));
    EXPECT_DOUBLE_EQ(with(10, 10), GJ / L);
}

// A symmetric positive definite 6 by 6 built as B^T B + 6 I.
FArray<double, 6, 6> spd6() {
    FArray<double, 6, 6> B, K;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) B(i, j) = std::sin(1.3 * i + 0.7 * j * j) * (1.0 + 0.1 * i);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            double s = i == j ? 6.0 : 0.0;
            for (int k = 1; k <= 6; ++k) s += B(k, i) * B(k, j);
            K(i, j) = s;
        }
    return K;
}

// Schur complement D - C A^-1 C^T of the leading 3 by 3 block A, by Cramer.
FArray<double, 3, 3> schur(const FArray<double, 6, 6>& K) {
    double A[3][3], inv[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) A[i][j] = K(i + 1, j + 1);
    const double det = A[0][0] * (A[1][1] * A[2][2] - A[1][2] * A[2][1]) -
                       A[0][1] * (A[1][0] * A[2][2] - A[1][2] * A[2][0]) +
                       A[0][2] * (A[1][0] * A[2][1] - A[1][1] * A[2][0]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            inv[i][j] = (A[r1][c1] * A[r2][c2] - A[r1][c2] * A[r2][c1]) / det;
        }
    FArray<double, 3, 3> S;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            double s = K(i + 3, j + 3);
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) s -= K(i + 3, a + 1) * inv[a][b] * K(b + 1, j + 3);
            S(i, j) = s;
        }
    return S;
}

TEST(CondenseStiffness, EqualsTheSchurComplement) {
    FArray<double, 6, 6> K = spd6();
    const FArray<double, 3, 3> expected = schur(K);
    FArray<double, 3, 3> KC;
    int flag = -1;
    CONDENSE_STIFFNESS(K, KC, flag);
    EXPECT_EQ(flag, 0);
    double scale = 0.0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) scale = std::max(scale, std::fabs(expected(i, j)));
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(KC(i, j), expected(i, j), 1e-12 * scale) << i << "," << j;
}

TEST(CondenseStiffness, TwelveToSixKeepsTheUncoupledTrailingBlock) {
    // Two decoupled blocks: the condensed result of the trailing freedoms
    // that nothing couples to the leading ones is their own block.
    FArray<double, 12, 12> K;
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 12; ++j) K(i, j) = 0.0;
    const FArray<double, 6, 6> A = spd6();
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            K(i, j) = A(i, j);
            K(i + 6, j + 6) = 2.0 * A(i, j);
        }
    FArray<double, 6, 6> KC;
    int flag = -1;
    CONDENSE_STIFFNESS(K, KC, flag);
    EXPECT_EQ(flag, 0);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(KC(i, j), 2.0 * A(i, j));
}

TEST(CondenseStiffness, ZeroPivotLeavesItsFreedomOutAndKeepsTheRest) {
    // Freedom 2 is held by nothing (zero row and column): the result is the
    // condensation of the other five, where a stop at the zero pivot would
    // lose everything.
    FArray<double, 6, 6> K = spd6();
    for (int k = 1; k <= 6; ++k) K(2, k) = K(k, 2) = 0.0;
    // Expected: put a unit stiffness on freedom 2 (it couples to nothing, so
    // it changes nothing) and condense normally.
    FArray<double, 6, 6> held = K;
    held(2, 2) = 1.0;
    const FArray<double, 3, 3> expected = schur(held);
    FArray<double, 3, 3> KC;
    int flag = 0;
    CONDENSE_STIFFNESS(K, KC, flag);
    EXPECT_EQ(flag, 1);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(KC(i, j), expected(i, j), 1e-12 * std::fabs(expected(1, 1)));
    EXPECT_GT(KC(1, 1), 0.0);
}

}  // namespace
