// Evaluations per second of the p-y springs of one pile: EVAL_PY_CURVES in
// the analysis mode for a pile of 100 stations in three soil layers, with p-y
// modification factors and soil movement, as the lateral pile analyses call
// it once per iteration. The outer layers are elastic subgrade (code 12); the
// middle layer takes each soil model code in turn (the argument). Code 5
// interpolates user curves and is left out here.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/py_modifier_table.h"
#include "model/soil_layer_input.h"
#include "model/soil_movement_input.h"
#include "model/station_arrays.h"
#include "soil/lateral/eval_py_curves.h"

namespace {

constexpr int INCREMENTS = 99;  // 100 stations

// Pile 1: head at X = -24 (two feet above the ground), 1200 inches long,
// diameter 36 tapering to 30; three layers of 400 inches each.
void build_model(int middle_code) {
    RESET_ALL_STORAGE();
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;

    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = 3;
    const double k[3][2] = {{50.0, 120.0}, {200.0, 350.0}, {600.0, 900.0}};
    const double smax[3][2] = {{3.0, 6.0}, {0.0, 0.0}, {20.0, 25.0}};
    for (int L = 1; L <= 3; ++L) {
        in.LAYER_SOIL_MODEL(L) = L == 2 ? middle_code : 12;
        in.LAYER_NROWS(L) = 2;
        in.LAYER_DATA(L, 1) = 400.0 * (L - 1);
        in.LAYER_DATA(L, 2) = 400.0 * L;
        for (int r = 1; r <= 2; ++r) {
            in.LAYER_DATA(L, layer_value_column(r, 1)) = 0.04;
            in.LAYER_DATA(L, layer_value_column(r, 2)) = smax[L - 1][r - 1];
            in.LAYER_DATA(L, layer_value_column(r, 4)) = k[L - 1][r - 1];
            if (L == 2 && middle_code != 12) {
                // A soil every model can use: strength 10 psi, friction
                // angle 32 degrees, rock modulus, e50 0.01, RQD 50.
                in.LAYER_DATA(L, layer_value_column(r, 2)) = 10.0 + 2.0 * (r - 1);
                in.LAYER_DATA(L, layer_value_column(r, 3)) = 32.0;
                in.LAYER_DATA(L, layer_value_column(r, 5)) = 1.0e5;
                in.LAYER_DATA(L, layer_value_column(r, 6)) = 0.01;
                in.LAYER_DATA(L, layer_value_column(r, 7)) = 50.0;
            }
        }
    }
    BUILD_SOIL_PROFILE();

    PILE_GEOM.NPILE = 1;
    PILE_GEOM.PILE_HEAD_X(1) = -24.0;
    PILE_GEOM.PILE_GROUND(1) = 24.0;
    PILE_GEOM.PILE_PROPERTY(1) = 1;
    PILE_GEOM.PILE_PYMOD_SET(1) = 1;
    PileSections& S = PILE_SECTIONS;
    const double length = 1176.0;
    S.SECT_COUNT(1) = 1;
    S.SECT_TYPE_INCREMENTS(1) = INCREMENTS;
    S.SECT_TYPE_LENGTH(1) = length;
    S.SECT_FROM(1, 1) = 0.0;
    S.SECT_TO(1, 1) = length;
    S.SECT_FROM(1, 2) = 1.2000000476837158 * length;
    S.SECT_DIAM_TOP(1, 1) = 36.0;
    S.SECT_DIAM_BOT(1, 1) = 30.0;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.8;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.2;

    PyModifierTable& M = PY_MODIFIER_TABLE;
    M.NUM_PYMOD_SETS = 1;
    M.PYMOD_NROWS(1) = 3;
    const double rows[3][3] = {{0.0, 0.5, 1.5}, {300.0, 0.8, 1.2}, {900.0, 1.0, 1.0}};
    for (int r = 1; r <= 3; ++r) {
        M.PYMOD_DEPTH(1, r) = rows[r - 1][0];
        M.PYMOD_PMULT(1, r) = rows[r - 1][1];
        M.PYMOD_YMULT(1, r) = rows[r - 1][2];
    }
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 2;

    // Stations and their layers, as the station set-up lays them out.
    const double h = length / INCREMENTS;
    STATION_DEPTH(1, 1) = PILE_GEOM.PILE_HEAD_X(1);
    STATION_AXIAL_POS(1, 1) = PILE_GEOM.PILE_HEAD_X(1);
    int layer = 1;
    for (int i = 1; i <= INCREMENTS + 1; ++i) {
        if (i > 1) {
            STATION_DEPTH(1, i) = STATION_DEPTH(1, i - 1) + h;
            STATION_AXIAL_POS(1, i) = STATION_AXIAL_POS(1, i - 1) + h;
        }
        if (layer <= 3 && 400.0 * (layer - 1) <= STATION_DEPTH(1, i)) {
            LAYER_STATIONS.FIRST_STATION(1, layer) = i;
            if (layer > 1) LAYER_STATIONS.LAST_STATION(1, layer - 1) = i - 1;
            ++layer;
        }
    }
    STATION_DEPTH(1, INCREMENTS + 2) = STATION_DEPTH(1, INCREMENTS + 1) + h;
    LAYER_STATIONS.LAST_STATION(1, 3) = INCREMENTS + 1;
}

void BM_EvalPyCurves(benchmark::State& state) {
    const int code = int(state.range(0));
    build_model(code);
    PyStationVector Y, ES, MOVE1, MOVE2, ESMOVE, P;
    for (int i = 1; i <= INCREMENTS + 1; ++i) {
        const double s = double(i - 1) / INCREMENTS;
        Y(i) = 0.8 * (1.0 - s) * std::cos(3.0 * s);
        MOVE1(i) = -0.05 * (1.0 - s);
    }
    int status = 0;
    const int pile = 1;
    const int itype = 1;
    for (auto _ : state) {
        EVAL_PY_CURVES(itype, status, pile, pile, Y, ES, MOVE1, MOVE2, ESMOVE, P);
        benchmark::DoNotOptimize(ES.data());
        benchmark::DoNotOptimize(P.data());
        benchmark::ClobberMemory();
    }
    if (status != 0) state.SkipWithError("the evaluation set a status");
    state.SetItemsProcessed(state.iterations());
    state.counters["stations"] = INCREMENTS + 1;
}
BENCHMARK(BM_EvalPyCurves)->DenseRange(1, 4)->DenseRange(6, 14);

}  // namespace
