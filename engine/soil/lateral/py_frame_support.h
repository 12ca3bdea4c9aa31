// The steps every p-y generator takes at a station, shared by the generators
// of all soil models: the station's position and modification factors, the
// ground level and multiplier index, the soil movement, the deflections of
// the curve points and the output of a point in the output modes.
//
// All of it runs on the pile threads in the analysis mode: no allocation, no
// lock, shared words written with relaxed atomic stores.
// Reads: CURVE_FILE_OPTIONS, CURVE_STORE_FLAG, INPUT_CONTROL_RECORD, LAYER_STATIONS, NUMERIC_CONSTANTS, PILE_GEOM, PY_REQUESTS, PY_REQUEST_STATE, SOIL_MOVEMENT_INPUT, STATION_AXIAL_POS, STATION_DEPTH, UNIT_LABELS; writes: CURVE_OUTPUT_STATE, PLOT_CURVE_BUFFER.
#pragma once

#include <algorithm>
#include <atomic>
#include <cmath>

#include "base/status_set.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/curve_file_options.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_ground_offset.h"
#include "model/py_mode_words.h"
#include "model/py_requests.h"
#include "model/soil_movement_input.h"
#include "model/station_arrays.h"
#include "soil/lateral/eval_py_curves.h"

// A word of a pile's shared storage: stored and read with relaxed atomics, so
// that the words of several pile threads never race.
template <class T>
inline void PY_STORE_SHARED(T& word, T value) {
    std::atomic_ref<T>(word).store(value, std::memory_order_relaxed);
}
template <class T>
inline T PY_LOAD_SHARED(T& word) {
    return std::atomic_ref<T>(word).load(std::memory_order_relaxed);
}

// Vertical coordinate of the ground surface at the pile.
inline double PY_GROUND_LEVEL(int PILE) {
    return PILE_GEOM.PILE_HEAD_X(PILE) + PILE_GEOM.PILE_GROUND(PILE);
}

// The curve mode: 0 analysis (one point per station at its own deflection),
// any other value the points of a curve for printing or the curve file.
inline bool PY_ANALYSIS_MODE() { return PY_REQUEST_STATE.PY_PRINT_MODE == 0; }
// Printing the requested curves (not the curve file).
inline bool PY_PRINTING_MODE() {
    return PY_REQUEST_STATE.PY_PRINT_MODE != 0 && CURVE_STORE_FLAG != 1;
}
// Soil movement acts on the springs of the pile analyses.
inline bool PY_MOVEMENT_ACTIVE() {
    return INPUT_CONTROL_RECORD.PY_PRINT_FLAG == 0 && SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS > 0;
}

// What a generator knows of the station it evaluates.
struct PyStation {
    int i = 0;         // the station
    double x = 0.0;    // vertical coordinate (downward)
    double s = 0.0;    // position along the pile axis
    double z = 0.0;    // depth below the ground surface
    double pm = 1.0;   // p-modification factor at x
    double ym = 1.0;   // y-modification factor at x
    bool has_set = false;  // the pile has a set of modification factors
    int m = 0;         // pile whose multipliers GROUP_P_MULT and GROUP_Y_MULT apply
};

// The opening steps of a station: its position, the modification factors at
// it, the ground level of the pile (stored in PILE_GROUND_OFFSET while the
// generator works) and the multiplier index, ES(i) = 0 and, for the curve
// file, the model id and the depth of the station below the ground. Returns
// true when the station lies below the ground surface and is to be
// evaluated; a station above it keeps ES(i) = 0 and its P(i).
inline bool PY_BEGIN_STATION(int PILE, int MINDEX, int i, int MODEL_ID, PyStationVector& ES,
                             PyStation& st) {
    st.i = i;
    st.x = STATION_DEPTH(PILE, i);
    st.s = STATION_AXIAL_POS(PILE, i);
    st.pm = 1.0;
    st.ym = 1.0;
    st.has_set = false;
    if (INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG == 1) {
        int set = 0;
        PY_MODIFIERS_AT_DEPTH(PILE, set, st.x, st.pm, st.ym);
        st.has_set = set > 0;
    }
    const int flag = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
    if (flag == 0 || flag == 1) STORE_PILE_GROUND_OFFSET(PILE, PY_GROUND_LEVEL(PILE));
    st.m = flag == 0 ? PILE : MINDEX;
    ES(i) = 0.0;
    st.z = st.x - PILE_GEOM.PILE_HEAD_X(PILE) - PILE_GEOM.PILE_GROUND(PILE);
    if (CURVE_STORE_FLAG == 1) {
        CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID = MODEL_ID;
        CURVE_OUTPUT_STATE.LAST_CURVE_BELOW_GROUND = st.z >= BELOW_GROUND_MIN ? 1 : 0;
        CURVE_OUTPUT_STATE.LAST_CURVE_DEPTH_BELOW_GROUND = st.z;
    }
    return st.z >= BELOW_GROUND_MIN;
}

// Free-field soil movement at the station in the plane of the deflections:
// the signed component MOVE1(i), so that soil moving either way pushes the
// pile its own way; 0 without soil movement.
inline double PY_SOIL_MOVEMENT(const PyStationVector& MOVE1, int i) {
    return SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS >= 1 ? MOVE1(i) : 0.0;
}

// Number of points per station: one in the analysis mode; in the output
// modes CURRENT_POINT_COUNT, the default 17 when it is 0, none when it is
// negative (at most the 25 a curve holds).
inline int PY_POINT_COUNT() {
    if (PY_ANALYSIS_MODE()) return 1;
    const int n = PY_REQUEST_STATE.CURRENT_POINT_COUNT;
    if (n == 0) return DEFAULT_CURVE_POINTS;
    return std::clamp(n, 0, MAX_CURVE_POINTS);
}

// Deflection of point k of station i: the station's own deflection in the
// analysis mode, relative to the soil (ys) with soil movement; in the output
// modes the k-th deflection of the model's default list (DEFAULT_Y(k)) when
// no list is given, else of the requested curve or of the curve file's list.
template <class DefaultY>
inline double PY_POINT_DEFLECTION(int k, double Yi, double ys, DefaultY&& DEFAULT_Y) {
    double y;
    if (PY_ANALYSIS_MODE()) {
        y = std::fabs(Yi);
    } else if (PY_REQUEST_STATE.CURRENT_POINT_COUNT < 1) {
        y = DEFAULT_Y(k);
    } else if (CURVE_STORE_FLAG == 0) {
        y = PY_REQUESTS.PYREQ_Y(PY_REQUEST_STATE.CURRENT_REQUEST, k);
    } else {
        y = CURVE_FILE_OPTIONS.CURVE_FILE_Y(k);
    }
    if (PY_MOVEMENT_ACTIVE()) y = std::fabs(Yi - ys);
    return y;
}

// ESMOVE(i) and P(i) of a point with the factored reaction pf: the reaction
// opposes the deflection relative to the soil, times the p-modification
// factor when the pile has a set.
inline void PY_STORE_REACTION(const PyStation& st, double Yi, double ys, double pf,
                              const PyStationVector& ES, PyStationVector& ESMOVE,
                              PyStationVector& P) {
    const int i = st.i;
    if (PY_MOVEMENT_ACTIVE()) ESMOVE(i) = ES(i) * ys;
    double r = Yi > ys ? -pf : pf;
    if (st.has_set) r = r * st.pm;
    P(i) = r;
}

// A modulus es, times the p-modification factor over the y-modification
// factor when the pile has a set.
inline double PY_WITH_SET(const PyStation& st, double es) {
    return st.has_set ? es * st.pm / st.ym : es;
}

// The secant modulus pf / y / ymult, times the p-modification factor over
// the y-modification factor when the pile has a set.
inline double PY_SECANT_MODULUS(const PyStation& st, double pf, double y, double ymult) {
    return PY_WITH_SET(st, pf / y / ymult);
}

// Runs STATION(i, pass, cap_pass) at each station of layer L of a pile,
// false from it ending the run: pass 1, the cap pass, station 1 alone when
// the model has one (WITH_CAP_PASS), the cap is embedded and the layer
// begins at the pile head (cap_pass: the soil in front of a cap that the
// solution resists by its passive resistance, EMBEDDED_CAP_PASSIVE); pass
// 2, the layer's stations.
template <class Station>
inline void PY_LAYER_PASSES(int PILE, int L, bool WITH_CAP_PASS, Station&& STATION) {
    const int f = LAYER_STATIONS.FIRST_STATION(PILE, L);
    const int last = LAYER_STATIONS.LAST_STATION(PILE, L);
    const int embed = INPUT_CONTROL_RECORD.CAP_EMBED_OPTION;
    const bool passive = EMBEDDED_CAP_PASSIVE();
    for (int pass = 1; pass <= 2; ++pass) {
        if (pass == 1 && !(WITH_CAP_PASS && embed > 0 && f == 1)) continue;
        const int i0 = pass == 1 ? 1 : f;
        const int i1 = pass == 1 ? 1 : last;
        const bool cap_pass = pass == 1 && passive;
        for (int i = i0; i <= i1; ++i) {
            if (!STATION(i, pass, cap_pass)) return;
        }
    }
}

// Layout of the point records on the plot output file.
enum class PyPlotLayout {
    STANDARD,  // (1P,2(1X,G15.8))
    SPACED     // (1P,1X,2(G15.8,2X))
};

// Printing mode, per evaluated station before its points: the record with
// the station's vertical coordinate on the plot output file.
void PY_PRINT_STATION_COORD(double x);
// Printing mode: the line of the equivalent depth on the echo file.
void PY_PRINT_EQUIV_DEPTH(double zq);
// Output modes: point k (yo, po) of the curve, printed on the echo file and
// the plot output file, or kept in PLOT_CURVE_BUFFER for the curve file.
// With SMALL_WARNING, a printed point after the first whose deflection is
// below 1e-14 is followed by the warning with the small-deflection modulus
// ES0.
void PY_OUTPUT_POINT(int k, double yo, double po, PyPlotLayout layout, bool SMALL_WARNING,
                     double ES0);
