// The sand p-y models: sand (code 4), API sand (code 8), liquefied sand
// (code 11) and the default modulus of sand.
//
// Expected values are computed by hand in double precision, every
// single-precision constant rounded to single precision first
// (py_sand_reference.py prints the tables), from these laws (phi in radians,
// z the depth below the ground, zq the depth of the layered-soil terms, here
// zq = z in layer 1, D the diameter, gamma the average unit weight):
//
// Default k of sand, phid = 180 phi / pi, above the water table when gamma >
// 0.045 (English) or 12.225 (SI):
//   English above: phid < 27.6423: phid 10.206787109375 / 27.6423;
//     to 45: (0.4168 phid - 8.1254) phid - 83.664; beyond: 394.713.
//   English below: phid 10.20672607421875 / 27.6423;
//     ((0.0166 phid - 1.55262) phid + 58.42955) phid - 769.1835; 228.76556.
//   SI: the English value times 271.4471435546875; beyond 45 degrees
//     107143.7109375 (above) and 62097.7578125 (below).
//
// Sand (code 4): alpha = phi/2, beta = pi/4 + phi/2, K0 = 0.4,
//   Ka = tan^2(pi/4 - phi/2);
//   Pst = gamma z [K0 zq tan(phi) sin(beta) / (cos(alpha) tan(beta - phi)) - Ka D
//         + tan(beta)/tan(beta - phi) (D + zq tan(beta) tan(alpha))
//         + K0 zq tan(beta) (tan(phi) sin(beta) - tan(alpha))];
//   Psd = gamma z D [Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta)];
//   A, B from the static or cyclic tables at zq/D; pu = A min(Pst, Psd),
//   pm = B min(Pst, Psd), yu = 3D/80, ym = D/60, Es0 = k zq;
//   m = (pu - pm)/(yu - ym), n = pm/(m ym), Cp = pm / ym^(1/n),
//   yk = (Cp/Es0)^(n/(n-1));
//   p = min(Es0 y, [y <= yk: Es0 y | y < ym: Cp y^(1/n) | y < yu: pm + m (y - ym) | pu]).
//
// API sand (code 8): T = tan^2(beta);
//   C1 = tan(beta) (T tan(alpha) + K0 (tan(phi) sin(beta) (1/cos(alpha) + 1) - tan(alpha))),
//   C2 = T - Ka, C3 = T^2 (T + K0 tan(phi)) - Ka, zc = (C3 - C2) D / C1;
//   pu = gamma z C3 D below zc, else gamma z (C2 D + C1 zq);
//   A = max(0.9, 3 - 0.8 zq/D) static, 0.9 cyclic; yref = A pu / (k zq);
//   p = A pu tanh(y / yref).
//
// Liquefied sand (code 11): zm = z + 1 (metres; English 0.0254 z + 1),
//   cL = 2.85 zm^-0.41, bL = 2.80 zm^0.11, aL = 3e-7 zm^6.05,
//   Dm = D (English 0.0254 D), lambda = Dm/0.3 below 0.3, else 3.81 ln(Dm) + 5.6;
//   f(ymm) = min(aL (150 bL)^cL, 15, aL (bL ymm)^cL);
//   SI: pu = lambda min(aL (150 bL)^cL, 15, aL (500 bL D)^cL), p = min(pu, lambda f(1000 y));
//   English: pu = 5.7143 lambda min(..., aL (12.7 D bL)^cL), p = min(pu, 5.7143 lambda f(25.4 y));
//   other unit systems: as SI without the 15 cut-off;
//   ymax = min(150, (15/aL)^(1/cL)/bL)/1000; default y = ymax times 1e-4, 0.02,
//   ..., 1.1 (English: times 1000/25.4).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "soil/lateral/default_soil_params.h"
#include "soil/lateral/py_sand.h"
#include "soil/py_sand_fixture.h"
#include "support/run_folder.h"

namespace {

using namespace py_sand_test;

// ------------------------------------------------------------ default k

TEST(DefaultKSand, BranchesByAngleWaterTableAndUnits) {
    struct Case {
        int iunit;
        double phi_deg, gamma, k;
    };
    const Case cases[] = {
        // English below / above the water table, linear branch
        {1, 20.0, 0.03, 7.384860306615976},
        {1, 20.0, 0.05, 7.384904467309563},
        {1, 27.6, 0.03, 10.191107223130047},
        // polynomials; the single-precision 0.045 itself is below the water table
        {1, 30.0, 0.03, 34.544978484511375},
        {1, 30.0, 0.05, 47.694003939628544},
        {1, 40.0, 0.04500000178813934, 146.2064332962036},
        {1, 45.0, 0.05, 394.71300145983696},
        // beyond 45 degrees
        {1, 46.0, 0.03, 228.76556396484375},
        {1, 46.0, 0.05, 394.7130126953125},
        // SI: the single-precision 12.225 is below the water table
        {2, 20.0, 10.0, 2004.5992357813004},
        {2, 33.0, 12.225000381469727, 17574.203773429846},
        {2, 33.0, 18.0, 27712.854236724324},
        {2, 50.0, 11.0, 62097.7578125},
        {2, 50.0, 19.0, 107143.7109375},
    };
    NUMERIC_CONSTANTS.PI = PI;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iunit << " " << c.phi_deg << " " << c.gamma);
        double k = -5.0;
        DEFAULT_K_SAND(radians(c.phi_deg), c.gamma, k, c.iunit);
        EXPECT_PRED2(within, k, c.k);
    }
    // Any other unit system leaves K as it was.
    for (int iunit : {0, 3, -1}) {
        double k = -5.0;
        DEFAULT_K_SAND(radians(30.0), 0.05, k, iunit);
        EXPECT_EQ(k, -5.0);
    }
}

// The default-parameter routines apply the same rule with two constants
// written differently (769.18353 and 394.71298): the two agree but for the
// last digits of those single-precision constants.
TEST(DefaultKSand, SameRuleAsTheDefaultParameters) {
    NUMERIC_CONSTANTS.PI = PI;
    for (int iunit : {1, 2}) {
        for (double gamma : {0.03, 0.05, 11.0, 13.0}) {
            for (double deg = 1.0; deg <= 50.0; deg += 0.7) {
                double k = 0.0;
                double k2 = 0.0;
                DEFAULT_K_SAND(radians(deg), gamma, k, iunit);
                DEFAULT_K_SAND_2(radians(deg), gamma, k2, iunit);
                // 769.1835 and 394.713 differ by 6.1e-5 and 3.1e-5 in single
                // precision from their shorter forms (pounds per cubic inch).
                EXPECT_NEAR(k, k2, iunit == 1 ? 1e-4 : 1e-4 * 271.45)
                    << iunit << " " << gamma << " " << deg;
            }
        }
    }
}

// ------------------------------------------------------------ code 4

// Deflections 0 (the small-deflection reaction y Es0 = 0), then the initial
// line, the parabola, the straight line, yu and beyond.
const CurveCase SAND_CASES[] = {
    // yk 0.040991 ym 0.4 yu 0.9 Es0 5400 pu 693.452 pm 484.853 Pst 563.78 Psd 2796.4
    {"static, wedge, the five pieces", 1, 1, 24.0, 0.0361, 35.0, 90.0, 60.0,
     {0.0, 0.02, 0.2, 0.6, 0.9, 2.0},
     {0.0, 108.0, 381.9437730451865, 568.2923880134741, 693.4520210878702, 693.4520210878702}},
    // cyclic A = 0.98, B = 0.77 at z/D = 2.5
    {"cyclic, wedge", 0, 1, 24.0, 0.0361, 35.0, 90.0, 60.0,
     {0.0, 0.02, 0.2, 0.6, 0.9, 2.0},
     {0.0, 108.0, 373.18378071627177, 481.46993984474886, 552.5064883464331, 552.5064883464331}},
    // z/D = 8.3: A = 0.88, B = 0.5
    {"static, z/D beyond 6", 1, 1, 24.0, 0.0361, 35.0, 90.0, 200.0,
     {0.0, 0.02, 0.2, 0.6, 0.9, 2.0},
     {0.0, 360.0, 1601.4889214567247, 3182.9349828720224, 4295.985866453037, 4295.985866453037}},
    // Psd 22371.19 < Pst 26128.46
    {"static, flow around", 1, 1, 24.0, 0.0361, 35.0, 90.0, 480.0,
     {0.0, 0.02, 0.2, 0.6, 0.9, 2.0},
     {0.0, 864.0, 7338.93215780957, 14586.016543135825, 19686.64809502995, 19686.64809502995}},
    // z/D = 0.75: A = 1.0, B = 0.775 between the points 0.5 and 1
    {"cyclic, z/D between the table points", 0, 1, 24.0, 0.0361, 30.0, 60.0, 18.0,
     {0.0, 0.02, 0.2, 0.6, 0.9, 2.0},
     {0.0, 21.6, 42.1897552953008, 55.31438084766724, 63.94726109556907, 63.94726109556907}},
    // Es0 = 12: yk 8.05 beyond ym, and min(p, Es0 y) rules up to pu/Es0 = 4.787
    {"static, the initial line below the curve", 1, 1, 24.0, 0.0361, 35.0, 2.0, 6.0,
     {0.1, 0.5, 2.0, 4.7, 5.0, 10.0},
     {1.2000000000000002, 6.0, 24.0, 56.400000000000006, 57.440050836796296, 57.440050836796296}},
    // k = 0 in the profile: 64.7426 (33 degrees below the water table)
    {"static, default k below the water table", 1, 1, 24.0, 0.03, 33.0, 0.0, 60.0,
     {0.0, 0.02, 0.2, 0.6, 0.9, 2.0},
     {0.0, 77.69116392955185, 272.92930359651047, 406.0902589485746, 495.5268040741536, 495.5268040741536}},
    // metres and kN: yk 0.0011649 ym 0.01 yu 0.0225 Es0 66773.7
    {"SI static, default k above the water table", 1, 2, 0.6, 18.0, 36.0, 0.0, 1.5,
     {0.0, 0.0005, 0.005, 0.015, 0.0225, 0.05},
     {0.0, 33.38685926373342, 128.4249946202847, 191.0829604355005, 233.16670767427146, 233.16670767427146}},
    // loading 2 counts as cyclic
    {"SI cyclic, default k below the water table", 2, 2, 0.6, 9.0, 31.0, 0.0, 0.75,
     {0.0, 0.0005, 0.005, 0.015, 0.0225, 0.05},
     {0.0, 4.5394755268519615, 15.7785219244101, 20.6797845817213, 23.903462559995987, 23.903462559995987}},
};

class PySandCurves : public PySand {
protected:
    void setup(int code, const CurveCase& c) {
        units(c.units);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        layer(1, code, 0.0, 4.0 * c.depth, c.gamma, c.phi, c.k);
        PY_TEST_PILE(1, 1, 0.0, 0.0, 2.0 * c.depth, 10, c.D, c.D);
        place_curve(c.depth);
    }
};

TEST_F(PySandCurves, SandReactions) {
    for (const CurveCase& c : SAND_CASES) {
        SCOPED_TRACE(c.what);
        setup(4, c);
        curve_mode({c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]});
        ASSERT_EQ(generate(4, 1), 0);
        expect_points(6, c.y, c.p);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 4);
    }
}

// The default list: 0, b0/2, b0, nine steps to ym, ym, thirds to yu, yu,
// 1.2 yu, with b0 = yk when yk <= ym, else ym/10.
TEST_F(PySandCurves, SandDefaultDeflections) {
    struct Case {
        const char* what;
        int index;
        double y[17], p[17];
    };
    const Case cases[] = {
        {"b0 = yk", 0,
         {0.0, 0.02049547318577752, 0.04099094637155504, 0.07689185173439954, 0.11279275709724404, 0.14869366246008853, 0.18459456782293304, 0.22049547318577753, 0.2563963785486221, 0.29229728391146653, 0.32819818927431105, 0.36409909463715556, 0.4, 0.5666666666666668, 0.7333333333333334, 0.9, 1.08},
         {0.0, 110.6755552031986, 221.3511104063972, 274.8594722898122, 313.6054299971274, 344.89728056913407, 371.55058232793976, 394.9867136819508, 416.03596491493414, 435.2306774391943, 452.9351040927424, 469.41078645014045, 484.8526326305434, 554.385762116319, 623.9188916020946, 693.4520210878702, 693.4520210878702}},
        {"yk beyond ym: b0 = ym/10", 5,
         {0.0, 0.02, 0.04, 0.07600000000000001, 0.11200000000000002, 0.14800000000000002, 0.18400000000000002, 0.22000000000000003, 0.256, 0.29200000000000004, 0.328, 0.364, 0.4, 0.5666666666666668, 0.7333333333333334, 0.9, 1.08},
         {0.0, 0.24, 0.48, 0.9120000000000001, 1.3440000000000003, 1.7760000000000002, 2.208, 2.6400000000000006, 3.072, 3.5040000000000004, 3.936, 4.368, 4.800000000000001, 6.800000000000001, 8.8, 10.8, 12.96}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(4, SAND_CASES[c.index]);
        curve_mode({});
        ASSERT_EQ(generate(4, 1), 0);
        expect_points(17, c.y, c.p);
    }
}

// ------------------------------------------------------------ code 8

// Deflections 0 (y Es0 = 0) and along the tanh.
const CurveCase API_SAND_CASES[] = {
    // zq/D = 0.5: A = 2.6; zc = 356.28; pus 42.502; yref 0.11511
    {"static, A from the depth, wedge", 1, 1, 24.0, 0.0361, 32.0, 80.0, 12.0,
     {0.0, 0.01, 0.05, 0.2, 0.5, 3.0},
     {0.0, 9.575922275197362, 45.192864798374394, 103.86773216570487, 110.46824356764772, 110.50552333326138}},
    // zq/D = 10: A = 0.9; below zc: pud 7654.96; yref 0.25109
    {"static, A = 0.9 deep, flow around", 1, 1, 24.0, 0.0361, 32.0, 80.0, 240.0,
     {0.0, 0.01, 0.05, 0.2, 0.5, 3.0},
     {0.0, 191.8985514764122, 947.5089766708941, 3191.891887071415, 4644.525319493166, 4820.927769371306}},
    {"cyclic, A = 0.9, wedge", 0, 1, 24.0, 0.0361, 32.0, 80.0, 12.0,
     {0.0, 0.01, 0.05, 0.2, 0.5, 3.0},
     {0.0, 9.403400092063228, 32.50016609033609, 38.24857069497703, 38.251911922087544, 38.25191192305201}},
    // k = 0: 38 degrees above the water table, zc = 468.83
    {"cyclic, default k above the water table", 0, 1, 24.0, 0.05, 38.0, 0.0, 100.0,
     {0.0, 0.01, 0.05, 0.2, 0.5, 3.0},
     {0.0, 208.78215334859675, 972.7862883841722, 2080.4651314546936, 2169.6874334517747, 2169.966654757853}},
    // zq/D = 2: A = 1.4; zc = 9.725 m
    {"SI static, default k below the water table", 1, 2, 0.6, 9.0, 34.0, 0.0, 1.2,
     {0.0, 0.0002, 0.001, 0.004, 0.01, 0.05},
     {0.0, 4.8823302252814, 23.689512838290856, 66.67945252459786, 78.56209234250265, 78.88248106765938}},
};

TEST_F(PySandCurves, ApiSandReactions) {
    for (const CurveCase& c : API_SAND_CASES) {
        SCOPED_TRACE(c.what);
        setup(8, c);
        curve_mode({c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]});
        ASSERT_EQ(generate(8, 1), 0);
        expect_points(6, c.y, c.p);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 8);
    }
}

// 0, nine steps to y95, y95, (y95 + y99)/2, y99, thirds to y9999, y9999,
// 1.2 y9999 with y95 = 1.8317806720733643 yref, y99 = 2.646652936935425 yref,
// y9999 = 4.951635837554932 yref.
TEST_F(PySandCurves, ApiSandDefaultDeflections) {
    const double y[17] = {0.0, 0.02108561268741879, 0.04217122537483758, 0.06325683806225638, 0.08434245074967515, 0.10542806343709395, 0.12651367612451275, 0.14759928881193152, 0.1686849014993503, 0.1897705141867691, 0.2108561268741879, 0.257756067539991, 0.3046560082057941, 0.3930981407430085, 0.4815402732802228, 0.5699824058174372, 0.6839788869809246};
    const double p[17] = {0.0, 20.018782673210325, 38.76537712119559, 55.271660703738, 69.03521871589247, 80.00019048429192, 88.42255719152264, 94.71232812823011, 99.31142823303261, 102.62267999532683, 104.98024553977253, 108.02494473733049, 109.40046925349603, 110.26689040486104, 110.45415000757453, 110.49447094784433, 110.50399827127868};
    setup(8, API_SAND_CASES[0]);
    curve_mode({});
    ASSERT_EQ(generate(8, 1), 0);
    expect_points(17, y, p);
}

// A curve at the top of a lower layer whose equivalent depth was never set:
// zq = 0 - top + X = 0, so there is no resistance at any deflection.
TEST_F(PySandCurves, ApiSandWithoutDepthHasNoResistance) {
    layer(1, 4, 0.0, 60.0, 0.0361, 35.0, 90.0);
    layer(2, 8, 60.0, 600.0, 0.0361, 32.0, 80.0);
    PY_TEST_PILE(1, 1, 0.0, 0.0, 300.0, 10, 24.0, 24.0);
    place_curve(60.0, 2);
    for (bool defaults : {false, true}) {
        SCOPED_TRACE(defaults);
        curve_mode(defaults ? std::vector<double>{} : std::vector<double>{0.0, 0.1, 1.0, 10.0});
        ASSERT_EQ(generate(8, 2), 0);
        for (int k = 1; k <= (defaults ? 17 : 4); ++k) {
            EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_P(k), 0.0) << k;
            EXPECT_TRUE(std::isfinite(PLOT_CURVE_BUFFER.PLOT_Y(k))) << k;
        }
    }
}

// ------------------------------------------------------------ code 11

TEST_F(PySandCurves, LiquefiedSandDefaultCurves) {
    struct Case {
        const char* what;
        int units;
        double D, depth;
        double y[17], p[17];
    };
    const Case cases[] = {
        // 0.3 lies below the single-precision 0.3: lambda = 0.3/0.30000001 =
        // 0.99999996; pu = lambda 15, reached at ymax = 0.14115 m
        {"SI, 0.3 m pile (below the single-precision 0.3)", 2, 0.3, 2.0,
         {1.4115111412208651e-05, 0.002823022290657807, 0.005646044581315614, 0.011292089162631228, 0.014115111979117924, 0.021172668494505775, 0.028230223958235847, 0.03528777942196592, 0.04234533698901155, 0.056460447916471694, 0.07057555884393184, 0.0846906739780231, 0.09880578069885212, 0.11292089583294339, 0.12703600255377243, 0.14115111768786368, 0.15526623282195492},
         {8.13322962250478e-07, 0.012302268095591627, 0.04333045446474579, 0.15261643377729658, 0.22889389346486347, 0.4780754412498437, 0.8061990155775963, 1.209135933358463, 1.6838542272715276, 2.8395552318133714, 4.258760181047508, 5.930790026125651, 7.847267758881584, 10.001344281897874, 12.387244354921124, 14.999999403953575, 14.999999403953575}},
        // lambda = 0.2/0.3; pu = lambda 15 beyond ymax
        {"SI, 0.2 m pile", 2, 0.2, 5.0,
         {4.52052175262902e-06, 0.000904104353157094, 0.001808208706314188, 0.003616417412628376, 0.004520521934188033, 0.006780783069684612, 0.009041043868376066, 0.01130130466706752, 0.013561566139369223, 0.01808208773675213, 0.02260260933413504, 0.027123132278738447, 0.031643652528900855, 0.03616417547350426, 0.04068469572366667, 0.04520521866827008, 0.049725741612873485},
         {3.400696155843397e-05, 0.047569044332586255, 0.12270576069459713, 0.3165231490119602, 0.42942958102757806, 0.7475284861985897, 1.1077263406079079, 1.5028614049509812, 1.9282719009144242, 2.857412949383626, 3.8766755670711426, 4.97403455855505, 6.140903299238486, 7.370781450249234, 8.65853733705731, 9.999999602635716, 9.999999602635718}},
        // lambda = 3.81 ln 1.2 + 5.6 = 6.2946
        {"SI, 1.2 m pile, deep", 2, 1.2, 9.0,
         {8.512100555571288e-07, 0.00017024201160689521, 0.00034048402321379043, 0.0006809680464275809, 0.0008512100897445225, 0.0012768151663268303, 0.001702420179489045, 0.00212802519265126, 0.0025536303326536606, 0.00340484035897809, 0.00425605038530252, 0.005107260665307321, 0.00595847043795138, 0.00680968071795618, 0.0076608904906002384, 0.00851210077060504, 0.00936331105060984},
         {0.003466952965059597, 1.2339025151005865, 2.661071092640321, 5.7389455596568695, 7.349941372388611, 11.522059477734686, 15.85110353476349, 20.30071094418727, 24.84881830505286, 34.184964279264314, 43.781120787503994, 53.58970523895676, 63.57853419092498, 73.7243170616899, 84.00933797007782, 94.41967538377519, 94.41967538377519}},
        // inches and pounds per inch: zm = 0.0254 100 + 1, lambda = 3.7142
        {"English, 24 in pile", 1, 24.0, 100.0,
         {0.0004642420707805833, 0.0928484144263411, 0.1856968288526822, 0.3713936577053644, 0.4642420894260708, 0.6963631514334715, 0.9284841788521416, 1.1606052062708117, 1.392726302866943, 1.8569683577042833, 2.3212104125416233, 2.785452605733886, 3.249694522216304, 3.7139367154085665, 4.178178631890984, 4.642420825083247, 5.106663018275508},
         {5.1737210009597145e-05, 0.41619356278649516, 1.34966992581653, 4.376831050575552, 6.392095338616077, 12.720947100942064, 20.7288617914253, 30.27323823371703, 41.252631624319754, 67.22141776768947, 98.17278029859236, 133.77774488236014, 173.78459679892404, 217.99166071759183, 266.23184773636973, 318.36352349057313, 318.3635234905732}},
        // without the 15 cut-off the law grows beyond ymax
        {"unit system 0, no 15 cut-off", 0, 0.5, 3.0,
         {9.985755420623487e-06, 0.0019971510899371723, 0.0039943021798743445, 0.007988604359748689, 0.009985755821684249, 0.014978634104524761, 0.019971511643368498, 0.024964389182212235, 0.029957268209049523, 0.039943023286736996, 0.04992877836442447, 0.059914536418099046, 0.06990028851979942, 0.07988604657347399, 0.08987179867517436, 0.09985755672884894, 0.10984331478252352},
         {1.5481543929877545e-05, 0.08026087368820914, 0.24573924148415974, 0.7523936886084702, 1.0786803544830343, 2.075713366042657, 3.302656449321291, 4.734901931635421, 6.355328626142146, 10.111929430170292, 14.497116162752471, 19.45846792096621, 24.956563789041475, 30.960264371959457, 37.44408233701692, 44.38663779542063, 51.76961540093941}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        units(c.units);
        layer(1, 11, 0.0, 4.0 * c.depth, 8.0, 0.0, 0.0);
        PY_TEST_PILE(1, 1, 0.0, 0.0, 2.0 * c.depth, 10, c.D, c.D);
        place_curve(c.depth);
        curve_mode({});
        ASSERT_EQ(generate(11, 1), 0);
        expect_points(17, c.y, c.p);
        EXPECT_EQ(CURVE_OUTPUT_STATE.LAST_CURVE_MODEL_ID, 11);
    }
}

// A requested deflection of 0 keeps its point (0, 0) and leaves a finite
// modulus: the secant at the first default deflection.
TEST_F(PySandCurves, LiquefiedSandRequestedZeroDeflection) {
    units(2);
    layer(1, 11, 0.0, 8.0, 8.0, 0.0, 0.0);
    PY_TEST_PILE(1, 1, 0.0, 0.0, 4.0, 10, 0.3, 0.3);
    place_curve(2.0);
    curve_mode({0.0});
    ASSERT_EQ(generate(11, 1), 0);
    EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_Y(1), 0.0);
    EXPECT_EQ(PLOT_CURVE_BUFFER.PLOT_P(1), 0.0);
    // p(y1) / y1 of the 0.3 m pile at 2 m: 8.13322962250478e-07 / 1.4115111412208651e-05
    EXPECT_PRED2(within, v.ES(1), 8.13322962250478e-07 / 1.4115111412208651e-05);
}

// ------------------------------------------------------------ printed curves

// One printed curve of each model, English units: the parameter header, the
// equivalent depth (codes 4 and 8), the column header and one point; the
// point on the plot output file after the station's coordinate.
TEST_F(PySandCurves, PrintedCurves) {
    struct Case {
        int code;
        double D, gamma, phi, k, depth, y;
        std::vector<std::string> echo;
        std::string plot;
    };
    const std::string b21(21, ' ');
    const Case cases[] = {
        {4, 24.0, 0.0361, 35.0, 90.0, 60.0, 0.2,
         {"",
          "           DEPTH BELOW GS      DIAM      PHI     GAMMA          A         B               PCT       PCD",
          "                 FT             IN             LBS/FT**3",
          "                5.00          24.00     35.00  0.62E+02      1.23      0.86            0.56E+03  0.28E+04",
          "             EQ. DEPTH =    5.00 FT",
          "",
          "                                      Y                   P",
          "                                      IN               LBS/IN",
          b21 + "             0.20000             381.944 "},
         "  0.20000000       381.94377    "},
        {8, 24.0, 0.0361, 32.0, 80.0, 12.0, 0.05,
         {"",
          "",
          "     DEPTH      DIAM      PHI  GAMMA AVG        A         B     PCT       PCD",
          "       FT        IN            LBS/FT**3",
          "      1.00     24.00      32.0 0.624E+02      2.60      0.00 0.425E+02 0.383E+03",
          "             EQ. DEPTH =    1.00 FT",
          "",
          "                                     Y                   P",
          "                                     IN                LBS/IN",
          b21 + "           0.0500000             45.1929 "},
         "   5.00000000E-02    45.192865    "},
        {11, 24.0, 0.0361, 0.0, 0.0, 100.0, 1.0,
         {"",
          "         Depth below ground surface       =        8.333 FT",
          "         Diameter                         =       24.000 IN",
          "         Gamma Avg                        =     62.38080 LBS/FT**3",
          "         Pu                               =      318.364 LBS/IN",
          "                                   y, IN            p, LBS/IN",
          "                              ------------       -------------",
          std::string(27, ' ') + "       1.00000             23.5110 "},
         "              1.0000000           23.511002    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RunFolder folder;
        ASSERT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("echo"), UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(PLOT_OUTPUT_FILE, folder.path("plot"), UnitMode::WRITE_NEW), 0);
        layer(1, c.code, 0.0, 600.0, c.gamma, c.phi, c.k);
        PY_TEST_PILE(1, 1, 0.0, 0.0, 300.0, 10, c.D, c.D);
        place_curve(c.depth);
        curve_mode({c.y});
        CURVE_STORE_FLAG = 0;
        PY_REQUESTS.PYREQ_Y(1, 1) = c.y;
        ASSERT_EQ(generate(c.code, 1), 0);
        UNIT_CLOSE_ALL();
        EXPECT_EQ(lines_of(folder.read_file("echo")), c.echo);
        const std::vector<std::string> plot = lines_of(folder.read_file("plot"));
        ASSERT_EQ(plot.size(), 2u);
        EXPECT_EQ(std::stod(plot[0]), c.depth);
        EXPECT_EQ(plot[1], c.plot);
    }
}

}  // namespace
