/*
 * Turns one cap displacement into the cap resultant in three moves: the head motion goes into pile
 * axes, the pile is analysed, and its forces go back to the origin. FVEC2D hands one_pile to
 * SUM_PILE_FORCES, one_pile reaches the analysis through the PILE_FORCES_2D pointer, and the
 * result waits in PILE_FORCE_SLOTS until it is summed.
 */
#include "group/fvec2d.h"

#include <cmath>

#include "base/status_set.h"
#include "group/pile_force_sum.h"
#include "model/group_factor_block.h"
#include "model/pile_geom.h"
#include "pile/analyze_pile_axial.h"
#include "pile/setup_pile_stations.h"

PileForces2DFn PILE_FORCES_2D = ANALYZE_PILE_2D;

namespace {

// Each pile's contribution to the resultant, summed in pile order after the
// loop so that the sum has the same bits for every thread count.
FArray<double, 3, PILE_ARRAY_SLOTS> PILE_FORCE_SLOTS;

void one_pile(int p, const CapVector3& U, int& STATUS) {
    const PileGeom& g = PILE_GEOM;
    const double b = g.PILE_VERT_ANGLE(p);
    const double c = std::cos(b);
    const double s = std::sin(b);
    const double x = g.PILE_HEAD_X(p);
    const double y = g.PILE_HEAD_Y_2D(p);

    // Rigid-cap motion of the head turned into the pile's axes.
    HeadDisp2D ul;
    // These rows are the transpose of t below, so a sign changed in one must change in the other.
    // With angle 0, x = 2 and y = 3, ul(1) = U(1) - 3 U(3) and ul(2) = U(2) + 2 U(3).
    ul(1) = c * U(1) + s * U(2) + (x * s - y * c) * U(3);
    ul(2) = -s * U(1) + c * U(2) + (x * c + y * s) * U(3);
    ul(3) = U(3);
    // Carries pile-axis forces (axial, lateral, moment) to the origin.
    HeadTransform2D t;
    t(1, 1) = c;
    t(1, 2) = -s;
    t(1, 3) = 0.0;
    t(2, 1) = s;
    t(2, 2) = c;
    t(2, 3) = 0.0;
    t(3, 1) = x * s - y * c;
    t(3, 2) = x * c + y * s;
    t(3, 3) = 1.0;

    double q = 0.0, v = 0.0, m = 0.0;
    PILE_FORCES_2D(p, ul, t, q, v, m, STATUS);

    const double n = g.PILE_ROW_COUNT(p);
    const double nq = q * n;
    const double nv = v * n;
    const double nm = m * n;
    if (!STATUS_SET(STATUS)) {
        PILE_FORCE_SLOTS(1, p) = c * nq - s * nv;
        PILE_FORCE_SLOTS(2, p) = s * nq + c * nv;
        PILE_FORCE_SLOTS(3, p) = (x * s - y * c) * nq + (x * c + y * s) * nv + nm;
    } else {
        // The slots outlive the call, so a failed pile must overwrite the forces of an earlier
        // pass.
        PILE_FORCE_SLOTS(1, p) = 0.0;
        PILE_FORCE_SLOTS(2, p) = 0.0;
        PILE_FORCE_SLOTS(3, p) = 0.0;
    }
}

}  // namespace

void ANALYZE_PILE_2D(const int& PILE, const HeadDisp2D& UL, const HeadTransform2D& T, double& Q, double& V,
                     double& M, int& STATUS) {
    AXIAL_PROFILE_ARRAY axmove;
    AXIAL_PROFILE_ARRAY axload;
    ANALYZE_PILE_AXIAL(PILE, Q, UL, axmove, axload, STATUS);
    // Factored before the lateral analysis, which takes this Q as its axial force.
    Q = Q * PILE_GEOM.PILE_AXIAL_FACTOR(PILE);
    SETUP_PILE_STATIONS(PILE, STATUS);
    ANALYZE_PILE_LATERAL_2D(PILE, UL(2), UL(3), Q, V, M, STATUS, UL, T, axmove, axload);
}

void FVEC2D(CapVector3& F, const CapVector3& U, int& STATUS) {
    // F is cleared before U is copied, so the two must be different arrays.
    for (int i = 1; i <= 3; ++i) F(i) = 0.0;
    const CapVector3 u = U;
    ADD_PILE_PASS_TIME(
        SUM_PILE_FORCES(F, PILE_FORCE_SLOTS, STATUS, [&u](int p, int& status) { one_pile(p, u, status); }));
}
