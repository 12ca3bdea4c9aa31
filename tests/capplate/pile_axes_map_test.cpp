// The frame that couples the piles to the plate: plate x along cap Y, plate
// y along cap Z, plate z down along cap X, the slopes ROTX and ROTY and the
// membrane rotation turned into the cap's rotations, and the rigid arm from
// the mid-surface down to a pile head. A rigid motion of the plate must give
// every pile head the displacement a rigid cap gives it, and the force and
// stiffness maps must be the transposes of the displacement map.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/storage_reset.h"
#include "capplate/pile_axes_map.h"
#include "model/pile_geom.h"
#include "pile/pile_transforms.h"

namespace {

constexpr double PI = 3.141592653589793;

// One eight-node element over (-3, 3) x (-2, 2), nodes counterclockwise
// from the corner (-3, -2), mid-sides after the corners.
struct Element {
    FArray<double, 2, 9> xy;
    Element() {
        const double c[8][2] = {{-3, -2}, {3, -2}, {3, 2}, {-3, 2}, {0, -2}, {3, 0}, {0, 2}, {-3, 0}};
        for (int a = 1; a <= 8; ++a) {
            xy(1, a) = c[a - 1][0];
            xy(2, a) = c[a - 1][1];
        }
    }
    // The plate values at plan point (x, y) of the nodal field u.
    void at(double x, double y, const FArray<double, 6, 9>& u, PlateVector6& w, PlateVector6& wstar) const {
        FArray<double, 2, 9> g;
        double detj = 0.0;
        PLATE_POINT_VALUES(8, xy, u, x / 3.0, y / 2.0, w, wstar, g, detj);
        EXPECT_NEAR(detj, 6.0, 1e-12);
    }
};

// The plate field of a rigid motion of the cap, U at the cap origin (cap
// order): UX = U2 - U4 y, UY = U3 + U4 x, UZ = U1 + U5 y - U6 x, ROTX = -U6,
// ROTY = U5; ROTZ holds an unrelated value that must carry nothing.
void rigid_field(const Element& e, const FArray<double, 6>& U, FArray<double, 6, 9>& u) {
    for (int a = 1; a <= 8; ++a) {
        const double x = e.xy(1, a), y = e.xy(2, a);
        u(1, a) = U(2) - U(4) * y;
        u(2, a) = U(3) + U(4) * x;
        u(3, a) = U(1) + U(5) * y - U(6) * x;
        u(4, a) = -U(6);
        u(5, a) = U(5);
        u(6, a) = 0.37 * a;
    }
}

void set_pile(int p, double x, double y, double z, double alpha, double beta) {
    PileGeom& g = PILE_GEOM;
    g.PILE_COORD_X(p) = x;
    g.PILE_HEAD_Y(p) = y;
    g.PILE_HEAD_Z(p) = z;
    g.PILE_ALPHA(p) = alpha;
    g.PILE_BETA(p) = beta;
    g.PILE_THETA(p) = 0.0;
}

class PileAxesMap : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
    void TearDown() override { RESET_ALL_STORAGE(); }
    Element e;
};

// Single motions by hand: a tilt along x is a rotation about -Z, a tilt
// along y a rotation about +Y, the membrane rotation a rotation about X.
TEST_F(PileAxesMap, SingleMotionsGiveTheCapRotations) {
    set_pile(1, 0.0, 0.0, 0.0, 0.0, PI / 2);   // at the origin, on the mid-surface
    set_pile(2, 0.0, 1.5, 1.0, 0.0, PI / 2);   // off the origin
    const double alpha = 2.0e-3, beta = -3.0e-3, omega = 4.0e-3;
    struct Case {
        const char* name;
        int pile;
        double px, py;
        // Nodal field as a function of (x, y): UX, UY, UZ, ROTX, ROTY.
        double ux_y, uy_x, uz_x, uz_y, rotx, roty;
        double expected[6];
    } cases[] = {
        {"tilt x at origin", 1, 0.0, 0.0, 0, 0, alpha, 0, alpha, 0, {0, 0, 0, 0, 0, -alpha}},
        {"tilt x at pile", 2, 1.5, 1.0, 0, 0, alpha, 0, alpha, 0, {alpha * 1.5, 0, 0, 0, 0, -alpha}},
        {"tilt y at pile", 2, 1.5, 1.0, 0, 0, 0, beta, 0, beta, {beta * 1.0, 0, 0, 0, beta, 0}},
        {"membrane rotation", 2, 1.5, 1.0, -omega, omega, 0, 0, 0, 0, {0, -omega * 1.0, omega * 1.5, omega, 0, 0}},
    };
    for (const Case& c : cases) {
        FArray<double, 6, 9> u;
        for (int a = 1; a <= 8; ++a) {
            const double x = e.xy(1, a), y = e.xy(2, a);
            u(1, a) = c.ux_y * y;
            u(2, a) = c.uy_x * x;
            u(3, a) = c.uz_x * x + c.uz_y * y;
            u(4, a) = c.rotx;
            u(5, a) = c.roty;
            u(6, a) = 1.0;  // the drilling freedom carries nothing
        }
        PlateVector6 w, wstar, uh;
        e.at(c.px, c.py, u, w, wstar);
        PLATE_TO_PILE_HEAD(c.pile, wstar, uh);
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(uh(i), c.expected[i - 1], 1e-15) << c.name << " component " << i;
    }
}

// Any rigid motion of the plate gives every pile head, battered or below
// the mid-surface, the rigid cap's DISP_TRANSFER U.
TEST_F(PileAxesMap, RigidPlateMotionIsTheRigidCapTransfer) {
    set_pile(1, 0.0, 0.0, 0.0, 0.0, PI / 2);
    set_pile(2, 0.75, -2.0, 1.0, 0.0, PI / 2);
    set_pile(3, -0.4, 2.5, -1.5, 0.3, 1.2);
    set_pile(4, 1.2, 0.3, 0.7, 2.0, 1.4);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> r(-1.0, 1.0);
    for (int trial = 0; trial < 5; ++trial) {
        FArray<double, 6> U;
        for (int i = 1; i <= 6; ++i) U(i) = r(gen) * (i <= 3 ? 1.0e-2 : 1.0e-3);
        FArray<double, 6, 9> u;
        rigid_field(e, U, u);
        for (int p = 1; p <= 4; ++p) {
            PileTransform3D force, disp, p2c, c2p;
            BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
            FArray<double, 6> expected, uh, w, wstar;
            PILE_MAT6_APPLY(disp, U, expected);
            e.at(PILE_GEOM.PILE_HEAD_Y(p), PILE_GEOM.PILE_HEAD_Z(p), u, w, wstar);
            PLATE_TO_PILE_HEAD(p, wstar, uh);
            for (int i = 1; i <= 6; ++i) EXPECT_NEAR(uh(i), expected(i), 1e-15) << "pile " << p << " comp " << i;
        }
    }
}

// Virtual work: f*.w* = F.uh for any w* and F, and the stiffness in plate
// values is M^T KH M with H = M^T KH, M the displacement map.
TEST_F(PileAxesMap, ForceAndStiffnessMapsAreTransposes) {
    set_pile(1, 1.3, 0.5, -0.8, 0.0, PI / 2);
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> r(-1.0, 1.0);
    PlateMatrix6 m;
    PILE_AXES_MAP(1, m);
    for (int trial = 0; trial < 5; ++trial) {
        PlateVector6 wstar, f, uh, fstar;
        PlateMatrix6 kh, h, kp;
        for (int i = 1; i <= 6; ++i) {
            wstar(i) = r(gen);
            f(i) = r(gen) * 1.0e4;
            for (int j = 1; j <= 6; ++j) kh(i, j) = r(gen) * 1.0e5;
        }
        PLATE_TO_PILE_HEAD(1, wstar, uh);
        PILE_FORCES_TO_PLATE(1, f, fstar);
        double work_plate = 0.0, work_pile = 0.0;
        for (int i = 1; i <= 6; ++i) {
            work_plate += fstar(i) * wstar(i);
            work_pile += f(i) * uh(i);
        }
        EXPECT_NEAR(work_plate, work_pile, 1e-11 * std::fabs(work_pile) + 1e-9);
        PILE_STIFFNESS_TO_PLATE(1, kh, h, kp);
        for (int p = 1; p <= 6; ++p)
            for (int q = 1; q <= 6; ++q) {
                double hs = 0.0, ks = 0.0;
                for (int i = 1; i <= 6; ++i) hs += m(i, p) * kh(i, q);
                for (int i = 1; i <= 6; ++i)
                    for (int j = 1; j <= 6; ++j) ks += m(i, p) * kh(i, j) * m(j, q);
                EXPECT_NEAR(h(p, q), hs, 1e-9);
                EXPECT_NEAR(kp(p, q), ks, 1e-9);
            }
        // The stiffness in plate values acts on w* as KH acts on uh.
        PlateVector6 khu, kpw, mapped;
        for (int i = 1; i <= 6; ++i) {
            khu(i) = 0.0;
            kpw(i) = 0.0;
            for (int j = 1; j <= 6; ++j) {
                khu(i) += kh(i, j) * uh(j);
                kpw(i) += kp(i, j) * wstar(j);
            }
        }
        PILE_FORCES_TO_PLATE(1, khu, mapped);
        for (int i = 1; i <= 6; ++i) EXPECT_NEAR(kpw(i), mapped(i), 1e-9 * (1.0 + std::fabs(mapped(i))));
    }
}

// The membrane rotation's coefficients: w = sum G(1, a) UX_a + G(2, a) UY_a
// reproduces (dUY/dx - dUX/dy)/2 of a linear field, and the rotation of a
// pure stretch is 0.
TEST_F(PileAxesMap, MembraneRotationOfLinearFields) {
    FArray<double, 6, 9> u;
    for (int a = 1; a <= 8; ++a) {
        const double x = e.xy(1, a), y = e.xy(2, a);
        u(1, a) = 0.3 * x + 0.7 * y;
        u(2, a) = -0.2 * x + 0.5 * y;
        for (int d = 3; d <= 6; ++d) u(d, a) = 0.0;
    }
    PlateVector6 w, wstar;
    e.at(0.8, -1.1, u, w, wstar);
    EXPECT_NEAR(wstar(6), 0.5 * (-0.2 - 0.7), 1e-15);
    for (int a = 1; a <= 8; ++a) {
        u(1, a) = 0.3 * e.xy(1, a);
        u(2, a) = 0.5 * e.xy(2, a);
    }
    e.at(-2.0, 1.5, u, w, wstar);
    EXPECT_NEAR(wstar(6), 0.0, 1e-15);
}

}  // namespace
