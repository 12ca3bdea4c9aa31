#include "pile/analyze_pile_3d.h"


#include "base/status_set.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "pile/analyze_pile_axial.h"
#include "pile/lateral_pile_3d.h"
#include "pile/pile_transforms.h"
#include "pile/setup_pile_stations.h"

void ANALYZE_PILE_3D(const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& U, int& STATUS) {
    const int p = PILE;
    PileTransform3D force, disp, p2c, c2p;
    BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
    for (int i = 1; i <= 6; ++i) F(i) = 0.0;

    HeadDisp3D ul;
    PILE_MAT6_APPLY(c2p, U, ul);

    AXIAL_PROFILE_ARRAY axmove;
    AXIAL_PROFILE_ARRAY axload;
    double q = 0.0;
    AXIAL_RESPONSE_3D(p, q, ul, axmove, axload, STATUS);
    q *= PILE_GEOM.PILE_AXIAL_FACTOR(p);

    double t = 0.0;
    TORSION_RESPONSE(p, t, ul);
    // A head pinned in either plane cannot hold a torque.
    if (PILE_CONNECTION.PILE_CONN_1(p) == 1 || PILE_CONNECTION.PILE_CONN_2(p) == 1) t = 0.0;

    // A failed axial distribution or station setup leaves the stations
    // incomplete: the pile ends here with zero forces, without a lateral
    // analysis on them.
    if (STATUS_SET(STATUS)) return;
    SETUP_PILE_NODES_3D(p, STATUS);
    if (STATUS_SET(STATUS)) return;

    double v1 = 0.0, v2 = 0.0, m1 = 0.0, m2 = 0.0;
    LATERAL_PILE_3D(p, ul(2), -ul(6), ul(3), ul(5), q, t, v1, v2, m1, m2, STATUS, ul, p2c, axmove, axload);
    if (STATUS_SET(STATUS)) return;

    // Forces on the cap: the reactions of the pile's head forces.
    const double n = PILE_GEOM.PILE_ROW_COUNT(p);
    FArray<double, 6> fl;
    fl(1) = -q * n;
    fl(2) = -v1 * n;
    fl(3) = -v2 * n;
    fl(4) = -t * n;
    fl(5) = m2 * n;
    fl(6) = -m1 * n;
    PILE_MAT6_APPLY(p2c, fl, F);
}
