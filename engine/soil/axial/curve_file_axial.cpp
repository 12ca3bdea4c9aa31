// Blocks 2 and 3 of a pile in the curve file: the axial and the torsional
// springs at the n+1 nodes of the pile.
//
// A node's spring is the shaft resistance over the node's share of the
// pile: the t-z curve at the middle of the step above and of the step below
// the node, each turned into a force (or a torque) over half a step, summed.
// The tip node gets the half step above it and, in the axial block, the end
// bearing of the tip's q-w curve on the compression side.
#include "soil/axial/curve_file_axial.h"

#include <algorithm>

#include "base/numeric.h"
#include "model/curve_file_options.h"
#include "model/curve_file_settings.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/py_mode_words.h"
#include "model/soil_lookups.h"
#include "model/soil_profile.h"
#include "soil/axial/qw_curves.h"
#include "soil/axial/side_resistance.h"
#include "soil/axial/tip_capacity.h"
#include "soil/axial/tz_curves.h"
#include "soil/lateral/curve_file_records.h"

namespace {

enum class SpringKind { AXIAL, TORSION };

// Soil model code of the half step whose middle lies at XM: that of the
// first layer whose bottom lies below XM, that of layer 1 when XM lies at
// or below every bottom.
int step_soil_code(double XM) {
    const int nlayers = std::min(NUM_SOIL_LAYERS, MAX_SOIL_LAYERS);
    for (int l = 1; l <= nlayers; ++l) {
        if (XM < LAYER_BOTTOM_DEPTH(l)) return SOIL_MODEL_CODE(l);
    }
    return SOIL_MODEL_CODE(1);
}

// Keeps the first status of the run: a code found by a writer is reported
// unless an earlier one is already there.
bool failed(int st, int& STATUS) {
    if (st == 0) return false;
    if (STATUS == 0) STATUS = st;
    return true;
}

// The t-z curve arrays of one half step (column 1 only is used).
struct TzWork {
    TZ_CURVE_ARRAY T;
    TZ_CURVE_ARRAY Z;
    TZ_COUNT_ARRAY NPTS;
};

void write_block(int p, int& STATUS, SpringKind kind) {
    const bool axial = kind == SpringKind::AXIAL;
    const PileGeom& g = PILE_GEOM;
    const PileSections& S = PILE_SECTIONS;
    const int t = g.PILE_PROPERTY(p);
    const int n = CURVE_FILE_OPTIONS.CURVE_FILE_PARAM;
    const double L = S.SECT_TYPE_LENGTH(t);
    const double X = g.PILE_HEAD_X(p);
    const double ground = g.PILE_GROUND(p);
    const int method = S.AXIAL_PILE_METHOD(t);
    const double pi = NUMERIC_CONSTANTS.PI;
    const int count = CURVE_FILE_SETTINGS.CURVE_FILE_AXIAL_POINTS;
    constexpr int M = TZ_CURVE_POINTS;
    CurveOutputState& cs = CURVE_OUTPUT_STATE;

    CURVE_FILE_BLOCK_HEADER(p, n + 1, axial ? 2 : 3);
    CurvePoints cur_u, cur_v, prev_u, prev_v, node_u, node_v, sum_u, sum_v, tip_v;
    cs.LAST_CURVE_BELOW_GROUND = 0;
    // Without a depth step there is no node to place.
    if (n < 1) return;

    const double s = L / n;
    TzWork w;
    QW_CURVE_ARRAY QC, WC;
    bool tip_built = false;  // the tip's q-w curve exists (the step above the tip is below ground)
    double phi_last = 0.0;   // friction angle (degrees) of the last half step
    int code_last = 0;       // its soil model code
    double x = X;
    for (int j = 1; j <= n + 1; ++j) {
        cs.PREV_CURVE_BELOW_GROUND = cs.LAST_CURVE_BELOW_GROUND;
        cs.LAST_CURVE_BELOW_GROUND = 0;
        for (int k = 1; k <= M; ++k) {
            node_u(k) = prev_u(k);
            node_v(k) = prev_v(k);
            cur_u(k) = 0.0;
            cur_v(k) = 0.0;
        }
        CURVE_FILE_POSITION(j, x);

        // The middle of the step below the node and its depth below the
        // ground surface; at the tip node that point lies half a step beyond
        // the tip.
        const double xm = x + s / 2.0;
        const double d = xm - ground - X;
        const int flag = d >= BELOW_GROUND_MIN ? 1 : 0;
        CURVE_FILE_RECORD("(3I10)", flag, flag == 1 ? count : 0);
        if (flag == 0) {
            x = x + s;
            continue;
        }
        cs.LAST_CURVE_BELOW_GROUND = 1;

        if (j <= n) {
            int st = 0;
            const int b = step_soil_code(xm);
            const double D = SECT_DIAMETER_AT(p, t, xm);
            double tmax = MAX_SIDE_RESISTANCE(xm, d, b, method, st);
            if (failed(st, STATUS)) return;
            const double phi = SOIL_PHI_SIDE_AT(xm, st) * 180.0 / sp(3.1416f);
            if (failed(st, STATUS)) return;
            MAKE_TZ_CURVE(b, method, 1, D, tmax, phi, w.T, w.Z, w.NPTS);
            const double r = D / 2.0;
            for (int k = 1; k <= M; ++k) {
                if (axial) {
                    cur_u(k) = w.Z(k, 1);
                    cur_v(k) = w.T(k, 1) * pi * D * s / 2.0;
                } else {
                    cur_u(k) = w.Z(k, 1) / r;
                    cur_v(k) = w.T(k, 1) * pi * D * s * r / 2.0;
                }
            }
            phi_last = phi;
            code_last = b;

            if (axial && j == n) {
                // The tip: its capacity from the soil at the tip, its q-w
                // curve with the friction angle of this last half step.
                const double xtip = x + s;
                const double ztip = xtip - ground - X;
                const int ns = std::max(S.SECT_COUNT(t), 1);
                const double A = S.SECT_AREA_BOT(t, ns);
                int bt = code_last;
                double Q = 0.0;
                double e50 = 0.0;
                double c = 0.0;
                TIP_CAPACITY_B(xtip, A, ztip, method, bt, Q, e50, c, st);
                if (failed(st, STATUS)) return;
                MAKE_QW_CURVE(Q, S.SECT_DIAM_TOP(t, 1), S.SECT_DIAM_BOT(t, ns), e50, phi_last, bt,
                              method, QC, WC, st);
                if (failed(st, STATUS)) return;
                tip_built = true;
            }

            for (int k = 1; k <= M; ++k) {
                prev_u(k) = cur_u(k);
                prev_v(k) = cur_v(k);
            }
            if (cs.PREV_CURVE_BELOW_GROUND == 0) {
                for (int k = 1; k <= M; ++k) {
                    node_u(k) = cur_u(k);
                    node_v(k) = cur_v(k);
                }
            } else {
                CURVE_SUM_HALF_STEPS(node_u, node_v, cur_u, cur_v, M, sum_u, sum_v);
            }
        }

        // The end bearing acts on the compression side of the tip node only,
        // and only when the tip has a q-w curve.
        if (axial && j == n + 1 && tip_built) {
            for (int k = 1; k <= M; ++k) {
                tip_v(k) = node_v(k) + READ_QW_CURVE(node_u(k), QC, WC, QW_CURVE_POINTS);
            }
            CURVE_FILE_MIRRORED_POINTS(node_u, node_v, tip_v, M);
        } else {
            CURVE_FILE_MIRRORED_POINTS(node_u, node_v, M);
        }
        x = x + s;
    }
}

}  // namespace

void WRITE_PILE_AXIAL_CURVES(const int& P, int& STATUS) { write_block(P, STATUS, SpringKind::AXIAL); }

void WRITE_PILE_TORSION_CURVES(const int& P, int& STATUS) {
    write_block(P, STATUS, SpringKind::TORSION);
}
