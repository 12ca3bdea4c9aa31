// Set-up shared by the tests of the sand p-y models (py_sand_test.cpp,
// py_sand_analysis_test.cpp): a soil profile of constant layers, a pile, the
// curve-file mode for the points of one curve, and the generators by code.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "model/py_requests.h"
#include "soil/lateral/py_generators.h"
#include "soil/py_frame_fixture.h"
#include "support/input_layer.h"

namespace py_sand_test {

constexpr double PI = 3.141592653589793;
inline double radians(double deg) { return deg * PI / 180.0; }

inline bool within(double a, double b) { return PY_WITHIN(a, b, 1e-9); }

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class PySand : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        PILE_GEOM.NPILE = 1;
        NUM_TEST_LAYERS = 0;
    }

    // Layer L of the soil profile with constant values (phi in degrees).
    void layer(int L, int code, double top, double bottom, double gamma, double phi_deg, double k,
               double strength = 0.0) {
        SoilLayerInput& in = SOIL_LAYER_INPUT;
        NUM_TEST_LAYERS = std::max(NUM_TEST_LAYERS, L);
        in.NUM_SOIL_LAYERS_IN = NUM_TEST_LAYERS;
        SET_INPUT_LAYER(L, code, top, bottom,
                        {{1, gamma, gamma}, {2, strength, strength}, {3, phi_deg, phi_deg}, {4, k, k}});
        BUILD_SOIL_PROFILE();
    }

    void units(int u) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = u;
        SET_UNIT_LABELS(u == 2 ? -1 : u, 0);
    }

    // The curve-file mode with the given deflections (none: the default
    // list of 17).
    void curve_mode(const std::vector<double>& ys) {
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
        PY_REQUEST_STATE.PY_PRINT_MODE = 1;
        PY_REQUEST_STATE.CURRENT_REQUEST = 1;
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = static_cast<int>(ys.size());
        CURVE_STORE_FLAG = 1;
        for (size_t k = 0; k < ys.size(); ++k) CURVE_FILE_OPTIONS.CURVE_FILE_Y(int(k) + 1) = ys[k];
    }
    // A printed curve's pile: station 1 at X = x, the only station of layer L.
    void place_curve(double x, int L = 1) {
        STATION_DEPTH(1, 1) = x;
        STATION_DEPTH(1, 2) = x + 30.0;
        STATION_AXIAL_POS(1, 1) = x;
        for (int l = 1; l <= NUM_TEST_LAYERS; ++l) PY_TEST_LAYER_STATIONS(1, l, 0, 0);
        PY_TEST_LAYER_STATIONS(1, L, 1, 1);
    }

    // The generator of the code for layer L of pile 1.
    int generate(int code, int L) {
        int status = 0;
        const int itype = 1;
        const int pile = 1;
        switch (code) {
            case 4:
                PY_SAND(itype, L, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2, v.ESMOVE, v.P);
                break;
            case 8:
                PY_API_SAND(itype, L, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2, v.ESMOVE, v.P);
                break;
            default:
                PY_LIQUEFIED_SAND(itype, L, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2,
                                  v.ESMOVE, v.P);
                break;
        }
        return status;
    }

    int NUM_TEST_LAYERS = 0;
    PyTestVectors v;
};

// One curve of code 4 or 8: the soil, a pile of diameter D from X = 0 with
// the ground at X = 0, the curve at X = depth, its points at the deflections y.
struct CurveCase {
    const char* what;
    int loading, units;
    double D, gamma, phi, k, depth;
    double y[6], p[6];
};

// The curve points of a case through the curve-file mode.
inline void expect_points(int n, const double* y, const double* p) {
    for (int k = 1; k <= n; ++k) {
        EXPECT_PRED2(within, PLOT_CURVE_BUFFER.PLOT_Y(k), y[k - 1]) << "point " << k;
        EXPECT_PRED2(within, PLOT_CURVE_BUFFER.PLOT_P(k), p[k - 1]) << "point " << k;
    }
}

// Pile 1: head at X = 12, 12 below the ground surface at X = 0, D = 24,
// stations every 30 from X = 12 to 612; deflections 0.3 cos(i), 0 at
// station 5. One sand layer from X = 0 to 615, gamma 0.0361.
class PySandAnalysis : public PySand {
protected:
    void pile(double head) {
        PY_TEST_PILE(1, 1, head, -head, 600.0, 20, 24.0, 24.0);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 21);
        for (int i = 1; i <= 21; ++i) v.Y(i) = 0.3 * std::cos(double(i));
        v.Y(5) = 0.0;
    }
    int eval() {
        int status = 0;
        PY_TEST_EVAL(status, 1, v);
        return status;
    }
    // The reaction opposes the deflection: -ES |Y| for Y > 0, +ES |Y| else.
    void expect_reactions() {
        for (int i = 1; i <= 21; ++i) {
            const double y = v.Y(i);
            EXPECT_PRED2(PY_CLOSE, v.P(i), y > 0 ? -v.ES(i) * y : v.ES(i) * -y) << i;
        }
    }
};

}  // namespace py_sand_test
