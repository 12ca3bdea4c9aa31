// The head stiffness of one pile rebuilt from its springs: a long elastic
// pile on an elastic subgrade against the closed forms of the semi-infinite
// beam, the head connections, the axial-force term, a one-element chain by
// hand, the warnings, and the pile's block of the cap stiffness data file.
#include "capstiff/pile_head_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "capstiff/beam_element_stiffness.h"
#include "capstiff_fixture.h"

namespace {

using namespace capstiff_test;

// EI = 1e10, subgrade modulus 1000: beta L = 7.5 over 100 increments.
constexpr double EI = 1.0e10, ES = 1000.0, LENGTH = 600.0;
const double BETA = std::pow(ES / (4.0 * EI), 0.25);

// The head stiffness of a pile as the cap stiffness loop builds it; the
// pile's data-file block and the conditions met have tests of their own.
void head_2d(int pile, int axflag, HeadStiffness2D& KP) {
    std::string block;
    PILE_HEAD_STIFF_2D_TO(pile, axflag, KP, block);
}
void head_3d(int pile, int axflag, HeadStiffness3D& KP) {
    std::string block;
    GET_PILE_HEAD_STIFFNESS_3D_TO(pile, axflag, KP, block);
}

class PileHeadStiffness : public ::testing::Test {
protected:
    RunFolder folder;
    void SetUp() override {
        RESET_RUN(2);
        UNIFORM_PROPERTY(1, 100, LENGTH, EI, EI);
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }
};

TEST_F(PileHeadStiffness, LongElasticPileMatchesTheSemiInfiniteBeam) {
    struct Case {
        int conn;
        double lateral, coupling, rotation;  // expected, 0 = the term must vanish
    };
    const Case cases[] = {
        {2, 4.0 * EI * BETA * BETA * BETA, 2.0 * EI * BETA * BETA, 2.0 * EI * BETA},  // fixed
        {1, 2.0 * EI * BETA * BETA * BETA, 0.0, 0.0},                                 // pinned
    };
    for (const Case& c : cases) {
        CHAIN_PILE(1, 1, c.conn);
        CHAIN_STATE(1, ES, 5.0e6);
        HeadStiffness2D KP;
        head_2d(1, 0, KP);
        EXPECT_NEAR(KP(2, 2) / c.lateral, 1.0, 0.01) << "connection " << c.conn;
        if (c.coupling != 0.0) {
            EXPECT_NEAR(KP(2, 3) / c.coupling, 1.0, 0.01);
            EXPECT_NEAR(KP(3, 2) / c.coupling, 1.0, 0.01);
            EXPECT_NEAR(KP(3, 3) / c.rotation, 1.0, 0.01);
        } else {
            EXPECT_EQ(KP(2, 3), 0.0);
            EXPECT_EQ(KP(3, 2), 0.0);
            EXPECT_EQ(KP(3, 3), 0.0);
        }
        // The secant axial stiffness, uncoupled from bending.
        EXPECT_EQ(KP(1, 1), 5.0e6);
        EXPECT_EQ(KP(1, 2), 0.0);
        EXPECT_EQ(KP(1, 3), 0.0);
    }
}

TEST_F(PileHeadStiffness, ThreeDimensionalPileHasTheClosedFormsInBothPlanes) {
    RESET_RUN(3);
    // The plane of z is half as stiff: its beta is smaller by 2^(1/4).
    UNIFORM_PROPERTY(1, 100, LENGTH, EI, 0.5 * EI);
    CHAIN_PILE(1, 1, 2, 0.0, 2);
    CHAIN_STATE(1, ES, 5.0e6, 3.0e7);
    HeadStiffness3D KP;
    head_3d(1, 0, KP);
    const double by = std::pow(ES / (4.0 * 0.5 * EI), 0.25);
    EXPECT_NEAR(KP(2, 2) / (4.0 * EI * BETA * BETA * BETA), 1.0, 0.01);
    EXPECT_NEAR(KP(2, 6) / (2.0 * EI * BETA * BETA), 1.0, 0.01);
    EXPECT_NEAR(KP(6, 6) / (2.0 * EI * BETA), 1.0, 0.01);
    EXPECT_NEAR(KP(3, 3) / (4.0 * 0.5 * EI * by * by * by), 1.0, 0.01);
    // The plane of z turns the other way round.
    EXPECT_NEAR(-KP(3, 5) / (2.0 * 0.5 * EI * by * by), 1.0, 0.01);
    EXPECT_NEAR(KP(5, 5) / (2.0 * 0.5 * EI * by), 1.0, 0.01);
    EXPECT_EQ(KP(1, 1), 5.0e6);
    EXPECT_EQ(KP(4, 4), 3.0e7);
    EXPECT_NEAR(KP(2, 3), 0.0, 1e-9 * KP(2, 2));
    EXPECT_NEAR(KP(2, 5), 0.0, 1e-9 * KP(2, 2));
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(KP(i, j), KP(j, i), 1e-9 * KP(2, 2));

    // Pinned in the plane of y only: its rotation row and column vanish and
    // the plane of z keeps its fixed-head terms; the twist stays k_t.
    CHAIN_PILE(1, 1, 1, 0.0, 2);
    HeadStiffness3D pinned;
    head_3d(1, 0, pinned);
    EXPECT_NEAR(pinned(2, 2) / (2.0 * EI * BETA * BETA * BETA), 1.0, 0.01);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(pinned(6, k), 0.0);
    EXPECT_EQ(pinned(3, 5), KP(3, 5));
    EXPECT_EQ(pinned(4, 4), 3.0e7);
}

TEST_F(PileHeadStiffness, RotationalSpringLiesBetweenPinnedAndFixed) {
    CHAIN_PILE(1, 1, 2);
    CHAIN_STATE(1, ES, 1.0);
    HeadStiffness2D fixed, pinned, stiff, zero, mid;
    head_2d(1, 0, fixed);
    CHAIN_PILE(1, 1, 1);
    head_2d(1, 0, pinned);
    CHAIN_PILE(1, 1, 3, 1.0e20);
    head_2d(1, 0, stiff);
    CHAIN_PILE(1, 1, 3, 0.0);
    head_2d(1, 0, zero);
    // A spring equal to the pile's own rotational term: in series, half of it.
    const double S = fixed(3, 3);
    CHAIN_PILE(1, 1, 3, S);
    head_2d(1, 0, mid);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(stiff(i, j), fixed(i, j), 1e-8 * fixed(2, 2)) << i << "," << j;
            EXPECT_EQ(zero(i, j), pinned(i, j)) << i << "," << j;
        }
    EXPECT_DOUBLE_EQ(mid(3, 3), 0.5 * fixed(3, 3));
    EXPECT_DOUBLE_EQ(mid(2, 3), 0.5 * fixed(2, 3));
    EXPECT_DOUBLE_EQ(mid(2, 2), fixed(2, 2) - fixed(2, 3) * fixed(3, 2) / (2.0 * S));
    EXPECT_LT(pinned(2, 2), mid(2, 2));
    EXPECT_LT(mid(2, 2), fixed(2, 2));
}

TEST_F(PileHeadStiffness, CompressionSoftensAndZeroForceChangesNothing) {
    CHAIN_PILE(1, 1, 2);
    CHAIN_STATE(1, ES, 1.0, 0.0, 0.0);
    HeadStiffness2D plain, zero_force, compressed;
    head_2d(1, 0, plain);
    head_2d(1, 1, zero_force);
    CHAIN_STATE(1, ES, 1.0, 0.0, 2.0e5);
    head_2d(1, 1, compressed);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(zero_force(i, j), plain(i, j));
    EXPECT_LT(compressed(2, 2), plain(2, 2));
    EXPECT_LT(compressed(3, 3), plain(3, 3));
    // Without the flag the force is not looked at.
    HeadStiffness2D ignored;
    head_2d(1, 0, ignored);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(ignored(i, j), plain(i, j));
}

TEST_F(PileHeadStiffness, OneIncrementIsOneElementHeldAtItsLowerEnd) {
    // Lower end held laterally by s2, free to rotate; upper end spring s1 = 0.
    UNIFORM_PROPERTY(2, 1, 10.0, 1.0e6, 1.0e6);
    CHAIN_PILE(1, 2, 2);
    PILE_STATE_ARRAYS.NODE_SPRING(1, 1) = 0.0;
    PILE_STATE_ARRAYS.NODE_SPRING(1, 2) = 3000.0;
    PILE_STATE_ARRAYS.STATE_AXIAL_SPRING(1) = 7.0;
    HeadStiffness2D KP;
    head_2d(1, 0, KP);
    // By hand: end-1 block A = [[b + s2, -c], [-c, d]] condensed out.
    const double L = 10.0, e = 1.0e6;
    const double b = 12 * e / (L * L * L), c = 6 * e / (L * L), d = 4 * e / L, f = 2 * e / L, s2 = 3000.0;
    const double det = (b + s2) * d - c * c;
    // Coupling of end 2 (y2, r2) to end 1 (y1, r1): rows (-b, c) and (-c, f).
    const double B[2][2] = {{-b, -c}, {c, f}};  // B(end-1 freedom, end-2 freedom)
    const double inv[2][2] = {{d / det, c / det}, {c / det, (b + s2) / det}};
    const double D[2][2] = {{b, c}, {c, d}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            double s = D[i][j];
            for (int p = 0; p < 2; ++p)
                for (int q = 0; q < 2; ++q) s -= B[p][i] * inv[p][q] * B[q][j];
            EXPECT_NEAR(KP(i + 2, j + 2), s, 1e-9 * b * L) << i << "," << j;
        }
    EXPECT_EQ(KP(1, 1), 7.0);
    // Its lateral stiffness is that of the tip spring and the cantilever in
    // series: 1 / (1/s2 + L^3 / (3 EI)) with the head fixed against rotation
    // and the tip free to rotate.
    EXPECT_NEAR(KP(2, 2), 1.0 / (1.0 / s2 + L * L * L / (3.0 * e)), 1e-9 * KP(2, 2));
}

TEST_F(PileHeadStiffness, NodeTakesTheRigidityOfTheStationAboveIt) {
    // Rigidity from 1e6 at the head to 3e6 at the tip over two increments:
    // stations 1, 2, 3 have 1e6, 2e6, 3e6. Node j takes station j - 1 (nodes
    // 1 and 2 station 1), so the lower element has (2e6 + 1e6) / 2 and the
    // upper one 1e6; the tip's own 3e6 is never used.
    PileSections& T = PILE_SECTIONS;
    UNIFORM_PROPERTY(2, 2, 2.0, 1.0e6, 1.0e6);
    T.SECT_EIZ_BOT(2, 1) = 3.0e6;
    CHAIN_PILE(1, 2, 2);
    const double s[3] = {5.0e4, 7.0e4, 9.0e4};
    for (int j = 1; j <= 3; ++j) PILE_STATE_ARRAYS.NODE_SPRING(1, j) = s[j - 1];
    HeadStiffness2D KP;
    head_2d(1, 0, KP);

    // The same chain assembled as a whole: nodes 1 (head), 2, 3 with
    // freedoms (y, r) each, the head's freedoms kept.
    const double EIe[2] = {1.0e6, 1.5e6};  // upper, lower element
    double A[6][6] = {};
    for (int e = 0; e < 2; ++e) {
        ElementMatrix2D KE;
        BUILD_BEAM_ELEMENT_STIFFNESS_2D(EIe[e], 1.0, 1.0, 0.0, 0, KE);
        // End 1 is the lower node e + 1, end 2 the upper node e (0-based).
        const int map[4] = {2 * (e + 1), 2 * (e + 1) + 1, 2 * e, 2 * e + 1};
        const int loc[4] = {2, 3, 5, 6};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) A[map[i]][map[j]] += KE(loc[i], loc[j]);
    }
    for (int j = 0; j < 3; ++j) A[2 * j][2 * j] += s[j];
    // Gauss elimination of nodes 3 and 2 (indices 5 down to 2).
    for (int k = 5; k >= 2; --k)
        for (int i = 0; i < k; ++i) {
            const double f = A[i][k] / A[k][k];
            for (int j = 0; j < k; ++j) A[i][j] -= f * A[k][j];
        }
    EXPECT_NEAR(KP(2, 2), A[0][0], 1e-9 * A[0][0]);
    EXPECT_NEAR(KP(2, 3), A[0][1], 1e-9 * A[0][0]);
    EXPECT_NEAR(KP(3, 3), A[1][1], 1e-9 * A[0][0]);
}

TEST_F(PileHeadStiffness, NoSupportLeavesOnlyTheAxialTerm) {
    CHAIN_PILE(1, 1, 2);
    CHAIN_STATE(1, 0.0, 4.0e5);
    HeadStiffness2D KP;
    head_2d(1, 0, KP);
    const double scale = 4.0 * EI / (LENGTH / 100.0);
    for (int i = 2; i <= 3; ++i)
        for (int j = 2; j <= 3; ++j) EXPECT_NEAR(KP(i, j), 0.0, 1e-6 * scale) << i << "," << j;
    EXPECT_EQ(KP(1, 1), 4.0e5);
}

TEST_F(PileHeadStiffness, ZeroPivotAndUnsupportedPinnedHeadWarnAndKeepTheRest) {
    // A pile of zero rigidity on springs: every rotation pivot is zero. The
    // chain leaves the rotations out and keeps the springs, so the lateral
    // term is the sum of all node springs; the pinned head has no rotational
    // term to divide by.
    UNIFORM_PROPERTY(2, 4, 40.0, 0.0, 0.0);
    CHAIN_PILE(7, 2, 1);
    for (int j = 1; j <= 5; ++j) PILE_STATE_ARRAYS.NODE_SPRING(7, j) = 100.0 * j;
    PILE_STATE_ARRAYS.STATE_AXIAL_SPRING(7) = 9.0;
    HeadStiffness2D KP;
    std::string block;
    const int conditions = PILE_HEAD_STIFF_2D_TO(7, 0, KP, block);
    EXPECT_EQ(conditions, HEAD_ZERO_PIVOT | HEAD_PINNED_NO_ROTATION);
    ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW), 0);
    WRITE_HEAD_STIFFNESS_WARNINGS(7, conditions);
    UNIT_CLOSE(RUNTIME_FILE);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_TRUE(std::isfinite(KP(i, j)));
    // Zero rigidity ties no node to another: only the head spring acts.
    EXPECT_EQ(KP(2, 2), 100.0);
    EXPECT_EQ(KP(3, 3), 0.0);
    EXPECT_EQ(KP(1, 1), 9.0);
    const std::string log = folder.read_file("run.log");
    EXPECT_EQ(log,
              "\n"
              "                             **** WARNING ****\n"
              "     PILE     7: A ZERO PIVOT IN THE CHAIN OF ITS HEAD STIFFNESS;\n"
              "     THE FREEDOM WITHOUT STIFFNESS IS LEFT OUT\n"
              "\n"
              "                             **** WARNING ****\n"
              "     PILE     7: PINNED HEAD WITHOUT ROTATIONAL STIFFNESS;\n"
              "     THE ROTATION IS RELEASED WITHOUT CONDENSATION\n");
}

// The chain takes exactly the pile's n + 1 node springs, in order: springs
// past the tip node change neither the stiffness nor the block, and the
// largest pile uses every one of the 107 station slots.
TEST_F(PileHeadStiffness, ChainTakesThePilesOwnNodesOnly) {
    UNIFORM_PROPERTY(2, 4, 40.0, 1.0e6, 1.0e6);
    UNIFORM_PROPERTY(3, MAX_STATIONS - 1, 40.0, 1.0e6, 1.0e6);
    CHAIN_PILE(1, 2, 2);
    CHAIN_PILE(2, 3, 2);
    PileStateArrays& S = PILE_STATE_ARRAYS;
    for (int j = 1; j <= MAX_STATIONS; ++j) {
        S.NODE_SPRING(1, j) = 10.0 + j;
        S.NODE_SPRING(2, j) = 1000.0 + j;
    }
    auto spring_lines = [](const std::string& block) {
        std::vector<double> springs;
        std::istringstream in(block);
        std::string line;
        std::getline(in, line);  // the pile line
        std::getline(in, line);  // the head spring
        while (std::getline(in, line)) springs.push_back(std::stod(line));
        return springs;
    };
    HeadStiffness2D KP, beyond;
    std::string block, block_beyond;
    PILE_HEAD_STIFF_2D_TO(1, 0, KP, block);
    std::vector<double> want;
    for (int j = 1; j <= 5; ++j) want.push_back(10.0 + j);
    EXPECT_EQ(spring_lines(block), want);
    for (int j = 6; j <= MAX_STATIONS; ++j) S.NODE_SPRING(1, j) = 1.0e12;
    PILE_HEAD_STIFF_2D_TO(1, 0, beyond, block_beyond);
    EXPECT_EQ(block_beyond, block);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(beyond(i, j), KP(i, j)) << i << "," << j;

    std::string largest;
    PILE_HEAD_STIFF_2D_TO(2, 0, KP, largest);
    const std::vector<double> all = spring_lines(largest);
    ASSERT_EQ(all.size(), std::size_t(MAX_STATIONS));
    EXPECT_EQ(all.front(), 1001.0);
    EXPECT_EQ(all.back(), 1000.0 + MAX_STATIONS);
}

TEST_F(PileHeadStiffness, DataFileBlockHoldsThePileLineAndItsSprings) {
    UNIFORM_PROPERTY(2, 2, 20.0, 1.0e6, 1.0e6);
    CHAIN_PILE(3, 2, 2);
    PileStateArrays& S = PILE_STATE_ARRAYS;
    S.NODE_SPRING(3, 1) = 50.0;
    S.NODE_SPRING(3, 2) = 100.0;
    S.NODE_SPRING(3, 3) = 0.25;
    S.STATE_AXIAL_SPRING(3) = 12345.5;
    HeadStiffness2D KP;
    std::string block;
    EXPECT_EQ(PILE_HEAD_STIFF_2D_TO(3, 0, KP, block), 0);
    EXPECT_EQ(block,
              "     PILE=    3     NNODES=    3\n"
              "   12345.500000000000     \n"
              "   50.000000000000000     \n"
              "   100.00000000000000     \n"
              "  0.25000000000000000     \n");

    // Three dimensions: both head springs on one line.
    RESET_RUN(3);
    UNIFORM_PROPERTY(2, 1, 20.0, 1.0e6, 1.0e6);
    CHAIN_PILE(1, 2, 2);
    S.NODE_SPRING(1, 1) = 1.0;
    S.NODE_SPRING(1, 2) = 2.0;
    S.STATE_AXIAL_SPRING(1) = 3.0;
    S.STATE_TORSION_SPRING(1) = 4.0;
    HeadStiffness3D K6;
    std::string block3;
    EXPECT_EQ(GET_PILE_HEAD_STIFFNESS_3D_TO(1, 0, K6, block3), 0);
    EXPECT_EQ(block3,
              "     PILE=    1     NNODES=    2\n"
              "   3.0000000000000000        4.0000000000000000     \n"
              "   1.0000000000000000     \n"
              "   2.0000000000000000     \n");
}

}  // namespace
