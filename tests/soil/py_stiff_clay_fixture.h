// Small models for the stiff clay p-y tests (codes 2, 3, 10).
//
// English model: one layer from X 0 to 400, unit weight 0.04 pci, strength
// 10 psi, e50 and k as the case gives them (0: the stiff-clay default); a
// vertical pile of diameter 24 in with its head at the ground surface (X 0),
// 10 increments of 30 in: stations X 0, 30, ..., 300, all in layer 1.
//
// SI model: the same with unit weight 8 kN/m3, strength 60 kPa, e50 and k
// from the defaults, diameter 0.6 m and increments of 0.75 m.
#pragma once

#include <vector>

#include "soil/lateral/py_generators.h"
#include "soil/py_frame_fixture.h"

struct StiffClayPoint {
    double y, p;
};

// e50 of layer L (both rows), then the profile rebuilt.
inline void STIFF_CLAY_TEST_E50(int L, double e50) {
    SOIL_LAYER_INPUT.LAYER_DATA(L, layer_value_column(1, 6)) = e50;
    SOIL_LAYER_INPUT.LAYER_DATA(L, layer_value_column(2, 6)) = e50;
    BUILD_SOIL_PROFILE();
}

inline void STIFF_CLAY_ENGLISH_MODEL(int code, double e50, double k) {
    PY_TEST_CONSTANTS();
    const PyLayerSpec layers[] = {{code, 0.0, 400.0, 0.04, 0.04, 10.0, 10.0, k, k}};
    PY_TEST_SOIL(layers);
    STIFF_CLAY_TEST_E50(1, e50);
    PILE_GEOM.NPILE = 1;
    PY_TEST_PILE(1, 1, 0.0, 0.0, 300.0, 10, 24.0, 24.0);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
}

inline void STIFF_CLAY_SI_MODEL(int code) {
    PY_TEST_CONSTANTS();
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 2;
    SET_UNIT_LABELS(-1, 0);
    const PyLayerSpec layers[] = {{code, 0.0, 10.0, 8.0, 8.0, 60.0, 60.0, 0.0, 0.0}};
    PY_TEST_SOIL(layers);
    STIFF_CLAY_TEST_E50(1, 0.0);
    PILE_GEOM.NPILE = 1;
    PY_TEST_PILE(1, 1, 0.0, 0.0, 7.5, 10, 0.6, 0.6);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
}

// The generator of a stiff-clay code for layer L of pile 1.
inline void STIFF_CLAY_RUN(int code, int L, int& status, PyTestVectors& v) {
    const int itype = PILE_GEOM.PILE_PROPERTY(1);
    const int pile = 1;
    const int layer = L;
    switch (code) {
        case 2:
            PY_STIFF_CLAY_FREE_WATER(itype, layer, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2,
                                     v.ESMOVE, v.P);
            break;
        case 3:
            PY_STIFF_CLAY_NO_WATER(itype, layer, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2,
                                   v.ESMOVE, v.P);
            break;
        default:
            PY_STIFF_CLAY_NO_WATER_K(itype, layer, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2,
                                     v.ESMOVE, v.P);
            break;
    }
}

// Puts the generator in the curve-file mode with n points (0: the model's
// default list), kept in PLOT_CURVE_BUFFER.
inline void STIFF_CLAY_CURVE_FILE_MODE(int n) {
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
    PY_REQUEST_STATE.PY_PRINT_MODE = 1;
    PY_REQUEST_STATE.CURRENT_REQUEST = 1;
    PY_REQUEST_STATE.CURRENT_POINT_COUNT = n;
    CURVE_STORE_FLAG = 1;
}
