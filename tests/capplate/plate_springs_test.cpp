// The springs of the plate deck, lumped on the diagonal of the element matrix
// of the element they act on, with their force at the current displacement.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "capplate/plate_element_fixture.h"
#include "capplate/plate_springs.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

namespace {

struct SpringPass {
    std::unique_ptr<PlateElementMatrix> estif = std::make_unique<PlateElementMatrix>();

    // The springs of one element, its matrix cleared first.
    int add(int element) {
        PlateFeArrays& a = PLATE_FE_ARRAYS;
        estif->fill(0.0);
        LOAD_ELEMENT_COORDINATES(element);
        int status = 0;
        ADD_PLATE_SPRINGS_AND_PILES(element, *estif, a.ASDIS, a.TSDIS, a.ELEMENT_VECTORS, a.ELEMENT_NODES, status);
        return status;
    }
    double diag(int position, int dof) const {
        const int r = 6 * (position - 1) + dof;
        return (*estif)(r, r);
    }
    // Every entry off the diagonal is 0.
    void expect_lumped() const {
        const int nevab = PLATE_FE_CONTROL.NEVAB;
        for (int j = 1; j <= nevab; ++j) {
            for (int i = 1; i <= nevab; ++i) {
                if (i != j) {
                    ASSERT_EQ((*estif)(i, j), 0.0) << i << " " << j;
                }
            }
        }
    }
    // The element vector holds -k u at every DOF, u = ASDIS + TSDIS.
    void expect_forces(int element) const {
        const PlateFeArrays& a = PLATE_FE_ARRAYS;
        for (int p = 1; p <= PLATE_FE_CONTROL.NNODE; ++p) {
            for (int d = 1; d <= 6; ++d) {
                const int at = 6 * (a.ELEMENT_NODES(p, element) - 1) + d;
                const double u = a.ASDIS(at) + a.TSDIS(at);
                EXPECT_NEAR(a.ELEMENT_VECTORS(6 * (p - 1) + d, element), -diag(p, d) * u,
                            1e-12 * std::fabs(diag(p, d) * u))
                    << p << " " << d;
            }
        }
    }
};

// A displacement with every value different.
void set_displacement() {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    for (int i = 1; i <= int(a.ASDIS.size()); ++i) {
        a.ASDIS(i) = 0.01 * i;
        a.TSDIS(i) = -0.003 * i * i;
    }
}

}  // namespace

TEST(PlateSprings, DistributedSpringOnARectangle) {
    const double a = 2.0, b = 3.0, v = 40.0;
    ONE_RECTANGLE_MESH(8, a, b);
    set_displacement();
    PlateFeArrays& arr = PLATE_FE_ARRAYS;
    PLATE_FE_CONTROL.NDSTI = 1;
    arr.DIST_STIFF_ELEMENT(1) = 1;
    arr.DIST_STIFF(3, 1) = v;
    arr.DIST_STIFF(5, 1) = 1.0E-31;  // below the floor: adds nothing
    SpringPass pass;
    ASSERT_EQ(pass.add(1), 0);
    for (int p = 1; p <= 8; ++p) {
        const double want = p <= 4 ? -v * a * b / 12.0 : v * a * b / 3.0;
        EXPECT_NEAR(pass.diag(p, 3), want, 1e-6 * std::fabs(want)) << p;
        for (const int d : {1, 2, 4, 5, 6}) EXPECT_EQ(pass.diag(p, d), 0.0) << p << " " << d;
    }
    pass.expect_lumped();
    pass.expect_forces(1);
}

TEST(PlateSprings, NodalSpringEntersTheFirstElementOfItsNodeOnce) {
    // Node 2 is position 2 of element 1 and position 1 of element 2; two
    // entries on it both enter element 1, neither enters element 2.
    FOUR_NODE_GRID_MESH(2, 1, 2);
    set_displacement();
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PLATE_FE_CONTROL.NNSTI = 2;
    a.NODAL_STIFF_NODE(1) = 2;
    a.NODAL_STIFF_NODE(2) = 2;
    for (int d = 1; d <= 6; ++d) {
        a.NODAL_STIFF(d, 1) = 100.0 * d;
        a.NODAL_STIFF(d, 2) = 1.0;
    }
    SpringPass pass;
    ASSERT_EQ(pass.add(1), 0);
    for (int p = 1; p <= 4; ++p) {
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(pass.diag(p, d), p == 2 ? 100.0 * d + 1.0 : 0.0) << p << " " << d;
    }
    pass.expect_forces(1);
    ASSERT_EQ(pass.add(2), 0);
    for (int p = 1; p <= 4; ++p) {
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(pass.diag(p, d), 0.0) << p << " " << d;
    }
    RESTORE_NODAL_SPRING_NODES();
    EXPECT_EQ(a.NODAL_STIFF_NODE(1), 2);
    EXPECT_EQ(a.NODAL_STIFF_NODE(2), 2);
    // The next pass finds the springs again.
    ASSERT_EQ(pass.add(1), 0);
    EXPECT_EQ(pass.diag(2, 6), 601.0);
}

TEST(PlateSprings, ConcentratedSpringAtACornerActsOnItsDiagonalOnly) {
    ONE_RECTANGLE_MESH(8, 2.0, 1.0);
    set_displacement();
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PLATE_FE_CONTROL.NCSTI = 1;
    a.CONC_STIFF_ELEMENT(1) = 1;
    a.CONC_STIFF_POINT(1, 1) = -1.0;
    a.CONC_STIFF_POINT(2, 1) = -1.0;
    for (int d = 1; d <= 6; ++d) a.CONC_STIFF(d, 1) = 1000.0 + d;
    SpringPass pass;
    ASSERT_EQ(pass.add(1), 0);
    for (int p = 1; p <= 8; ++p) {
        for (int d = 1; d <= 6; ++d) EXPECT_EQ(pass.diag(p, d), p == 1 ? 1000.0 + d : 0.0) << p << " " << d;
    }
    pass.expect_lumped();
    pass.expect_forces(1);
}

TEST(PlateSprings, EdgeSpringAlongTheNamedSide) {
    // A uniform spring k on side 2 of a distorted straight-sided element, in
    // the DOF ROTX: k l / 6 at the ends, 2 k l / 3 at the mid-side node.
    const double corners[4][2] = {{0.0, 0.0}, {3.0, 0.5}, {2.5, 2.8}, {-0.4, 2.0}};
    const double k = 12.0;
    const double len = std::hypot(2.5 - 3.0, 2.8 - 0.5);
    ONE_ELEMENT_MESH(8, corners);
    set_displacement();
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    PLATE_FE_CONTROL.NEDST = 1;
    a.EDGE_STIFF_KEY(1, 1) = 1;
    a.EDGE_STIFF_KEY(2, 1) = 2;
    a.EDGE_STIFF_KEY(3, 1) = 4;
    for (int i = 1; i <= 3; ++i) a.EDGE_STIFF(i, 1) = k;
    SpringPass pass;
    ASSERT_EQ(pass.add(1), 0);
    for (int p = 1; p <= 8; ++p) {
        double want = 0.0;
        if (p == 2 || p == 3) want = k * len / 6.0;
        if (p == 6) want = 2.0 * k * len / 3.0;
        EXPECT_NEAR(pass.diag(p, 4), want, 1e-6 * want + 1e-12) << p;
        for (const int d : {1, 2, 3, 5, 6}) EXPECT_EQ(pass.diag(p, d), 0.0) << p << " " << d;
    }
    pass.expect_lumped();
    pass.expect_forces(1);
}
