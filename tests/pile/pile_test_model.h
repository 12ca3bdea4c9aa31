// Small pile models for the single-pile tests: one pile of one section,
// English units, with soil layers built through the input layers and the
// profile builder, or with straight user p-y curves (an elastic subgrade of
// constant modulus), and the capture of the report files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/current_loading_control.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/py_curve_table.h"
#include "model/soil_layer_input.h"
#include "model/soil_profile.h"
#include "model/station_arrays.h"
#include "report/unit_labels.h"
#include "support/input_layer.h"
#include "support/run_folder.h"

namespace pile_test {

// A clean English run: constants, labels, a loading allowing 100 pile
// iterations at a tight closure tolerance.
inline void RESET_RUN() {
    RESET_ALL_STORAGE();
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    SET_UNIT_LABELS(1, 0);
    CURRENT_LOADING_CONTROL.MAX_PILE_ITER = 100;
    CURRENT_LOADING_CONTROL.TOL_PILE_DEFLECTION = 1e-9;
}

// Pile 1 of property 1: head at X = HEAD, LENGTH in N increments, one
// section with EI, diameter D, inertia IZ and area AREA at both ends (EI_BOT
// at the bottom when given), a pinned head, multipliers 1.
struct PileModel {
    double head = 0.0;
    double length = 800.0;
    int n = 100;
    double EI = 1.0e10;
    double EI_bot = -1.0;
    double D = 24.0;
    double Iz = 1.0e4;
    double area = 100.0;
};

inline void ONE_PILE(const PileModel& s) {
    PileGeom& G = PILE_GEOM;
    G.NPILE = 1;
    G.PILE_HEAD_X(1) = s.head;
    G.PILE_COORD_X(1) = s.head;
    G.PILE_PROPERTY(1) = 1;
    G.PILE_AXIAL_FACTOR(1) = 1.0;
    PILE_CONNECTION.PILE_CONN_1(1) = 1;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.0;
    PileSections& S = PILE_SECTIONS;
    S.SECT_COUNT(1) = 1;
    S.SECT_TYPE_INCREMENTS(1) = s.n;
    S.SECT_TYPE_LENGTH(1) = s.length;
    S.SECT_FROM(1, 1) = 0.0;
    S.SECT_TO(1, 1) = s.length;
    S.SECT_FROM(1, 2) = 1.2000000476837158 * s.length;
    S.SECT_EIZ_TOP(1, 1) = s.EI;
    S.SECT_EIZ_BOT(1, 1) = s.EI_bot < 0.0 ? s.EI : s.EI_bot;
    S.SECT_DIAM_TOP(1, 1) = S.SECT_DIAM_BOT(1, 1) = s.D;
    S.SECT_IZ_TOP(1, 1) = S.SECT_IZ_BOT(1, 1) = s.Iz;
    S.SECT_AREA_TOP(1, 1) = S.SECT_AREA_BOT(1, 1) = s.area;
    STORE_STATION_SPACING();
}

// User p-y set 1 for pile 1: two straight curves p = ES y (down to a
// deflection of 1e3), at the vertical coordinates TOP and far below.
inline void ELASTIC_USER_PY(double ES, double top = 0.0) {
    INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 1;
    PILE_GEOM.PILE_PY_SET(1) = 1;
    PyCurveTable& T = PY_CURVE_TABLE;
    T.PYC_NSETS = 1;
    T.PYC_NCURVES(1) = 2;
    const double depth[2] = {top, 1.0e7};
    for (int c = 1; c <= 2; ++c) {
        T.PYC_NPTS(1, c) = 2;
        T.PYC_POINTS(1, c, 0, 1) = depth[c - 1];
        T.PYC_POINTS(1, c, 1, 1) = 0.0;
        T.PYC_POINTS(1, c, 1, 2) = 0.0;
        T.PYC_POINTS(1, c, 2, 1) = 1.0e3;
        T.PYC_POINTS(1, c, 2, 2) = ES * 1.0e3;
    }
}

// One soil layer of the input: model code, top and bottom, and values
// (unit weight, strength, friction angle in degrees, k, e50) at both ends.
struct SoilLayer {
    int code;
    double top, bottom;
    double gamma, c_top, c_bot, phi, k, e50;
};

inline void SOIL_LAYERS(const std::vector<SoilLayer>& layers) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = int(layers.size());
    for (int L = 1; L <= in.NUM_SOIL_LAYERS_IN; ++L) {
        const SoilLayer& s = layers[L - 1];
        SET_INPUT_LAYER(L, s.code, s.top, s.bottom,
                        {{1, s.gamma, s.gamma}, {2, s.c_top, s.c_bot}, {3, s.phi, s.phi}, {4, s.k, s.k},
                         {6, s.e50, s.e50}});
    }
    BUILD_SOIL_PROFILE();
    STORE_STATION_SPACING();
}

// The results file and runtime log written by F.
struct Output {
    std::string results, log;
};

template <class F>
Output CAPTURE(RunFolder& folder, F f) {
    UNIT_OPEN(RESULTS_FILE, folder.path("run.out"), UnitMode::WRITE_NEW);
    UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW);
    f();
    UNIT_CLOSE(RESULTS_FILE);
    UNIT_CLOSE(RUNTIME_FILE);
    return {folder.read_file("run.out"), folder.read_file("run.log")};
}

}  // namespace pile_test
