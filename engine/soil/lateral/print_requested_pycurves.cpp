// The printed p-y curves: the checks of the requests, the explanation of
// each rejected one, and the generation of the accepted ones by the p-y
// evaluation in its printing mode.
#include "soil/lateral/print_requested_pycurves.h"

#include <algorithm>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/py_mode_words.h"
#include "model/soil_model_codes.h"
#include "model/soil_profile.h"
#include "model/station_arrays.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "soil/lateral/eval_py_curves.h"

namespace {

// A depth in the printed units (feet or metres).
double printed_depth(double x) { return CONV_DIV12(x); }

// Soil layers that the station storage can mark.
int layer_count() { return std::clamp(NUM_SOIL_LAYERS, 0, MAX_STATION_LAYERS); }

// The first and second check passes: the pile's ground, tip, head and the
// embedded cap.
void check_requests() {
    const PyRequests& q = PY_REQUESTS;
    const int n = q.NUM_PY_REQUESTS;
    const int embed = INPUT_CONTROL_RECORD.CAP_EMBED_OPTION;
    const double T = CAP_DIMENSIONS(3);
    FArray<int, MAX_PY_REQUESTS>& status = PY_REQUEST_CHECKS.REQUEST_STATUS;
    for (int i = 1; i <= n; ++i) status(i) = PY_REQUEST_ACCEPTED;

    for (int i = 1; i <= n; ++i) {
        const int p = q.PYREQ_PILE(i);
        const double d = q.PYREQ_DEPTH(i);
        const double h = PILE_GEOM.PILE_HEAD_X(p);
        if (d - PILE_GEOM.PILE_GROUND(p) - h <= BELOW_GROUND_MIN) status(i) = PY_REQUEST_ABOVE_GROUND;
        if (d > h + PILE_SECTIONS.SECT_TYPE_LENGTH(PILE_GEOM.PILE_PROPERTY(p))) {
            status(i) = PY_REQUEST_BELOW_TIP;
        }
        if (embed > 0) {
            if (d <= h - T) status(i) = PY_REQUEST_ABOVE_CAP_TOP;
        } else if (d <= h) {
            status(i) = PY_REQUEST_ABOVE_HEAD;
        }
    }

    // Only one curve is printed within the height of an embedded cap.
    if (embed <= 0) return;
    int at_cap = 0;
    for (int i = 1; i <= n; ++i) {
        if (status(i) != PY_REQUEST_ACCEPTED) continue;
        const double d = q.PYREQ_DEPTH(i);
        const double h = PILE_GEOM.PILE_HEAD_X(q.PYREQ_PILE(i));
        if (d >= h - T && d <= h) {
            ++at_cap;
            status(i) = at_cap == 1 ? PY_REQUEST_CAP_LEVEL : PY_REQUEST_CAP_LEVEL_AGAIN;
        }
    }
}

// Station 1 of pile p at the depth d, the first increment keeping its
// length, and the layer that holds d (the first whose bottom lies below it)
// marked as the only layer with a station: station 1 alone.
void place_station(int p, double d) {
    STATION_DEPTH(p, 2) += d - STATION_DEPTH(p, 1);
    STATION_DEPTH(p, 1) = d;

    const int nl = layer_count();
    int L0 = 0;
    for (int L = 1; L <= nl; ++L) {
        if (d < LAYER_BOTTOM_DEPTH(L)) {
            L0 = L;
            break;
        }
    }
    LayerStations& S = LAYER_STATIONS;
    for (int L = 1; L <= nl; ++L) {
        S.FIRST_STATION(p, L) = L0 != 0 && L == L0 ? 1 : 0;
        if (L0 != 0 && L >= L0) S.LAST_STATION(p, L) = 1;
    }
    if (L0 == 0 && nl >= 1) S.LAST_STATION(p, nl) = 1;
}

// The layer whose depth range holds d (bounds included), 0 when none does.
int criteria_layer(double d) {
    const int nl = layer_count();
    for (int L = 1; L <= nl; ++L) {
        if (LAYER_TOP_DEPTH(L) <= d && d <= LAYER_BOTTOM_DEPTH(L)) return L;
    }
    return 0;
}

// The message of a request rejected for a depth against another level:
// the head lines, then the line naming the level.
void write_depth_message(int i, int p, double d, double level, const char* level_layout) {
    const FText<2>& u = UNIT_LABELS.UL_COORD2;
    WRITE_LAYOUT(ECHO_FILE,
                 "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',"
                 "I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,  ',F10.2,1X,A2,',')",
                 i, p, printed_depth(d), u);
    WRITE_LAYOUT(ECHO_FILE, level_layout, printed_depth(level), u);
}

// Explains why request i (pile p, depth d, criteria layer L2) is not
// generated, or returns false when it is to be generated.
bool write_rejection(int i, int p, double d, int L2) {
    const int st = PY_REQUEST_CHECKS.REQUEST_STATUS(i);
    const double h = PILE_GEOM.PILE_HEAD_X(p);
    const int nl = layer_count();
    const double soil_bottom = LAYER_BOTTOM_DEPTH(std::max(nl, 1));
    const FText<2>& u = UNIT_LABELS.UL_COORD2;
    switch (st) {
        case PY_REQUEST_CAP_LEVEL_AGAIN:
            WRITE_LAYOUT(ECHO_FILE,
                         "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'AT PILE CAP LEVEL, "
                         "DEPTH  =',F10.2,1X,A2,/,/,9X,'CURVE NOT GENERATED SINCE ONLY ONE CURVE ',"
                         "/,9X,'AT PILE CAP LEVEL CAN BE PRINTED ')",
                         i, printed_depth(d), u);
            return true;
        case PY_REQUEST_ABOVE_GROUND:
            write_depth_message(i, p, d, h + PILE_GEOM.PILE_GROUND(p),
                                "(9X,'IS ABOVE OR EQUAL TO THE SOIL GROUND ','FOR REQUIRED PILE, ',"
                                "F10.2,1X,A2)");
            return true;
        case PY_REQUEST_BELOW_TIP:
            write_depth_message(i, p, d,
                                h + PILE_SECTIONS.SECT_TYPE_LENGTH(PILE_GEOM.PILE_PROPERTY(p)),
                                "(9X,'IS BELOW TIP OF REQUIRED PILE, ',F10.2,1X,A2)");
            return true;
        case PY_REQUEST_ABOVE_CAP_TOP:
            write_depth_message(i, p, d, h - CAP_DIMENSIONS(3),
                                "(9X,'IS ABOVE TOP OF PILE CAP, ',F10.2,1X,A2)");
            return true;
        case PY_REQUEST_ABOVE_HEAD:
            write_depth_message(i, p, d, h, "(9X,'IS ABOVE TOP OF REQUIRED PILE, ',F10.2,1X,A2)");
            return true;
        default:
            break;
    }
    if (d <= LAYER_TOP_DEPTH(1)) {
        write_depth_message(i, p, d, LAYER_TOP_DEPTH(1),
                            "(9X,'IS ABOVE OR EQUAL TO THE DEFINED SOIL TOP, ',F10.2,1X,A2)");
        return true;
    }
    if (d >= soil_bottom) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         "
                     "=',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ',F10.2,1X,A2,',',"
                     "/,9X,'IS BELOW OR EQUAL TO THE DEFINED SOIL BOTTOM, ',F10.2,1X,A2)",
                     i, p, printed_depth(d), u, printed_depth(soil_bottom), u);
        return true;
    }
    if (PILE_GEOM.PILE_PY_SET(p) > 0 && INPUT_CONTROL_RECORD.PY_INPUT_FLAG > 0) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         "
                     "=',I5,/,/,9X,'CURVE NOT GENERATED SINCE A USER DEFINED P-Y CURVE',/,9X,'IS "
                     "SET FOR THIS PILE (',I3,')')",
                     i, p, PILE_GEOM.PILE_PY_SET(p));
        return true;
    }
    if (L2 != 0 && SOIL_MODEL_CODE(L2) == SOIL_USER_PY_CURVES) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         "
                     "=',I5,/,/,9X,'CURVE NOT GENERATED SINCE REQUIRED DEPTH,     ',F10.2,1X,A2,',',"
                     "/,9X,'IS WITHIN LAYER ',I3,', WHICH IS SET AS USER DEFINED P-Y CURVES')",
                     i, p, printed_depth(d), u, L2);
        return true;
    }
    return false;
}

// The line naming the criteria of the soil model code; none for a code
// outside 1 to 14.
void write_criteria_line(int code) {
    static constexpr const char* LINES[SOIL_MODEL_CODE_LAST] = {
        "(/,9X,'P-Y CURVE COMPUTED USING ','SOFT CLAY CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','STIFF CLAY WITH FREE WATER CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','STIFF CLAY WITHOUT FREE WATER CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','SAND CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED BY INTERPOLATION ','BETWEEN USER-DEFINED P-Y CURVES')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','VUGGY LIMESTONE CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','SILT CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','API SAND CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','WEAK ROCK CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','STIFF CLAY W/O FREE WATER, WITH INITIAL K VALUE')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','LIQUIFIED SAND CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','ELASTIC SUBGRADE CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','SOFT CLAY WITH USER DEFINED J CRITERIA')",
        "(/,9X,'P-Y CURVE COMPUTED USING ','MOD. SOFT CLAY WITH INITIAL K VALUE CRITERIA')",
    };
    if (code < SOIL_MODEL_CODE_FIRST || code > SOIL_MODEL_CODE_LAST) return;
    WRITE_LAYOUT(ECHO_FILE, LINES[code - 1]);
}

// The heading of a generated curve, the count record on the plot output
// file, the criteria line, then the curve itself from the generator of the
// layer that holds station 1.
void generate_curve(int i, int p, double d, int npts, int L2, int& STATUS) {
    const FText<2>& u = UNIT_LABELS.UL_COORD2;
    if (PY_REQUEST_CHECKS.REQUEST_STATUS(i) == PY_REQUEST_CAP_LEVEL) {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'AT PILE CAP LEVEL, DEPTH  "
                     "=',F10.2,1X,A2,/,/,9X,'NUMBER OF POINTS ON CURVE =',I5)",
                     i, printed_depth(d), u, npts);
    } else {
        WRITE_LAYOUT(ECHO_FILE,
                     "(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         "
                     "=',I5,/,/,9X,'DEPTH BELOW ORIGIN        =',F10.2,1X,A2,/,/,9X,'NUMBER OF "
                     "POINTS ON CURVE =',I5)",
                     i, p, printed_depth(d), u, npts);
    }
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(I5,I5,I5)", i, p, npts);
    if (L2 != 0) write_criteria_line(SOIL_MODEL_CODE(L2));

    // Station values of the evaluation: no deflection, no soil movement; the
    // results are not used, the generator prints the curve.
    PyStationVector Y, ES, MOVE1, MOVE2, ESMOVE, P;
    const int itype = PILE_GEOM.PILE_PROPERTY(p);
    const int pile = p;
    EVAL_PY_CURVES(itype, STATUS, pile, pile, Y, ES, MOVE1, MOVE2, ESMOVE, P);
}

}  // namespace

void PRINT_REQUESTED_PYCURVES(int& STATUS) {
    PyRequestState& state = PY_REQUEST_STATE;
    const PyRequests& q = PY_REQUESTS;
    const int n = q.NUM_PY_REQUESTS;
    state.PY_PRINT_MODE = 1;
    check_requests();

    WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'* GENERATED P-Y CURVES *',/,/,5X,'NUMBER OF CURVES  :',I5)",
                 n);
    WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(5X,'* GENERATED P-Y CURVES *',/,5X,I5)", n);

    for (int i = 1; i <= n; ++i) {
        const int p = q.PYREQ_PILE(i);
        const double d = q.PYREQ_DEPTH(i);
        state.CURRENT_REQUEST = i;
        state.CURRENT_POINT_COUNT = q.PYREQ_NY(i);
        const int npts = q.PYREQ_NY(i) == 0 ? DEFAULT_CURVE_POINTS : q.PYREQ_NY(i);

        place_station(p, d);
        const int L2 = criteria_layer(d);
        if (write_rejection(i, p, d, L2)) {
            WRITE_LAYOUT(PLOT_OUTPUT_FILE, "(I5,I5,I5)", i, p, 0);
            continue;
        }
        generate_curve(i, p, d, npts, L2, STATUS);
    }
}
