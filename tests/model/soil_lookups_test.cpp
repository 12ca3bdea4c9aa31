// The soil-profile lookups: point, interval and average values at layer
// boundaries, inside layers, above and below the profile; warnings byte for
// byte with their status codes; k with its default; the z/D factors.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_ground_offset.h"
#include "model/pile_sections.h"
#include "model/soil_lookups.h"
#include "model/soil_lookups_support.h"
#include "model/soil_profile.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

using namespace soil_lookups_test;

// A lookup under test, with the status argument whether it has one or not.
struct Lookup {
    const char* name;
    std::function<double(double, int&)> fn;
    double factor;     // the profile it reads is factor x BASE_VALUES
    bool lower_rule;   // the strength's rule at a layer boundary
    int code;          // status below the profile; 0 = none
    std::string (*warning)(double);  // block on the results file; nullptr = none
    bool log_too;                    // the block also goes to the runtime log
};

std::vector<Lookup> point_lookups() {
    return {
        {"SOIL_STRENGTH_AT", [](double x, int& s) { return SOIL_STRENGTH_AT(x, s); }, FACTOR_STRENGTH, true, 23,
         W2, true},
        {"SOIL_PHI_AT", [](double x, int& s) { return SOIL_PHI_AT(x, s); }, FACTOR_PHI, false, 24, W4, true},
        {"SOIL_K_AT", [](double x, int&) { return SOIL_K_AT(x); }, FACTOR_K, false, 0, nullptr, false},
        {"SOIL_ROCK_MODULUS_AT", [](double x, int&) { return SOIL_ROCK_MODULUS_AT(x); }, FACTOR_ROCK, false, 0,
         nullptr, false},
        {"SOIL_E50_AT", [](double x, int&) { return SOIL_E50_AT(x); }, FACTOR_E50, false, 0, nullptr, false},
        {"SOIL_J_AT", [](double x, int&) { return SOIL_J_AT(x); }, FACTOR_J, false, 0, nullptr, false},
    };
}

std::vector<Lookup> interval_lookups() {
    return {
        {"SOIL_MAX_SIDE_AT", [](double x, int& s) { return SOIL_MAX_SIDE_AT(x, s); }, FACTOR_SIDE, false, 25, W5,
         true},
        {"SOIL_MAX_TIP_AT", [](double x, int& s) { return SOIL_MAX_TIP_AT(x, s); }, FACTOR_TIP, false, 26, W6, true},
        {"SOIL_PHI_SIDE_AT", [](double x, int& s) { return SOIL_PHI_SIDE_AT(x, s); }, FACTOR_PHI, false, 27, W7,
         true},
    };
}

std::vector<Lookup> average_lookups() {
    return {
        {"SOIL_AVG_UNIT_WEIGHT", [](double x, int& s) { return SOIL_AVG_UNIT_WEIGHT(x, s); }, FACTOR_GAMMA, false,
         22, W1, true},
        {"SOIL_AVG_STRENGTH", [](double x, int& s) { return SOIL_AVG_STRENGTH(x, s); }, FACTOR_STRENGTH, false, 0,
         W3, false},
    };
}

// Depth below the surface of the base profile and the base value there.
struct Case {
    double depth;
    double mean_rule;   // point lookups: mean rule; others: the value
    double lower_rule;  // point lookups: lower rule
};

// Base profile: layers 0-128 (2 to 4), 128-256 (8 to 0), 256-384 (6 to 12),
// 384-640 (0 to 20). Power-of-two depths keep the arithmetic exact.
const Case POINT_CASES[] = {
    {-64, 1, 1},     // above the first point: the first layer's line
    {0, 2, 2},       // the first point
    {32, 2.5, 2.5},  // inside layer 1
    {128, 6, 8},     // boundary, both values present: mean 6, lower 8
    {192, 4, 4},     // inside layer 2
    {256, 6, 6},     // boundary, upper bottom 0: the lower top
    {320, 9, 9},
    {384, 12, 12},   // boundary, lower top 0: the upper bottom
    {512, 10, 10},
    {640, 20, 20},   // the deepest point, no warning
};

const Case INTERVAL_CASES[] = {
    {-64, 1, 0}, {0, 2, 0}, {32, 2.5, 0},
    {128, 8, 0},  // a boundary takes the lower layer's top value
    {192, 4, 0}, {256, 6, 0}, {320, 9, 0},
    {384, 0, 0},  // ... even when it is 0
    {512, 10, 0},
    {640, 20, 0},  // the deepest point, no warning
};

const Case AVERAGE_CASES[] = {
    {-1, 0, 0},     // above the surface
    {64, 2.5, 0},   // inside layer 1: (2 + 3) / 2
    {128, 3, 0},    // the first layer's mean
    {256, 3.5, 0},  // (3 x 128 + 4 x 128) / 256
    {512, 5.25, 0}, // (384 + 512 + 1152 + 640) / 512
    {640, 7.2, 0},  // the deepest point, no warning
};

class SoilLookups : public SoilLookupsFixture {};

TEST_F(SoilLookups, PointLookupsInsideAndAtBoundaries) {
    SET_BASE_PROFILE(OFFSET);
    for (const Lookup& f : point_lookups()) {
        for (const Case& c : POINT_CASES) {
            SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(c.depth));
            int status = 99;
            const Output out = capture([&] {
                const double expected = f.factor * (f.lower_rule ? c.lower_rule : c.mean_rule);
                EXPECT_EQ(f.fn(OFFSET + c.depth, status), expected);
            });
            EXPECT_EQ(status, 99);  // an answer never touches STATUS
            EXPECT_EQ(out.results, "");
            EXPECT_EQ(out.log, "");
        }
    }
}

TEST_F(SoilLookups, IntervalLookupsInsideAndAtBoundaries) {
    SET_BASE_PROFILE(OFFSET);
    for (const Lookup& f : interval_lookups()) {
        for (const Case& c : INTERVAL_CASES) {
            SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(c.depth));
            int status = 99;
            const Output out = capture([&] { EXPECT_EQ(f.fn(OFFSET + c.depth, status), f.factor * c.mean_rule); });
            EXPECT_EQ(status, 99);
            EXPECT_EQ(out.results + out.log, "");
        }
    }
}

TEST_F(SoilLookups, AveragesFromTheSurface) {
    SET_BASE_PROFILE(OFFSET);
    for (const Lookup& f : average_lookups()) {
        for (const Case& c : AVERAGE_CASES) {
            SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(c.depth));
            int status = 99;
            const Output out = capture([&] {
                const double expected = f.factor * c.mean_rule;
                EXPECT_NEAR(f.fn(OFFSET + c.depth, status), expected, 1e-12 * std::abs(expected));
            });
            EXPECT_EQ(status, 99);
            EXPECT_EQ(out.results + out.log, "");
        }
    }
}

TEST_F(SoilLookups, AveragesWithin1e6OfTheSurface) {
    SET_BASE_PROFILE(OFFSET);
    int status = 0;
    // The strength average is the strength at the depth, the unit-weight
    // average the first positive unit weight.
    const double x = OFFSET + 5e-7;
    EXPECT_EQ(SOIL_AVG_STRENGTH(x, status), 16.000000062499993);
    EXPECT_EQ(SOIL_AVG_UNIT_WEIGHT(x, status), FACTOR_GAMMA * 2);
    EXPECT_EQ(SOIL_AVG_UNIT_WEIGHT(OFFSET, status), FACTOR_GAMMA * 2);
    SOIL_PROFILE.PROFILE_GAMMA(1) = 0.0;
    SOIL_PROFILE.PROFILE_GAMMA(2) = -3.0;
    EXPECT_EQ(SOIL_AVG_UNIT_WEIGHT(x, status), FACTOR_GAMMA * 8);  // point 3
    for (int i = 1; i <= 8; ++i) SOIL_PROFILE.PROFILE_GAMMA(i) = -double(i);
    EXPECT_EQ(SOIL_AVG_UNIT_WEIGHT(x, status), -8.0);  // none positive: the last point
    EXPECT_EQ(status, 0);
}

TEST_F(SoilLookups, EachAverageReadsItsOwnDepthAxis) {
    SET_BASE_PROFILE(OFFSET);
    int status = 0;
    // Spoil the axis that the other average reads.
    for (int i = 1; i <= 8; ++i) SOIL_PROFILE.PROFILE_DEPTH(i) = 5000.0 + i;
    SOIL_PROFILE.PROFILE_NPOINTS = 2;
    EXPECT_EQ(SOIL_AVG_UNIT_WEIGHT(OFFSET + 512, status), FACTOR_GAMMA * 5.25);
    SET_BASE_PROFILE(OFFSET);
    for (int i = 1; i <= 8; ++i) SOIL_PROFILE.PROFILE_DEPTH_UW(i) = 5000.0 + i;
    SOIL_PROFILE.PROFILE_NPOINTS_UW = 2;
    EXPECT_EQ(SOIL_AVG_STRENGTH(OFFSET + 512, status), FACTOR_STRENGTH * 5.25);
    EXPECT_EQ(status, 0);
}

TEST_F(SoilLookups, ThinLayerIsABoundary) {
    // Layers 0-128 (2 to 4), 128 to 128 + 5e-7 (10 to 30), then to 256 (6 to 12).
    const double thin = 128.0000005;
    SET_PROFILE({{0, 128, 2, 4}, {128, thin, 10, 30}, {thin, 256, 6, 12}});
    int status = 0;
    const double x = 128.00000025;
    // The interval lookups take the mean across an interval thinner than 1e-6.
    EXPECT_EQ(SOIL_MAX_SIDE_AT(x, status), 20.0);
    // The average skips the thin interval that holds the depth.
    EXPECT_EQ(SOIL_AVG_STRENGTH(x, status), 2.9999999941406252);
    EXPECT_EQ(status, 0);
}

TEST_F(SoilLookups, BelowTheProfileWarnsAndSetsTheStatus) {
    SET_BASE_PROFILE(OFFSET);
    const double below = OFFSET + 640.5;  // 1664.5
    std::vector<Lookup> all = point_lookups();
    for (const auto& list : {interval_lookups(), average_lookups()}) all.insert(all.end(), list.begin(), list.end());
    for (const Lookup& f : all) {
        SCOPED_TRACE(f.name);
        int status = 7;
        const Output out = capture([&] { EXPECT_EQ(f.fn(below, status), 0.0); });
        EXPECT_EQ(status, f.code == 0 ? 7 : f.code);
        const std::string block = f.warning ? f.warning(below) : "";
        const std::string before =
            f.code == 25 ? "   1664.5000000000000                8   1664.0000000000000     \n" : "";
        EXPECT_EQ(out.results, before + block);
        EXPECT_EQ(out.log, f.log_too ? block : "");
    }
}

TEST_F(SoilLookups, WarningLayoutsByteForByte) {
    // The blocks as they must appear, written out in full once.
    const std::string head = "\n                             **** WARNING ****\n";
    EXPECT_EQ(W1(1664.5), head + "     THE VALUE OF X = 0.17E+04IS BEYOND THE EXTENT OF\n"
                                 "     THE INPUT CURVE FOR UNIT WEIGHT\n");
    EXPECT_EQ(W2(1664.5), head + "     THE VALUE OF X =  0.2E+04 IS BEYOND THE EXTENT OF\n"
                                 "     THE INPUT STRENGTH CURVE\n");
    EXPECT_EQ(W3(1664.5), head + "     THE VALUE OF X = 0.17E+04IS BEYOND THE EXTENT OF THE\n"
                                 "     INPUT CURVE FOR STRENGTH\n");
    EXPECT_EQ(W4(1664.5), head + "     THE VALUE OF X =  0.2E+04 IS BEYOND THE EXTENT OF\n"
                                 "     THE INPUT PHI CURVE\n");
    EXPECT_EQ(W5(1664.5), head + "     THE VALUE OF X = 0.17E+04 IS BEYOND THE EXTENT OF\n"
                                 "     THE INPUT MAX. LOAD TRANSFER\n");
    EXPECT_EQ(W6(1664.5), head + "     THE VALUE OF X = 0.17E+04IS BEYOND THE EXTENT OF\n"
                                 "     THE INPUT MAX. LOAD TRANSFER\n");
    EXPECT_EQ(W7(1664.5), head + "     THE VALUE OF X = 0.17E+04IS BEYOND THE EXTENT OF\n"
                                 "     THE INPUT STRENGTH CURVE, BPHI\n");
}

TEST_F(SoilLookups, NoSoilLayersNeverReadsTheProfile) {
    // Every depth lies outside an empty profile: each lookup gives 0 with its
    // warning and status. (The bounds-checked build aborts on any read of
    // point 0.)
    const double x = 10.0;
    std::vector<Lookup> all = point_lookups();
    for (const auto& list : {interval_lookups(), average_lookups()}) all.insert(all.end(), list.begin(), list.end());
    for (const Lookup& f : all) {
        SCOPED_TRACE(f.name);
        int status = 0;
        const Output out = capture([&] { EXPECT_EQ(f.fn(x, status), 0.0); });
        EXPECT_EQ(status, f.code);
        const std::string block = f.warning ? f.warning(x) : "";
        const std::string before =
            f.code == 25 ? "   10.000000000000000                0   0.0000000000000000     \n" : "";
        EXPECT_EQ(out.results, before + block);
        EXPECT_EQ(out.log, f.log_too ? block : "");
    }
    const Output out = capture([&] { EXPECT_EQ(SOIL_K_OR_DEFAULT_AT(x), 0.0); });
    EXPECT_EQ(out.results, W2(x));
    EXPECT_EQ(out.log, W2(x));
}

struct KCase {
    int system;  // UNIT_SYSTEM
    double k, strength, expected;
};

// k where the profile gives one, else the default of the strength class
// (single-precision class bounds; in SI the strength is taken to psi and the
// default to kN/m3).
const KCase K_CASES[] = {
    {1, 250, 0, 250},
    {1, -5, 0, -5},                      // |k| counts
    {1, 1e-4, 30, 1e-4},                 // above the single-precision 1e-4
    {1, sp(1e-4f), 30, 2000},            // not above it: the default
    {1, 0, 0, 50},
    {1, 0, sp(3.47f), 50},
    {1, 0, std::nextafter(sp(3.47f), 10.0), 100},
    {1, 0, sp(6.94f), 100},
    {1, 0, 7, 500},
    {1, 0, 13.9, 1000},                  // above the bound 13.899999618530273
    {1, 0, sp(27.8f), 1000},
    {1, 0, 27.81, 2000},
    {1, 0, 40, 2000},
    {2, 5000, 0, 5000},
    {2, 0, 20, 50 * 271.5},              // 2.90 psi
    {2, 0, 40, 100 * 271.5},             // 5.80 psi
    {2, 0, 90, 500 * 271.5},             // 13.05 psi
    {2, 0, 150, 1000 * 271.5},           // 21.75 psi
    {2, 0, 200, 2000 * 271.5},           // 29.01 psi
};

TEST_F(SoilLookups, KOrItsDefaultFromTheStrength) {
    for (const KCase& c : K_CASES) {
        SCOPED_TRACE("system " + std::to_string(c.system) + " k " + std::to_string(c.k) + " strength " +
                     std::to_string(c.strength));
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.system;
        SET_PROFILE({{0, 128, c.k, c.k}});
        for (int i = 1; i <= 2; ++i) SOIL_PROFILE.PROFILE_STRENGTH(i) = c.strength;
        const Output out = capture([&] {
            EXPECT_EQ(SOIL_K_OR_DEFAULT_AT(64.0), c.expected);
            EXPECT_EQ(SOIL_K_OR_DEFAULT_AT(0.0), c.expected);  // the first point itself
            EXPECT_EQ(SOIL_K_OR_DEFAULT_AT(-1.0), 0.0);        // above the first point
        });
        EXPECT_EQ(out.results + out.log, "");
    }
}

TEST_F(SoilLookups, KDefaultBelowTheProfileWarnsWithoutStatus) {
    for (int system : {1, 2}) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = system;
        SET_PROFILE({{0, 128, 0, 0}});
        for (int i = 1; i <= 2; ++i) SOIL_PROFILE.PROFILE_STRENGTH(i) = 100.0;
        // k and the strength are 0 below the profile: the weakest class.
        const Output out = capture([&] { EXPECT_EQ(SOIL_K_OR_DEFAULT_AT(200.0), system == 1 ? 50.0 : 13575.0); });
        EXPECT_EQ(out.results, W2(200.0));
        EXPECT_EQ(out.log, W2(200.0));
    }
}

// Pile 3 of section type 2: width 24 everywhere, head at 10, ground level 12.
// Pile 4 of type 1: width 20 at the head to 40 at 100 below it, head at 10,
// ground level 15.
class SoilDepthRatio : public SoilLookupsFixture {
protected:
    void SetUp() override {
        SoilLookupsFixture::SetUp();
        PileSections& S = PILE_SECTIONS;
        const double top[] = {0, 20, 24}, bottom[] = {0, 40, 24};
        for (int t = 1; t <= 2; ++t) {
            S.SECT_COUNT(t) = 1;
            S.SECT_TYPE_LENGTH(t) = 100;
            S.SECT_FROM(t, 1) = 0;
            S.SECT_TO(t, 1) = 100;
            S.SECT_FROM(t, 2) = 120;
            S.SECT_DIAM_TOP(t, 1) = top[t];
            S.SECT_DIAM_BOT(t, 1) = bottom[t];
        }
        PILE_GEOM.NPILE = 4;
        PILE_GEOM.PILE_HEAD_X(3) = PILE_GEOM.PILE_HEAD_X(4) = 10;
        PILE_GROUND_OFFSET(3) = 12;
        PILE_GROUND_OFFSET(4) = 15;
    }
    // Position of pile 3 at depth ratio r.
    static double at(double r) { return 12 + 24 * r; }
};

TEST_F(SoilDepthRatio, FixedTablesOfAsAndAc) {
    const struct {
        double r, as;
    } as_cases[] = {
        {-0.5, 0.10450000315904617},  // extrapolated along the first interval
        {0, 0.22300000488758087},      {0.5, 0.34150000661611557}, {1, 0.46000000834465027},
        {2.25, 0.5600000023841858},    {4.5, 0.6000000238418579},  {5, 0.6000000238418579},
        {7, 0.6000000238418579},  // flat beyond 5
    };
    for (const auto& c : as_cases) EXPECT_EQ(FACTOR_AS_AT(3, 2, at(c.r)), c.as) << "z/D " << c.r;
    const struct {
        double r, ac;
    } ac_cases[] = {
        {-0.5, 0.1550000086426735}, {0.25, 0.2225000001490116}, {1, 0.28999999165534973},
        {2.5, 0.30000001192092896}, {3, 0.30000001192092896},   {10, 0.30000001192092896},
    };
    for (const auto& c : ac_cases) EXPECT_EQ(FACTOR_AC_AT(3, 2, at(c.r)), c.ac) << "z/D " << c.r;
    // The width at X of a tapered pile: at 60 (50 below the head) it is 30,
    // so z/D = (60 - 15) / 30 = 1.5.
    EXPECT_EQ(FACTOR_AS_AT(4, 1, 60.0), 0.5050000101327896);
}

TEST_F(SoilDepthRatio, CallersTable) {
    const double zd[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
    const double values[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
    const struct {
        double r, v;
    } cases[] = {{-1, -1}, {0, 1}, {0.25, 1.5}, {2.5, 6}, {3.5, 7.5}, {5.5, 9}, {6, 9}, {8, 9}};
    for (const auto& c : cases) EXPECT_EQ(TABLE_BY_DEPTH_RATIO(3, 2, at(c.r), values, zd), c.v) << "z/D " << c.r;
    EXPECT_EQ(TABLE_BY_DEPTH_RATIO(4, 1, 60.0, values, zd), 4.0);  // z/D 1.5 on the tapered pile
}

// A pile whose widths are all given as 0: a point below the ground level is
// infinitely many widths deep and takes the flat end of each table; a point
// on the ground level is at z/D = 0. Never a NaN.
TEST_F(SoilDepthRatio, PileWithoutWidthTakesTheLimitsOfTheTables) {
    PILE_SECTIONS.SECT_DIAM_TOP(2, 1) = 0;
    PILE_SECTIONS.SECT_DIAM_BOT(2, 1) = 0;
    const double zd[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
    const double values[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9};
    EXPECT_EQ(FACTOR_AS_AT(3, 2, 30.0), 0.6000000238418579);
    EXPECT_EQ(FACTOR_AC_AT(3, 2, 30.0), 0.30000001192092896);
    EXPECT_EQ(TABLE_BY_DEPTH_RATIO(3, 2, 30.0, values, zd), 9.0);
    EXPECT_EQ(FACTOR_AS_AT(3, 2, 12.0), 0.22300000488758087);
    EXPECT_EQ(FACTOR_AC_AT(3, 2, 12.0), 0.20000000298023224);
    EXPECT_EQ(TABLE_BY_DEPTH_RATIO(3, 2, 12.0, values, zd), 1.0);
}

TEST_F(SoilDepthRatio, PrintSwitchMinusOneUsesTheSectionWidth) {
    // With the p-y print switch at -1 the factors take the section width, as
    // the callers' tables do.
    INPUT_CONTROL_RECORD.PY_PRINT_FLAG = -1;
    EXPECT_EQ(FACTOR_AS_AT(4, 1, 60.0), 0.5050000101327896);
    EXPECT_EQ(FACTOR_AC_AT(3, 2, at(0.25)), 0.2225000001490116);
}

}  // namespace
