/*
 * Models the soil resistance on the cap as a vertical member loaded through lateral soil curves,
 * held in the pile arrays one slot past the last pile. CAP_SOIL_REACTION_3D takes a cap
 * displacement to the member head, CAP_PSEUDO_PILE_FORCES goes on to local axes and lays out the
 * stations, and CAP_PSEUDO_PILE_LLP sums the reactions, which are then transformed back to the
 * origin. The share and tangent functions both build on that reaction.
 */
#include "group/cap_pseudo_pile.h"

#include <cmath>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/fvec.h"
#include "group/stiff.h"
#include "model/cap_input.h"
#include "model/cap_pseudo_pile.h"
#include "model/group_step_state.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/soil_profile.h"
#include "model/station_arrays.h"
#include "model/unit_labels.h"
#include "pile/pile_transforms.h"
#include "soil/lateral/eval_py_curves.h"

namespace {

constexpr int CAP_BELOW_SOIL = 3;

int cap_slot() { return PILE_GEOM.NPILE + 1; }

// The fatal message of a member longer than the soil profile, with the cap
// thickness.
void cap_below_soil() {
    for (const int unit : {RESULTS_FILE, RUNTIME_FILE})
        WRITE_LAYOUT(unit,
                     "(/,/,/,5X,'**** FATAL ERROR ****',/,5X,'THE PILE LENGTH, ',E10.2,'(',A3,')',"
                     "', EXTENDS BELOW THE',/,5X,'BOTTOM OF THE DEEPEST LAYER.')",
                     CAP_PSEUDO_PILE.CAP_PILE_LENGTH, UNIT_LABELS.UL_LEN);
}

// The stations of the pseudo-pile (a vertical member of N increments of H
// from the cap top) and the first and last of them in each soil layer.
// Returns 0, or CAP_BELOW_SOIL when a station lies below the deepest layer
// (the stations after it are not laid out).
int lay_out_stations(int n, double h) {
    const int q = cap_slot();
    const int L = NUM_SOIL_LAYERS;
    for (int j = 1; j <= L; ++j) {
        LAYER_STATIONS.FIRST_STATION(q, j) = 0;
        LAYER_STATIONS.LAST_STATION(q, j) = 0;
    }
    STATION_DEPTH(q, 1) = CAP_PSEUDO_PILE.CAP_PILE_HEAD_X;
    // With this flag the layer tables stay at 0 and no depth check is made.
    if (INPUT_CONTROL_RECORD.PY_INPUT_FLAG == 1) {
        for (int i = 2; i <= n + 2; ++i) STATION_DEPTH(q, i) = STATION_DEPTH(q, i - 1) + h;
        return 0;
    }
    if (L < 1) {
        cap_below_soil();
        return CAP_BELOW_SOIL;
    }
    const double bottom = LAYER_BOTTOM_DEPTH(L);
    int j = 1;
    for (int i = 1; i <= n + 1; ++i) {
        if (i >= 2) {
            STATION_DEPTH(q, i) = STATION_DEPTH(q, i - 1) + h;
            if (STATION_DEPTH(q, i) > bottom) {
                cap_below_soil();
                return CAP_BELOW_SOIL;
            }
        }
        // At most one layer begins at a station.
        if (j <= L && LAYER_TOP_DEPTH(j) <= STATION_DEPTH(q, i)) {
            // With stations at depths 0, 1, 2, 3, 4 and layer tops at 0 and 2.5, the layers start
            // at stations 1 and 4.
            LAYER_STATIONS.FIRST_STATION(q, j) = i;
            ++j;
        }
    }
    STATION_DEPTH(q, n + 2) = STATION_DEPTH(q, n + 1) + h;
    if (j <= L) LAYER_STATIONS.FIRST_STATION(q, j) = n + 1;
    for (int k = 1; k < L; ++k) LAYER_STATIONS.LAST_STATION(q, k) = LAYER_STATIONS.FIRST_STATION(q, k + 1) - 1;
    const double tip = STATION_DEPTH(q, n + 1);
    // The loop above ends a layer one station before the next begins, but a layer reaching to or
    // past the tip must run to the last station. If the example has a third layer from depth 10
    // down, the end of layer 2 goes from 4 to 5 here.
    for (int k = 1; k <= L; ++k)
        if (LAYER_BOTTOM_DEPTH(k) >= tip) LAYER_STATIONS.LAST_STATION(q, k) = n + 1;
    LAYER_STATIONS.LAST_STATION(q, L) = n + 1;
    return 0;
}

}  // namespace

void CAP_PSEUDO_PILE_WEIGHTS(const int& N, const double& H, FArray<double, 107>& W, FArray<double, 107>& A) {
    double arm = 0.0;
    for (int k = 1; k <= N + 1; ++k) {
        W(k) = H;
        if (k >= 2) arm += H;
        A(k) = arm;
    }
    // An end station stands for half an increment, with its reaction at the middle of that half.
    // For N = 4 and H = 2 the weights are 1, 2, 2, 2, 1 and the arms 0.5, 2, 4, 6, 7.5, so a
    // uniform unit reaction sums to 8 with the moment 32 = 8 * 8 / 2.
    W(1) = 0.5 * H;
    W(N + 1) = 0.5 * H;
    A(1) = 0.25 * H;
    A(N + 1) = (N - 0.25) * H;
}

void CAP_PSEUDO_PILE_LLP(const double& Y1, const double& ROT1, const double& Y2, const double& ROT2, double& V1,
                         double& V2, double& MA, double& MB, int& STATUS) {
    V1 = V2 = MA = MB = 0.0;
    const int q = cap_slot();
    const int n = PY_STATION_COUNT(q);
    if (n < 1) return;
    const double h = CAP_PSEUDO_PILE.CAP_PILE_LENGTH / n;

    PyStationVector y1, y2, y, es, move, esmove, p;
    y1(1) = Y1;
    y2(1) = Y2;
    for (int k = 2; k <= n + 1; ++k) {
        y1(k) = y1(k - 1) + h * ROT1;
        // The second plane has the opposite rotation sign: a positive ROT2 lowers y2 with depth.
        y2(k) = y2(k - 1) - h * ROT2;
    }
    // The curves are entered with the resultant, 5 for components 3 and 4. The single es(k) then
    // scales both components, so the reaction stays parallel to the displacement.
    for (int k = 1; k <= n + 1; ++k) y(k) = std::sqrt(y1(k) * y1(k) + y2(k) * y2(k));

    const int itype = PILE_GEOM.PILE_PROPERTY(q) >= 1 ? PILE_GEOM.PILE_PROPERTY(q) : 1;
    CAP_PY_ACTIVE = 1;
    EVAL_PY_CURVES(itype, STATUS, q, q, y, es, move, move, esmove, p);
    // Reset before the status test so that a failed evaluation cannot leave the flag raised.
    CAP_PY_ACTIVE = 0;
    if (STATUS != 0) return;

    FArray<double, 107> w, a;
    CAP_PSEUDO_PILE_WEIGHTS(n, h, w, a);
    double s1 = 0.0, s2 = 0.0, sa = 0.0, sb = 0.0;
    const int R = RESULTS_FILE;
    WRITE_FREE(R);
    WRITE_FREE(R, "REACTIONS CAP");
    for (int k = 1; k <= n + 1; ++k) {
        const double p1 = es(k) * y1(k);
        const double p2 = es(k) * y2(k);
        WRITE_FREE(R, k + 3, es(k), h);
        WRITE_FREE(R, "DISP  ", y1(k), y2(k));
        WRITE_FREE(R, "RES   ", p1, p2);
        // The sums printed here exclude station k, which is added only afterwards; the totals
        // follow the loop.
        WRITE_FREE(R, "FORCE ", s1, s2);
        WRITE_FREE(R, "MOMENT", sa, sb);
        s1 += w(k) * p1;
        s2 += w(k) * p2;
        sa += w(k) * p1 * a(k);
        sb -= w(k) * p2 * a(k);
    }
    WRITE_FREE(R, "FORCE ", s1, s2);
    WRITE_FREE(R, "MOMENT", sa, sb);
    // The reaction opposes the displacement, hence the signs: weight 0.5, es 50 and y1 0.2 add 5
    // to s1 and -5 to V1.
    V1 = -s1;
    V2 = -s2;
    MA = -sa;
    MB = -sb;
}

void CAP_PSEUDO_PILE_FORCES(FArray<double, 6>& FH, const FArray<double, 6>& UH, int& STATUS) {
    for (int i = 1; i <= 6; ++i) FH(i) = 0.0;
    const int q = cap_slot();
    PileTransform3D ft, dt, p2c, c2p;
    BUILD_PILE_TRANSFORMS(q, ft, dt, p2c, c2p);
    FArray<double, 6> ul;
    PILE_MAT6_APPLY(c2p, UH, ul);

    // This evaluation's own outcome; the caller's word is only ever raised.
    int status = 0;
    const int n = PY_STATION_COUNT(q);
    if (n < 1) return;
    const double h = CAP_PSEUDO_PILE.CAP_PILE_LENGTH / n;
    status = lay_out_stations(n, h);

    double v1 = 0.0, v2 = 0.0, ma = 0.0, mb = 0.0;
    CAP_PSEUDO_PILE_LLP(ul(2), ul(6), ul(3), ul(5), v1, v2, ma, mb, status);
    if (status != 0) {
        STATUS = status;
        return;
    }
    const double count = PILE_GEOM.PILE_ROW_COUNT(q);
    FArray<double, 6> fl, fc;
    fl(1) = 0.0;
    fl(2) = v1 * count;
    fl(3) = v2 * count;
    fl(4) = 0.0;
    // The second plane's moment goes to component 5 and the first plane's to component 6, matching
    // the rotations passed in above.
    fl(5) = mb * count;
    fl(6) = ma * count;
    PILE_MAT6_APPLY(p2c, fl, fc);
    for (int i = 1; i <= 6; ++i) FH(i) += fc(i);
}

void CAP_SOIL_REACTION_3D(FArray<double, 6>& R, const FArray<double, 6>& U, int& STATUS) {
    for (int i = 1; i <= 6; ++i) R(i) = 0.0;
    const int q = cap_slot();
    PileTransform3D ft, dt, p2c, c2p;
    BUILD_PILE_TRANSFORMS(q, ft, dt, p2c, c2p);
    FArray<double, 6> uh, fh;
    PILE_MAT6_APPLY(dt, U, uh);
    // A local word, so a status already set by the caller neither stops this evaluation nor is
    // cleared by it.
    int status = 0;
    CAP_PSEUDO_PILE_FORCES(fh, uh, status);
    if (status != 0) {
        STATUS = status;
        return;
    }
    PILE_MAT6_APPLY(ft, fh, R);
}

void CAP_PSEUDO_PILE_SHARE(const FArray<double, 6>& U, int& STATUS) {
    FArray<double, 6> r;
    CAP_SOIL_REACTION_3D(r, U, STATUS);
    CapPassiveState& s = CAP_PASSIVE_STATE;
    s.PASSIVE_FORCE_Y = r(2);
    s.PASSIVE_FORCE_Z = r(3);
    // A force F along the axis at X = x has the moment (0, -x F(3), x F(2))
    // about the origin; x is taken where the rest of the moment is least.
    const double f2 = r(2) * r(2) + r(3) * r(3);
    const double bottom = CAP_PSEUDO_PILE.CAP_PILE_HEAD_X + CAP_PSEUDO_PILE.CAP_PILE_LENGTH;
    // For F(2) = 3 and F(3) = 4 acting at x = 2 the moments are r(6) = 6 and r(5) = -8, giving (18
    // + 32) / 25 = 2. Without lateral force the bottom end of the member is used.
    s.PASSIVE_POSITION = f2 > 0.0 ? (r(6) * r(2) - r(5) * r(3)) / f2 : bottom;
}

void CALC_TANGENT_STIFF_3D(FArray<double, 6, 6>& K, FArray<double, 6>& U, const FArray<double, 6>& DU,
                           const int& ITER, const int& FIXROT) {
    double dt = BASE_TRANSLATION_STEP();
    double dr = BASE_CAP_ROTATION_STEP();
    SCALE_DIFFERENCE_STEPS(DU, dt, dr, FIXROT, ITER);
    FArray<double, 6, 6> rplus, rminus;
    for (int sign = 1; sign >= -1; sign -= 2) {
        for (int j = 1; j <= 6; ++j) {
            const double d = j <= 3 ? dt : dr;
            const double old = U(j);
            U(j) = old + sign * d;
            int status = 0;
            FArray<double, 6> unused, r;
            FVEC(unused, U, status);
            status = 0;
            CAP_SOIL_REACTION_3D(r, U, status);
            // Restored from the saved value, since taking the step off again could leave a
            // rounding residue in the caller's U.
            U(j) = old;
            for (int i = 1; i <= 6; ++i) (sign == 1 ? rplus : rminus)(i, j) = r(i);
        }
    }
    // K covers the soil reaction on the cap alone, as the FVEC resultants are not used.
    for (int j = 1; j <= 6; ++j) {
        const double d = j <= 3 ? dt : dr;
        for (int i = 1; i <= 6; ++i) K(i, j) = 0.5 * (rplus(i, j) - rminus(i, j)) / d;
    }
}
