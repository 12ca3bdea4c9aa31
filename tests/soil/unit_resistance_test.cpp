// Unit side friction and end bearing of the soil table: estimates for both pile
// methods by soil model code, English, SI and other units, the depth measured
// from the top of the soil profile, the input values that switch the estimates
// off, and the lookup statuses that end the routine (values computed by hand,
// axial_rules_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "soil/axial/unit_resistance.h"
#include "soil/axial_soil_support.h"

namespace {

using axial_test::SET_LAYER;
using axial_test::SHORTEN_UNIT_WEIGHT_PROFILE;
using axial_test::Soil;
using soil_lookups_test::SoilLookupsFixture;

// Holds what one COMPUTE_UNIT_RESISTANCE call returns, or what a case wants from it; the brace
// lists below depend on this field order. A flag of 0 with zero values is also what an input value
// that switches the estimate off leaves behind.
struct Result {
    int fsest;
    double fs_driven, fs_drilled;
    int qbest;
    double qb_driven, qb_drilled;
};

// The tolerance is relative: a wanted 90 may be off by 9e-11. A wanted zero leaves no such margin,
// so it has to be met exactly.
void expect_close(double got, double want, const std::string& what) {
    if (want == 0.0) {
        EXPECT_EQ(got, 0.0) << what;
    } else {
        EXPECT_NEAR(got, want, 1e-12 * std::fabs(want)) << what;
    }
}

void expect_result(const Result& got, const Result& want, const std::string& what) {
    EXPECT_EQ(got.fsest, want.fsest) << what;
    expect_close(got.fs_driven, want.fs_driven, what + " FS_DRIVEN");
    expect_close(got.fs_drilled, want.fs_drilled, what + " FS_DRILLED");
    EXPECT_EQ(got.qbest, want.qbest) << what;
    expect_close(got.qb_driven, want.qb_driven, what + " QB_DRIVEN");
    expect_close(got.qb_drilled, want.qb_drilled, what + " QB_DRILLED");
}

class UnitResistance : public SoilLookupsFixture {
protected:
    // The status goes through by reference and is not set here, so callers start it at 0.
    Result run(int code, double x, int& status) {
        // No case wants -1, so an output that the routine fails to write shows up as a mismatch.
        // This matters most where a lookup ends the routine early and zeros are wanted.
        Result r{-1, -1.0, -1.0, -1, -1.0, -1.0};
        COMPUTE_UNIT_RESISTANCE(code, x, r.fsest, r.fs_driven, r.fs_drilled, r.qbest, r.qb_driven, r.qb_drilled,
                                status);
        return r;
    }
};

// The soil surface lies at 100 in (English and other units, layer down to
// 1300 in) or 2 m (SI, down to 40 m); the depths used are below it.
TEST_F(UnitResistance, EstimatesByCodeAndUnitSystem) {
    const double nq06 = 37.510403442382795;  // Nq at 57.296 x 0.6 rad
    // The sand case with this angle can be followed by hand: 340 - 100 = 240 in of depth, times
    // 0.045 gives 10.8, and times 28 gives the wanted driven end bearing of 302.4.
    const double phi32 = 0.5585031974121099;  // 32 degrees by 57.296
    // The float literal is not exactly 222.2 once widened to double; the gap is far above the
    // 1e-12 tolerance, so a plain 222.2 would fail. Wanted values such as 5.5000001192092896 carry
    // the same single precision rounding.
    const double e222 = sp(222.2f);
    struct Case {
        const char* what;
        int iunit, code;
        // In order: unit weight, cohesion, friction angle in radians, a value that stays 0 in this
        // table, tip input and side input.
        Soil soil;
        double x;
        Result want;
    };
    // Clay of cohesion 10 wants 9 x 10 = 90 for both end bearings. At the surface the side
    // estimate raises the depth from 0 to 1 in, and the end bearing that follows uses it, hence
    // the factor 1.0 beside nq06. The side input of 5e-11 for code 5 is too small to switch the
    // estimate off, yet it comes back as both friction values.
    const Case cases[] = {
        {"clay", 1, 1, {0.04, 10.0, 0.0, 0.0, 0.0, 0.0}, 340.0, {1, 4.949232003839766, 5.5000001192092896, 1, 90, 90}},
        {"clay with side input", 1, 1, {0.04, 10.0, 0.0, 0.0, 0.0, 2.5}, 340.0, {0, 0, 0, 1, 90, 90}},
        {"clay with tip input", 1, 1, {0.04, 10.0, 0.0, 0.0, 60.0, 0.0}, 340.0,
         {1, 4.949232003839766, 5.5000001192092896, 0, 0, 0}},
        {"clay at the surface", 1, 1, {0.04, 10.0, 0.0, 0.0, 0.0, 0.0}, 100.0,
         {1, 1.2574334296829353, 5.5000001192092896, 1, 90, 90}},
        {"sand at the surface", 1, 4, {0.045, 0.0, 0.6, 0.0, 0.0, 0.0}, 100.0,
         {1, 0.020278944222085045, 0.05400000214576721, 1, nq06 * 0.045 * 1.0, e222}},
        // Without the side estimate the surface depth stays 0.
        {"sand at the surface with side input", 1, 4, {0.045, 0.0, 0.6, 0.0, 0.0, 2.5}, 100.0,
         {0, 0, 0, 1, 0, e222}},
        {"sand 32 deg", 1, 4, {0.045, 0.0, phi32, 0.0, 0.0, 0.0}, 340.0,
         {1, 4.405176756239894, 9.679625518514218, 1, 302.4, e222}},
        {"sand SI 0.65", 2, 4, {10.0, 0.0, 0.65, 0.0, 0.0, 0.0}, 8.0,
         {1, 30.294558381632974, 54.06206016267995, 1, 2669.0881118774423, 3830}},
        {"sand SI 0.55", 2, 8, {10.0, 0.0, 0.55, 0.0, 0.0, 0.0}, 8.0,
         {1, 23.961156539528407, 54.06206016267995, 1, 1563.0721893310551, 1530}},
        {"sand SI 0.5", 2, 4, {10.0, 0.0, 0.5, 0.0, 0.0, 0.0}, 8.0,
         {1, 21.033724530231463, 54.06206016267995, 1, 1070.2080688476562, sp(0.1f)}},
        {"sand other units 0.65", 3, 4, {0.045, 0.0, 0.65, 0.0, 0.0, 0.0}, 340.0,
         {1, 5.453020508693935, 12.96000051498413, 1, 480.43586013793947, 480.43586013793947}},
        {"sand other units 0.5", 3, 4, {0.045, 0.0, 0.5, 0.0, 0.0, 0.0}, 340.0,
         {1, 3.7860704154416633, 12.96000051498413, 1, 192.63745239257815, sp(0.1f)}},
        {"silt", 1, 7, {0.045, 2.0, 0.6, 0.0, 0.0, 0.0}, 340.0,
         {1, 7.190736621024859, 10.779625542356076, 1, 423.11235717773417, 240.1999969482422}},
        {"code 12", 1, 12, {0.045, 2.0, 0.6, 0.0, 0.0, 0.0}, 340.0, {1, 0, 0, 1, 0, 0}},
        {"code 5", 1, 5, {0.04, 8.0, 0.6, 0.0, 0.0, 5e-11}, 340.0, {1, 5e-11, 5e-11, 1, 72, 72}},
        {"cohesive sand", 1, 4, {0.045, 0.2, 0.0, 0.0, 0.0, 0.0}, 340.0,
         {1, -0.7535822375293536, 9.679625518514218, 1, 9 * 0.2, 9 * 0.2}},
        {"code 6", 1, 6, {0.04, 12.0, 0.6, 0.0, 0.0, 0.0}, 340.0,
         {1, 1.2000000178813934, 1.2000000178813934, 1, 108, 108}},
        {"code 9", 1, 9, {0.04, 12.0, 0.6, 0.0, 0.0, 0.0}, 340.0,
         {1, 1.2000000178813934, 1.2000000178813934, 1, 108, 108}},
        {"code 11", 1, 11, {0.04, 10.0, 0.6, 0.0, 0.0, 0.0}, 340.0,
         {1, 4.949232003839766, 5.5000001192092896, 1, 90, 90}},
    };
    for (const Case& c : cases) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = c.iunit;
        if (c.iunit == 2) {
            SET_LAYER(2.0, 40.0, c.code, c.soil);
        } else {
            SET_LAYER(100.0, 1300.0, c.code, c.soil);
        }
        int status = 0;
        // The call runs inside capture so that the log it writes can be compared; an estimate that
        // succeeds must log nothing.
        const auto out = capture([&] { expect_result(run(c.code, c.x, status), c.want, c.what); });
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_EQ(out.log, "") << c.what;
    }
}

TEST_F(UnitResistance, LookupStatusesEndTheRoutine) {
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    struct Case {
        const char* what;
        int code;
        double side;
        bool short_unit_weight;
        double x;
        int status;
        Result want;
        bool w5;  // the side-friction warning, else the unit-weight one (or none)
    };
    // Side input 2.5 skips the side estimate, so for sand the first unit weight lookup to fail is
    // the one in the end bearing. Without that input, clay already fails in the side estimate,
    // after its flag has become 1.
    const Case cases[] = {
        {"below the profile", 1, 0.0, false, 1400.0, 25, {0, 0, 0, 0, 0, 0}, true},
        {"unit weight in the side estimate", 1, 0.0, true, 340.0, 22, {1, 0, 0, 0, 0, 0}, false},
        {"unit weight in the end bearing", 4, 2.5, true, 340.0, 22, {0, 0, 0, 0, 0, 0}, false},
        {"clay needs no unit weight", 1, 2.5, true, 340.0, 0, {0, 0, 0, 1, 90, 90}, false},
    };
    for (const Case& c : cases) {
        SET_LAYER(100.0, 1300.0, c.code, {0.045, 10.0, c.code == 4 ? 0.6 : 0.0, 0.0, 0.0, c.side});
        // The layer still reaches 1300 in, but the unit weights now stop short of 340 in, so only
        // their lookup fails there.
        if (c.short_unit_weight) SHORTEN_UNIT_WEIGHT_PROFILE(200.0);
        int status = 0;
        Result got{};
        const auto out = capture([&] { got = run(c.code, c.x, status); });
        EXPECT_EQ(status, c.status) << c.what;
        expect_result(got, c.want, c.what);
        std::string warning;
        if (c.status != 0) warning = c.w5 ? soil_lookups_test::W5(c.x) : soil_lookups_test::W1(c.x);
        // The whole log is compared, so a second warning after the first failed lookup would also
        // fail the case.
        EXPECT_EQ(out.log, warning) << c.what;
    }
}

}  // namespace
