// The element and the solver together: a distorted patch of four eight-node
// elements whose boundary nodes are prescribed with a linear membrane field
// and a rigid tilt of the plate. The five inner nodes must take the same
// fields, and the reactions of the unloaded patch must balance.
#include <gtest/gtest.h>

#include <cmath>

#include "capplate/plate_fixture.h"
#include "capplate/solve_frontal.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {

PlateFeArrays& A = PLATE_FE_ARRAYS;

// Nodes on a 5 x 5 grid of half-element steps without the element centres,
// mapped through a smooth distortion of the square [0, 2] x [0, 2].
struct Patch {
    PlateModel model;
    int node_at[5][5] = {};
    bool boundary(int n) const {
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                if (node_at[i][j] == n) return i == 0 || j == 0 || i == 4 || j == 4;
        return false;
    }
};

Patch distorted_patch() {
    Patch p;
    p.model.nnode = 8;
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            if (i % 2 == 1 && j % 2 == 1) continue;
            const double X = 0.5 * i, Y = 0.5 * j;
            p.model.coords.push_back({X + 0.12 * X * Y - 0.08 * Y * Y, Y + 0.1 * X * X - 0.05 * X * Y});
            p.node_at[i][j] = int(p.model.coords.size());
        }
    }
    for (int ej = 0; ej < 2; ++ej) {
        for (int ei = 0; ei < 2; ++ei) {
            const int i = 2 * ei, j = 2 * ej;
            const auto& n = p.node_at;
            p.model.elements.push_back({n[i][j], n[i + 2][j], n[i + 2][j + 2], n[i][j + 2], n[i + 1][j],
                                        n[i + 2][j + 1], n[i + 1][j + 2], n[i][j + 1]});
        }
    }
    return p;
}

TEST(PlatePatch, InnerNodesTakeTheLinearMembraneFieldAndTheRigidTilt) {
    const Patch patch = distorted_patch();
    PlateFixture fx(patch.model);
    const int npoin = int(patch.model.coords.size());
    ASSERT_EQ(npoin, 21);
    PLATE_FE_CONTROL.FRONT_SIZE = 6 * npoin;

    // UX = 1e-3 (2 + x - 0.5 y), UY = 1e-3 (-1 + 0.3 x + 0.7 y), UZ = 0.01 + 0.02 x - 0.03 y.
    auto field = [](double x, double y, int d) {
        switch (d) {
            case 1: return 1e-3 * (2 + x - 0.5 * y);
            case 2: return 1e-3 * (-1 + 0.3 * x + 0.7 * y);
            case 3: return 0.01 + 0.02 * x - 0.03 * y;
            case 4: return 0.02;
            case 5: return -0.03;
            default: return 0.0;
        }
    };
    // Every DOF of a boundary node prescribed; ROTZ of the inner nodes held at 0.
    PLATE_FE_CONTROL.NVFIX = npoin;
    A.RESTRAINED_NODE.allocate(npoin);
    A.RESTRAINT_CODE.allocate(6, npoin);
    A.RESTRAINT_VALUE.allocate(6, npoin);
    for (int n = 1; n <= npoin; ++n) {
        A.RESTRAINED_NODE(n) = n;
        const double x = patch.model.coords[n - 1][0], y = patch.model.coords[n - 1][1];
        for (int d = 1; d <= 6; ++d) {
            A.RESTRAINT_CODE(d, n) = (patch.boundary(n) || d == 6) ? 1 : 0;
            A.RESTRAINT_VALUE(d, n) = A.RESTRAINT_CODE(d, n) ? field(x, y, d) : 0.0;
        }
    }
    ASSERT_EQ(fx.form_stiffness(), 0);
    int status = 0;
    SOLVE_FRONTAL(A.RESTRAINT_VALUE, A.DSDIS, A.ELEMENT_VECTORS, A.RESTRAINED_NODE, A.NODAL_RHS, A.ELEMENT_STIFFNESS,
                  A.RESTRAINT_CODE, A.ELEMENT_NODES, status);
    ASSERT_EQ(status, 0);

    int inner = 0;
    for (int n = 1; n <= npoin; ++n) {
        if (patch.boundary(n)) continue;
        ++inner;
        const double x = patch.model.coords[n - 1][0], y = patch.model.coords[n - 1][1];
        for (int d = 1; d <= 6; ++d) {
            const double want = field(x, y, d);
            EXPECT_NEAR(A.DSDIS(6 * (n - 1) + d), want, 1e-10 * 0.05) << "node " << n << " DOF " << d;
        }
    }
    EXPECT_EQ(inner, 5);

    // No load: the reactions of each translation balance, and the moment of
    // the UX and UY reactions about the origin vanishes.
    double sum[3] = {0, 0, 0}, largest = 0, moment = 0;
    for (int n = 1; n <= npoin; ++n) {
        const double x = patch.model.coords[n - 1][0], y = patch.model.coords[n - 1][1];
        for (int d = 1; d <= 3; ++d) {
            sum[d - 1] += A.NODAL_RHS(6 * (n - 1) + d);
            largest = std::max(largest, std::abs(A.NODAL_RHS(6 * (n - 1) + d)));
        }
        moment += x * A.NODAL_RHS(6 * (n - 1) + 2) - y * A.NODAL_RHS(6 * (n - 1) + 1);
    }
    ASSERT_GT(largest, 0.0);
    for (double s : sum) EXPECT_NEAR(s, 0.0, 1e-10 * largest);
    EXPECT_NEAR(moment, 0.0, 1e-10 * largest);
}

}  // namespace
