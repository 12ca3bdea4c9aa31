// Blocks 0 and 1 of a pile in the curve file: its geometry and sections, and
// its p-y springs at n+1 evenly spaced nodes.
//
// A node's p-y spring is the soil resistance over the node's share of the
// pile, from half a step above it to half a step below: the p-y curve at the
// middle of each of the two steps, as a force (times half a step), summed.
// The curves come from the p-y generators in their curve-file mode, each
// called for a single station placed at the middle of the step.
#include "soil/lateral/curve_file_blocks.h"

#include <algorithm>
#include <cmath>

#include "model/curve_file_options.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/py_mode_words.h"
#include "model/soil_layer_input.h"
#include "model/soil_model_codes.h"
#include "model/soil_profile.h"
#include "model/station_arrays.h"
#include "soil/lateral/curve_file_records.h"
#include "soil/lateral/curve_file_user_py.h"
#include "soil/lateral/eval_py_curves.h"

namespace {

// Layout of the records of real values of block 0.
constexpr const char* VALUES = "(1P,10X,6(1X,G15.8))";

void write_direction_rows(int p, int dim) {
    const PileGeom& g = PILE_GEOM;
    if (dim == 2) {
        const double a = NUMERIC_CONSTANTS.PI / 2.0 - g.PILE_VERT_ANGLE(p);
        CURVE_FILE_RECORD(VALUES, std::cos(a), std::sin(a));
        CURVE_FILE_RECORD(VALUES, -std::sin(a), std::cos(a));
        return;
    }
    const double al = g.PILE_ALPHA(p);
    const double be = g.PILE_BETA(p);
    CURVE_FILE_RECORD(VALUES, std::sin(be), std::cos(be) * std::cos(al), std::cos(be) * std::sin(al));
    CURVE_FILE_RECORD(VALUES, -std::cos(be), std::sin(be) * std::cos(al), std::sin(be) * std::sin(al));
    CURVE_FILE_RECORD(VALUES, 0.0, -std::sin(al), std::cos(al));
}

// Makes the point XM station 1 of pile p and the layer that holds it the
// only layer with a station, so that the p-y evaluation generates the curve
// of that layer's model at XM alone. Returns that layer (0 when XM lies at
// or below every layer bottom: no layer is evaluated).
int place_single_station(int p, double XM) {
    const int nlayers = std::min(NUM_SOIL_LAYERS, MAX_STATION_LAYERS);
    if (nlayers >= 1) LAYER_STATIONS.LAST_STATION(p, nlayers) = 1;
    STATION_DEPTH(p, 2) = STATION_DEPTH(p, 2) + XM - STATION_DEPTH(p, 1);
    STATION_DEPTH(p, 1) = XM;
    // The generators take the pile width at station 1 from its position.
    STATION_AXIAL_POS(p, 2) = STATION_AXIAL_POS(p, 2) + XM - STATION_AXIAL_POS(p, 1);
    STATION_AXIAL_POS(p, 1) = XM;
    int found = 0;
    for (int l = 1; l <= nlayers; ++l) {
        if (found == 0) {
            if (XM < LAYER_BOTTOM_DEPTH(l)) {
                LAYER_STATIONS.FIRST_STATION(p, l) = 1;
                found = l;
            } else {
                LAYER_STATIONS.FIRST_STATION(p, l) = 0;
            }
        } else {
            LAYER_STATIONS.FIRST_STATION(p, l) = 0;
            LAYER_STATIONS.LAST_STATION(p, l - 1) = 1;
        }
    }
    return found;
}

void clear_points(CurvePoints& U, CurvePoints& V, int m) {
    for (int k = 1; k <= m; ++k) {
        U(k) = 0.0;
        V(k) = 0.0;
    }
}

void copy_points(const CurvePoints& FU, const CurvePoints& FV, CurvePoints& TU, CurvePoints& TV,
                 int m) {
    for (int k = 1; k <= m; ++k) {
        TU(k) = FU(k);
        TV(k) = FV(k);
    }
}

}  // namespace

void WRITE_PILE_PROPERTIES(const int& P) {
    const int p = P;
    const PileGeom& g = PILE_GEOM;
    const int t = g.PILE_PROPERTY(p);
    const double L = PILE_SECTIONS.SECT_TYPE_LENGTH(t);
    const int n = CURVE_FILE_OPTIONS.CURVE_FILE_PARAM;
    const int dim = INPUT_CONTROL_RECORD.ANALYSIS_DIM;
    const double X = g.PILE_HEAD_X(p);

    CURVE_FILE_BLOCK_HEADER(p, n, 0);
    CURVE_FILE_RECORD(VALUES, L);
    if (dim == 2) {
        CURVE_FILE_RECORD(VALUES, X, g.PILE_HEAD_Y(p));
    } else {
        CURVE_FILE_RECORD(VALUES, X, g.PILE_HEAD_Y(p), g.PILE_HEAD_Z(p));
    }
    write_direction_rows(p, dim == 2 ? 2 : 3);
    if (n < 1) return;

    // Stations at the middle of each depth step.
    const double s = L / n;
    double x = (X - s / 2.0) + s;
    for (int i = 1; i <= n; ++i) {
        CURVE_FILE_POSITION(i, x);
        const double D = SECT_DIAMETER_AT(p, t, x);
        const double A = SECT_AREA_AT(p, t, x);
        const double IZ = SECT_IZ_AT(p, t, x);
        const double E = SECT_E_AT(p, t, x);
        if (dim == 2) {
            CURVE_FILE_RECORD(VALUES, D, A, IZ, E);
        } else {
            const double IY = dim == 3 ? SECT_IY_AT(p, t, x) : 0.0;
            const double GJ = dim == 3 ? SECT_GJ_AT(p, t, x) : 0.0;
            CURVE_FILE_RECORD(VALUES, D, A, IZ, IY, E, GJ);
        }
        x = x + s;
    }
}

void WRITE_PILE_PY_CURVES(const int& P, int& STATUS) {
    const int p = P;
    const PileGeom& g = PILE_GEOM;
    const int t = g.PILE_PROPERTY(p);
    const double L = PILE_SECTIONS.SECT_TYPE_LENGTH(t);
    const int n = CURVE_FILE_OPTIONS.CURVE_FILE_PARAM;
    const double X = g.PILE_HEAD_X(p);
    CurveOutputState& cs = CURVE_OUTPUT_STATE;
    PlotCurveBuffer& B = PLOT_CURVE_BUFFER;

    NUM_SOIL_LAYERS = SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN;
    PY_REQUEST_STATE.PY_PRINT_MODE = 1;
    CURVE_FILE_BLOCK_HEADER(p, n + 1, 1);

    // Points per curve: the curve-file list of deflections, or the
    // generators' own 17.
    int m = DEFAULT_CURVE_POINTS;
    if (CURVE_FILE_OPTIONS.CURVE_FILE_YLIST_FLAG >= 1) {
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = CURVE_FILE_OPTIONS.CURVE_FILE_NY;
        if (CURVE_FILE_OPTIONS.CURVE_FILE_NY != 0) m = CURVE_FILE_OPTIONS.CURVE_FILE_NY;
    } else {
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = 0;
    }
    m = std::clamp(m, 1, MAX_CURVE_POINTS);
    PY_REQUEST_STATE.CURRENT_REQUEST = p;

    clear_points(B.NODE_Y, B.NODE_P, m);
    clear_points(B.HALF_Y, B.HALF_P, m);
    cs.LAST_CURVE_BELOW_GROUND = 0;
    // Without a depth step there is no node to place.
    if (n < 1) {
        cs.PREV_CURVE_BELOW_GROUND = 0;
        return;
    }

    const double s = L / n;
    PyStationVector Y, ES, MOVE1, MOVE2, ESMOVE, PR;
    Y.fill(0.0);
    MOVE1.fill(0.0);
    MOVE2.fill(0.0);
    double x = X;
    for (int j = 1; j <= n + 1; ++j) {
        cs.PREV_CURVE_BELOW_GROUND = cs.LAST_CURVE_BELOW_GROUND;
        cs.LAST_CURVE_BELOW_GROUND = 0;
        clear_points(B.PLOT_Y, B.PLOT_P, m);
        copy_points(B.HALF_Y, B.HALF_P, B.NODE_Y, B.NODE_P, m);
        clear_points(B.HALF_Y, B.HALF_P, m);

        CURVE_FILE_POSITION(j, x);
        // Whether the node carries a spring is told by the depth below the
        // ground surface of the middle of the step below it, also at the tip
        // node (where that point lies half a step beyond the tip), as in the
        // axial and torsion blocks.
        const double xm = x + s / 2.0;
        cs.LAST_CURVE_DEPTH_BELOW_GROUND = xm - X - g.PILE_GROUND(p);

        if (j <= n) {
            cs.CURVE_STEP_DEPTH = s;
            const int layer = place_single_station(p, xm);
            int st = 0;
            EVAL_PY_CURVES(t, st, p, p, Y, ES, MOVE1, MOVE2, ESMOVE, PR);
            if (st != 0 && STATUS == 0) STATUS = st;
            if (layer >= 1 && SOIL_MODEL_CODE(layer) == SOIL_USER_PY_CURVES) CURVE_FILE_USER_PY_CURVE(p, xm);

            // Resistance per length to force over half a step.
            const double half = cs.CURVE_STEP_DEPTH * 0.5;
            for (int k = 1; k <= m; ++k) B.PLOT_P(k) = B.PLOT_P(k) * half;
            copy_points(B.PLOT_Y, B.PLOT_P, B.HALF_Y, B.HALF_P, m);

            if (cs.LAST_CURVE_BELOW_GROUND == 0 &&
                cs.LAST_CURVE_DEPTH_BELOW_GROUND >= BELOW_GROUND_MIN) {
                // Below the ground but no curve: no soil spring below the
                // node (below every layer, or below the deepest user curve).
                // The node keeps the step above alone.
                if (cs.PREV_CURVE_BELOW_GROUND == 0) {
                    copy_points(B.PLOT_Y, B.PLOT_P, B.NODE_Y, B.NODE_P, m);
                }
            } else if (cs.PREV_CURVE_BELOW_GROUND == 0) {
                copy_points(B.PLOT_Y, B.PLOT_P, B.NODE_Y, B.NODE_P, m);
            } else {
                CURVE_SUM_HALF_STEPS(B.NODE_Y, B.NODE_P, B.PLOT_Y, B.PLOT_P, m, B.SCRATCH_Y,
                                     B.SCRATCH_P);
            }
        }

        const int flag = cs.LAST_CURVE_DEPTH_BELOW_GROUND >= BELOW_GROUND_MIN ? 1 : 0;
        CURVE_FILE_RECORD("(3I10)", flag, flag == 1 ? 2 * m - 1 : 0, cs.LAST_CURVE_MODEL_ID);
        if (flag == 1) CURVE_FILE_MIRRORED_POINTS(B.NODE_Y, B.NODE_P, m);
        x = x + s;
    }
}
