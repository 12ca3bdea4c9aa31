// The silt p-y model (code 7) and its default initial modulus: the curve
// cases, the default deflection lists, the analysis mode with multipliers
// and modification factors, the running integral, the equivalent depth of a
// lower layer and the stops on a friction angle of 0. The expected values
// come from tests/soil/py_silt_reference.py, which evaluates the formulas
// quoted above each table in double precision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/py_layer_integrals.h"
#include "model/py_requests.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_silt.h"
#include "soil/py_frame_fixture.h"
#include "support/input_layer.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

constexpr double PI = 3.141592653589793;

// k of silt: the clay k of the strength class (replaced for a static flag
// of 0 or 1) plus the frictional part of the friction angle and the water
// table (above when gamma > 0.045f pci or 12.225f kN/m3).
TEST(DefaultKSilt, CohesiveAndFrictionalParts) {
    NUMERIC_CONSTANTS.PI = PI;
    struct Case {
        const char* what;
        double gamma, cu, phi_deg, k_in;
        int iunit, stat;
        double k;
    };
    const Case cases[] = {
        {"English static, c < 1000 psf, phi 30, below", 0.04, 5.0, 30.0, -1.0, 1, 1, 250.0 + 20.0},
        {"English static, c 10 psi, phi 32, below", 0.04, 10.0, 32.0, 0.0, 1, 1, 500.0 + 60.0},
        {"English cyclic, c 20 psi, phi 36, above", 0.05, 20.0, 36.0, 0.0, 1, 0, 400.0 + 90.0},
        {"English cyclic, c 30 psi, phi 36.5, above", 0.05, 30.0, 36.5, 0.0, 1, 0, 800.0 + 225.0},
        {"English static, gamma exactly 0.045: below", 0.045, 27.0, 40.0, 0.0, 1, 1, 1000.0 + 125.0},
        {"English, class bound 6.94444465637207 is class 2", 0.04, 6.94444465637207, 20.0, 0.0, 1, 0,
         200.0 + 20.0},
        {"SI static, class bound 47.88026f, phi 40, above", 12.3, 47.8802604675293, 40.0, 0.0, 2, 1,
         135723.5625 + 61075.6015625},
        {"SI cyclic, c 200 kPa, phi 33, below", 12.0, 200.0, 33.0, 0.0, 2, 0,
         217157.6875 + 16286.830078125},
        {"SI static, c 100 kPa, phi 25, above", 19.0, 100.0, 25.0, 0.0, 2, 1,
         271447.125 + 6786.18017578125},
        {"SI cyclic, c 10 kPa, phi 45, below", 10.0, 10.0, 45.0, 0.0, 2, 0,
         27144.7109375 + 33930.8984375},
        {"another loading flag: the frictional part added to k", 0.04, 10.0, 32.0, 7.0, 1, 2, 7.0 + 60.0},
        {"another unit system: k unchanged", 0.04, 10.0, 32.0, 7.0, 3, 1, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double k = c.k_in;
        const double phi = c.phi_deg * PI / 180.0;
        DEFAULT_K_SILT(c.gamma, c.cu, phi, k, c.iunit, c.stat);
        EXPECT_EQ(k, c.k);
    }
}

struct SiltLayer {
    int code;
    double top, bottom;
    double gamma_top, gamma_bot;
    double c_top, c_bot;
    double phi_top, phi_bot;  // degrees
    double k_top, k_bot;
};

template <int N>
void silt_soil(const SiltLayer (&layers)[N]) {
    SoilLayerInput& in = SOIL_LAYER_INPUT;
    in.NUM_SOIL_LAYERS_IN = N;
    for (int L = 1; L <= N; ++L) {
        const SiltLayer& s = layers[L - 1];
        SET_INPUT_LAYER(L, s.code, s.top, s.bottom,
                        {{1, s.gamma_top, s.gamma_bot}, {2, s.c_top, s.c_bot}, {3, s.phi_top, s.phi_bot},
                         {4, s.k_top, s.k_bot}});
    }
    BUILD_SOIL_PROFILE();
}

// Pile 1: head on the ground surface at X = 0, length 300 in 10 increments
// (stations X = 0, 30, ..., 300), diameter 24 unless a test says otherwise;
// multipliers 0.7 and 1.3 and the modification set (depth, p-factor,
// y-factor) (15, 0.8, 1.25), (60, 0.6, 1.5), (105, 0.5, 2.0), (200, 0.9, 1.1).
class PySilt : public ::testing::Test {
protected:
    void SetUp() override {
        PY_TEST_CONSTANTS();
        PILE_GEOM.NPILE = 1;
        pile(0.0, 0.0, 24.0);
        INPUT_CONTROL_RECORD.PY_MODIFIER_FLAG = 1;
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

    void pile(double head, double ground, double diameter) {
        PY_TEST_PILE(1, 1, head, ground, 300.0, 10, diameter, diameter);
        GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.7;
        GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.3;
        PILE_GEOM.PILE_PYMOD_SET(1) = 1;
    }

    int run(int L) {
        int status = 0;
        const int itype = 1;
        const int pile = 1;
        PY_SILT(itype, L, status, pile, pile, v.Y, v.ES, v.MOVE1, v.MOVE2, v.ESMOVE, v.P);
        return status;
    }

    // The curve file's 17 default points of station 1 placed at X = z alone
    // in layer 1.
    void curve_file_at(double z) {
        STATION_DEPTH(1, 1) = z;
        STATION_AXIAL_POS(1, 1) = z;
        STATION_DEPTH(1, 2) = z + 30.0;
        PY_TEST_LAYER_STATIONS(1, 1, 1, 1);
        INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 1;
        PY_REQUEST_STATE.PY_PRINT_MODE = 1;
        PY_REQUEST_STATE.CURRENT_REQUEST = 1;
        PY_REQUEST_STATE.CURRENT_POINT_COUNT = 0;
        CURVE_STORE_FLAG = 1;
        ASSERT_EQ(run(1), 0);
    }

    PyTestVectors v;
};

// The curve at one station (z = zq, layer 1), kept for the curve file as the
// curve's own (y, p), without multipliers or modification factors:
//   Pst = gamma z [K0 zq tan(phi) sin(b) / (cos(a) tan(b - phi)) - Ka D
//                  + tan(b)/tan(b - phi) (D + zq tan(b) tan(a))
//                  + K0 zq tan(b) (tan(phi) sin(b) - tan(a))],
//   Psd = gamma z D [Ka (tan^8(b) - 1) + K0 tan(phi) tan^4(b)], Ps = min;
//   a = phi/2, b = pi/4 + phi/2, K0 = 0.4, Ka = tan^2(pi/4 - phi/2);
//   A from the sand tables at zq/D; Np = gamma z / c + 3 + 0.5 zq/D,
//   pc = min(Np, 9) c D; pu = A Ps, pm = 1.5 Ps + pc, ym = D/60, yu = 3D/80,
//   m = (pu - pm)/(yu - ym); Es0 = k zq (k = DEFAULT_K_SILT when 0);
//   n = pm/(|m| ym), Cp = pm/ym^(1/n), yk = (Cp/Es0)^(n/(n-1));
//   case 1 (0 <= yk < ym): Es0 y, Cp y^(1/n), pm + m (y - ym), pu;
//   case 2 (yi = (pm - ym m)/(Es0 - m) in [ym, yu)): Es0 y, Es0 yi + m (y - yi), pu;
//   case 3 (yp = pu/Es0 >= yu): Es0 y, pu; always p = min(p, Es0 y).
// The default deflections of each case are listed in the reference script.
TEST_F(PySilt, CurvesOfEveryCase) {
    struct Case {
        const char* what;
        int units;
        double z, D, gamma, c, phi_deg, k;
        int stat, curve_case;
        double y[17], p[17];
    };
    const Case cases[] = {
    // case 1, yk > 0.75 ym, rising line: k 20.0, case 1, yk 0.3672805866983062, yi None, yp None
    {"case 1, yk > 0.75 ym, rising line", 1, 12.0, 24.0, 0.04, 0.1, 32.0, 20.0, 1, 1,
     {0.0, 0.061213431116384366, 0.12242686223276873, 0.1836402933491531, 0.24485372446553746,
      0.3060671555819218, 0.3672805866983062, 0.37273382224858853, 0.3781870577988708,
      0.3836402933491531, 0.38909352889943544, 0.3945467644497177, 0.4, 0.5666666666666668,
      0.7333333333333334, 0.9, 1.08},
     {0.0, 14.691223467932248, 29.382446935864497, 44.07367040379675, 58.764893871728994,
      73.45611733966123, 88.1473408075935, 88.45787806743472, 88.76497514899323,
      89.06871895478608, 89.36919299435475, 89.66647756219994, 89.96064990406656,
      98.90461366095217, 107.84857741783776, 116.79254117472335, 116.79254117472335}},
    // case 1, yk <= 0.75 ym: k 100.0, case 1, yk 0.04435877816337444, yi None, yp None
    {"case 1, yk <= 0.75 ym", 1, 12.0, 24.0, 0.04, 0.1, 32.0, 100.0, 1, 1,
     {0.0, 0.02217938908168722, 0.04435877816337444, 0.079922900347037, 0.11548702253069956,
      0.15105114471436212, 0.18661526689802468, 0.22217938908168725, 0.2577435112653498,
      0.29330763344901234, 0.3288717556326749, 0.36443587781633746, 0.4, 0.5666666666666668,
      0.7333333333333334, 0.9, 1.08},
     {0.0, 26.615266898024664, 53.23053379604933, 61.25921327753338, 66.88305142766892,
      71.30760027577679, 74.99732018546324, 78.18474593103603, 81.00438918351482,
      83.54165498799588, 85.85443983744432, 87.98395201030614, 89.96064990406656,
      98.90461366095217, 107.84857741783776, 116.79254117472335, 116.79254117472335}},
    // case 1, deep (A = 0.88): pm above pu, falling line: k 560.0, case 1, yk 0.012919743381620222, yi None, yp None
    {"case 1, deep (A = 0.88): pm above pu, falling line", 1, 150.0, 24.0, 0.04, 5.0, 32.0, 560.0, 1, 1,
     {0.0, 0.006459871690810111, 0.012919743381620222, 0.0516277690434582, 0.09033579470529618,
      0.12904382036713416, 0.16775184602897214, 0.20645987169081012, 0.2451678973526481,
      0.28387592301448605, 0.32258394867632406, 0.36129197433816207, 0.4, 0.5666666666666668,
      0.7333333333333334, 0.9, 1.08},
     {0.0, 542.6292220280493, 1085.2584440560986, 1943.0403308720747, 2458.3214826661856,
      2855.9801822821337, 3189.009942904089, 3479.8953552395246, 3740.6123479323414,
      3978.4137725422042, 4198.075991840052, 4402.936773221596, 4595.434377027348,
      3790.39230730358, 2985.350237579812, 2180.3081678560443, 2180.3081678560443}},
    // case 2, falling line: k 20.0, case 2, yk 1.8546301533271718, yi 0.69448929821851, yp None
    {"case 2, falling line", 1, 12.0, 24.0, 0.04, 2.0, 32.0, 20.0, 1, 2,
     {0.0, 0.08681116227731375, 0.1736223245546275, 0.26043348683194123, 0.347244649109255,
      0.4340558113865688, 0.6076781359411962, 0.69448929821851, 0.69448929821851,
      0.7287410818487583, 0.7629928654790067, 0.7972446491092551, 0.8314964327395034,
      0.8657482163697517, 0.9, 0.9900000000000001, 1.08},
     {0.0, 20.8346789465553, 41.6693578931106, 62.50403683966589, 83.3387157862212,
      104.17339473277652, 145.8427526258871, 166.6774315724424, 166.6774315724424,
      158.36328317282258, 150.04913477320272, 141.73498637358287, 133.42083797396305,
      125.10668957434322, 116.7925411747234, 116.79254117472335, 116.79254117472335}},
    // case 2, rising line: k 20.0, case 2, yk 0.4636991510799936, yi 0.4645050947092495, yp None
    {"case 2, rising line", 1, 30.0, 24.0, 0.04, 0.1, 32.0, 20.0, 1, 2,
     {0.0, 0.05806313683865619, 0.11612627367731237, 0.17418941051596856, 0.23225254735462475,
      0.2903156841932809, 0.40644195787059334, 0.4645050947092495, 0.4645050947092495,
      0.5370875789243745, 0.6096700631394997, 0.6822525473546247, 0.7548350315697498,
      0.8274175157848749, 0.9, 0.9900000000000001, 1.08},
     {0.0, 34.837882103193714, 69.67576420638743, 104.51364630958113, 139.35152841277485,
      174.18941051596855, 243.86517472235602, 278.7030568255497, 278.7030568255497,
      286.1137221852875, 293.5243875450253, 300.9350529047631, 308.34571826450093,
      315.75638362423877, 323.16704898397654, 323.16704898397654, 323.16704898397654}},
    // case 3, soft initial line: k 5.0, case 3, yk 26.12787118667689, yi 1.1011908135783335, yp 2.042945474553602
    {"case 3, soft initial line", 1, 60.0, 24.0, 0.04, 5.0, 32.0, 5.0, 1, 3,
     {0.0, 0.17024545621280018, 0.34049091242560037, 0.5107363686384006, 0.6809818248512007,
      0.8512272810640008, 1.021472737276801, 1.1917181934896013, 1.3619636497024015,
      1.5322091059152017, 1.7024545621280016, 1.872700018340802, 2.042945474553602,
      2.1450927482812823, 2.247240022008963, 2.3493872957366424, 2.4515345694643225},
     {0.0, 51.07363686384006, 102.14727372768012, 153.22091059152015, 204.29454745536023,
      255.36818431920025, 306.4418211830403, 357.5154580468804, 408.58909491072046,
      459.6627317745605, 510.7363686384005, 561.8100055022406, 612.8836423660806,
      612.8836423660806, 612.8836423660806, 612.8836423660806, 612.8836423660806}},
    // cyclic: k 100.0, case 1, yk 0.0532500137554461, yi None, yp None
    {"cyclic", 1, 30.0, 24.0, 0.04, 0.5, 32.0, 100.0, 0, 1,
     {0.0, 0.02662500687772305, 0.0532500137554461, 0.0879250123799015, 0.12260001100435688,
      0.15727500962881227, 0.1919500082532677, 0.22662500687772308, 0.26130000550217847,
      0.29597500412663386, 0.33065000275108924, 0.36532500137554463, 0.4, 0.5666666666666668,
      0.7333333333333334, 0.9, 1.08},
     {0.0, 79.87502063316916, 159.75004126633831, 190.29235335745318, 213.69278596486402,
      233.09146107204617, 249.86943824855558, 264.7727047791531, 278.25573129969627,
      290.61845422766305, 302.0705078866904, 312.76488727046495, 322.8170922356407,
      275.8922016097267, 228.96731098381284, 182.04242035789892, 182.04242035789892}},
    // default k 500 + 60: k 560, case 1, yk 0.0062703028753016785, yi None, yp None
    {"default k 500 + 60", 1, 30.0, 24.0, 0.04, 10.0, 32.0, 0.0, 1, 1,
     {0.0, 0.0031351514376508393, 0.0062703028753016785, 0.04564327258777151,
      0.08501624230024135, 0.12438921201271118, 0.163762181725181, 0.20313515143765085,
      0.24250812115012066, 0.2818810908625905, 0.32125406057506034, 0.3606270302875302, 0.4,
      0.5666666666666668, 0.7333333333333334, 0.9, 1.08},
     {0.0, 52.6705441525341, 105.3410883050682, 329.87209878515995, 471.717807496656,
      587.1211907683257, 687.7126904948416, 778.4231390481314, 861.908428579032,
      939.7990359008631, 1013.18356285399, 1082.8328525563595, 1149.3170922356408,
      873.933744485086, 598.5503967345312, 323.16704898397654, 323.16704898397654}},
    // SI, static, default k: k 92292.021484375, case 1, yk 0.0013793564490860483, yi None, yp None
    {"SI, static, default k", 2, 1.5, 0.6, 18.0, 20.0, 35.0, 0.0, 1, 1,
     {0.0, 0.0006896782245430241, 0.0013793564490860483, 0.0022414208041774434,
      0.003103485159268839, 0.003965549514360234, 0.004827613869451629, 0.005689678224543025,
      0.00655174257963442, 0.007413806934725814, 0.00827587128981721, 0.009137935644908605,
      0.01, 0.014166666666666666, 0.018333333333333333, 0.0225, 0.027},
     {0.0, 95.47769627524558, 190.95539255049115, 218.47254531402427, 239.10282083641692,
      255.91918683889443, 270.2658511449904, 282.8635478882857, 294.1481140091296,
      304.4051716744493, 313.83304538728413, 322.57559657296446, 330.740816067784,
      292.52836710371696, 254.3159181396499, 216.10346917558286, 216.1034691755829}},
    // SI, cyclic, default k: k 51574.951171875, case 1, yk 0.002519783441219575, yi None, yp None
    {"SI, cyclic, default k", 2, 1.5, 0.6, 18.0, 20.0, 35.0, 0.0, 0, 1,
     {0.0, 0.0012598917206097875, 0.002519783441219575, 0.0032678050970976176,
      0.00401582675297566, 0.004763848408853702, 0.005511870064731745, 0.006259891720609787,
      0.00700791337648783, 0.007755935032365873, 0.008503956688243915, 0.009251978344121958,
      0.01, 0.014166666666666666, 0.018333333333333333, 0.0225, 0.027},
     {0.0, 97.46828095844906, 194.9365619168981, 215.3728722344686, 233.09022078899028,
      248.8716127840727, 263.18945159766395, 276.35370758320335, 288.5802538407471,
      300.02628756748965, 310.81031977248114, 321.02421352758506, 330.740816067784,
      277.88721065550675, 225.0336052432295, 172.17999983095223, 172.17999983095223}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.units;
        SET_UNIT_LABELS(c.units, 0);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.stat;
        const double bottom = c.units == 1 ? 400.0 : 10.0;
        const SiltLayer soil[] = {{7, 0.0, bottom, c.gamma, c.gamma, c.c, c.c, c.phi_deg, c.phi_deg, c.k, c.k}};
        silt_soil(soil);
        pile(0.0, 0.0, c.D);
        curve_file_at(c.z);
        for (int k = 1; k <= 17; ++k) {
            EXPECT_PRED3(PY_WITHIN, PLOT_CURVE_BUFFER.PLOT_Y(k), c.y[k - 1], 1e-9) << "point " << k;
            EXPECT_PRED3(PY_WITHIN, PLOT_CURVE_BUFFER.PLOT_P(k), c.p[k - 1], 1e-9) << "point " << k;
        }
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 7);
    }
}

// Two silt layers (X 0 to 100: gamma 0.04, c 0.5 to 1, phi 32, k 100 to 200;
// X 100 to 400: gamma 0.05, c 2 to 3, phi 34, k 0, the default, which turns
// from 250 + 60 to 250 + 90 where the average unit weight from the surface
// passes 0.045f, below X = 210). Layer 2 has the model of layer 1, so its
// depths are the true ones (zq = z). Stations X = 30 .. 300, the curve of
// the test above at each:
//   y >= 1e-14: ES = 0.7 p / y / 1.3 pm/ym; y = 0: ES = Es0;
//   P = -0.7 p pm for Y > 0, +0.7 p pm otherwise.
// Branches by station: parabola 2 x, 0, straight line 3 x, plateau 2 x,
// initial line 2 x.
TEST_F(PySilt, ReactionsAndRunningIntegrals) {
    const SiltLayer soil[] = {
        {7, 0.0, 100.0, 0.04, 0.04, 0.5, 1.0, 32.0, 32.0, 100.0, 200.0},
        {7, 100.0, 400.0, 0.05, 0.05, 2.0, 3.0, 34.0, 34.0, 0.0, 0.0},
    };
    silt_soil(soil);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 4);
    PY_TEST_LAYER_STATIONS(1, 2, 5, 11);
    const double Y[] = {0.0, 0.3, 0.0, -0.05, 0.5, 1.2, 0.02, -0.6, 0.45, 2.0, 0.004};
    const double ES[] = {328.68823522469046, 9600.0, 2515.8184219977175, 1011.1410363747897,
                         546.7015015128505, 19008.79120879121, 7206.851810346668, 14409.708446438786,
                         2406.5643506951383, 54923.07692307691};
    const double P[] = {-170.917882316839, 0.0, 299.80169528806135, -1221.0858462957658,
                        -1342.1234124508107, -637.2947368421053, 5621.344412070401, -8429.67944116669,
                        -6257.067311807359, -285.59999999999997};
    for (int i = 1; i <= 11; ++i) v.Y(i) = Y[i - 1];
    ASSERT_EQ(run(1), 0);
    ASSERT_EQ(run(2), 0);
    EXPECT_EQ(v.ES(1), 0.0);  // the head station lies on the ground surface
    for (int i = 2; i <= 11; ++i) {
        EXPECT_PRED3(PY_WITHIN, v.ES(i), ES[i - 2], 1e-9) << "station " << i;
        EXPECT_PRED3(PY_WITHIN, v.P(i), P[i - 2], 1e-9) << "station " << i;
    }
    EXPECT_EQ(PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), 100.0);
    // Trapezoids 0.5 (pu_prev + pu) 300/10 over the evaluated stations (pu_prev
    // 0 at the start of each generator call; layer 2's first station adds
    // nothing), plus (bottom - X) pu at each layer's last station.
    EXPECT_PRED3(PY_WITHIN, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 51435.913980067824, 1e-9);
    EXPECT_PRED3(PY_WITHIN, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 2), 2140272.7696424657, 1e-9);

    // A pile head 12 below the ground surface (head X = 12, stations X = 12,
    // 42, 72 in layer 1): the integral of layer 1 is 0.5 (3 c D + pu) 100
    // with c and pu of its last station (z = 72).
    pile(12.0, -12.0, 24.0);
    PY_TEST_LAYER_STATIONS(1, 1, 1, 3);
    ASSERT_EQ(run(1), 0);
    EXPECT_PRED3(PY_WITHIN, PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1), 38965.25658606286, 1e-9);
}

// Silt below a layer of another model: at the layer's first station (X = 120,
// z = 120, c = 2.0667, gamma = 0.041667, phi = 34) the wedge value Pst(z) is
// below the flow-around value Psd(z) for D = 24, so the equivalent depth is
// that of the sand-type integral of silt over 50 steps down to
// zc = (C3 - C2) D / C1, where it reaches the integral S of the layer above:
//   I_i = I_(i-1) + step (c (3D + 0.5 z_i) + A(z_i) gamma D^2 (C1 (z_i/D)^2
//         + C2 z_i/D) + gamma D z_i), zeq = z_i - step (I_i - S)/(I_i - I_(i-1)),
//   beyond zc: zc + (S - I_50)/(0.88 z C3 gamma D + 9 c D).
// For D = 4 the wedge value exceeds the flow-around value: the true depth.
TEST_F(PySilt, EquivalentDepthBelowAnotherModel) {
    struct Case {
        double D, S, zeq;
    };
    const Case cases[] = {
        {24.0, 5000.0, 16.017236115169368},
        {24.0, 60000.0, 77.8646551667719},
        {24.0, 3.0e6, 486.7699889900842},
        {4.0, 60000.0, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.S);
        SetUp();
        const SiltLayer soil[] = {
            {1, 0.0, 100.0, 0.04, 0.04, 0.5, 1.0, 0.0, 0.0, 0.0, 0.0},
            {7, 100.0, 400.0, 0.05, 0.05, 2.0, 3.0, 34.0, 34.0, 300.0, 300.0},
        };
        silt_soil(soil);
        pile(0.0, 0.0, c.D);
        PY_TEST_LAYER_STATIONS(1, 2, 5, 11);
        PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1) = c.S;
        for (int i = 1; i <= 11; ++i) v.Y(i) = 0.1;
        ASSERT_EQ(run(2), 0);
        EXPECT_PRED3(PY_WITHIN, PY_LAYER_INTEGRALS.EQUIV_DEPTH(1, 2), c.zeq, 1e-9);
    }
}

// A friction angle of 0 stops the generator: at a station after the layer's
// first with status 28 (block on the echo file, then the runtime log); at the
// layer's first station, or for an angle below about 1e-5 radians, with
// status 29 (1 - cos^2(phi) < 1e-10; block on the runtime log, then the echo
// file). The station of the stop keeps ES = 0 and its P.
TEST_F(PySilt, FrictionAngleOfZeroStops) {
    const std::string block28 =
        "\n       --------------------WARNING----------------------\n"
        "       THE FRICTION ANGLE IS 0 FOR SILT ACCORING TO THE INPUT\n"
        "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\n";
    const std::string block29 =
        "\n\n       WARNING-------The Angle of the slope can not\n"
        "                     be greater than the internal  \n"
        "                     friction angle of the silt.   \n\n";
    struct Case {
        const char* what;
        double phi_top, phi_bot;  // degrees, over X 0 to 60
        int first;                // the layer's first station
        int status;
        int stop;  // the station that stops
        const std::string* block;
    };
    const double tiny = 1e-6 * 180.0 / PI;  // 1e-6 radians
    const Case cases[] = {
        {"zero after the first station", 30.0, 0.0, 2, ZORVA_STATUS_SILT_NO_FRICTION, 3, &block28},
        {"zero at the first station", 0.0, 0.0, 2, ZORVA_STATUS_SILT_SLOPE, 2, &block29},
        {"1e-6 radians after the first station", tiny, tiny, 1, ZORVA_STATUS_SILT_SLOPE, 2, &block29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("log"), UnitMode::WRITE_NEW), 0);
        const SiltLayer soil[] = {{7, 0.0, 60.0, 0.04, 0.04, 1.0, 1.0, c.phi_top, c.phi_bot, 100.0, 100.0}};
        silt_soil(soil);
        PY_TEST_LAYER_STATIONS(1, 1, c.first, 3);
        v = PyTestVectors();
        for (int i = 1; i <= 11; ++i) v.Y(i) = 0.1;
        EXPECT_EQ(run(1), c.status);
        UNIT_CLOSE_ALL();
        EXPECT_EQ(v.ES(c.stop), 0.0);
        EXPECT_EQ(v.P(c.stop), -777.0);
        if (c.stop == 3) {
            EXPECT_NE(v.P(2), -777.0);
        }
        EXPECT_EQ(folder.read_file("echo"), *c.block);
        EXPECT_EQ(folder.read_file("log"), *c.block);
    }
}

// Without cohesion, or without cohesion and unit weight (no resistance at
// all: pu = pm = 0, a flat line), the curve stays finite: zero beyond the
// small deflections, Es0 = k z at rest.
TEST_F(PySilt, ZeroValuesGiveFiniteCurves) {
    struct Case {
        const char* what;
        double gamma, c;
    };
    const Case cases[] = {{"no cohesion", 0.04, 0.0}, {"no cohesion, no unit weight", 0.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const SiltLayer soil[] = {{7, 0.0, 400.0, c.gamma, c.gamma, c.c, c.c, 32.0, 32.0, 100.0, 100.0}};
        silt_soil(soil);
        PY_TEST_LAYER_STATIONS(1, 1, 1, 11);
        for (const double y : {0.0, 0.001, 0.5, 3.0}) {
            for (int i = 1; i <= 11; ++i) v.Y(i) = y;
            ASSERT_EQ(run(1), 0);
            for (int i = 2; i <= 11; ++i) {
                ASSERT_TRUE(std::isfinite(v.ES(i))) << i << " y " << y;
                ASSERT_TRUE(std::isfinite(v.P(i))) << i << " y " << y;
                if (c.gamma == 0.0) {
                    // Station i at z = 30 (i - 1): Es0 = 100 z at rest, else 0.
                    EXPECT_EQ(v.ES(i), y == 0.0 ? 100.0 * 30.0 * (i - 1) : 0.0);
                    EXPECT_EQ(v.P(i), 0.0);
                }
            }
            EXPECT_TRUE(std::isfinite(PY_LAYER_INTEGRALS.PU_INTEGRAL(1, 1)));
        }
    }
}

// In a unit system other than 1 and 2 a silt without k has no default and
// no initial modulus: the curve min(p, Es0 y) is 0 throughout and the
// default deflections are those of the plateau case with yp = yu = 3D/80 =
// 0.9 (never the infinite or undefined crossings of the initial line).
TEST_F(PySilt, NoInitialModulusGivesAFiniteDefaultList) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 3;
    const SiltLayer soil[] = {{7, 0.0, 400.0, 0.04, 0.04, 0.5, 0.5, 32.0, 32.0, 0.0, 0.0}};
    silt_soil(soil);
    curve_file_at(60.0);
    const double yp = 0.9;
    const double tail[5] = {1.0, 1.05, 1.1, 1.15, 1.2};
    for (int k = 1; k <= 17; ++k) {
        const double y = k <= 12 ? yp * (k - 1) / 12.0 : tail[k - 13] * yp;
        EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_Y(k), y) << k;
        EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_P(k), 0.0) << k;
    }
}

// Printed curve at X = 60 (z = zq = 5 ft; gamma 0.04 = 69.12 lb/ft3, c 0.5,
// phi 32, k 100), requested deflections 0.01 and 0.5, no multipliers: the
// parameter header (A 1.23, B 0.86 at z/D = 2.5, Puc = pc = 108, Puf = Ps =
// 498.28), the equivalent depth, the column header, the station's record on
// the plot output file, then the points: p(0.01) = k z 0.01 = 60 on the
// initial line, p(0.5) = pm + m (0.5 - ym) = 806.912 on the straight line.
TEST_F(PySilt, PrintedCurve) {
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
    const SiltLayer soil[] = {{7, 0.0, 400.0, 0.04, 0.04, 0.5, 0.5, 32.0, 32.0, 100.0, 100.0}};
    silt_soil(soil);
    PY_TEST_LAYER_STATIONS(1, 1, 3, 3);  // X = 60
    RunFolder folder;
    ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
    ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
    ASSERT_EQ(run(1), 0);
    UNIT_CLOSE_ALL();
    EXPECT_EQ(folder.read_file("echo"),
              "\n\n"
              "     DEPTH      DIAM      PHI  GAMMA AVG        A         B     Puc       Puf\n"
              "       FT        IN            LBS/FT**3                      LBS/IN    LBS/IN\n"
              "      5.00     24.00      32.0 0.691E+02      1.23      0.86 0.108E+03 0.498E+03\n"
              "             EQ. DEPTH =    5.00 FT\n"
              "\n"
              "                                     Y                   P\n"
              "                                     IN                LBS/IN\n"
              "                              1.00000E-02             60.0000 \n"
              "                                  0.50000             806.912 \n");
    EXPECT_EQ(folder.read_file("plot"),
              "   60.000000000000000     \n"
              "   1.00000000E-02    60.000000    \n"
              "   0.50000000        806.91199    \n");
}

}  // namespace
