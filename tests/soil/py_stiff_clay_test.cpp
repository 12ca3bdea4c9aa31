// The stiff clay p-y curves (codes 2, 3, 10) in the analysis mode: the
// reaction and the secant modulus at deflections on every branch of each
// curve, static and cyclic, English and SI (the defaults of e50 and k are
// unit-dependent); the number of cycles below 1; a zero y50; the defaults
// at their class boundaries.
//
// Expected values: tests/soil/py_stiff_clay_reference.py (the formulas in
// double precision, single-precision constants as floats).
#include "soil/lateral/py_stiff_clay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/numeric.h"
#include "model/current_loading_control.h"
#include "soil/py_stiff_clay_fixture.h"

namespace {

struct CurveCase {
    const char* what;
    int unit;       // 1 English model, 2 SI model, 3 the English model in unit system 3
    int code;
    int loading;    // LOADING_STATIC
    double cycles;  // CYCLES
    double e50, k;  // profile values of the English model (0: the default)
    int station;
    double es0;  // ES below a deflection of 1e-14
    std::vector<StiffClayPoint> points;
};

// English, X = z = zq = 90 (station 4), c = ca = 10, gamma = 0.04, D = 24:
//   pu = min(3 ca D + gamma D z + 0.5 ca zq, 9 c D) = min(720 + 86.4 + 450, 2160) = 1256.4
//   y50 = 2.5 e50 D = 0.3 (e50 0.005); Es0 = 0.5 pu (y50/1e-14)^0.75 / y50
//   static (and any loading but 0): p = 0.5 pu (y/y50)^0.25 up to yu = 16 y50 = 4.8, pu beyond
//   cyclic: p = min(pu, 0.5 pu (y / ((1 + 0.6 log10 N) y50))^0.25)
//   code 10: p = min(p, k zq y), Es0 = k zq; below 1e-14 the reaction is the curve's value.
const CurveCase ENGLISH_NO_WATER[] = {
    {"code 3 static", 1, 3, 1, 7.0, 0.005, 0.0, 4, 26842169741811.426,
     {{0.0, 0.0},                    // 0.5 pu (0/y50)^0.25
      {5e-15, 0.2257148431352095},   // below 1e-14: the curve's value, ES = Es0
      {0.003, 198.6542826117776},    // 0.5 pu (0.01)^0.25
      {0.3, 628.1999999999999},      // y50: 0.5 pu
      {4.8, 1256.3999999999999},     // yu: 0.5 pu 16^0.25 = pu
      {6.0, 1256.4}}},               // beyond yu: pu
    {"code 3 cyclic N = 10", 1, 3, 0, 10.0, 0.005, 0.0, 4, 26842169741811.426,
     {{0.0, 0.0},
      {5e-15, 0.2006920290437542},   // 0.5 pu (5e-15 / 0.48)^0.25
      {0.003, 176.63141024228867},   // 0.5 pu (0.003 / 0.48)^0.25
      {0.48, 628.1999999999999},     // (1 + 0.6) y50: 0.5 pu
      {7.0, 1227.614848394053},      // below 16 (1.6 y50) = 7.68
      {9.0, 1256.4}}},               // capped at pu
    {"code 3 cyclic N = 100", 1, 3, 0, 100.0, 0.005, 0.0, 4, 26842169741811.426,
     {{0.003, 163.11438456836004},   // 0.5 pu (0.003 / 0.66)^0.25
      {0.66, 628.1999999999999},     // (1 + 1.2) y50
      {9.0, 1207.1815118438503},
      {12.0, 1256.4}}},              // beyond 16 (2.2 y50) = 10.56
    {"code 3, loading neither static nor cyclic: the static curve", 1, 3, 2, 10.0, 0.005, 0.0, 4,
     26842169741811.426,
     {{0.003, 198.6542826117776}, {4.8, 1256.3999999999999}, {6.0, 1256.4}}},
    {"code 3 static, deep station X = 300: pu = 9 c D", 1, 3, 1, 1.0, 0.005, 0.0, 11,
     46146996690793.28,  // 0.5 2160 (0.3/1e-14)^0.75 / 0.3
     {{0.3, 1079.9999999999998},     // 0.5 pu
      {6.0, 2160.0}}},               // min(720 + 288 + 1500, 2160)
    {"code 10 static, k 100: kz = 9000", 1, 10, 1, 1.0, 0.005, 100.0, 4, 9000.0,
     {{0.0, 0.0},
      {5e-15, 4.5e-11},              // min(curve, kz y) = kz y
      {0.01, 90.0},                  // kz y below the curve
      {0.3, 628.1999999999999},      // the curve below kz y
      {4.8, 1256.3999999999999},
      {6.0, 1256.4}}},
    {"code 10 static, default k 500 (10 psi, class 2): kz = 45000", 1, 10, 1, 1.0, 0.005, 0.0, 4,
     45000.0,
     {{5e-15, 2.25e-10},
      {0.01, 268.4216974181142},     // the curve: 0.5 pu (0.01/0.3)^0.25 < 450
      {0.3, 628.1999999999999},
      {6.0, 1256.4}}},
    {"code 10 cyclic N = 10, default k 200: kz = 18000", 1, 10, 0, 10.0, 0.005, 0.0, 4, 18000.0,
     {{5e-15, 9e-11},
      {0.01, 180.0},                 // kz y
      {0.48, 628.1999999999999},
      {9.0, 1256.4}}},
};

// SI, X = z = zq = 2.25 (station 4), c = ca = 60, gamma = 8, D = 0.6:
//   pu = min(108 + 10.8 + 67.5, 324) = 186.3; e50 default 0.007 (47.88 <= 60 < 95.76),
//   y50 = 2.5 0.007f 0.6 = 0.0105, yu = 0.168; k default 135723.56 static, 54289.422 cyclic.
const CurveCase SI_NO_WATER[] = {
    {"SI code 3 static", 2, 3, 1, 1.0, 0.0, 0.0, 4, 9202069968236.574,
     {{0.0, 0.0},
      {5e-15, 0.07737987649203998},
      {0.001, 51.747042204324686},   // 0.5 pu (0.001/y50)^0.25
      {0.0105, 93.14999928119195},   // y50 (as a float): 0.5 pu
      {0.168, 186.2999985623839},    // 16 y50
      {0.2, 186.3}}},
    {"SI code 10 static: kz = 135723.5625 2.25", 2, 10, 1, 1.0, 0.0, 0.0, 4, 305378.015625,
     {{5e-15, 1.526890078125e-09},
      {1e-05, 3.05378015625},        // kz y
      {0.001, 51.747042204324686},   // the curve
      {0.168, 186.2999985623839},
      {0.2, 186.3}}},
    {"SI code 10 cyclic N = 10: kz = 54289.421875 2.25", 2, 10, 0, 10.0, 0.0, 0.0, 4,
     122151.19921875,
     {{5e-15, 6.1075599609375e-10},
      {1e-05, 1.2215119921875002},   // kz y
      {0.001, 46.01034984118287},    // 0.5 pu (0.001 / (1.6 y50))^0.25
      {0.25, 182.95342224512228},    // below 16 (1.6 y50) = 0.2688
      {0.3, 186.3}}},
};

// Code 2, English, X = z = zq = 30 (station 2), z/D = 1.25:
//   As = 0.46 + 0.25 (0.55 - 0.46) = 0.4825, Ac = 0.29 + 0.25 (0.3 - 0.29) = 0.2925 (floats)
//   pc = min((gamma z + 2 ca) D + 2.83 ca zq, 11 c D) = min(508.8 + 849, 2640) = 1357.8
//   y50 = e50 D = 0.12, ys = As y50 = 0.0579, yp = 4.1 Ac y50 = 0.14391; kz = k zq; Es0 = kz
//   static: y <= ys: 0.5 pc (y/y50)^0.5; ys < y <= 6 ys: minus 0.055 pc ((y - ys)/ys)^1.25;
//           6 ys < y <= 18 ys: 0.5 pc (6 As)^0.5 - 0.411 pc - 0.0625 pc (y - 6 ys)/y50;
//           beyond: 0.5 pc (6 As)^0.5 - 0.75 As pc - 0.411 pc
//   cyclic: y <= 0.6 yp: Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5);
//           0.6 yp < y <= 1.8 yp: 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50;
//           beyond: 0.936 Ac pc - 0.102 pc yp/y50
//   p = min(p, kz y); below 1e-14 p = kz y.
const CurveCase ENGLISH_FREE_WATER[] = {
    {"code 2 static, k 2000: kz = 60000", 1, 2, 1, 1.0, 0.005, 2000.0, 2, 60000.0,
     {{0.0, 0.0},
      {5e-15, 3e-10},                // kz y
      {1e-4, 6.0},                   // kz y below the curve
      {0.03, 339.45},                // first branch: 0.5 pc 0.25^0.5
      {0.2, 647.0564173333896},      // second branch
      {0.6, 418.4366041629054},      // third branch
      {2.0, 105.7182775505297}}},    // last branch
    {"code 2 cyclic, k 2000", 1, 2, 0, 1.0, 0.005, 2000.0, 2, 60000.0,
     {{0.0, 0.0},
      {5e-15, 3e-10},
      {0.03, 313.3289512735881},     // first branch, rising
      {0.06475949927419423, 397.15649554878473},  // 0.45 yp: the peak Ac pc
      {0.08, 386.4855954376214},     // first branch, past the peak
      {0.15, 310.51765305291343},    // second branch
      {0.5, 205.6476333951608}}},    // last branch
    {"code 2 cyclic, k 20: kz = 600", 1, 2, 0, 1.0, 0.005, 20.0, 2, 600.0,
     {{0.03, 18.0},                  // kz y
      {0.5, 205.6476333951608}}},
    {"code 2, loading neither static nor cyclic: the cyclic curve", 1, 2, 2, 1.0, 0.005, 20.0, 2,
     600.0,
     {{0.03, 18.0}, {0.5, 205.6476333951608}}},
    {"code 2 static, X = 120: As = 0.6, pc = 11 c D = 2640", 1, 2, 1, 1.0, 0.005, 2000.0, 5,
     240000.0,
     {{5.0, 231.4839094068966}}},    // pc (0.5 (3.6)^0.5 - 0.45 - 0.411), As as the float 0.6
};

// Code 2, SI, X = 0.75 (station 2), z/D = 1.25 (As, Ac as above):
//   pc = min((6 + 120) 0.6 + 2.83 60 0.75, 396) = 202.95; e50 default 0.007, y50 = 0.0042;
//   kz = 135723.5625 0.75 (static), 54289.421875 0.75 (cyclic).
const CurveCase SI_FREE_WATER[] = {
    {"SI code 2 static", 2, 2, 1, 1.0, 0.0, 0.0, 2, 101792.671875,
     {{5e-15, 5.08963359375e-10},
      {1e-06, 0.10179267187499999},  // kz y
      {0.001, 49.51472918704828},    // first branch
      {0.005, 92.69213427319781},    // second (ys = 0.0020265)
      {0.02, 65.56369758321637},     // third
      {0.05, 15.801682448725884}}},  // last
    {"SI code 2 cyclic", 2, 2, 0, 1.0, 0.0, 0.0, 2, 40717.06640625,
     {{5e-15, 2.0358533203125e-10},
      {0.001, 40.71706640625},       // kz y below the first branch
      {0.002, 59.081253135031396},   // first branch (yp = 0.00503685)
      {0.005, 47.43982089167979},    // second
      {0.02, 30.7380963304963}}},    // last
};

// Unit system 3: no default, so e50 = 0 gives y50 = 0. The curve stands at
// its ultimate from the first deflection (the limit of y50 -> 0), the
// secant at 1e-14 for code 3, and stays finite.
const CurveCase ZERO_Y50[] = {
    {"code 3 static, y50 = 0: pu, Es0 = pu / 1e-14", 3, 3, 1, 1.0, 0.0, 100.0, 4, 1.2564e17,
     {{0.0, 0.0}, {5e-15, 1256.4}, {0.3, 1256.4}}},
    {"code 3 cyclic, y50 = 0", 3, 3, 0, 10.0, 0.0, 100.0, 4, 1.2564e17,
     {{0.0, 0.0}, {5e-15, 1256.4}, {0.3, 1256.4}}},
    {"code 10 static, y50 = 0: min(pu, kz y)", 3, 10, 1, 1.0, 0.0, 100.0, 4, 9000.0,
     {{0.0, 0.0}, {5e-15, 4.5e-11}, {0.3, 1256.4}}},
    {"code 2 static, y50 = 0: the last branch", 3, 2, 1, 1.0, 0.0, 2000.0, 2, 60000.0,
     {{0.3, 105.7182775505297}}},
    {"code 2 cyclic, y50 = 0: the last branch with yp/y50 = 4.1 Ac", 3, 2, 0, 1.0, 0.0, 2000.0, 2,
     60000.0,
     {{0.3, 205.6476333951608}}},
};

void set_up(const CurveCase& c) {
    if (c.unit == 2) {
        STIFF_CLAY_SI_MODEL(c.code);
    } else {
        STIFF_CLAY_ENGLISH_MODEL(c.code, c.e50, c.k);
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.unit;
    }
    CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
    CURRENT_LOADING_CONTROL.CYCLES = c.cycles;
}

// Every station deflected by y: the station's reaction opposes the
// deflection, its modulus is p / y, or Es0 below 1e-14.
void check_cases(const CurveCase* cases, int n) {
    for (int j = 0; j < n; ++j) {
        const CurveCase& c = cases[j];
        SCOPED_TRACE(c.what);
        set_up(c);
        for (const StiffClayPoint& pt : c.points) {
            SCOPED_TRACE(pt.y);
            PyTestVectors v;
            for (int i = 1; i <= 11; ++i) v.Y(i) = pt.y;
            int status = 0;
            STIFF_CLAY_RUN(c.code, 1, status, v);
            ASSERT_EQ(status, 0);
            const int i = c.station;
            EXPECT_PRED3(PY_WITHIN, v.P(i), pt.y > 0.0 ? -pt.p : pt.p, 1e-9);
            const double es = pt.y >= 1e-14 ? pt.p / pt.y : c.es0;
            EXPECT_PRED3(PY_WITHIN, v.ES(i), es, 1e-9);
            EXPECT_TRUE(std::isfinite(v.ES(i)) && std::isfinite(v.P(i)));
            EXPECT_EQ(v.ES(1), 0.0);        // at the ground surface
            EXPECT_EQ(v.P(1), -777.0);      // not written
            EXPECT_EQ(v.ESMOVE(i), -777.0);  // no soil movement
        }
    }
}

template <std::size_t N>
void check_cases(const CurveCase (&cases)[N]) {
    check_cases(cases, static_cast<int>(N));
}

TEST(PyStiffClayCurves, NoFreeWaterEnglish) { check_cases(ENGLISH_NO_WATER); }
TEST(PyStiffClayCurves, NoFreeWaterSi) { check_cases(SI_NO_WATER); }
TEST(PyStiffClayCurves, FreeWaterEnglish) { check_cases(ENGLISH_FREE_WATER); }
TEST(PyStiffClayCurves, FreeWaterSi) { check_cases(SI_FREE_WATER); }
TEST(PyStiffClayCurves, ZeroY50StaysFinite) { check_cases(ZERO_Y50); }

// Fewer than one load cycle (none, a fraction, or no number) counts as one
// in the loading's control: the cyclic curve of codes 3 and 10 is then the
// static one, never NaN.
TEST(PyStiffClayCurves, CyclesBelowOneCountAsOne) {
    const double quiet_nan = std::numeric_limits<double>::quiet_NaN();
    for (int code : {3, 10}) {
        for (double n : {0.0, 0.5, -3.0, quiet_nan}) {
            SCOPED_TRACE(code);
            SCOPED_TRACE(n);
            STIFF_CLAY_ENGLISH_MODEL(code, 0.005, 100.0);
            for (double y : {0.003, 0.3, 4.0, 6.0}) {
                PyTestVectors cyclic, stat;
                for (int i = 1; i <= 11; ++i) cyclic.Y(i) = stat.Y(i) = y;
                int status = 0;
                CURRENT_LOADING_CONTROL.LOADING_STATIC = 0;
                CURRENT_LOADING_CONTROL.CYCLES = LOADING_CYCLE_COUNT(n);
                STIFF_CLAY_RUN(code, 1, status, cyclic);
                CURRENT_LOADING_CONTROL.LOADING_STATIC = 1;
                STIFF_CLAY_RUN(code, 1, status, stat);
                ASSERT_EQ(status, 0);
                for (int i = 2; i <= 11; ++i) {
                    ASSERT_TRUE(std::isfinite(cyclic.P(i))) << i;
                    EXPECT_PRED3(PY_WITHIN, cyclic.P(i), stat.P(i), 1e-12) << i;
                    EXPECT_PRED3(PY_WITHIN, cyclic.ES(i), stat.ES(i), 1e-12) << i;
                }
            }
        }
    }
}

// Static, cyclic or any other loading: the generators leave CYCLES as the
// loading's control set it (the pile threads only read the loading's words).
TEST(PyStiffClayCurves, GeneratorsLeaveTheCyclesAlone) {
    struct Case {
        int code, loading;
        double cycles_after;
    };
    const Case cases[] = {{3, 1, 7.0}, {10, 1, 7.0}, {3, 0, 7.0}, {10, 0, 7.0}, {3, 2, 7.0}, {2, 1, 7.0}, {2, 0, 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.loading);
        STIFF_CLAY_ENGLISH_MODEL(c.code, 0.005, 100.0);
        CURRENT_LOADING_CONTROL.LOADING_STATIC = c.loading;
        CURRENT_LOADING_CONTROL.CYCLES = 7.0;
        PyTestVectors v;
        int status = 0;
        STIFF_CLAY_RUN(c.code, 1, status, v);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(CURRENT_LOADING_CONTROL.CYCLES, c.cycles_after);
    }
}

// Class boundaries of the defaults: just below and at b, 2b and 4b, with b =
// 6.9444447 psi or 47.88026 kPa (floats).
TEST(PyStiffClayDefaults, ClassBoundariesEnglishAndSi) {
    auto below = [](double x) { return std::nextafter(x, -1e300); };
    struct Row {
        double factor;
        bool just_below;
        int cls;
    };
    const Row rows[] = {{0.0, false, 0}, {1.0, true, 0}, {1.0, false, 1}, {2.0, true, 1},
                        {2.0, false, 2}, {4.0, true, 2},  {4.0, false, 3}, {50.0, false, 3}};
    const double base[3] = {0.0, sp(6.9444447f), sp(47.88026f)};
    const double e50[4] = {sp(0.011f), sp(0.007f), sp(0.005f), sp(0.004f)};
    // [unit][STATIC][class]
    const double k[3][2][4] = {
        {},
        {{100.0, 200.0, 400.0, 800.0}, {250.0, 500.0, 1000.0, 2000.0}},
        {{27144.7109375, 54289.421875, 108578.84375, 217157.6875},
         {67861.78125, 135723.5625, 271447.125, 542894.25}},
    };
    for (int unit : {1, 2}) {
        for (const Row& r : rows) {
            double cu = r.factor * base[unit];
            if (r.just_below) cu = below(cu);
            SCOPED_TRACE(unit);
            SCOPED_TRACE(cu);
            double e = -1.0;
            DEFAULT_E50_STIFF_CLAY(cu, e, unit);
            EXPECT_EQ(e, e50[r.cls]);
            for (int stat : {0, 1}) {
                double kk = -1.0;
                DEFAULT_K_CLAY(cu, kk, unit, stat);
                EXPECT_EQ(kk, k[unit][stat][r.cls]) << stat;
            }
        }
    }
}

// Another unit system or another loading flag leaves the value unchanged.
TEST(PyStiffClayDefaults, OtherUnitSystemsAndLoadingsLeaveTheValue) {
    for (int unit : {0, 3, -1}) {
        double e = -1.0;
        DEFAULT_E50_STIFF_CLAY(10.0, e, unit);
        EXPECT_EQ(e, -1.0) << unit;
        double k = -2.0;
        DEFAULT_K_CLAY(10.0, k, unit, 1);
        EXPECT_EQ(k, -2.0) << unit;
    }
    for (int stat : {2, -1}) {
        double k = -2.0;
        DEFAULT_K_CLAY(10.0, k, 1, stat);
        EXPECT_EQ(k, -2.0) << stat;
    }
}

}  // namespace
