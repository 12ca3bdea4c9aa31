// The rules behind the axial curves: the maximum unit side resistance of
// driven piles and drilled shafts, the bearing factor, and both variants of
// the tip capacity, against values computed by hand (axial_rules_reference.py),
// with the lookup statuses that end them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "model/input_control_record.h"
#include "soil/axial/side_resistance.h"
#include "soil/axial/tip_capacity.h"
#include "soil/axial_soil_support.h"
#include "soil/lateral/default_soil_params.h"

namespace {

using axial_test::SET_LAYER;
using axial_test::SHORTEN_UNIT_WEIGHT_PROFILE;
using axial_test::Soil;
using soil_lookups_test::SoilLookupsFixture;

// Compares relative to the size of the expected value, because the results here run from about
// 5e-8 to tens of thousands. A single absolute margin would be too loose at one end and too tight
// at the other.
void expect_close(double got, double want, const std::string& what) {
    // An expected zero leaves nothing to scale the margin by, so it has to be met exactly; a NaN
    // fails here as well.
    if (want == 0.0) {
        EXPECT_EQ(got, 0.0) << what;
    } else {
        // For the expected 4.99e-08 the margin is about 5e-20, while a fixed 1e-12 would let
        // through a relative error of 2e-5.
        EXPECT_NEAR(got, want, 1e-12 * std::fabs(want)) << what;
    }
}

// Adds nothing to the inherited fixture; it only gives these tests a suite name of their own.
class AxialRules : public SoilLookupsFixture {};

TEST_F(AxialRules, DrivenSideResistance) {
    struct Case {
        int code;
        // Here phi is in radians, and tin is the input side resistance that codes 5 and 12 hand
        // back unchanged.
        double z, gamma, phi, c, tin;
        int iunit;
        double tmax;
    };
    // First row traced: overburden 120 x 0.04 = 4.8, psi = 10 / 4.8 = 2.083, alpha = 0.5 x
    // psi^-0.25 = 0.416, so 4.16. Up to psi = 1 the exponent is -0.5: the code 11 row has psi = 20
    // / 45 and alpha 0.75, giving 15. Codes 6 and 9 take 0.1 c. Sand takes 0.8 x overburden x
    // tan(phi - 0.087), as in 0.8 x 10.8 x tan(0.513) = 4.867, and code 7 adds alpha c to that.
    const Case cases[] = {
        {1, 120.0, 0.04, 0.0, 10.0, 0.0, 1, 4.161791450287817},     // psi above 1
        {1, 10.0, 0.05, 0.0, 3.0, 0.0, 1, 3.0},                     // soft: alpha = 1
        {2, 200.0, 0.06, 0.0, 2.0, 0.0, 1, 2.449489742783178},      // psi up to 1
        {3, 1.0, 1.0, 0.0, 1e-12, 0.0, 1, 4.9999999666214204e-08},  // psi raised to 1e-10
        {10, 0.0, 0.04, 0.0, 10.0, 0.0, 1, 1.2574334296829353},     // z raised to 1.0
        {11, 5.0, 9.0, 0.0, 20.0, 0.0, 2, 15.0},
        {13, 1.0, 8.0, 0.0, 20.0, 0.0, 2, 20.0},  // soft in SI
        {14, 1.0, 12.0, 0.0, 30.0, 0.0, 2, 11.92906093150576},
        {1, 1.0, 8.0, 0.0, 20.0, 0.0, 3, 7.952707287670506},  // no soft-soil limit
        {6, 100.0, 0.04, 0.5, 12.0, 0.0, 1, 1.2000000178813934},
        {9, 100.0, 0.04, 0.5, 12.0, 0.0, 2, 1.2000000178813934},
        {4, 240.0, 0.045, 0.6, 0.0, 0.0, 1, 4.86694661330041},
        {8, 0.0, 0.045, 0.6, 0.0, 0.0, 1, 0.020278944222085045},  // at the surface
        {7, 240.0, 0.045, 0.6, 2.0, 0.0, 1, 7.190736621024859},
        {4, 6.0, 10.0, 0.6, 0.0, 0.0, 2, 27.03859229611339},
        {5, 240.0, 0.045, 0.6, 2.0, 3e-11, 1, 3e-11},
        {12, 240.0, 0.045, 0.6, 2.0, 3e-11, 2, 3e-11},
    };
    for (const Case& c : cases) {
        expect_close(DRIVEN_SIDE_RESISTANCE(c.code, c.z, c.gamma, c.phi, c.c, c.tin, c.iunit), c.tmax,
                     "code " + std::to_string(c.code) + " z " + std::to_string(c.z));
    }
    // Every cohesive code takes alpha c.
    for (int code : {1, 2, 3, 10, 11, 13, 14}) {
        // One soil serves all the cohesive codes, so a code that fell into another rule would
        // show: the 0.1 c of codes 6 and 9, for instance, would give 1.0 here.
        expect_close(DRIVEN_SIDE_RESISTANCE(code, 120.0, 0.04, 0.0, 10.0, 0.0, 1), 4.161791450287817,
                     "code " + std::to_string(code));
    }
    // A soil without strength and without weight resists nothing: 0, not NaN.
    for (int code : {1, 3, 7}) EXPECT_EQ(DRIVEN_SIDE_RESISTANCE(code, 120.0, 0.0, 0.0, 0.0, 0.0, 1), 0.0) << code;
}

TEST_F(AxialRules, DrilledSideResistance) {
    struct Case {
        int code;
        // The overburden comes from z and the depth factor beta from zbeta. They are equal in all
        // rows but one, where z = 600 and zbeta = 120 show which depth feeds which factor.
        double z, zbeta, gamma, c, tin;
        int iunit;
        double tmax;
    };
    // Cohesive codes take 0.55 c whatever the depth. Sand takes beta x z x gamma with beta = 1.5 -
    // 0.135 sqrt(zbeta in feet), held between 0.25 and 1.2. At 60 in, which is 5 ft, beta is 1.198
    // and the result 2.7 x 1.198 = 3.235. The rows at 4.9, 85.7 and 85.8 ft lie close to the two
    // limits. With z = 600 and zbeta = 120 the result is 27 x 1.073 = 28.97. Code 7 adds 0.55 c to
    // the sand value.
    const Case cases[] = {
        {1, 240.0, 240.0, 0.04, 10.0, 0.0, 1, 5.5000001192092896},
        {13, 5.0, 5.0, 9.0, 20.0, 0.0, 2, 11.000000238418579},
        {6, 240.0, 240.0, 0.04, 12.0, 0.0, 1, 1.2000000178813934},
        {9, 240.0, 240.0, 0.04, 12.0, 0.0, 2, 1.2000000178813934},
        {4, 24.0, 24.0, 0.045, 0.0, 0.0, 1, 1.296000051498413},                            // beta 1.2
        {4, 12 * 4.9, 12 * 4.9, 0.045, 0.0, 0.0, 1, 3.175200126171112},                    // still 1.2
        {4, 60.0, 60.0, 0.045, 0.0, 0.0, 1, 3.2349531898142776},                           // below 1.2
        {8, 480.0, 480.0, 0.045, 0.0, 0.0, 1, 13.957595953062743},
        {4, 12 * 85.7, 12 * 85.7, 0.045, 0.0, 0.0, 1, 11.580929497374147},                 // above 0.25
        {4, 12 * 85.8, 12 * 85.8, 0.045, 0.0, 0.0, 1, 11.582999999999998},                 // 0.25
        {4, 1200.0, 1200.0, 0.045, 0.0, 0.0, 1, 13.5},
        {7, 480.0, 480.0, 0.045, 3.0, 0.0, 1, 15.60759598882553},
        {4, 12.0, 12.0, 10.0, 0.0, 0.0, 2, 78.35215615662727},
        {7, 12.0, 12.0, 10.0, 15.0, 0.0, 2, 86.60215633544121},
        {4, 12.0, 12.0, 10.0, 0.0, 0.0, 3, 144.0000057220459},  // no depth in feet: beta 1.2
        {4, 0.0, 0.0, 0.045, 0.0, 0.0, 1, 0.0},                 // z is not raised
        {4, 600.0, 120.0, 0.045, 0.0, 0.0, 1, 28.973497470664217},
        {5, 240.0, 240.0, 0.045, 2.0, 5e-11, 1, 5e-11},
        {12, 240.0, 240.0, 0.045, 2.0, 5e-11, 2, 5e-11},
    };
    for (const Case& c : cases) {
        expect_close(DRILLED_SIDE_RESISTANCE(c.code, c.z, c.zbeta, c.gamma, c.c, c.tin, c.iunit), c.tmax,
                     "code " + std::to_string(c.code) + " z " + std::to_string(c.z));
    }
    // The cohesive codes not in the table above; each has to give 0.55 x 10.
    for (int code : {2, 3, 10, 11, 14}) {
        expect_close(DRILLED_SIDE_RESISTANCE(code, 240.0, 240.0, 0.04, 10.0, 0.0, 1), 5.5000001192092896,
                     "code " + std::to_string(code));
    }
}

TEST_F(AxialRules, MaxSideResistanceFromTheProfile) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    // The input value is kept from 1e-10 on; no other lookup is made then
    // (the short unit-weight profile would fail).
    for (double side : {2.5, sp(1e-10f)}) {
        // The last value of the soil is the input side resistance. The second pass uses the
        // threshold itself, the single-precision 1e-10 widened to double, so the comparison has to
        // include equality.
        SET_LAYER(100.0, 1300.0, 1, {0.04, 10.0, 0.0, 0.0, 0.0, side});
        // Has to follow SET_LAYER, which writes the bottom of the unit-weight profile back to
        // 1300. Ending it at 200 puts the point at 340 outside that profile alone.
        SHORTEN_UNIT_WEIGHT_PROFILE(200.0);
        for (int method : {1, 2}) {
            for (int code : {1, 4, 5, 7, 12}) {
                int status = 0;
                // Compared exactly, since the input value is passed through without arithmetic.
                // The code argument varies while the profile stays at code 1, so neither code nor
                // method may affect an input value.
                EXPECT_EQ(MAX_SIDE_RESISTANCE(340.0, 240.0, code, method, status), side);
                EXPECT_EQ(status, 0);
            }
        }
    }
    // Below 1e-10 it is estimated from the values at the point.
    struct Case {
        // Method 1 selects the driven rule and method 2 the drilled one.
        int code, method;
        double x, z, zbeta;
        Soil soil;
        double tmax;
    };
    // The first two rows share one soil and differ by method: driven gives psi = 10 / 9.6 and
    // 4.949, drilled gives 0.55 x 10. The last row holds the largest double below the threshold,
    // so it takes the estimating path, where code 12 returns the same input value.
    const Case cases[] = {
        {1, 1, 340.0, 240.0, 240.0, {0.04, 10.0, 0.0, 0.0, 0.0, 0.0}, 4.949232003839766},
        {1, 2, 340.0, 240.0, 240.0, {0.04, 10.0, 0.0, 0.0, 0.0, 0.0}, 5.5000001192092896},
        {7, 1, 340.0, 240.0, 240.0, {0.045, 2.0, 0.6, 0.0, 0.0, 0.0}, 7.190736621024859},
        {4, 2, 700.0, 600.0, 120.0, {0.045, 0.0, 0.6, 0.0, 0.0, 0.0}, 28.973497470664217},
        {12, 2, 340.0, 240.0, 240.0, {0.045, 2.0, 0.6, 0.0, 0.0, std::nextafter(sp(1e-10f), 0.0)},
         std::nextafter(sp(1e-10f), 0.0)},
    };
    for (const Case& c : cases) {
        SET_LAYER(100.0, 1300.0, c.code, c.soil);
        int status = 0;
        // Two overloads are covered: the short one, without zbeta, whenever both depths are equal,
        // and the long one only for the row with z = 600 and zbeta = 120.
        const double got = c.zbeta == c.z ? MAX_SIDE_RESISTANCE(c.x, c.z, c.code, c.method, status)
                                          : MAX_SIDE_RESISTANCE(c.x, c.z, c.zbeta, c.code, c.method, status);
        expect_close(got, c.tmax, "code " + std::to_string(c.code) + " method " + std::to_string(c.method));
        EXPECT_EQ(status, 0);
    }
}

TEST_F(AxialRules, MaxSideResistanceStopsOnTheFirstLookupThatFails) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    // The input side resistance is 0, so an estimate is needed and the later lookups come into
    // play.
    SET_LAYER(100.0, 1300.0, 1, {0.04, 10.0, 0.0, 0.0, 0.0, 0.0});
    // Below the profile: the input-value lookup fails first.
    int status = 0;
    auto out = capture([&] { MAX_SIDE_RESISTANCE(1400.0, 1300.0, 1, 1, status); });
    EXPECT_EQ(status, 25);
    // Equality with one message also shows that no second lookup went on to report a failure of
    // its own.
    EXPECT_EQ(out.log, soil_lookups_test::W5(1400.0));
    // Only the unit-weight average fails: no friction-angle or strength lookup
    // follows it.
    SHORTEN_UNIT_WEIGHT_PROFILE(200.0);
    for (int method : {1, 2}) {
        // Reset for each method, so that the 22 left by the driven pass cannot satisfy the check
        // of the drilled pass.
        status = 0;
        // The point at 340 lies past the shortened unit-weight profile but within the other
        // profiles, which reach 1300.
        out = capture([&] { MAX_SIDE_RESISTANCE(340.0, 240.0, 1, method, status); });
        EXPECT_EQ(status, 22);
        EXPECT_EQ(out.results, soil_lookups_test::W1(340.0));
        EXPECT_EQ(out.log, soil_lookups_test::W1(340.0));
    }
}

TEST_F(AxialRules, BearingFactorAtTheEndsAndInsideOfItsTable) {
    struct Case {
        double phi, nq;
    };
    // The table runs straight between 8 at 20 degrees, 12 at 25, 20 at 30, 40 at 35 and 50 at 40,
    // and is constant outside. For 33.75 degrees: 20 + 3.75 x (40 - 20) / 5 = 35.
    const Case cases[] = {
        {-5.0, 8.0},  {0.0, 8.0},   {20.0, 8.0},  {21.0, 8.8},  {22.5, 10.0}, {25.0, 12.0},
        {27.5, 16.0}, {30.0, 20.0}, {32.0, 28.0}, {33.75, 35.0}, {35.0, 40.0}, {37.5, 45.0},
        {40.0, 50.0}, {41.0, 50.0}, {90.0, 50.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(BEARING_FACTOR_NQ(c.phi), c.nq, 1e-13) << c.phi;
    // Continuous at every joint.
    for (double joint : {20.0, 25.0, 30.0, 35.0, 40.0}) {
        // The neighbouring double lies about 1e-14 degrees or less above the joint, and the
        // steepest segment rises 4 per degree, so a correct table moves far less than the margin
        // and a jump between segments would show.
        EXPECT_NEAR(BEARING_FACTOR_NQ(std::nextafter(joint, 100.0)), BEARING_FACTOR_NQ(joint), 1e-12) << joint;
    }
}

// Tip capacity of both variants. English: layer 0..1200 in, tip at 600 with
// A = 113.1 sq in and overburden 600 in; SI: layer 0..30 m, tip at 15 m,
// A = 0.2827 m2, overburden 15 m.
struct TipCase {
    const char* what;
    int iunit, method, code;
    Soil soil;
    double q_a, q_b;      // Q of variant A and of variant B
    double e50_a, e50_b;  // e50 reported
    // The code is passed by reference and may come back changed: a sand with strength but no
    // friction returns as 3.
    int b;                // code reported
};

TEST_F(AxialRules, TipCapacityBothVariants) {
    const double A = 113.1, S = 0.2827;
    // 0.6 x 57.296 = 34.3776 degrees, so Nq = 20 + 4.3776 x 4 = 37.5104.
    const double nq06 = 37.510403442382795;  // Nq at 57.296 x 0.6 rad
    // Divided by the same 57.296 that the rule multiplies by, so that the angle comes back as 32
    // degrees and Nq as 28.
    const double phi32 = 0.5585031974121099;  // 32 degrees by 57.296
    // The defaults are single-precision values widened to double. They are compared exactly below,
    // so plain 0.005 and 0.007 would not match.
    const double e_clay = sp(0.005f), e_stiff = sp(0.007f);
    // Clay gives 9 c A, or 9 x 8 x 113.1 = 8143.2; driven sand gives Nq x overburden x A x gamma,
    // or 28 x 600 x 113.1 x 0.04 = 76003.2. Drilled sand goes in steps of phi that include their
    // lower end: 0.1 in total below 0.5236, 222.2 A from there, 555.56 A from 0.628. The variants
    // part on code 7, where only A adds 9 c A, on code 12, where A gives 0, and on the default e50
    // of codes 2 and 6.
    const TipCase cases[] = {
        {"clay", 1, 1, 1, {0.04, 8.0, 0.0, 0.006, 0.0, 0.0}, 9 * 8 * A, 9 * 8 * A, 0.006, 0.006, 3},
        {"clay with tip input", 1, 1, 1, {0.04, 8.0, 0.0, 0.006, 40.0, 0.0}, 40 * A, 40 * A, 0.006, 0.006, 3},
        {"stiff clay e50 default", 1, 1, 2, {0.04, 8.0, 0.0, 0.0, 0.0, 0.0}, 9 * 8 * A, 9 * 8 * A, e_stiff, e_clay,
         3},
        {"sand 32 deg driven", 1, 1, 4, {0.04, 0.0, phi32, 0.001, 0.0, 0.0}, 28 * 600 * A * 0.04,
         28 * 600 * A * 0.04, 0.001, 0.001, 4},
        {"sand drilled below 30 deg", 1, 2, 4, {0.04, 0.0, 0.5, 0.001, 0.0, 0.0}, sp(0.1f), sp(0.1f), 0.001, 0.001,
         4},
        {"sand drilled at 0.5236", 1, 2, 8, {0.04, 0.0, sp(0.5236f), 0.001, 0.0, 0.0}, sp(222.2f) * A,
         sp(222.2f) * A, 0.001, 0.001, 8},
        {"sand drilled 0.55", 1, 2, 4, {0.04, 0.0, 0.55, 0.001, 0.0, 0.0}, sp(222.2f) * A, sp(222.2f) * A, 0.001,
         0.001, 4},
        {"sand drilled at 0.628", 1, 2, 4, {0.04, 0.0, sp(0.628f), 0.001, 0.0, 0.0}, sp(555.56f) * A,
         sp(555.56f) * A, 0.001, 0.001, 4},
        {"sand drilled SI 0.55", 2, 2, 4, {10.0, 0.0, 0.55, 0.001, 0.0, 0.0}, 1530 * S, 1530 * S, 0.001, 0.001, 4},
        {"sand drilled SI 0.65", 2, 2, 4, {10.0, 0.0, 0.65, 0.001, 0.0, 0.0}, 3830 * S, 3830 * S, 0.001, 0.001, 4},
        {"sand drilled SI 0.5", 2, 2, 4, {10.0, 0.0, 0.5, 0.001, 0.0, 0.0}, sp(0.1f), sp(0.1f), 0.001, 0.001, 4},
        {"sand drilled other units 0.5", 3, 2, 4, {10.0, 0.0, 0.5, 0.001, 0.0, 0.0}, sp(0.1f), sp(0.1f), 0.001,
         0.001, 4},
        {"sand drilled other units 0.55", 3, 2, 4, {10.0, 0.0, 0.55, 0.001, 0.0, 0.0}, 0.0, 0.0, 0.001, 0.001, 4},
        {"silt driven", 1, 1, 7, {0.045, 2.0, 0.6, 0.01, 0.0, 0.0}, nq06 * 600 * A * 0.045 + 9 * 2 * A,
         nq06 * 600 * A * 0.045, 0.01, 0.01, 7},
        {"silt drilled", 1, 2, 7, {0.045, 2.0, 0.6, 0.01, 0.0, 0.0}, sp(222.2f) * A + 9 * 2 * A, sp(222.2f) * A,
         0.01, 0.01, 7},
        {"cohesive sand", 1, 1, 4, {0.04, 0.2, 0.0, 0.01, 0.0, 0.0}, 9 * 0.2 * A, 9 * 0.2 * A, 0.01, 0.01, 3},
        {"sand of strength 0.1", 1, 1, 4, {0.04, 0.1, 0.0, 0.01, 0.0, 0.0}, 8 * 600 * A * 0.04,
         8 * 600 * A * 0.04, 0.01, 0.01, 4},
        {"sand at phi 1e-4", 1, 1, 8, {0.04, 0.2, sp(1e-4f), 0.01, 0.0, 0.0}, 8 * 600 * A * 0.04,
         8 * 600 * A * 0.04, 0.01, 0.01, 8},
        // A strength without friction makes the tip a clay (code 3) after the e50
        // default of its own code.
        {"code 6", 1, 1, 6, {0.04, 8.0, 0.0, 0.0, 0.0, 0.0}, 9 * 8 * A, 9 * 8 * A, 0.0, e_clay, 3},
        {"code 6 with friction", 1, 1, 6, {0.04, 8.0, 0.6, 0.0, 0.0, 0.0}, 9 * 8 * A, 9 * 8 * A, 0.0, e_clay, 6},
        {"code 12", 1, 1, 12, {0.04, 0.0, 0.6, 0.01, 0.0, 0.0}, 0.0, nq06 * 600 * A * 0.04, 0.01, 0.01, 12},
        {"code 9 with tip input", 1, 1, 9, {0.04, 8.0, 0.6, 0.01, 30.0, 0.0}, 30 * A, 30 * A, 0.01, 0.01, 9},
        {"code 11", 1, 1, 11, {0.04, 8.0, 0.6, 0.01, 0.0, 0.0}, 9 * 8 * A, 9 * 8 * A, 0.01, 0.01, 11},
        {"code 5", 1, 2, 5, {0.04, 8.0, 0.6, 0.01, 0.0, 0.0}, 9 * 8 * A, 9 * 8 * A, 0.01, 0.01, 5},
        {"sand with tip input", 1, 1, 4, {0.04, 0.0, 0.6, 0.01, 50.0, 0.0}, 50 * A, 50 * A, 0.01, 0.01, 4},
    };
    for (const TipCase& c : cases) {
        // Set before the calls because neither variant takes the unit system as an argument.
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.iunit;
        // The rows of unit system 3 share the metric layer and area.
        const bool si = c.iunit != 1;
        SET_LAYER(0.0, si ? 30.0 : 1200.0, c.code, c.soil);
        const double x = si ? 15.0 : 600.0, area = si ? S : A;
        for (int variant : {0, 1}) {
            const std::string what = std::string(c.what) + (variant == 0 ? " A" : " B");
            int b = c.code, status = 0;
            // No expected value is negative, so an output that was never written cannot pass, not
            // even where 0 is expected.
            double q = -1.0, e50 = -1.0, cu = -1.0;
            if (variant == 0) {
                TIP_CAPACITY_A(x, area, x, c.method, b, q, e50, cu, status);
            } else {
                TIP_CAPACITY_B(x, area, x, c.method, b, q, e50, cu, status);
            }
            EXPECT_EQ(status, 0) << what;
            expect_close(q, variant == 0 ? c.q_a : c.q_b, what);
            // Exact, as e50 is either the layer's value or a default and is not computed.
            EXPECT_EQ(e50, variant == 0 ? c.e50_a : c.e50_b) << what;
            // The strength is reported as found in the layer, also where the capacity does not use
            // it.
            EXPECT_EQ(cu, c.soil.c) << what;
            EXPECT_EQ(b, c.b) << what;
        }
    }
}

TEST_F(AxialRules, TipCapacityStopsOnAFailedLookup) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    using Fn = void (*)(const double&, const double&, const double&, const int&, int&, double&, double&, double&,
                        int&);
    // Both variants have the same signature, so one loop can drive them through function pointers.
    const Fn variants[2] = {TIP_CAPACITY_A, TIP_CAPACITY_B};
    // A tip below the profile: the strength lookup fails first and Q is not set.
    for (Fn fn : variants) {
        SET_LAYER(0.0, 1200.0, 1, {0.04, 8.0, 0.0, 0.01, 0.0, 0.0});
        int b = 1, status = 0;
        double q = -1.0, e50 = 0.0, c = 0.0;
        const auto out = capture([&] { fn(1300.0, 113.1, 1300.0, 1, b, q, e50, c, status); });
        EXPECT_EQ(status, 23);
        // The value set before the call has to survive, so a caller that ignores the status would
        // go on with its old Q.
        EXPECT_EQ(q, -1.0);
        EXPECT_EQ(out.results, soil_lookups_test::W2(1300.0));
        EXPECT_EQ(out.log, soil_lookups_test::W2(1300.0));
    }
    // Only the unit weight fails: variant B looks it up for every code
    // outside the clays, variant A for the friction soils only.
    struct Case {
        int code, status_a, status_b;
    };
    // Each row gives the code and the status expected from A and from B. Codes 1 and 3 pass in
    // both, codes 4 and 7 fail in both, and the other five fail in B only.
    const Case cases[] = {{1, 0, 0}, {3, 0, 0}, {4, 22, 22}, {7, 22, 22}, {5, 0, 22}, {6, 0, 22},
                          {9, 0, 22}, {11, 0, 22}, {12, 0, 22}};
    for (const Case& k : cases) {
        for (int v : {0, 1}) {
            // The friction of 0.6 matters: with strength 8 and no friction, code 4 would be turned
            // into the clay code 3, which needs no unit weight.
            SET_LAYER(0.0, 1200.0, k.code, {0.04, 8.0, 0.6, 0.01, 0.0, 0.0});
            // Repeated on each pass because SET_LAYER has just restored the full profile; the tip
            // at 600 then lies below its end at 300.
            SHORTEN_UNIT_WEIGHT_PROFILE(300.0);
            int b = k.code, status = 0;
            double q = -1.0, e50 = 0.0, c = 0.0;
            const auto out = capture([&] { variants[v](600.0, 113.1, 600.0, 1, b, q, e50, c, status); });
            const int want = v == 0 ? k.status_a : k.status_b;
            EXPECT_EQ(status, want) << k.code << " variant " << v;
            // Where no failure is expected the log has to be empty, so a lookup that failed
            // without setting the status would still be noticed.
            EXPECT_EQ(out.log, want ? soil_lookups_test::W1(600.0) : "") << k.code << " variant " << v;
        }
    }
}

}  // namespace
