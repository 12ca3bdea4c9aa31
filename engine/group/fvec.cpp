#include "group/fvec.h"

#include "base/status_set.h"
#include "group/pile_force_sum.h"
#include "model/current_loading_control.h"
#include "model/group_factor_block.h"
#include "pile/analyze_pile_3d.h"
#include "pile/pile_transforms.h"

PileForces3DFn PILE_FORCES_3D = ANALYZE_PILE_3D;

namespace {

// Each pile's contribution, summed in pile order after the loop so that the
// sum has the same bits for every thread count.
FArray<double, 6, PILE_ARRAY_SLOTS> PILE_FORCE_SLOTS_3D;

void one_pile(int p, const CapVector6& U, int& STATUS) {
    PileTransform3D force, disp, p2c, c2p;
    BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
    FArray<double, 6> uh, fh, fo;
    PILE_MAT6_APPLY(disp, U, uh);
    PILE_FORCES_3D(p, fh, uh, STATUS);
    if (!STATUS_SET(STATUS)) {
        PILE_MAT6_APPLY(force, fh, fo);
        for (int i = 1; i <= 6; ++i) PILE_FORCE_SLOTS_3D(i, p) = fo(i);
    } else {
        for (int i = 1; i <= 6; ++i) PILE_FORCE_SLOTS_3D(i, p) = 0.0;
    }
}

}  // namespace

void FVEC(CapVector6& F, const CapVector6& U, int& STATUS) {
    for (int i = 1; i <= 6; ++i) F(i) = 0.0;
    const CapVector6 u = U;
    // The output pass of a three-dimensional loading counts as iteration
    // time as well.
    CURRENT_LOADING_CONTROL.PARALLEL_TIME +=
        SUM_PILE_FORCES(F, PILE_FORCE_SLOTS_3D, STATUS, [&u](int p, int& status) { one_pile(p, u, status); });
}
