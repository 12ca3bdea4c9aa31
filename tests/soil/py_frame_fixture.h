// Storage of a small model for the p-y evaluation tests, set up as the echo
// and the station set-up of the pile analyses leave it.
//
// Pile 1 (English units, inches): head at X = -30, ground surface at X = 0
// (PILE_GROUND 30), one tapered section (diameter 24 at the head, 18 at the
// tip), length 300 in 10 increments: stations at X = -30, 0, 30, ..., 270.
// Soil (built from the input layers by BUILD_SOIL_PROFILE), both layers
// elastic subgrade (code 12):
//   layer 1, X 0 to 100:   unit weight 0.04, max. stress 4 to 6, k 100 to 200
//   layer 2, X 100 to 400: unit weight 0.05, no max. stress,   k 300 to 500
// Layer stations: layer 1 stations 2 to 5, layer 2 stations 6 to 11.
// Modification set 1 (depth, p-factor, y-factor): (15, 0.8, 1.25),
// (60, 0.6, 1.5), (105, 0.5, 2.0), (200, 0.9, 1.1); multipliers 0.7 and 1.3.
#pragma once

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/curve_file_options.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/py_mode_words.h"
#include "model/py_modifier_table.h"
#include "model/soil_layer_input.h"
#include "model/soil_movement_input.h"
#include "model/soil_profile.h"
#include "model/station_arrays.h"
#include "report/unit_labels.h"
#include "soil/lateral/eval_py_curves.h"
#include "support/input_layer.h"

struct PyLayerSpec {
    int code;
    double top, bottom;
    double gamma_top, gamma_bot;
    double strength_top, strength_bot;
    double k_top, k_bot;
};

inline void PY_TEST_CONSTANTS() {
    RESET_ALL_STORAGE();
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    SET_UNIT_LABELS(1, 0);
    CURRENT_LOADING_CONTROL.LOADING_STATIC = 1;
}

// Soil layers through the input layers and the profile builder.
template <int N>
void PY_TEST_SOIL(const PyLayerSpec (&layers)[N]) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = N;
    for (int L = 1; L <= N; ++L) {
        const PyLayerSpec& s = layers[L - 1];
        SET_INPUT_LAYER(L, s.code, s.top, s.bottom,
                        {{1, s.gamma_top, s.gamma_bot}, {2, s.strength_top, s.strength_bot}, {4, s.k_top, s.k_bot}});
    }
    BUILD_SOIL_PROFILE();
}

// A vertical pile p with one section of constant or tapered diameter and
// evenly spaced stations from its head.
inline void PY_TEST_PILE(int p, int type, double head, double ground, double length, int n,
                         double diam_top, double diam_bot) {
    PILE_GEOM.PILE_HEAD_X(p) = head;
    PILE_GEOM.PILE_COORD_X(p) = head;
    PILE_GEOM.PILE_GROUND(p) = ground;
    PILE_GEOM.PILE_PROPERTY(p) = type;
    PileSections& S = PILE_SECTIONS;
    S.SECT_COUNT(type) = 1;
    S.SECT_TYPE_INCREMENTS(type) = n;
    S.SECT_TYPE_LENGTH(type) = length;
    S.SECT_FROM(type, 1) = 0.0;
    S.SECT_TO(type, 1) = length;
    S.SECT_FROM(type, 2) = 1.2000000476837158 * length;
    S.SECT_DIAM_TOP(type, 1) = diam_top;
    S.SECT_DIAM_BOT(type, 1) = diam_bot;
    const double h = length / n;
    INCREMENT_LENGTH(type) = h;
    STATION_DEPTH(p, 1) = head;
    STATION_AXIAL_POS(p, 1) = head;
    for (int i = 2; i <= n + 2; ++i) {
        STATION_DEPTH(p, i) = STATION_DEPTH(p, i - 1) + h;
        STATION_AXIAL_POS(p, i) = STATION_AXIAL_POS(p, i - 1) + h;
    }
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(p) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(p) = 1.0;
}

inline void PY_TEST_LAYER_STATIONS(int p, int L, int first, int last) {
    LAYER_STATIONS.FIRST_STATION(p, L) = first;
    LAYER_STATIONS.LAST_STATION(p, L) = last;
}

// The model described at the top of this file.
inline void PY_TEST_TWO_LAYER_MODEL() {
    PY_TEST_CONSTANTS();
    const PyLayerSpec layers[] = {
        {12, 0.0, 100.0, 0.04, 0.04, 4.0, 6.0, 100.0, 200.0},
        {12, 100.0, 400.0, 0.05, 0.05, 0.0, 0.0, 300.0, 500.0},
    };
    PY_TEST_SOIL(layers);
    PILE_GEOM.NPILE = 1;
    PY_TEST_PILE(1, 1, -30.0, 30.0, 300.0, 10, 24.0, 18.0);
    PY_TEST_LAYER_STATIONS(1, 1, 2, 5);
    PY_TEST_LAYER_STATIONS(1, 2, 6, 11);

    INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;
    PILE_GEOM.PILE_PYMOD_SET(1) = 1;
    PyModifierTable& M = PY_MODIFIER_TABLE;
    M.NUM_PYMOD_SETS = 1;
    M.PYMOD_NROWS(1) = 4;
    const double rows[4][3] = {{15.0, 0.8, 1.25}, {60.0, 0.6, 1.5}, {105.0, 0.5, 2.0}, {200.0, 0.9, 1.1}};
    for (int r = 1; r <= 4; ++r) {
        M.PYMOD_DEPTH(1, r) = rows[r - 1][0];
        M.PYMOD_PMULT(1, r) = rows[r - 1][1];
        M.PYMOD_YMULT(1, r) = rows[r - 1][2];
    }
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
}

// Station vectors filled with a marker, so that what the evaluation leaves
// untouched can be told apart.
struct PyTestVectors {
    PyStationVector Y, ES, MOVE1, MOVE2, ESMOVE, P;
    explicit PyTestVectors(double marker = -777.0) {
        ES.fill(marker);
        ESMOVE.fill(marker);
        P.fill(marker);
    }
};

inline void PY_TEST_EVAL(int& status, int pile, PyTestVectors& v) {
    const int itype = PILE_GEOM.PILE_PROPERTY(pile);
    EVAL_PY_CURVES(itype, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2, v.ESMOVE, v.P);
}

// |a - b| within rel times |b| (absolutely for b = 0).
inline bool PY_WITHIN(double a, double b, double rel) {
    const double scale = b < 0 ? -b : b;
    const double d = a > b ? a - b : b - a;
    return d <= rel * (scale > 0 ? scale : 1.0);
}
inline bool PY_CLOSE(double a, double b) { return PY_WITHIN(a, b, 1e-12); }
