/*
 * Readies a thread's reusable storage for a lateral analysis: the soil spring vectors go back to 0
 * and a plane receives its axial force by station.
 */
#include "pile/lateral_pile_work.h"

#include "model/current_loading_control.h"
#include "model/pile_geom.h"

thread_local LateralPileWork LATERAL_PILE_WORK;

void CLEAR_PILE_WORK_VECTORS(LateralPileWork& W, int n) {
    for (PyStationVector* v : {&W.Y, &W.ES, &W.ESMOVE, &W.PR, &W.MOVE1, &W.MOVE2, &W.LOAD1, &W.LOAD2}) {
        for (int s = 1; s <= n + 2; ++s) (*v)(s) = 0.0;
    }
}

bool PILE_AXIAL_PROFILES_USED(int PILE) {
    return CURRENT_LOADING_CONTROL.AXIAL_VARIATION_FLAG == 1 && PILE_GEOM.PILE_LS_CURVE(PILE) <= 0;
}

void SET_PLANE_AXIAL_FORCE(int PILE, int n, double Q, const AXIAL_PROFILE_ARRAY& AXLOAD, LateralPlane& P) {
    // The constant force goes in over the whole range first, so the early return leaves no station
    // unset.
    for (int s = 0; s <= n + 3; ++s) P.Q(s) = Q;
    if (!PILE_AXIAL_PROFILES_USED(PILE)) return;
    for (int s = 1; s <= n + 1; ++s) P.Q(s) = AXLOAD(s + 3);
    P.Q(0) = AXLOAD(1 + 3);
    P.Q(n + 2) = AXLOAD(n + 1 + 3);
    P.Q(n + 3) = AXLOAD(n + 1 + 3);
}
