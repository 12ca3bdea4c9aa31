/*
 * Builds the matrices that carry cap displacements to a pile head and head forces back to the
 * origin, from the coordinates and angles held in PILE_GEOM. The transfer matrices start as the
 * identity and then receive their lever arms; the rotations are filled together with their
 * transposes, which serve as inverses. Nothing is kept between calls, so changed geometry takes
 * effect at the next build. ROTATE_PILE_VECTOR applies the three-dimensional rotation to a single
 * vector without forming a matrix.
 */
#include "pile/pile_transforms.h"

#include <cmath>

#include "model/pile_geom.h"

namespace {

template <int N>
void set_identity(FArray<double, N, N>& A) {
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= N; ++i) A(i, j) = i == j ? 1.0 : 0.0;
}

}  // namespace

void BUILD_PILE_TRANSFORMS(const int& PILE, PileTransform3D& FORCE_TRANSFER, PileTransform3D& DISP_TRANSFER,
                           PileTransform3D& PILE_TO_CAP_ROTATION, PileTransform3D& CAP_TO_PILE_ROTATION) {
    const PileGeom& g = PILE_GEOM;
    const double x = g.PILE_COORD_X(PILE);
    const double y = g.PILE_HEAD_Y(PILE);
    const double z = g.PILE_HEAD_Z(PILE);
    const double ca = std::cos(g.PILE_ALPHA(PILE));
    const double sa = std::sin(g.PILE_ALPHA(PILE));
    const double cb = std::cos(g.PILE_BETA(PILE));
    const double sb = std::sin(g.PILE_BETA(PILE));
    const double ct = std::cos(g.PILE_THETA(PILE));
    const double st = std::sin(g.PILE_THETA(PILE));

    // Moment at the origin = moment at the head + r x F, r = (x, y, z).
    set_identity(FORCE_TRANSFER);
    // These entries are the cross product written as a matrix: a head at z = 2 with a force of 5
    // along Y gives a moment of -10 about X.
    FORCE_TRANSFER(4, 2) = -z;
    FORCE_TRANSFER(4, 3) = y;
    FORCE_TRANSFER(5, 1) = z;
    FORCE_TRANSFER(5, 3) = -x;
    FORCE_TRANSFER(6, 1) = -y;
    FORCE_TRANSFER(6, 2) = x;

    // Head displacement = u + theta x r.
    set_identity(DISP_TRANSFER);
    // Entry (1, 5) here equals entry (5, 1) of FORCE_TRANSFER, and so on for the others; a sign
    // changed in one matrix must change in both.
    DISP_TRANSFER(1, 5) = z;
    DISP_TRANSFER(1, 6) = -y;
    DISP_TRANSFER(2, 4) = -z;
    DISP_TRANSFER(2, 6) = x;
    DISP_TRANSFER(3, 4) = y;
    DISP_TRANSFER(3, 5) = -x;

    // Columns of R: the pile axis and the two lateral axes, in cap axes.
    FArray<double, 3, 3> r;
    // The angles are in radians. With ALPHA = 0, THETA = 0 and BETA = pi/2 the matrix is the
    // identity, and the pile's own axes coincide with the cap axes.
    r(1, 1) = sb;
    r(2, 1) = ca * cb;
    r(3, 1) = sa * cb;
    r(1, 2) = -cb * ct;
    r(2, 2) = ca * sb * ct - sa * st;
    r(3, 2) = sa * sb * ct + ca * st;
    r(1, 3) = cb * st;
    r(2, 3) = -(ca * sb * st + sa * ct);
    r(3, 3) = ca * ct - sa * sb * st;

    // The loops below write just the two diagonal blocks, so the blocks coupling forces with
    // moments must be cleared here or they would keep the caller's old values.
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) {
            PILE_TO_CAP_ROTATION(i, j) = 0.0;
            CAP_TO_PILE_ROTATION(i, j) = 0.0;
        }
    for (int j = 1; j <= 3; ++j)
        for (int i = 1; i <= 3; ++i) {
            PILE_TO_CAP_ROTATION(i, j) = r(i, j);
            PILE_TO_CAP_ROTATION(i + 3, j + 3) = r(i, j);
            CAP_TO_PILE_ROTATION(i, j) = r(j, i);
            CAP_TO_PILE_ROTATION(i + 3, j + 3) = r(j, i);
        }
}

void PILE_TRANSFORMS_2D(const int& PILE, PileTransform2D& FORCE_TRANSFER, PileTransform2D& PILE_TO_CAP_ROTATION,
                        PileTransform2D& DISP_TRANSFER, PileTransform2D& CAP_TO_PILE_ROTATION) {
    const PileGeom& g = PILE_GEOM;
    const double x = g.PILE_HEAD_X(PILE);
    const double y = g.PILE_HEAD_Y_2D(PILE);
    const double c = std::cos(g.PILE_VERT_ANGLE(PILE));
    const double s = std::sin(g.PILE_VERT_ANGLE(PILE));

    // Moment at the origin: M - y V + x H.
    set_identity(FORCE_TRANSFER);
    FORCE_TRANSFER(3, 1) = -y;
    FORCE_TRANSFER(3, 2) = x;

    // A cap rotation r moves the head by -y r vertically and x r horizontally.
    set_identity(DISP_TRANSFER);
    DISP_TRANSFER(1, 3) = -y;
    DISP_TRANSFER(2, 3) = x;

    // The pile axis points along (c, s) in the vertical-horizontal plane.
    set_identity(PILE_TO_CAP_ROTATION);
    // The identity's third row and column stay, because a rotation in the plane is the same in
    // both sets of axes.
    PILE_TO_CAP_ROTATION(1, 1) = c;
    PILE_TO_CAP_ROTATION(1, 2) = -s;
    PILE_TO_CAP_ROTATION(2, 1) = s;
    PILE_TO_CAP_ROTATION(2, 2) = c;

    set_identity(CAP_TO_PILE_ROTATION);
    CAP_TO_PILE_ROTATION(1, 1) = c;
    CAP_TO_PILE_ROTATION(1, 2) = s;
    CAP_TO_PILE_ROTATION(2, 1) = -s;
    CAP_TO_PILE_ROTATION(2, 2) = c;
}

void PILE_MAT6_APPLY(const PileTransform3D& A, const FArray<double, 6>& X, FArray<double, 6>& Y) {
    for (int i = 1; i <= 6; ++i) {
        double s = 0.0;
        for (int j = 1; j <= 6; ++j) s += A(i, j) * X(j);
        // Storing the sum at once is why Y must not be X: later rows would read entries already
        // replaced.
        Y(i) = s;
    }
}

void ROTATE_PILE_VECTOR(const int& PILE, const double& X1, const double& X2, const double& X3, double& OUT1,
                        double& OUT2, double& OUT3) {
    const PileGeom& g = PILE_GEOM;
    const double ct = std::cos(g.PILE_THETA(PILE)), st = std::sin(g.PILE_THETA(PILE));
    const double cb = std::cos(g.PILE_BETA(PILE)), sb = std::sin(g.PILE_BETA(PILE));
    const double ca = std::cos(g.PILE_ALPHA(PILE)), sa = std::sin(g.PILE_ALPHA(PILE));
    // This is the product with the matrix r of BUILD_PILE_TRANSFORMS, taken one angle at a time,
    // so a change of angle convention must be made in both places.
    const double a = X2 * ct - X3 * st;
    const double b = X2 * st + X3 * ct;
    OUT1 = X1 * sb - a * cb;
    const double t = X1 * cb + a * sb;
    OUT2 = t * ca - b * sa;
    OUT3 = t * sa + b * ca;
}
