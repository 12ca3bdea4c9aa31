// One lateral pile analysis of the two-dimensional model at 100 increments,
// beside the least work one pile iteration can do: the p-y evaluation of
// every station (on curves prepared once, as the analysis keeps them) and
// one banded five-diagonal solve of the same size. The
// figure to read is the ratio engine / kernel per pile iteration (target: 2
// or less); both are measured in the same run, so the load of the machine
// cancels out.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "model/current_loading_control.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_layer_input.h"
#include "model/solver_status_words.h"
#include "model/station_arrays.h"
#include "pile/analyze_pile_lateral_2d.h"
#include "pile/lateral_plane.h"
#include "pile/setup_pile_stations.h"
#include "soil/lateral/eval_py_curves.h"
#include "soil/lateral/py_station_cache.h"

namespace {

constexpr int INCREMENTS = 100;
constexpr double HEAD_DEFLECTION = 0.5;

struct Layer {
    int code;
    double top, bottom, gamma, c_top, c_bot, phi, k, e50;
};

// Pile 1: head 24 inches above the ground, 960 inches long, EI 2e10, width
// 24, fixed head; soft clay (0), sand (1) or three layers (2).
void build_model(int model) {
    RESET_ALL_STORAGE();
    NUMERIC_CONSTANTS.PI = 3.141592653589793;
    NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
    NUMERIC_CONSTANTS.EPS_1E5 = 1e-5;
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    const Layer soft = {1, 0.0, 2000.0, 0.035, 3.0, 8.0, 0.0, 0.0, 0.01};
    const Layer sand = {4, 0.0, 2000.0, 0.04, 0.0, 0.0, 34.0, 90.0, 0.0};
    const Layer three[3] = {{1, 0.0, 120.0, 0.035, 3.0, 4.0, 0.0, 0.0, 0.01},
                            {4, 120.0, 360.0, 0.04, 0.0, 0.0, 32.0, 60.0, 0.0},
                            {3, 360.0, 2000.0, 0.04, 20.0, 30.0, 0.0, 1000.0, 0.004}};
    const Layer* layers = model == 0 ? &soft : model == 1 ? &sand : three;
    const int count = model == 2 ? 3 : 1;
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = count;
    for (int L = 1; L <= count; ++L) {
        const Layer& s = layers[L - 1];
        in.LAYER_SOIL_MODEL(L) = s.code;
        in.LAYER_NROWS(L) = 2;
        in.LAYER_NVALS(L) = 9;
        in.LAYER_DATA(L, 1) = s.top;
        in.LAYER_DATA(L, 2) = s.bottom;
        for (int r = 1; r <= 2; ++r) {
            in.LAYER_DATA(L, layer_value_column(r, 1)) = s.gamma;
            in.LAYER_DATA(L, layer_value_column(r, 2)) = r == 1 ? s.c_top : s.c_bot;
            in.LAYER_DATA(L, layer_value_column(r, 3)) = s.phi;
            in.LAYER_DATA(L, layer_value_column(r, 4)) = s.k;
            in.LAYER_DATA(L, layer_value_column(r, 6)) = s.e50;
        }
    }
    BUILD_SOIL_PROFILE();

    PileGeom& G = PILE_GEOM;
    G.NPILE = 1;
    G.PILE_HEAD_X(1) = -24.0;
    G.PILE_COORD_X(1) = -24.0;
    G.PILE_GROUND(1) = 24.0;
    G.PILE_PROPERTY(1) = 1;
    G.PILE_AXIAL_FACTOR(1) = 1.0;
    PILE_CONNECTION.PILE_CONN_1(1) = 2;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.0;
    PileSections& S = PILE_SECTIONS;
    const double length = 960.0;
    S.SECT_COUNT(1) = 1;
    S.SECT_TYPE_INCREMENTS(1) = INCREMENTS;
    S.SECT_TYPE_LENGTH(1) = length;
    S.SECT_TO(1, 1) = length;
    S.SECT_FROM(1, 2) = 1.2000000476837158 * length;
    S.SECT_EIZ_TOP(1, 1) = S.SECT_EIZ_BOT(1, 1) = 2.0e10;
    S.SECT_DIAM_TOP(1, 1) = S.SECT_DIAM_BOT(1, 1) = 24.0;
    CURRENT_LOADING_CONTROL.TOL_PILE_DEFLECTION = 1e-5;
    STORE_STATION_SPACING();
    int status = 0;
    SETUP_PILE_STATIONS(1, status);
}

double analyse() {
    double V = 0.0, M = 0.0;
    int status = 0;
    HeadDisp2D ul;
    HeadTransform2D T;
    AXIAL_PROFILE_ARRAY move, load;
    ANALYZE_PILE_LATERAL_2D(1, HEAD_DEFLECTION, 0.0, 0.0, V, M, status, ul, T, move, load);
    return V;
}

// The number of solves the analysis makes: the smallest iteration limit at
// which the pile closes.
int solves_to_close() {
    for (int k = 2; k <= 100; ++k) {
        CURRENT_LOADING_CONTROL.MAX_PILE_ITER = k;
        SOLVER_STATUS_WORDS.PILE_STATUS = 0;
        analyse();
        if (SOLVER_STATUS_WORDS.PILE_STATUS == 0) return k;
    }
    return 100;
}

void BM_LateralPileVsKernel(benchmark::State& state) {
    build_model(int(state.range(0)));
    const int solves = solves_to_close();
    CURRENT_LOADING_CONTROL.MAX_PILE_ITER = 100;

    std::int64_t piles = 0;
    const auto e0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyse());
        ++piles;
    }
    const double engine_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - e0).count();
    if (SOLVER_STATUS_WORDS.PILE_STATUS != 0) state.SkipWithError("the pile did not close");

    // The bare kernel of one pile iteration, the same number of times, on
    // the curves prepared once, as the analysis evaluates them.
    const PyStationCacheScope prepared_curves(1);
    PyStationVector Y, ES, MOVE1, MOVE2, ESMOVE, P;
    static LateralPlane plane;
    CLEAR_LATERAL_PLANE(plane, INCREMENTS);
    for (int s = 0; s <= INCREMENTS + 3; ++s) plane.EI(s) = 2.0e10;
    for (int s = 1; s <= INCREMENTS + 1; ++s) Y(s) = HEAD_DEFLECTION * (1.0 - double(s - 1) / INCREMENTS);
    PlaneHead head;
    head.code = HEAD_FIXED;
    head.yt = HEAD_DEFLECTION;
    const double h = INCREMENT_LENGTH(1);
    int status = 0;
    const std::int64_t kernel_runs = piles * solves;
    const auto t0 = std::chrono::steady_clock::now();
    for (std::int64_t r = 0; r < kernel_runs; ++r) {
        EVAL_PY_CURVES(1, status, 1, 1, Y, ES, MOVE1, MOVE2, ESMOVE, P);
        for (int s = 1; s <= INCREMENTS + 1; ++s) plane.K(s) = ES(s);
        SOLVE_LATERAL_PLANE(plane, INCREMENTS, h, head);
        benchmark::DoNotOptimize(plane.y.data());
        benchmark::ClobberMemory();
    }
    const double kernel_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double engine_ns = kernel_runs > 0 ? 1e9 * engine_s / double(kernel_runs) : 0.0;
    const double kernel_ns = kernel_runs > 0 ? 1e9 * kernel_s / double(kernel_runs) : 0.0;
    state.counters["solves"] = solves;
    state.counters["engine_ns_per_iter"] = engine_ns;
    state.counters["kernel_ns_per_iter"] = kernel_ns;
    state.counters["ratio"] = kernel_ns > 0.0 ? engine_ns / kernel_ns : 0.0;
}
BENCHMARK(BM_LateralPileVsKernel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
