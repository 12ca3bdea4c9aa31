/*
 * Fills the Gauss rule in PLATE_FE_WORK from NGAUS, setting the negative abscissae and any centre
 * point directly and mirroring the rest; an NGAUS outside 1 to 3 leaves the arrays unchanged.
 */
#include "capplate/gauss_points.h"

#include "base/numeric.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

void SET_GAUSS_POINTS() {
    PlateFeWork& w = PLATE_FE_WORK;
    const int ngaus = PLATE_FE_CONTROL.NGAUS;
    if (ngaus == 1) {
        w.GAUSS_ABSCISSAE(1) = 0.0;
        w.GAUSS_WEIGHTS(1) = sp(2.0f);
        return;
    }
    if (ngaus == 2) {
        w.GAUSS_ABSCISSAE(1) = -sp(0.577350269189626f);
        w.GAUSS_WEIGHTS(1) = sp(1.0f);
    } else if (ngaus == 3) {
        w.GAUSS_ABSCISSAE(1) = -sp(0.774596669241483f);
        w.GAUSS_ABSCISSAE(2) = 0.0;
        w.GAUSS_WEIGHTS(1) = sp(0.555555555555556f);
        w.GAUSS_WEIGHTS(2) = sp(0.888888888888889f);
    } else {
        return;
    }
    // The second half mirrors the first.
    for (int i = 1; i <= ngaus / 2; ++i) {
        // With ngaus = 3 only i = 1 runs, so point 3 mirrors point 1 and the centre stays.
        w.GAUSS_ABSCISSAE(ngaus + 1 - i) = -w.GAUSS_ABSCISSAE(i);
        w.GAUSS_WEIGHTS(ngaus + 1 - i) = w.GAUSS_WEIGHTS(i);
    }
}
