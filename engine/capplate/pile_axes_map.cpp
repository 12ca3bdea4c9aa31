// The map between the plate's values at a pile point and the pile head's
// displacement and forces in cap axes.
#include "capplate/pile_axes_map.h"

#include "capplate/shape_functions.h"
#include "model/pile_geom.h"
#include "model/plate_fe_work.h"

// Interpolates the six nodal values into W, then copies them to WSTAR with the sixth replaced by
// the in-plane rotation omega = (dv/dx - du/dy) / 2 of the first two. G keeps the coefficients of
// omega per node, for use beyond this point. The call overwrites the shape arrays of
// PLATE_FE_WORK, so values evaluated earlier for another point are lost.
void PLATE_POINT_VALUES(const int& NNODE, const FArray<double, 2, 9>& XY, const FArray<double, 6, 9>& UNODE,
                        const double& XI, const double& ETA, PlateVector6& W, PlateVector6& WSTAR,
                        FArray<double, 2, 9>& G, double& DETJ) {
    const PlateFeWork& w = PLATE_FE_WORK;
    SHAPE_FUNC_QUAD(XI, ETA, NNODE);
    // Jacobian d(x, y)/d(xi, eta) at the point.
    double j11 = 0.0, j12 = 0.0, j21 = 0.0, j22 = 0.0;
    for (int a = 1; a <= NNODE; ++a) {
        j11 += w.SHAPE_DERIV_NATURAL(1, a) * XY(1, a);
        j12 += w.SHAPE_DERIV_NATURAL(1, a) * XY(2, a);
        j21 += w.SHAPE_DERIV_NATURAL(2, a) * XY(1, a);
        j22 += w.SHAPE_DERIV_NATURAL(2, a) * XY(2, a);
    }
    DETJ = j11 * j22 - j12 * j21;
    // With a determinant that is not positive or not a number, dx and dy stay 0: G and WSTAR(6)
    // come out as zero while the interpolated values still hold. DETJ tells the caller which case
    // occurred.
    const bool ok = DETJ > 0.0;
    for (int d = 1; d <= 6; ++d) W(d) = 0.0;
    double omega = 0.0;
    for (int a = 1; a <= NNODE; ++a) {
        const double n = w.SHAPE_VALUES(a);
        for (int d = 1; d <= 6; ++d) W(d) += n * UNODE(d, a);
        double dx = 0.0, dy = 0.0;
        if (ok) {
            dx = (j22 * w.SHAPE_DERIV_NATURAL(1, a) - j12 * w.SHAPE_DERIV_NATURAL(2, a)) / DETJ;
            dy = (-j21 * w.SHAPE_DERIV_NATURAL(1, a) + j11 * w.SHAPE_DERIV_NATURAL(2, a)) / DETJ;
        }
        G(1, a) = -0.5 * dy;
        G(2, a) = 0.5 * dx;
        omega += G(1, a) * UNODE(1, a) + G(2, a) * UNODE(2, a);
    }
    for (int d = 1; d <= 5; ++d) WSTAR(d) = W(d);
    WSTAR(6) = omega;
}

// Builds MAP = A P: P reorders the plate values into cap components, then A moves them to the pile
// head.
void PILE_AXES_MAP(const int& PILE, PlateMatrix6& MAP) {
    // P: plate value p goes to cap component pi(p) with sign s_p.
    constexpr int PI[] = {2, 3, 1, 6, 5, 4};
    constexpr double SIGN[] = {1.0, 1.0, 1.0, -1.0, 1.0, 1.0};
    PlateMatrix6 p;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) p(i, j) = 0.0;
    for (int k = 1; k <= 6; ++k) p(PI[k - 1], k) = SIGN[k - 1];
    // A: the head displacement u + theta x r of the arm r = (x, 0, 0).
    const double x = PILE_GEOM.PILE_COORD_X(PILE);
    PlateMatrix6 a;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) a(i, j) = i == j ? 1.0 : 0.0;
    // For r = (x, 0, 0), theta x r is (0, theta3 x, -theta2 x), with the rotations in components 4
    // to 6. Since P turns plate value 4 into minus component 6, x = 3 gives MAP(2, 4) = -3.
    a(2, 6) = x;
    a(3, 5) = -x;
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) {
            double s = 0.0;
            for (int m = 1; m <= 6; ++m) s += a(i, m) * p(m, j);
            MAP(i, j) = s;
        }
}

void PLATE_TO_PILE_HEAD(const int& PILE, const PlateVector6& WSTAR, PlateVector6& UH) {
    PlateMatrix6 m;
    PILE_AXES_MAP(PILE, m);
    for (int i = 1; i <= 6; ++i) {
        double s = 0.0;
        for (int j = 1; j <= 6; ++j) s += m(i, j) * WSTAR(j);
        UH(i) = s;
    }
}

// Uses the transpose of the map that PLATE_TO_PILE_HEAD applies, so that F does the same work on
// UH as FSTAR on WSTAR. With x = 3 and only F(2) = 10, FSTAR(1) = 10 and FSTAR(4) = -30.
void PILE_FORCES_TO_PLATE(const int& PILE, const PlateVector6& F, PlateVector6& FSTAR) {
    PlateMatrix6 m;
    PILE_AXES_MAP(PILE, m);
    for (int p = 1; p <= 6; ++p) {
        double s = 0.0;
        for (int i = 1; i <= 6; ++i) s += m(i, p) * F(i);
        FSTAR(p) = s;
    }
}

// Forms KPSTAR = M^T KH M in two products, which keeps a symmetric KH symmetric. The half product
// H = M^T KH is also returned; it turns head displacements in cap axes into plate forces.
void PILE_STIFFNESS_TO_PLATE(const int& PILE, const PlateMatrix6& KH, PlateMatrix6& H, PlateMatrix6& KPSTAR) {
    PlateMatrix6 m;
    PILE_AXES_MAP(PILE, m);
    for (int p = 1; p <= 6; ++p)
        for (int j = 1; j <= 6; ++j) {
            double s = 0.0;
            for (int i = 1; i <= 6; ++i) s += m(i, p) * KH(i, j);
            // H is written while KH is still being read, so the two must be separate matrices; the
            // same holds for KPSTAR and H below.
            H(p, j) = s;
        }
    for (int p = 1; p <= 6; ++p)
        for (int q = 1; q <= 6; ++q) {
            double s = 0.0;
            for (int j = 1; j <= 6; ++j) s += H(p, j) * m(j, q);
            KPSTAR(p, q) = s;
        }
}
