// A plate read from its deck, resting on distributed springs under a uniform
// distributed load, through the element pass, the loads and the solver: it
// settles uniformly by q / k, and at that displacement it is in equilibrium.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capplate/form_plate_loads.h"
#include "capplate/plate_deck_fixture.h"
#include "capplate/plate_stiffness.h"
#include "capplate/solve_frontal.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {

int element_pass_with_loads() {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    int status = 0;
    a.ELEMENT_VECTORS.fill(0.0);
    FORM_PLATE_STIFFNESS(a.NODE_COORDS, a.MATERIAL_PROPS, a.ASDIS, a.TSDIS, a.ELEMENT_VECTORS, a.ELEMENT_STIFFNESS,
                         a.ELEMENT_NODES, a.ELEMENT_PROPERTY, a.PLATE_STRESS_RECORDS, status);
    if (status != 0) return status;
    FORM_PLATE_LOADS(a.NODE_COORDS, a.ELEMENT_VECTORS, a.NODAL_LOAD, a.DIST_LOAD, a.CONC_LOAD, a.EDGE_LOAD,
                     a.CONC_LOAD_POINT, a.NODAL_LOAD_NODE, a.DIST_LOAD_ELEMENT, a.CONC_LOAD_ELEMENT, a.EDGE_LOAD_KEY,
                     a.ELEMENT_NODES, status);
    return status;
}

}  // namespace

TEST(PlateOnSprings, UniformLoadOnUniformSpringsSettlesByLoadOverStiffness) {
    const double q = -6.0, k = 240.0;
    const double w = q / k;
    std::string extra;
    for (int e = 1; e <= 4; ++e) extra += std::to_string(e) + " 0. 0. -6. 0. 0. 0.\n";
    for (int e = 1; e <= 4; ++e) extra += std::to_string(e) + " 50. 60. 240. 70. 80. 90.\n";
    std::string deck = EIGHT_NODE_MESH_DECK(2, 2, 1.5, "0 0 4 4 0 0 0 0 0 0", extra);
    // Node 1 held at the settlement itself, so that the support carries nothing.
    deck.replace(deck.find("1 1 1 1 1 1 1 0. 0. 0. 0. 0. 0."), 31, "1 1 1 1 1 1 1 0. 0. -0.025 0. 0. 0.");
    PlateDeckFixture fx(deck);
    ASSERT_EQ(fx.read(), 0) << PlateDeckFixture::error_detail();
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PlateFeControl& c = PLATE_FE_CONTROL;
    c.PLATE_TCUR = c.TEND;  // the whole load

    ASSERT_EQ(element_pass_with_loads(), 0);
    int status = 0;
    SOLVE_FRONTAL(a.RESTRAINT_VALUE, a.DSDIS, a.ELEMENT_VECTORS, a.RESTRAINED_NODE, a.NODAL_RHS, a.ELEMENT_STIFFNESS,
                  a.RESTRAINT_CODE, a.ELEMENT_NODES, status);
    ASSERT_EQ(status, 0);
    for (int n = 1; n <= c.NPOIN; ++n) {
        for (int d = 1; d <= 6; ++d) {
            EXPECT_NEAR(a.DSDIS(6 * (n - 1) + d), d == 3 ? w : 0.0, 1e-6 * std::fabs(w)) << n << " " << d;
        }
    }
    // The support of node 1 carries nothing.
    EXPECT_NEAR(a.NODAL_RHS(3), 0.0, 1e-6 * std::fabs(q));

    // At the settled displacement the springs balance the load: every node's
    // unbalanced force vanishes.
    for (int i = 1; i <= 6 * c.NPOIN; ++i) a.ASDIS(i) = a.DSDIS(i);
    ASSERT_EQ(element_pass_with_loads(), 0);
    for (int n = 1; n <= c.NPOIN; ++n) {
        for (int d = 1; d <= 6; ++d) {
            double sum = 0.0;
            for (int e = 1; e <= c.NELEM; ++e) {
                for (int p = 1; p <= c.NNODE; ++p) {
                    if (a.ELEMENT_NODES(p, e) == n) sum += a.ELEMENT_VECTORS(6 * (p - 1) + d, e);
                }
            }
            EXPECT_NEAR(sum, 0.0, 1e-6 * std::fabs(q)) << n << " " << d;
        }
    }
}

TEST(PlateOnSprings, NodalSpringEntersTheElementPassOnceAndKeepsItsNode) {
    // Node 3 is position 2 of element 1 and position 1 of element 2 (the
    // second corner of the lower row); its spring enters element 1's matrix
    // only, in every pass, and the deck's node number stands after each pass.
    std::string deck = EIGHT_NODE_MESH_DECK(2, 1, 1.0, "0 1 0 0 0 0 0 0 0 0", "3 11. 12. 13. 14. 15. 16.\n");
    PlateDeckFixture fx(deck);
    ASSERT_EQ(fx.read(), 0) << PlateDeckFixture::error_detail();
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PlateFeControl& c = PLATE_FE_CONTROL;
    ASSERT_EQ(a.ELEMENT_NODES(2, 1), 3);
    ASSERT_EQ(a.ELEMENT_NODES(1, 2), 3);
    auto diagonals = [&](int springs) {
        c.NNSTI = springs;
        EXPECT_EQ(element_pass_with_loads(), 0);
        std::vector<double> d;
        for (int e = 1; e <= 2; ++e) {
            for (int r = 1; r <= c.NEVAB; ++r) d.push_back(a.ELEMENT_STIFFNESS(r, r, e));
        }
        return d;
    };
    const std::vector<double> bare = diagonals(0);
    for (int pass = 1; pass <= 2; ++pass) {
        const std::vector<double> with = diagonals(1);
        for (int e = 1; e <= 2; ++e) {
            for (int r = 1; r <= c.NEVAB; ++r) {
                const std::size_t k = std::size_t((e - 1) * c.NEVAB + r - 1);
                const bool spring = e == 1 && r >= 7 && r <= 12;
                EXPECT_NEAR(with[k] - bare[k], spring ? 10.0 + (r - 6) : 0.0, 1e-6) << pass << " " << e << " " << r;
            }
        }
        EXPECT_EQ(a.NODAL_STIFF_NODE(1), 3);
    }
}
