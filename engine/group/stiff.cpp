#include "group/stiff.h"

#include <cmath>

#include "base/numeric.h"
#include "group/fvec.h"
#include "group/pile_force_sum.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "pile/pile_transforms.h"
#include "soil/lateral/py_station_cache.h"

namespace {

// Reductions of a step for a small increment, and the comparison factor.
const double SMALL_TRANSLATION = sp(1e-4f);
const double SMALL_ROTATION = sp(0.01f);
constexpr double COMPARE = 100.0;

// Each pile's stiffness at the origin, its entry (i, j) in row i + 6 (j - 1)
// of the pile's slot, summed in pile order after the loop.
FArray<double, 36, PILE_ARRAY_SLOTS> PILE_STIFF_SLOTS;

double norm3(const CapVector6& v, int first) {
    return std::sqrt(v(first) * v(first) + v(first + 1) * v(first + 1) + v(first + 2) * v(first + 2));
}

void one_pile(int p, const CapVector6& U, const CapVector6& DU, int ITER, int FIXROT, int& STATUS) {
    PileTransform3D force, disp, p2c, c2p;
    BUILD_PILE_TRANSFORMS(p, force, disp, p2c, c2p);
    CapVector6 uh;
    PILE_MAT6_APPLY(disp, U, uh);
    CapMatrix6 kh;
    PILE_HEAD_STIFFNESS_3D(p, kh, uh, DU, ITER, FIXROT, STATUS);
    // FORCE_TRANSFER x KH x DISP_TRANSFER.
    CapMatrix6 kd;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            double s = 0.0;
            for (int m = 1; m <= 6; ++m) s += kh(i, m) * disp(m, j);
            kd(i, j) = s;
        }
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            double s = 0.0;
            for (int m = 1; m <= 6; ++m) s += force(i, m) * kd(m, j);
            PILE_STIFF_SLOTS(i + 6 * (j - 1), p) = s;
        }
}

}  // namespace

double BASE_TRANSLATION_STEP() {
    // 1e-7 in, or the same length in metres.
    if (INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2) return sp(1e-7f) * sp(0.0254f);
    return sp(1e-7f);
}

double BASE_ROTATION_STEP() { return sp(1e-4f) * sp(1e-7f); }

double BASE_CAP_ROTATION_STEP() { return sp(1e-6f) * sp(1e-7f); }

void HEAD_DIFFERENCE_STEPS(const CapVector6& DU, const int& ITER, const int& FIXROT, double& DT, double& DR) {
    const double t0 = BASE_TRANSLATION_STEP();
    const double r0 = BASE_ROTATION_STEP();
    if (FIXROT == 1) {
        DT = t0;
        DR = r0;
    } else if (ITER <= 2) {
        DT = t0 * SMALL_TRANSLATION;
        DR = r0;
    } else {
        DT = COMPARE * t0 > norm3(DU, 1) ? t0 * SMALL_TRANSLATION : t0;
        DR = norm3(DU, 4) < COMPARE * r0 ? r0 * SMALL_ROTATION : r0;
    }
}

void SCALE_DIFFERENCE_STEPS(const CapVector6& DU, double& DT, double& DR, const int& FIXROT, const int& ITER) {
    if (FIXROT == 1) return;
    if (ITER > 2) {
        if (COMPARE * DT > norm3(DU, 1)) DT = DT * SMALL_TRANSLATION;
        if (COMPARE * DR > norm3(DU, 4)) DR = DR * SMALL_ROTATION;
    } else {
        DT = DT * SMALL_TRANSLATION;
    }
}

void PILE_HEAD_STIFFNESS_3D(const int& PILE, CapMatrix6& KH, const CapVector6& UH, const CapVector6& DU,
                            const int& ITER, const int& FIXROT, int& STATUS) {
    double dt = 0.0, dr = 0.0;
    HEAD_DIFFERENCE_STEPS(DU, ITER, FIXROT, dt, dr);
    CapVector6 u = UH;
    CapVector6 f;
    // The thirteen analyses of the pile differ in the head displacement
    // only: the p-y curves are prepared once for all of them.
    const PyStationCacheScope prepared_curves(PILE);
    // The run at UH itself leaves the pile's storage as at the head
    // displacement; its forces are not used.
    PILE_FORCES_3D(PILE, f, u, STATUS);
    FArray<double, 6, 6> fplus, fminus;
    for (int sign = 1; sign >= -1; sign -= 2) {
        for (int j = 1; j <= 6; ++j) {
            const double d = j <= 3 ? dt : dr;
            u(j) = UH(j) + sign * d;
            PILE_FORCES_3D(PILE, f, u, STATUS);
            u(j) = UH(j);
            for (int i = 1; i <= 6; ++i) (sign > 0 ? fplus : fminus)(i, j) = f(i);
        }
    }
    for (int j = 1; j <= 6; ++j) {
        const double d = j <= 3 ? dt : dr;
        for (int i = 1; i <= 6; ++i) KH(i, j) = 0.5 * (fplus(i, j) - fminus(i, j)) / d;
    }
}

void STIFF(CapMatrix6& K, const CapVector6& U, const CapVector6& DU, const int& ITER, const int& FIXROT,
           int& STATUS) {
    const CapVector6 u = U;
    const CapVector6 du = DU;
    const int iter = ITER;
    const int fixrot = FIXROT;
    // Each entry is the sum of the piles' slots in pile order.
    FArray<double, 36> sum;
    ADD_PILE_PASS_TIME(SUM_PILE_FORCES(sum, PILE_STIFF_SLOTS, STATUS, [&](int p, int& status) {
        one_pile(p, u, du, iter, fixrot, status);
    }));
    for (int j = 1; j <= 6; ++j)
        for (int i = 1; i <= 6; ++i) K(i, j) = sum(i + 6 * (j - 1));
}
