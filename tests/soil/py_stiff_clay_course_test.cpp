// The course of the stiff clay generators over a layer: the running integral
// of each model, the average strength of a lower layer, the equivalent
// depth, the cap pass, the default deflections of the output modes, the
// printed header, and the lookups that end a generator.
//
// Expected values: tests/soil/py_stiff_clay_reference.py.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/pile_ground_offset.h"
#include "model/py_cap_resistance.h"
#include "model/py_layer_integrals.h"
#include "model/py_requests.h"
#include "soil/lateral/py_equivalent_depth.h"
#include "soil/py_stiff_clay_fixture.h"
#include "support/run_folder.h"

namespace {

// Two layers of code 3, static loading, e50 from the defaults; the pile head
// at X 10, 10 below the ground surface (PILE_GROUND -10), diameter 24;
// stations X 10, 30, then every 30 from 60 to 300:
//   layer 1, X 0 to 100: gamma 0.04, c 10; stations 1 to 4 (X 10, 30, 60, 90)
//   layer 2, X 100 to 400: gamma 0.05, c 12 + 0.02 (X - 100); stations 5 to 11
// Every station is deflected by 0.5.
void two_layer_code3_model() {
    PY_TEST_CONSTANTS();
    const PyLayerSpec layers[] = {{3, 0.0, 100.0, 0.04, 0.04, 10.0, 10.0, 0.0, 0.0},
                                  {3, 100.0, 400.0, 0.05, 0.05, 12.0, 18.0, 0.0, 0.0}};
    PY_TEST_SOIL(layers);
    PILE_GEOM.NPILE = 1;
    PY_TEST_PILE(1, 1, 10.0, -10.0, 300.0, 10, 24.0, 24.0);
    STATION_DEPTH(1, 2) = STATION_AXIAL_POS(1, 2) = 30.0;
    for (int i = 3; i <= 12; ++i) STATION_DEPTH(1, i) = STATION_AXIAL_POS(1, i) = 30.0 * (i - 1);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 4);
    PY_TEST_LAYER_STATIONS(1, 2, 5, 11);
}

// Codes 3 and 10 integrate pu for static (and cyclic) loading with the
// spacing of the pile's first two stations, h = 30 - 10 = 20, from the
// triangle -0.5 pu(X 10) PILE_GROUND in layer 1; the first station of
// layer 2 adds nothing. In layer 2 the average strength runs over the
// layer's stations (trapezoids from X 120), and the equivalent depth of its
// top is its true depth (the layer above has the same model): zq = z = X.
//   pu = min(3 ca D + gamma D z + 0.5 ca zq, 9 c D); p = 0.5 pu (0.5/y50)^0.25, y50 = 2.5 e50 D
TEST(PyStiffClayCourse, NoFreeWaterIntegralAndLayerAverage) {
    two_layer_code3_model();
    PyTestVectors v;
    for (int i = 1; i <= 11; ++i) v.Y(i) = 0.5;
    int status = 0;
    PY_TEST_EVAL(status, 1, v);
    ASSERT_EQ(status, 0);
    // 5 pu(10) + 20 (pu(10) + pu(30) + pu(60) + pu(90)), pu = 792 + 0.96 z + 5 z
    EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 84146.0);
    // 20 (pu(150) + ... + pu(300))
    EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2), 328230.0);
    EXPECT_EQ(PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), 100.0);
    struct Row {
        int i;
        double ca, p;  // ca for the record; p at 0.5
    };
    const Row rows[] = {
        {5, 12.4, 917.5347095861636},    // ca = c(120); e50 0.007 (c in class 2)
        {6, 12.7, 1056.5123884459529},   // ca = (12.4 + 13.0)/2 30 / 30
        {7, 13.0, 1200.1905524982944},
        {8, 13.3, 1466.9160212748973},   // c(210) = 14.2: e50 0.005 (class 3)
        {9, 13.6, 1633.4289703611726},
        {10, 13.9, 1805.0549066251233},
        {11, 14.2, 1963.3870762271192},  // pu = 9 c D = 3456
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.i);
        EXPECT_PRED3(PY_WITHIN, v.P(r.i), -r.p, 1e-9);
        EXPECT_PRED3(PY_WITHIN, v.ES(r.i), r.p / 0.5, 1e-9);
    }
}

// Code 2 integrates 0.5 h (pc_prev + pc) F with the layer's spacing h = 30,
// F = 1.225 As^0.5 - 0.411 - 0.75 As (static) or 0.936 Ac - 0.418 As
// (cyclic), no triangle; PU_INTEGRAL holds the running value at the start
// of each station, so the last station's share is not in it. English model,
// stations 1 to 5 (X 0 to 120; X 0 is at the ground surface).
TEST(PyStiffClayCourse, FreeWaterIntegral) {
    struct Case {
        int loading;
        double integral;
    };
    const Case cases[] = {
        {1, 12663.473904567996},  // stations X 30, 60, 90 of the four evaluated
        {0, 6031.753526256909},
        {2, 0.0},                 // neither: F stays 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loading);
        STIFF_CLAY_ENGLISH_MODEL(2, 0.005, 2000.0);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 5);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1) = -1.0;
        PyTestVectors v;
        for (int i = 1; i <= 11; ++i) v.Y(i) = 0.1;
        int status = 0;
        STIFF_CLAY_RUN(2, 1, status, v);
        ASSERT_EQ(status, 0);
        EXPECT_PRED2(PY_CLOSE, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), c.integral);
    }
}

// A lower layer below a layer of another model: the layer's transition test
// at its first station decides between the true depth of its top and the
// equivalent depth, which gets the layer's D, c, ca (= c at the first
// station) and average unit weight.
//   codes 3, 10: true depth when 9 c D < (gamma D + 0.5 ca) z + 3 ca D
//   code 2:      true depth when 11 c D < (gamma D + 2.83 ca) z + 2 ca D
TEST(PyStiffClayCourse, EquivalentDepthOfLowerLayer) {
    struct Case {
        int code;
        double top;       // top of layer 2
        int first;        // its first station
        bool true_depth;  // transition above the first station
    };
    const Case cases[] = {
        {3, 50.0, 3, false},   // X 60: 4320 >= 11 60 + 1440
        {3, 290.0, 11, true},  // X 300: 4320 < 10.968 300 + 1440
        {10, 50.0, 3, false},
        {2, 50.0, 3, false},   // X 60: 5280 >= 57.6 60 + 960
        {2, 100.0, 5, true},   // X 120: 5280 < 57.6 120 + 960
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.top);
        PY_TEST_CONSTANTS();
        const PyLayerSpec layers[] = {{1, 0.0, c.top, 0.04, 0.04, 10.0, 10.0, 0.0, 0.0},
                                      {c.code, c.top, 400.0, 0.05, 0.05, 20.0, 20.0, 2000.0, 2000.0}};
        PY_TEST_SOIL(layers);
        STIFF_CLAY_TEST_E50(2, 0.005);
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 0.0, 0.0, 300.0, 10, 24.0, 24.0);
        PY_TEST_LAYER_STATIONS(1, 1, 1, c.first - 1);
        PY_TEST_LAYER_STATIONS(1, 2, c.first, 11);
        PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1) = 50000.0;
        PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2) = 0.0;
        PyTestVectors v;
        int status = 0;
        STIFF_CLAY_RUN(c.code, 2, status, v);
        ASSERT_EQ(status, 0);
        const double got = PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2);
        if (c.true_depth) {
            EXPECT_EQ(got, c.top);
            continue;
        }
        const double x = 30.0 * (c.first - 1);
        const double D = 24.0, cu = 20.0;
        const double gamma = (0.04 * c.top + 0.05 * (x - c.top)) / x;
        const double zero = 0.0;
        const int pile = 1, layer = 2, itype = 1;
        PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2) = 0.0;
        PY_EQUIVALENT_DEPTH(pile, layer, itype, D, cu, cu, gamma, zero, zero, zero, zero, zero, zero,
                            zero, zero, PY_SAND_DEPTH_RATIOS);
        EXPECT_PRED3(PY_WITHIN, got, PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), 1e-12);
        EXPECT_GT(std::abs(got - c.top), 1.0);
    }
}

// The cap pass evaluates station 1 with the cap's width (120) and keeps its
// reaction for every deflection: below 1e-14 the curve's value for code 3,
// k zq y for code 2. Pile head at X 10, 10 below the ground surface.
TEST(PyStiffClayCourse, CapPassKeepsReaction) {
    struct Case {
        int code;
        double y;
        double cap;
    };
    const Case cases[] = {
        {3, 5e-15, 0.44427983047351605},  // 0.5 pu (y/y50)^0.25, pu = 3698, y50 = 1.5
        {3, 0.5, 1404.9361827697946},
        {2, 5e-15, 1e-10},               // kz y, kz = 2000 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.y);
        STIFF_CLAY_ENGLISH_MODEL(c.code, 0.005, 2000.0);
        PY_TEST_PILE(1, 1, 10.0, -10.0, 300.0, 10, 24.0, 24.0);
        INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
        CAP_DIMENSIONS(1) = 200.0;
        CAP_DIMENSIONS(2) = 120.0;
        CAP_DIMENSIONS(3) = 40.0;
        PY_CAP_RESISTANCE(1) = -1.0;
        PyTestVectors v;
        v.Y(1) = c.y;
        int status = 0;
        STIFF_CLAY_RUN(c.code, 1, status, v);
        ASSERT_EQ(status, 0);
        EXPECT_PRED3(PY_WITHIN, PY_CAP_RESISTANCE(1), c.cap, 1e-9);
    }
}

// Default deflections of the curve file at X 90 with the multipliers p 0.7
// and y 1.3; the points are (1.3 y, 0.7 p).
//   codes 3, 10: y = f yu, yu = 16 y50 = 4.8 (static)
//   code 2: each y adds a step to the previous point's output deflection:
//     static 0.5 As y50 (points 2-13), 4 As y50 (14-16), 8 As y50 (17);
//     cyclic 0.05 yp (2-13), 0.4 yp (14-16), and 10 yp for point 17.
//   code 3: pu = 1256.4, y50 = 0.3; code 2: pc = 11 c D = 2640, y50 = 0.12, kz = 180000,
//   As = 0.5975, Ac = 0.3 at z/D = 3.75, yp = 0.1476
TEST(PyStiffClayCourse, DefaultDeflectionsOfTheCurveFile) {
    struct Case {
        int code, loading;
        StiffClayPoint points[17];
    };
    const Case cases[] = {
        {3, 1, {{0.0, 0.0}, {0.0015600000000000002, 110.58875527375481},
                {0.015600000000000003, 196.6577064851515},
                {0.04680000000000001, 258.8160969519468},
                {0.12480000000000002, 330.73752083076215}, {0.24960000000000004, 393.315412970303},
                {0.37440000000000007, 435.2750562736997}, {0.6240000000000001, 494.56794867840824},
                {0.9360000000000002, 547.329406865671}, {1.4040000000000004, 605.7195586985391},
                {1.8720000000000003, 650.888024894875}, {2.4960000000000004, 699.4247005360456},
                {3.1200000000000006, 739.5515792873368}, {4.056000000000001, 789.6857604152204},
                {4.992000000000001, 831.7608302861131}, {6.240000000000001, 879.48},
                {7.488000000000001, 879.48}}},
        {2, 1, {{0.0, 0.0}, {0.04660500088334083, 505.04018140585254},
                {0.10719150203168391, 756.4432693966157}, {0.18595395352452992, 907.8118247163286},
                {0.28834514046522974, 1000.2704002091898},
                {0.4214536834881395, 1028.4214054094334}, {0.5944947894179222, 963.8952199542757},
                {0.8194482271266398, 797.3431554968598}, {1.1118876961479727, 580.8254717022193},
                {1.4920590058757053, 299.35248276918645}, {1.9862817085217577, 161.84749242119136},
                {2.628771221961626, 161.84749242119136}, {3.4640075894334545, 161.84749242119136},
                {4.876049873330218, 161.84749242119136}, {6.71170484239601, 161.84749242119136},
                {9.09805630218154, 161.84749242119136}, {12.573153206969456, 161.84749242119136}}},
        {2, 0, {{0.0, 0.0}, {0.009594000381231309, 141.40774278202448},
                {0.02206620087683201, 289.3035353851413}, {0.03828006152111292, 426.2226745673714},
                {0.0593580803586781, 524.1210382256237}, {0.08675950484751285, 554.3991421768332},
                {0.12238135668299802, 511.61485299714684},
                {0.16868976406912875, 464.98584894449675}, {0.2288906936710987, 404.3681436760516},
                {0.3071519021536597, 325.56512682707296}, {0.4088914731809889, 287.0683314070702},
                {0.5411529155165169, 287.0683314070702}, {0.7130927905527032, 287.0683314070702},
                {1.0037726307683648, 287.0683314070702}, {1.3816564230487247, 287.0683314070702},
                {1.8729053530131927, 287.0683314070702}, {1.9188000762462614, 287.0683314070702}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.loading);
        STIFF_CLAY_ENGLISH_MODEL(c.code, 0.005, 2000.0);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        PY_TEST_LAYER_STATIONS(1, 1, 4, 4);
        GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
        GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
        STIFF_CLAY_CURVE_FILE_MODE(0);
        PyTestVectors v;
        int status = 0;
        STIFF_CLAY_RUN(c.code, 1, status, v);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, c.code);
        for (int k = 1; k <= 17; ++k) {
            SCOPED_TRACE(k);
            EXPECT_PRED3(PY_WITHIN, PLOT_CURVE_BUFFER.PLOT_Y(k), c.points[k - 1].y, 1e-9);
            EXPECT_PRED3(PY_WITHIN, PLOT_CURVE_BUFFER.PLOT_P(k), c.points[k - 1].p, 1e-9);
        }
    }
}

// A lookup that fails ends the generator at once. Code 2 looks up at every
// station, so a status already set ends it at the station at the ground
// surface; codes 3 and 10 at the first station below it.
TEST(PyStiffClayCourse, LookupFailureEndsGenerator) {
    for (int code : {2, 3, 10}) {
        SCOPED_TRACE(code);
        // The profile ends at X 100: the strength lookup at X 120 sets 23.
        PY_TEST_CONSTANTS();
        const PyLayerSpec layers[] = {{code, 0.0, 100.0, 0.04, 0.04, 10.0, 10.0, 100.0, 100.0}};
        PY_TEST_SOIL(layers);
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 0.0, 0.0, 300.0, 10, 24.0, 24.0);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
        PyTestVectors v;
        for (int i = 1; i <= 11; ++i) v.Y(i) = 0.1;
        int status = 0;
        STIFF_CLAY_RUN(code, 1, status, v);
        EXPECT_EQ(status, 23);
        EXPECT_GT(v.ES(4), 0.0);
        EXPECT_EQ(v.ES(5), 0.0);  // lost its modulus before the lookup
        EXPECT_EQ(v.P(5), -777.0);
        EXPECT_EQ(v.ES(6), -777.0);

        PyTestVectors w;
        status = 22;
        STIFF_CLAY_RUN(code, 1, status, w);
        EXPECT_EQ(status, 22);
        EXPECT_EQ(w.ES(1), 0.0);
        EXPECT_EQ(w.ES(2), code == 2 ? -777.0 : 0.0);
        EXPECT_EQ(w.ES(3), -777.0);
    }
}

// Printed curves: the parameter header, the equivalent-depth line (for
// code 2 on the line of As and Ac), the column header, then the points.
// English units: z = 90 in = 7.50 ft, D = 24 in, c = 10 psi = 1440 psf,
// gamma = 0.04 pci = 69.12 pcf.
TEST(PyStiffClayCourse, PrintedHeaders) {
    struct Case {
        int code;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {3,
         {"",
          "          DEPTH BELOW GS     DIAM        C       CAVG      GAMMA       E50",
          "                FT            IN     LBS/FT**2 LBS/FT**2 LBS/FT**3",
          "                7.50         24.000  0.14E+04  0.14E+04  0.69E+02  0.5000E-02",
          "             EQ. DEPTH =    7.50 FT",
          "",
          "                                      Y                   P",
          "                                      IN               LBS/IN"}},
        {2,
         {"",
          "         DEPTH BELOW GS      DIAM        C         CAVG      GAMMA        E50",
          "               FT             IN     LBS/FT**2  LBS/FT**2  LBS/FT**3",
          "               7.50         24.000   0.14E+04   0.14E+04   0.69E+02  0.5000E-02",
          "         AS = 0.60,    AC = 0.30,    EQ. DEPTH =    7.50 FT",
          "",
          "                                     Y,IN             P,LBS/IN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        STIFF_CLAY_ENGLISH_MODEL(c.code, 0.005, 2000.0);
        PY_TEST_LAYER_STATIONS(1, 1, 4, 4);
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
        STIFF_CLAY_CURVE_FILE_MODE(1);
        CURVE_STORE_FLAG = 0;
        PY_REQUESTS.PYREQ_Y(1, 1) = 0.0;
        PyTestVectors v;
        int status = 0;
        STIFF_CLAY_RUN(c.code, 1, status, v);
        UNIT_CLOSE_ALL();
        ASSERT_EQ(status, 0);
        std::vector<std::string> echo;
        std::istringstream in(folder.read_file("echo"));
        for (std::string line; std::getline(in, line);) echo.push_back(line);
        ASSERT_EQ(echo.size(), c.lines.size() + 1);  // and the point
        for (std::size_t j = 0; j < c.lines.size(); ++j) EXPECT_EQ(echo[j], c.lines[j]) << j;
        EXPECT_FALSE(folder.read_file("plot").empty());  // the station's X and the point
    }
}

}  // namespace
