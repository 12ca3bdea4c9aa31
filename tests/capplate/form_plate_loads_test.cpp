// The plate's load vector: consistent shares of distributed, concentrated,
// nodal and edge loads, scaled by the load factor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "capplate/form_plate_loads.h"
#include "capplate/plate_element_fixture.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {

// Runs the load routine on the global plate arrays and hands back its status. The load counts and
// the load factor's times are not arguments, so a test sets them in PLATE_FE_CONTROL, after
// building its mesh and before this call.
int form_loads() {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    int status = 0;
    FORM_PLATE_LOADS(a.NODE_COORDS, a.ELEMENT_VECTORS, a.NODAL_LOAD, a.DIST_LOAD, a.CONC_LOAD, a.EDGE_LOAD,
                     a.CONC_LOAD_POINT, a.NODAL_LOAD_NODE, a.DIST_LOAD_ELEMENT, a.CONC_LOAD_ELEMENT, a.EDGE_LOAD_KEY,
                     a.ELEMENT_NODES, status);
    return status;
}

// Reads one entry of an element's load vector, which holds six freedoms per node position, one
// position after the other, all counted from 1. Position 3, freedom 3 is entry 6 * 2 + 3 = 15; an
// eight-node element fills entries 1 to 48.
double vec(int position, int dof, int element = 1) {
    return PLATE_FE_ARRAYS.ELEMENT_VECTORS(6 * (position - 1) + dof, element);
}

// Tolerance of the integrals with the single-precision Gauss constants.
void expect_share(double got, double want, const char* what) {
    // The relative part vanishes for an expected share of 0, so the small absolute part is what
    // lets rounding through there.
    EXPECT_NEAR(got, want, 1e-6 * std::fabs(want) + 1e-12) << what;
}

}  // namespace

TEST(FormPlateLoads, UniformDistributedLoadGivesConsistentShares) {
    const double a = 2.0, b = 3.0, q = -5.0;
    // Both Gauss orders must give the same shares, so the expected values do not depend on ngaus.
    for (const int ngaus : {2, 3}) {
        // Eight nodes: -qab/12 at the corners, qab/3 at the mid-sides.
        ONE_RECTANGLE_MESH(8, a, b, ngaus);
        PLATE_FE_CONTROL.NDLOD = 1;
        PLATE_FE_ARRAYS.DIST_LOAD_ELEMENT(1) = 1;
        PLATE_FE_ARRAYS.DIST_LOAD(3, 1) = q;
        ASSERT_EQ(form_loads(), 0);
        double total = 0.0;
        for (int p = 1; p <= 8; ++p) {
            // With qab = -30 the corners get +2.5 each and the mid-sides -10 each: the corner
            // shares oppose the load, yet 4 * 2.5 - 4 * 10 = -30 keeps the total.
            expect_share(vec(p, 3), p <= 4 ? -q * a * b / 12.0 : q * a * b / 3.0, "eight nodes");
            total += vec(p, 3);
            // Only component 3 is loaded, so the other freedoms must be exactly zero, without a
            // tolerance.
            for (const int d : {1, 2, 4, 5, 6}) EXPECT_EQ(vec(p, d), 0.0);
        }
        expect_share(total, q * a * b, "total");

        // Four nodes: qab/4 at every node.
        ONE_RECTANGLE_MESH(4, a, b, ngaus);
        PLATE_FE_CONTROL.NDLOD = 1;
        PLATE_FE_ARRAYS.DIST_LOAD_ELEMENT(1) = 1;
        PLATE_FE_ARRAYS.DIST_LOAD(3, 1) = q;
        ASSERT_EQ(form_loads(), 0);
        for (int p = 1; p <= 4; ++p) expect_share(vec(p, 3), q * a * b / 4.0, "four nodes");
    }
}

TEST(FormPlateLoads, ConcentratedLoadAtACornerGoesWhollyToIt) {
    ONE_RECTANGLE_MESH(8, 2.0, 3.0);
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PLATE_FE_CONTROL.NCLOD = 1;
    a.CONC_LOAD_ELEMENT(1) = 1;
    // Local coordinates (-1, -1) are the corner at position 1, where that node's shape function is
    // 1 and the others are 0; this is why the shares can be compared exactly.
    a.CONC_LOAD_POINT(1, 1) = -1.0;
    a.CONC_LOAD_POINT(2, 1) = -1.0;
    for (int d = 1; d <= 6; ++d) a.CONC_LOAD(d, 1) = 10.0 * d;
    ASSERT_EQ(form_loads(), 0);
    for (int p = 1; p <= 8; ++p) {
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(vec(p, d), p == 1 ? 10.0 * d : 0.0) << p << " " << d;
    }
}

TEST(FormPlateLoads, NodalLoadGoesToTheLowestNumberedElementOfItsNode) {
    // Node 5, the middle of a 2 x 2 grid, is position 3 of element 1,
    // 4 of element 2, 2 of element 3 and 1 of element 4.
    FOUR_NODE_GRID_MESH(2, 2);
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PLATE_FE_CONTROL.NNLOD = 1;
    a.NODAL_LOAD_NODE(1) = 5;
    for (int d = 1; d <= 6; ++d) a.NODAL_LOAD(d, 1) = d;
    ASSERT_EQ(form_loads(), 0);
    for (int e = 1; e <= 4; ++e) {
        for (int p = 1; p <= 4; ++p) {
            for (int d = 1; d <= 6; ++d) {
                // The load must appear once, in entries 13 to 18 of element 1. A copy in each of
                // the four elements that share the node would count it four times in the assembled
                // plate.
                EXPECT_EQ(vec(p, d, e), (e == 1 && p == 3) ? double(d) : 0.0) << e << " " << p << " " << d;
            }
        }
    }
}

TEST(FormPlateLoads, EveryLoadFollowsTheLoadFactor) {
    // One entry of every kind; the vector at the factors 0.3 and 0 against
    // the one at 1.
    auto set_loads = [](double tcur, double tini, double tend) {
        ONE_RECTANGLE_MESH(8, 2.0, 1.5);
        PlateFeControl& c = PLATE_FE_CONTROL;
        PlateFeArrays& a = PLATE_FE_ARRAYS;
        c.TINI = tini;
        c.TEND = tend;
        c.PLATE_TCUR = tcur;
        c.NNLOD = c.NDLOD = c.NCLOD = c.NEDLD = 1;
        a.NODAL_LOAD_NODE(1) = 6;
        a.DIST_LOAD_ELEMENT(1) = 1;
        a.CONC_LOAD_ELEMENT(1) = 1;
        a.CONC_LOAD_POINT(1, 1) = 0.3;
        a.CONC_LOAD_POINT(2, 1) = -0.2;
        for (int d = 1; d <= 6; ++d) {
            a.NODAL_LOAD(d, 1) = 1.0 + d;
            a.DIST_LOAD(d, 1) = 2.0 - d;
            a.CONC_LOAD(d, 1) = 3.0 * d;
        }
        a.EDGE_LOAD_KEY(1, 1) = 1;
        a.EDGE_LOAD_KEY(2, 1) = 3;
        a.EDGE_LOAD_KEY(3, 1) = 2;
        a.EDGE_LOAD(1, 1) = 4.0;
        a.EDGE_LOAD(2, 1) = 5.0;
        a.EDGE_LOAD(3, 1) = 6.0;
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a lambda
        // returning a vector cannot do.
        EXPECT_EQ(form_loads(), 0);
        // One slot more than the 48 entries, so that the indices match the arrays' count from 1;
        // slot 0 stays unused.
        std::vector<double> v(49, 0.0);
        for (int i = 1; i <= 48; ++i) v[std::size_t(i)] = a.ELEMENT_VECTORS(i, 1);
        return v;
    };
    const std::vector<double> full = set_loads(1.0, 0.0, 1.0);
    const std::vector<double> part = set_loads(0.3, 0.0, 1.0);
    // (2.6 - 2) / (4 - 2) = 0.3, the same factor as the run before, from a start time other than
    // 0.
    const std::vector<double> shifted = set_loads(2.6, 2.0, 4.0);
    const std::vector<double> none = set_loads(2.0, 2.0, 4.0);
    // Equal end times leave no interval to divide by; the full load is expected then, whatever the
    // current time.
    const std::vector<double> same_ends = set_loads(7.0, 2.0, 2.0);
    int nonzero = 0;
    for (int i = 1; i <= 48; ++i) {
        if (full[std::size_t(i)] != 0.0) ++nonzero;
        // The tolerance scales with the full value, so an entry that is zero at full load must be
        // exactly zero here too.
        EXPECT_NEAR(part[std::size_t(i)], 0.3 * full[std::size_t(i)], 1e-12 * std::fabs(full[std::size_t(i)])) << i;
        EXPECT_NEAR(shifted[std::size_t(i)], 0.3 * full[std::size_t(i)], 1e-12 * std::fabs(full[std::size_t(i)])) << i;
        EXPECT_EQ(none[std::size_t(i)], 0.0) << i;
        EXPECT_EQ(same_ends[std::size_t(i)], full[std::size_t(i)]) << i;
    }
    // Guards the comparisons above, which a vector of zeros would also pass.
    EXPECT_GT(nonzero, 30);
}

// The four sides differ in length (about 3.04, 2.35, 3.01 and 2.04), so a load integrated along
// the wrong side gives wrong shares as well as wrong positions.
TEST(FormPlateLoads, EdgeLoadsAreIntegratedAlongTheNamedSide) {
    // A distorted quadrilateral with straight sides.
    const double corners[4][2] = {{0.0, 0.0}, {3.0, 0.5}, {2.5, 2.8}, {-0.4, 2.0}};
    const double q = 7.0;
    for (int side = 1; side <= 4; ++side) {
        // Side 4 closes the loop: it runs from corner 4 to corner 4 % 4 + 1 = 1, with its mid-side
        // node at position 8.
        const int first = side, second = side % 4 + 1, mid = side + 4;
        const double len = std::hypot(corners[second - 1][0] - corners[first - 1][0],
                                      corners[second - 1][1] - corners[first - 1][1]);
        // Values at the first, second and mid-side node, the shares expected.
        const struct {
            int nnode;
            double q1, q2, q3;
            // The shares of a case add up to the load on the side: q * len for the uniform ones, q
            // * len / 2 for the linear one.
            double s1, s2, s5;
        } cases[] = {
            {8, q, q, q, q * len / 6.0, q * len / 6.0, 2.0 * q * len / 3.0},  // uniform
            {8, 0.0, q, q / 2.0, 0.0, q * len / 6.0, q * len / 3.0},          // linear from 0 to q
            {4, q, q, 99.0, q * len / 2.0, q * len / 2.0, 0.0},               // uniform, four nodes
        };
        for (const auto& c : cases) {
            ONE_ELEMENT_MESH(c.nnode, corners);
            PlateFeArrays& a = PLATE_FE_ARRAYS;
            PLATE_FE_CONTROL.NEDLD = 1;
            a.EDGE_LOAD_KEY(1, 1) = 1;
            a.EDGE_LOAD_KEY(2, 1) = side;
            a.EDGE_LOAD_KEY(3, 1) = 3;
            a.EDGE_LOAD(1, 1) = c.q1;
            a.EDGE_LOAD(2, 1) = c.q2;
            // For four nodes this is 99, a value that must leave no trace in the shares, as such
            // an element has no mid-side node.
            a.EDGE_LOAD(3, 1) = c.q3;
            ASSERT_EQ(form_loads(), 0);
            for (int p = 1; p <= c.nnode; ++p) {
                double want = 0.0;
                if (p == first) want = c.s1;
                if (p == second) want = c.s2;
                // Reached only with eight nodes, since p ends at 4 otherwise and mid is at least
                // 5.
                if (p == mid) want = c.s5;
                expect_share(vec(p, 3), want, "edge share");
                for (const int d : {1, 2, 4, 5, 6}) EXPECT_EQ(vec(p, d), 0.0);
            }
        }
    }
}
