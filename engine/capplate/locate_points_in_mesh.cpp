#include "capplate/locate_points_in_mesh.h"

#include <cmath>

#include "base/numeric.h"
#include "capplate/shape_functions.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

namespace {

constexpr int MAX_NEWTON_STEPS = 50;
// Both changes of the natural coordinates at most this: converged. An
// absolute test, so that a point whose exact xi or eta is 0 converges too.
const double STEP_TOLERANCE = sp(1.0E-10f);
// Natural coordinates up to this beyond 1 still lie in the element: a point
// on a side converges to 1 within rounding.
constexpr double INSIDE_LIMIT = 1.0 + 1.0E-9;

// Newton iteration for the natural coordinates of (px, py) in the element of
// node coordinates xy; true when it converged, with xi, eta.
bool natural_coordinates(const double (&xy)[2][PLATE_MAX_NODES + 1], int nnode, double px, double py, double& xi,
                         double& eta) {
    const PlateFeWork& w = PLATE_FE_WORK;
    xi = 0.0;
    eta = 0.0;
    for (int k = 1; k <= MAX_NEWTON_STEPS; ++k) {
        SHAPE_FUNC_QUAD(xi, eta, nnode);
        double x = 0.0, y = 0.0, a = 0.0, b = 0.0, c = 0.0, d = 0.0;
        for (int i = 1; i <= nnode; ++i) {
            x += w.SHAPE_VALUES(i) * xy[0][i];
            y += w.SHAPE_VALUES(i) * xy[1][i];
            a += w.SHAPE_DERIV_NATURAL(1, i) * xy[0][i];  // dx/dxi
            b += w.SHAPE_DERIV_NATURAL(1, i) * xy[1][i];  // dy/dxi
            c += w.SHAPE_DERIV_NATURAL(2, i) * xy[0][i];  // dx/deta
            d += w.SHAPE_DERIV_NATURAL(2, i) * xy[1][i];  // dy/deta
        }
        const double rx = px - x;
        const double ry = py - y;
        // The 2 x 2 Newton step by Cramer's rule: only a singular mapping
        // stops it, whichever way the element's axes run.
        const double det = a * d - b * c;
        if (det == 0.0 || !std::isfinite(det)) return false;
        const double dxi = (rx * d - c * ry) / det;
        const double deta = (a * ry - b * rx) / det;
        xi += dxi;
        eta += deta;
        // The first step is always followed by a second one.
        if (k >= 2 && std::fabs(dxi) <= STEP_TOLERANCE && std::fabs(deta) <= STEP_TOLERANCE) return true;
    }
    return false;
}

}  // namespace

void LOCATE_POINTS_IN_MESH(const int& COUNT, DArray<double, 2>& POINTS, DArray<int, 1>& ELEMENTS,
                           const DArray<int, 2>& ELEMENT_NODES, const DArray<double, 2>& NODE_COORDS) {
    const PlateFeControl& ctl = PLATE_FE_CONTROL;
    const int nnode = ctl.NNODE;
    for (int i = 1; i <= COUNT; ++i) ELEMENTS(i) = 0;
    int located = 0;
    double xy[2][PLATE_MAX_NODES + 1] = {};
    for (int e = 1; e <= ctl.NELEM && located < COUNT; ++e) {
        bool usable = true;
        for (int k = 1; k <= nnode; ++k) {
            const int n = ELEMENT_NODES(k, e);
            if (n < 1 || n > ctl.NPOIN) {
                usable = false;
                break;
            }
            xy[0][k] = NODE_COORDS(1, n);
            xy[1][k] = NODE_COORDS(2, n);
        }
        if (!usable) continue;
        for (int i = 1; i <= COUNT; ++i) {
            if (ELEMENTS(i) != 0) continue;
            double xi = 0.0, eta = 0.0;
            if (!natural_coordinates(xy, nnode, POINTS(1, i), POINTS(2, i), xi, eta)) continue;
            if (std::fabs(xi) > INSIDE_LIMIT || std::fabs(eta) > INSIDE_LIMIT) continue;
            ELEMENTS(i) = e;
            POINTS(1, i) = xi;
            POINTS(2, i) = eta;
            ++located;
        }
    }
}
