// The rock p-y models: vuggy limestone (code 6) and weak rock (code 9), in
// the analysis mode and the output modes, with their stops on a rock without
// strength. The expected values come from tests/soil/py_rock_reference.py,
// which evaluates the formulas quoted above each table in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/curve_file_options.h"
#include "model/py_layer_integrals.h"
#include "model/py_requests.h"
#include "soil/lateral/py_generators.h"
#include "soil/py_frame_fixture.h"
#include "support/input_layer.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

struct RockLayer {
    int code;
    double top, bottom;
    double gamma;
    double qu_top, qu_bot;  // uniaxial compressive strength
    double er_top, er_bot;  // rock mass modulus
    double krm;
    double rqd;  // percent
};

// Soil layers through the input layers and the profile builder.
template <int N>
void rock_soil(const RockLayer (&layers)[N]) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = N;
    for (int L = 1; L <= N; ++L) {
        const RockLayer& s = layers[L - 1];
        SET_INPUT_LAYER(L, s.code, s.top, s.bottom,
                        {{1, s.gamma, s.gamma}, {2, s.qu_top, s.qu_bot}, {5, s.er_top, s.er_bot}, {6, s.krm, s.krm},
                         {7, s.rqd, s.rqd}});
    }
    BUILD_SOIL_PROFILE();
}

// The two soils of the tests:
//   vuggy limestone X 0 to 400, qu 1000 to 1800;
//   weak rock X 0 to 100 (qu 400 to 500, Er 2e4 to 3e4, RQD 50) over weak
//   rock X 100 to 400 (qu 800 to 1100, Er 5e4 to 8e4, RQD 80), krm 0.0005.
const RockLayer VUGGY[] = {{6, 0.0, 400.0, 0.05, 1000.0, 1800.0, 0.0, 0.0, 0.0, 0.0}};
const RockLayer WEAK[] = {
    {9, 0.0, 100.0, 0.05, 400.0, 500.0, 2.0e4, 3.0e4, 0.0005, 50.0},
    {9, 100.0, 400.0, 0.05, 800.0, 1100.0, 5.0e4, 8.0e4, 0.0005, 80.0},
};

// Pile 1: head on the ground surface at X = 0, diameter 36, length 300 in
// 10 increments (stations X = 0, 30, ..., 300); multipliers 0.7 and 1.3 and
// the modification set (depth, p-factor, y-factor) (15, 0.8, 1.25),
// (60, 0.6, 1.5), (105, 0.5, 2.0), (200, 0.9, 1.1).
class PyRock : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        PILE_GEOM.NPILE = 1;
        PY_TEST_PILE(1, 1, 0.0, 0.0, 300.0, 10, 36.0, 36.0);
        GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
        GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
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
        PLOT_CURVE_BUFFER.PLOT_Y.fill(-5.0);
        PLOT_CURVE_BUFFER.PLOT_P.fill(-5.0);
    }

    void use_vuggy() {
        rock_soil(VUGGY);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
    }
    void use_weak() {
        rock_soil(WEAK);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 4);
        PY_TEST_LAYER_STATIONS(1, 2, 5, 11);
    }

    // Runs the layer's generator; returns the status.
    int run(int L) {
        int status = 0;
        const int itype = 1;
        const int pile = 1;
        if (SOIL_MODEL_CODE(L) == 6) {
            PY_VUGGY_LIMESTONE(itype, L, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2, v.ESMOVE, v.P);
        } else {
            PY_WEAK_ROCK(itype, L, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2, v.ESMOVE, v.P);
        }
        return status;
    }

    // The curve file's points of station i alone in layer L: the default
    // list (count 0) or the first count deflections of CURVE_FILE_Y.
    void curve_file(int L, int i, int count) {
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
        PY_REQUEST_STATE.PY_PRINT_MODE = 1;
        PY_REQUEST_STATE.CURRENT_REQUEST = 1;
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = count;
        CURVE_STORE_FLAG = 1;
        PY_TEST_LAYER_STATIONS(1, L, i, i);
        ASSERT_EQ(run(L), 0);
    }

    void expect_buffer(const double* y, const double* p, int n) {
        for (int k = 1; k <= n; ++k) {
            EXPECT_PRED3(PY_WITHIN, PLOT_CURVE_BUFFER.PLOT_Y(k), y[k - 1], 1e-9) << "point " << k;
            EXPECT_PRED3(PY_WITHIN, PLOT_CURVE_BUFFER.PLOT_P(k), p[k - 1], 1e-9) << "point " << k;
        }
    }

    PyTestVectors v;
};

// Vuggy limestone at X = 30 .. 300 (s = qu/2 = 530 .. 800, D = 36):
//   Esi = 2000 s, yA = 0.0004f D, pA = Esi yA, yB = (D s - pA)/(100 s) + yA;
//   p = Esi y (y < yA), pA + 100 s (y - yA) (y < yB), D s beyond;
//   ES = 0.7 p / y / 1.3 pm/ym, at y = 0 ES = Esi / 1.3 pm/ym;
//   P = -0.7 p pm for Y > 0, +0.7 p pm for Y <= 0.
// Branches by station: y < yA, 0, 3 x between yA and yB, 5 x beyond yB.
TEST_F(PyRock, VuggyLimestoneReactions) {
    use_vuggy();
    const double Y[] = {0.0, 0.005, 0.0, -0.02, 0.04, 1.0, -0.09, 0.1, 0.03, -0.5, 0.2};
    const double ES[] = {313923.0769230769, 344615.38461538457, 135671.94086205395, 79336.21965043402,
                         5520.401337792641, 92659.34065934067, 137630.76923076922, 403243.0677428984,
                         29852.30769230769, 77538.46153846153};
    const double P[] = {-2720.6666666666665, 0.0, 6467.029181091239, -7664.71393633351,
                        -11293.57894736842, 13979.368421052633, -17892.0, -15726.47964197304,
                        19404.0, -20160.0};
    for (int i = 1; i <= 11; ++i) v.Y(i) = Y[i - 1];
    ASSERT_EQ(run(1), 0);
    EXPECT_EQ(v.ES(1), 0.0);  // the head station lies on the ground surface
    EXPECT_EQ(v.P(1), -777.0);
    for (int i = 2; i <= 11; ++i) {
        EXPECT_PRED3(PY_WITHIN, v.ES(i), ES[i - 2], 1e-9) << "station " << i;
        EXPECT_PRED3(PY_WITHIN, v.P(i), P[i - 2], 1e-9) << "station " << i;
    }
    EXPECT_EQ(PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 0.0);
}

// Curve file at X = 60 (s = 560, Esi = 1.12e6, yA = 0.0144, yB = 0.0864):
// the 17 default deflections y_j = (j - 1) yB/15 as (1.3 y ym, 0.7 p pm)
// with the set's row at 60 (pm 0.6, ym 1.5). The last two lie beyond yB,
// where the curve stays at D s = 20160.
TEST_F(PyRock, VuggyLimestoneDefaultCurve) {
    use_vuggy();
    curve_file(1, 3, 0);
    const double Yo[] = {0.0, 0.011232000898523255, 0.02246400179704651, 0.033696002695569764,
                         0.04492800359409302, 0.05616000449261628, 0.06739200539113953,
                         0.07862400628966279, 0.08985600718818604, 0.10108800808670931,
                         0.11232000898523256, 0.12355200988375584, 0.13478401078227906,
                         0.14601601168080233, 0.15724801257932558, 0.16848001347784886,
                         0.17971201437637208};
    const double Po[] = {0.0, 2709.504216751456, 5419.008433502912, 6841.497469949126,
                         6976.972680786698, 7112.4478916242715, 7247.923102461844,
                         7383.398313299416, 7518.8735241369895, 7654.348734974562,
                         7789.823945812135, 7925.299156649708, 8060.77436748728, 8196.249578324854,
                         8331.724789162427, 8467.199999999999, 8467.199999999999};
    expect_buffer(Yo, Po, 17);
    EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 6);
}

// Weak rock at X = 30 .. 300 (D = 36, krm 0.0005, zr = z + 1e-8f):
//   s = qu/2; layer 1: sbar = half the average qu from the surface; layer 2:
//   the running trapezoid average of s from its first station X = 120;
//   alpha = 1 - RQD 0.0066666668f;
//   zr <= 3D: pur = 2 alpha (1.4 zr + D) sbar, Kir = (100 + 400 zr/(3D)) Er;
//   else pur = 10.4f alpha sbar D, Kir = 500 Er;
//   yrm = krm D, yA = ((pur/2) / (yrm^0.25 Kir))^(4/3);
//   y < yA: ES = Kir (no multiplier), P = -+0.7 Kir y pm;
//   else p = min(pur, 0.5 pur (y/yrm)^0.25), ES = 0.7 p / y / 1.3 pm/ym.
// Branches by station: initial line 4 x (with 0), quarter power 3 x,
// plateau 3 x.
TEST_F(PyRock, WeakRockReactionsAndIntegrals) {
    use_weak();
    const double Y[] = {0.0, 0.0005, 0.0, 0.01, 0.3, 0.00002, 0.002, -0.05, 0.0001, 0.8, 1.5};
    const double ES[] = {4855555.556407408, 8377777.778740741, 324973.254823021, 38973.4592483005,
                         27500000.0, 3651162.8673905595, 525300.4434079507, 32000000.0,
                         52625.996613339776, 28537.598163509396};
    const double P[] = {-1246.2592594779014, 0.0, -7745.195906615334, -28239.348077439634,
                        -265.44736842105266, -12241.003929093613, 34144.5288215168, -2240.0,
                        -54731.03647787338, -55648.31641884332};
    for (int i = 1; i <= 11; ++i) v.Y(i) = Y[i - 1];
    ASSERT_EQ(run(1), 0);
    ASSERT_EQ(run(2), 0);
    for (int i = 2; i <= 11; ++i) {
        EXPECT_PRED3(PY_WITHIN, v.ES(i), ES[i - 2], 1e-9) << "station " << i;
        EXPECT_PRED3(PY_WITHIN, v.P(i), P[i - 2], 1e-9) << "station " << i;
    }
    // 30 pur at every station but the layer's first, plus (bottom - X) pur at
    // its last: layer 1 30 (pur30 + pur60 + pur90) + 10 pur90; layer 2
    // 30 (pur150 + ... + pur300) + 100 pur300.
    EXPECT_PRED3(PY_WITHIN, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 3601799.9567950433, 1e-9);
    EXPECT_PRED3(PY_WITHIN, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2), 21669646.605485223, 1e-9);
}

// Curve file, weak rock at X = 180 alone in layer 2: sbar = (s + s_top)/2 =
// (445 + 400)/2, pur = 73382.4, Kir = 2.9e7, yA = 0.000522, yrm = 0.018.
// Points (1.3 y ym, 0.7 p pm) with the set's factors at 180 (pm 0.81579,
// ym 1.28947): the default list (multiples of yrm, 0.0005f to 12), then
// requested deflections up to the plateau (y >= 16 yrm).
TEST_F(PyRock, WeakRockCurves) {
    use_weak();
    curve_file(2, 7, 0);
    const double Yd[] = {1.5086842821849708e-05, 3.0173685643699416e-05, 9.05210534184191e-05,
                         0.0001810421068368382, 0.00027156314620454066, 0.0006034736707218384,
                         0.0012069473414436768, 0.0018104210121655151, 0.0024138946828873536,
                         0.003017368466014925, 0.00754342105263158, 0.01508684210526316,
                         0.02263026315789474, 0.03017368421052632, 0.12069473684210529,
                         0.24138947368421057, 0.36208421052631584};
    const double Pd[] = {149.0447439213504, 298.0894878427008, 894.2684288259204, 1788.5368576518408,
                         2682.805147669034, 5961.789340427833, 9370.28975020904, 10369.930248909588,
                         11143.215240585661, 11782.515687461439, 14815.729055984737,
                         17618.970407329594, 19498.595993526673, 20952.60496741874,
                         29631.458111969474, 35237.94081465919, 38997.191987053346};
    expect_buffer(Yd, Pd, 17);
    EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 9);

    struct Case {
        const char* what;
        int layer, station, count;
        double y[6], yo[6], po[6];
    };
    const Case cases[] = {
        {"layer 2, X 180: 0, yA/2, 2 yA, 4, 20 and 40 yrm", 2, 7, 6,
         {0.0, 0.0002610744404369593, 0.0010442977617478371, 0.07200000000000001, 0.36000000000000004,
          0.7200000000000001},
         {0.0, 0.00043764320673248176, 0.001750572826929927, 0.12069473684210529, 0.6034736842105264,
          1.2069473684210528},
         {0.0, 4323.530141236275, 10283.145611773793, 29631.458111969474, 41905.20993483748,
          41905.20993483748}},
        // Layer 1 takes half the average strength from the surface:
        // sbar = 215, pur = 34400, Kir = 8.38e6, yA = 0.000996; the set's
        // row at 60 (pm 0.6, ym 1.5).
        {"layer 1, X 60: yA/2, 2 yA, 40 yrm", 1, 3, 3,
         {0.0004978272243835118, 0.0019913088975340473, 0.7200000000000001},
         {0.0009707630875478482, 0.003883052350191393, 1.4040000000000004},
         {1751.6880603987936, 4166.239809383122, 14447.999826760866}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        use_weak();
        for (int k = 1; k <= c.count; ++k) CURVE_FILE_OPTIONS.CURVE_FILE_Y(k) = c.y[k - 1];
        curve_file(c.layer, c.station, c.count);
        expect_buffer(c.yo, c.po, c.count);
    }
}

// The weak rock does not depend on the number of cycles and leaves it as the
// loading's control set it: the pile threads only read the loading's words.
TEST_F(PyRock, WeakRockLeavesTheCyclesAlone) {
    use_weak();
    for (const double cycles : {0.0, 2.5, -1.0}) {
        CURRENT_LOADING_CONTROL.CYCLES = cycles;
        ASSERT_EQ(run(1), 0);
        EXPECT_EQ(CURRENT_LOADING_CONTROL.CYCLES, cycles);
    }
}

// A rock without strength: weak rock computes its layer's first station (a
// zero curve beyond the initial line, Kir at zero deflection) and stops at
// the next with status 21; vuggy limestone stops at once with status 38
// (its curve would be 0/0). Each writes its warning block to the echo file
// and then to the runtime log.
TEST_F(PyRock, RockWithoutStrengthStops) {
    const std::string banner = "\n       --------------------WARNING----------------------\n";
    const std::string weak_block = banner +
                                   "       THE UNIAXIAL COMPRESION STRENGTH IS 0 FOR WEAK ROCK \n"
                                   "       ACCORDING TO THE INPUT DATA.\n"
                                   "       PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\n";
    const std::string vuggy_block = banner +
                                    "       THE UNIAXIAL COMPRESSIVE STRENGTH IS 0 FOR VUGGY\n"
                                    "       LIMESTONE ACCORDING TO THE INPUT DATA.\n"
                                    "       PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\n";
    struct Case {
        const char* what;
        int code;
        double y2;
        int status;
        double es2;  // ES of station 2, the layer's first
        const std::string* block;
    };
    // Weak rock at z = 30: Er = 2e4, Kir = (100 + 400 zr/108) Er.
    const double kir = (100.0 + 400.0 * (30.0 + 9.99999993922529e-09) / 108.0) * 2.0e4;
    const Case cases[] = {
        {"weak rock, deflected", 9, 0.01, ZORVA_STATUS_WEAK_ROCK_NO_STRENGTH, 0.0, &weak_block},
        {"weak rock, not deflected", 9, 0.0, ZORVA_STATUS_WEAK_ROCK_NO_STRENGTH, kir, &weak_block},
        {"vuggy limestone", 6, 0.01, ZORVA_STATUS_VUGGY_LIMESTONE_NO_STRENGTH, 0.0, &vuggy_block},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("log"), UnitMode::WRITE_NEW), 0);
        const RockLayer soil[] = {{c.code, 0.0, 400.0, 0.05, 0.0, 0.0, 2.0e4, 2.0e4, 0.0005, 50.0}};
        rock_soil(soil);
        PY_TEST_LAYER_STATIONS(1, 1, 2, 11);
        v = PyTestVectors();
        v.Y(2) = c.y2;
        v.Y(3) = 0.01;
        EXPECT_EQ(run(1), c.status);
        UNIT_CLOSE_ALL();
        EXPECT_EQ(v.ES(2), c.es2);
        EXPECT_EQ(v.P(2), c.code == 9 ? 0.0 : -777.0);
        EXPECT_EQ(v.ES(3), c.code == 9 ? 0.0 : -777.0);
        EXPECT_EQ(v.P(3), -777.0);
        EXPECT_EQ(folder.read_file("echo"), *c.block);
        EXPECT_EQ(folder.read_file("log"), *c.block);
    }
}

// Zero soil values (or width) where the laws divide by them give finite
// reactions: the curve degenerates, it never becomes NaN or infinite.
TEST_F(PyRock, ZeroValuesGiveFiniteCurves) {
    struct Case {
        const char* what;
        int code;
        double diameter, er, krm;
        double y;
        double es;  // expected ES at station 2 (X = 30, z = 30)
    };
    // At X = 30: qu = 407.5, s = 203.75; zr = 30 + 1e-8f. No multipliers.
    const double zr = 30.0 + 9.99999993922529e-09;
    const Case cases[] = {
        // D = 0: yA = yB = 0 and the curve is D s = 0; Esi = 2000 s at y = 0.
        {"vuggy limestone, no width, deflected", 6, 0.0, 0.0, 0.0, 0.01, 0.0},
        {"vuggy limestone, no width, at rest", 6, 0.0, 0.0, 0.0, 0.0, 2000.0 * 203.75},
        // D = 0: pur = 0 and yrm = 0; Kir = 500 Er at y = 0.
        {"weak rock, no width, deflected", 9, 0.0, 2.0e4, 0.0005, 0.01, 0.0},
        {"weak rock, no width, at rest", 9, 0.0, 2.0e4, 0.0005, 0.0, 1.0e7},
        // Er = 0: Kir = 0, the initial line never meets the curve: p = 0.
        {"weak rock, no modulus", 9, 36.0, 0.0, 0.0005, 0.01, 0.0},
        // krm = 0: yrm = 0, the initial line throughout: ES = Kir.
        {"weak rock, no krm", 9, 36.0, 2.0e4, 0.0, 0.01, (100.0 + 400.0 * zr / 108.0) * 2.0e4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PY_TEST_PILE(1, 1, 0.0, 0.0, 300.0, 10, c.diameter, c.diameter);
        INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 0;
        const RockLayer soil[] = {{c.code, 0.0, 400.0, 0.05, 400.0, 500.0, c.er, c.er, c.krm, 100.0}};
        rock_soil(soil);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
        v = PyTestVectors();
        for (int i = 1; i <= 11; ++i) v.Y(i) = c.y;
        ASSERT_EQ(run(1), 0);
        for (int i = 2; i <= 11; ++i) {
            EXPECT_TRUE(std::isfinite(v.ES(i))) << i;
            EXPECT_TRUE(std::isfinite(v.P(i))) << i;
        }
        EXPECT_PRED3(PY_WITHIN, v.ES(2), c.es, 1e-12);
        EXPECT_TRUE(std::isfinite(PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1)));
    }
}

// Printed curves at X = 90 (z = 7.5 ft), requested deflections 0.01 and
// 0.5, no multipliers: the parameter header of each rock model on the echo
// file and the station's record on the plot output file, then the points.
//   vuggy limestone: s = 1180/2, D s = 21240; p(0.01) = 2000 s 0.01 = 11800
//   (below yA = 0.0144), p(0.5) = D s (beyond yB);
//   weak rock: sbar = 445/2, pur = 2 (1 - 50 0.0066666668f)(1.4 zr + 36) sbar
//   = 48060.0, p(0.01) = 0.5 pur (0.01/0.018)^0.25 = 20746.06, p(0.5) = pur.
TEST_F(PyRock, PrintedCurves) {
    INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 0;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.0;
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
    PY_REQUEST_STATE.PY_PRINT_MODE = 1;
    PY_REQUEST_STATE.CURRENT_REQUEST = 1;
    PY_REQUEST_STATE.CURRENT_POINT_COUNT = 2;
    CURVE_STORE_FLAG = 0;
    PY_REQUESTS.PYREQ_Y(1, 1) = 0.01;
    PY_REQUESTS.PYREQ_Y(1, 2) = 0.5;
    const std::string coord = "   90.000000000000000     \n";
    struct Case {
        int code;
        std::string echo, plot;
    };
    const Case cases[] = {
        {6,
         "\n"
         "          DEPTH BELOW GS     DIAM        C\n"
         "                FT            IN     LBS/IN**2\n"
         "                7.50         36.000   0.6E+03\n"
         "                                      Y                   P\n"
         "                                      IN               LBS/IN\n"
         "                              1.00000E-02             11800.0 \n"
         "                                  0.50000             21240.0 \n",
         coord +
             "  1.00000000E-02    11800.000    \n"
             "  0.50000000        21240.000    \n"},
        {9,
         "\n\n"
         "              DEPTH     DIAM       C         PU    GAMMA AVG      KRM\n"
         "                FT       IN    LBS/IN**2 LBS/IN    LBS/FT**3\n"
         "                7.50    36.000  0.24E+03  0.48E+05  0.86E+02   0.500E-03\n"
         "                                     Y                   P\n"
         "                                     IN                LBS/IN\n"
         "                                0.100E-01           0.207E+05\n"
         "                                0.500E+00           0.481E+05\n",
         coord +
             "   1.00000000E-02    20746.060    \n"
             "   0.50000000        48059.999    \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
        if (c.code == 6) {
            use_vuggy();
        } else {
            use_weak();
        }
        PY_TEST_LAYER_STATIONS(1, 1, 4, 4);  // X = 90
        ASSERT_EQ(run(1), 0);
        UNIT_CLOSE_ALL();
        EXPECT_EQ(folder.read_file("echo"), c.echo);
        EXPECT_EQ(folder.read_file("plot"), c.plot);
    }
}

}  // namespace
