// The model of the axial and torsion curve tests, as the echo leaves it
// (the same model as tests/soil/axial_ls_reference.py, which computes the
// expected values), English units, soil surface at X = 0:
//   layer 1, soft clay (code 1), X 0 to 240: unit weight 0.035, strength 2.5
//            to 6.0, e50 0.01;
//   layer 2, sand (code 4), X 240 to 720: unit weight 0.04, friction angle
//            32 to 36 degrees.
// Pile 1 (property 1): driven, head at X = -24, ground 24 below the head,
// length 480 in 20 increments, diameter 18; section 1 to 240 (E 29e6, area
// 30), section 2 to 480 (E 4e6, area 24 at its top, 20 at its bottom).
// Pile 2 (property 2): drilled shaft, head at X = -12, ground 36 below the
// head, length 600 in 12 increments, diameter 36, one section with GJ 4e11
// at the top and 3e11 at the bottom.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "model/axial_ls_curve.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_layer_input.h"
#include "model/soil_profile.h"
#include "model/solver_status_words.h"
#include "report/unit_labels.h"
#include "support/input_layer.h"

struct AxialTestLayer {
    int code;
    double top, bottom;
    double gamma_top, gamma_bot;
    double c_top, c_bot;
    double phi_top, phi_bot;  // degrees
    double e50_top, e50_bot;
};

// Clears the storage and sets the run words of an English (1) or SI (2) run.
inline void AXIAL_TEST_RUN(int unit_system, int dim) {
    RESET_ALL_STORAGE();
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = unit_system;
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = dim;
    SET_UNIT_LABELS(unit_system == 2 ? -1 : 1, 0);
    NUM_LS_POINTS = 19;
}

// Soil layers through the input layers and the profile builder.
inline void AXIAL_TEST_SOIL(const std::vector<AxialTestLayer>& layers) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = int(layers.size());
    for (int L = 1; L <= in.NUM_SOIL_LAYERS_IN; ++L) {
        const AxialTestLayer& s = layers[L - 1];
        SET_INPUT_LAYER(L, s.code, s.top, s.bottom,
                        {{1, s.gamma_top, s.gamma_bot}, {2, s.c_top, s.c_bot}, {3, s.phi_top, s.phi_bot},
                         {6, s.e50_top, s.e50_bot}});
    }
    BUILD_SOIL_PROFILE();
}

inline const std::vector<AxialTestLayer> CLAY_OVER_SAND = {
    {1, 0.0, 240.0, 0.035, 0.035, 2.5, 6.0, 0.0, 0.0, 0.01, 0.01},
    {4, 240.0, 720.0, 0.04, 0.04, 0.0, 0.0, 32.0, 36.0, 0.0, 0.0},
};

// Pile p with property t: head coordinate and distance from the head to the
// ground.
inline void AXIAL_TEST_PILE(int p, int t, double head, double ground) {
    PILE_GEOM.NPILE = p > PILE_GEOM.NPILE ? p : PILE_GEOM.NPILE;
    PILE_GEOM.PILE_HEAD_X(p) = head;
    PILE_GEOM.PILE_COORD_X(p) = head;
    PILE_GEOM.PILE_GROUND(p) = ground;
    PILE_GEOM.PILE_PROPERTY(p) = t;
}

// Property t without sections: length, increments and pile method.
inline void AXIAL_TEST_PROPERTY(int t, double length, int n, int method) {
    PileSections& S = PILE_SECTIONS;
    S.SECT_COUNT(t) = 0;
    S.SECT_TYPE_LENGTH(t) = length;
    S.SECT_TYPE_INCREMENTS(t) = n;
    S.AXIAL_PILE_METHOD(t) = method;
}

// Appends a section to property t, from the end of the previous one to TO.
inline void AXIAL_TEST_SECTION(int t, double to, double diam, double e, double area_top, double area_bot,
                               double gj_top = 1e12, double gj_bot = 1e12) {
    PileSections& S = PILE_SECTIONS;
    const int s = ++S.SECT_COUNT(t);
    S.SECT_FROM(t, s) = s == 1 ? 0.0 : S.SECT_TO(t, s - 1);
    S.SECT_TO(t, s) = to;
    S.SECT_FROM(t, s + 1) = 1.2000000476837158 * S.SECT_TYPE_LENGTH(t);
    S.SECT_DIAM_TOP(t, s) = diam;
    S.SECT_DIAM_BOT(t, s) = diam;
    S.SECT_E_TOP(t, s) = e;
    S.SECT_E_BOT(t, s) = e;
    S.SECT_AREA_TOP(t, s) = area_top;
    S.SECT_AREA_BOT(t, s) = area_bot;
    S.SECT_GJ_TOP(t, s) = gj_top;
    S.SECT_GJ_BOT(t, s) = gj_bot;
}

// The model described at the top of this file.
inline void AXIAL_TEST_MODEL() {
    AXIAL_TEST_RUN(1, 3);
    AXIAL_TEST_SOIL(CLAY_OVER_SAND);
    AXIAL_TEST_PILE(1, 1, -24.0, 24.0);
    AXIAL_TEST_PROPERTY(1, 480.0, 20, 1);
    AXIAL_TEST_SECTION(1, 240.0, 18.0, 29e6, 30.0, 30.0);
    AXIAL_TEST_SECTION(1, 480.0, 18.0, 4e6, 24.0, 20.0);
    AXIAL_TEST_PILE(2, 2, -12.0, 36.0);
    AXIAL_TEST_PROPERTY(2, 600.0, 12, 2);
    AXIAL_TEST_SECTION(2, 600.0, 36.0, 4e6, 1000.0, 1000.0, 4e11, 3e11);
}

inline std::vector<std::string> AXIAL_TEST_LINES(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// |a - b| within rel times |b| (absolutely for b = 0).
inline bool AXIAL_WITHIN(double a, double b, double rel) {
    const double scale = b < 0 ? -b : b;
    const double d = a > b ? a - b : b - a;
    return d <= rel * (scale > 0 ? scale : 1.0);
}
