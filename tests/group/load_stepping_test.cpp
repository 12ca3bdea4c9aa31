// Load stepping: the sequence of load factors for an increment, the exact
// final factor 1, the retry with half the increment after a failure, the end
// when the increment falls below its minimum, and the soil movement in force
// scaled once by the load factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numeric.h"
#include "base/storage_reset.h"
#include "fileio/layout.h"
#include "group/load_stepping.h"
#include "model/group_step_state.h"
#include "model/numeric_constants.h"
#include "model/soil_movement_input.h"

namespace {

class LoadSteppingTest : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        NUMERIC_CONSTANTS.EPS_1E14 = 1e-14;
    }
    void TearDown() override { RESET_ALL_STORAGE(); }

    // Runs the stepping with the outcome of each attempted step given by
    // fails(factor); returns the factors printed with F10.4, one per step
    // attempted.
    template <class F>
    std::vector<std::string> run(double inc, double min_inc, F fails, LoadStepping& s) {
        std::vector<std::string> seen;
        BEGIN_LOAD_STEPPING(s, inc);
        int guard = 0;
        while (MORE_LOAD_STEPS(s) && ++guard < 100) {
            START_LOAD_STEP(s);
            std::string t;
            FORMAT_LAYOUT_ARGS(t, "(F10.4)", TCUR);
            seen.push_back(t.substr(0, t.size() - 1));
            if (fails(TCUR))
                LOAD_STEP_FAILED(s, min_inc);
            else
                LOAD_STEP_CONVERGED(s);
        }
        return seen;
    }
};

using V = std::vector<std::string>;

TEST_F(LoadSteppingTest, FactorsOfAnIncrement) {
    LoadStepping s;
    auto never = [](double) { return false; };
    EXPECT_EQ(run(0.25, 0.01, never, s), (V{"    0.2500", "    0.5000", "    0.7500", "    1.0000"}));
    EXPECT_EQ(s.STEP, 4);
    EXPECT_EQ(s.CONVERGED_FACTOR, 1.0);
    // 0.3 + 0.3 + 0.3 lies just below 0.9; the last step is exactly 1, not 1.2.
    EXPECT_EQ(run(0.3, 0.01, never, s), (V{"    0.3000", "    0.6000", "    0.9000", "    1.0000"}));
    EXPECT_EQ(TCUR, 1.0);
    // One step at 1.0; the next factor 2.0 ends the stepping.
    EXPECT_EQ(run(1.0, 0.01, never, s), (V{"    1.0000"}));
    EXPECT_EQ(s.NEXT_FACTOR, 2.0);
    // Above 1: no step at all, nothing converged, the last step not failed.
    EXPECT_EQ(run(1.5, 0.01, never, s), V{});
    EXPECT_EQ(s.STEP, 0);
    EXPECT_EQ(s.CONVERGED_FACTOR, 0.0);
    EXPECT_EQ(s.LAST_FAILED, 0);
}

TEST_F(LoadSteppingTest, HalvingAndRetry) {
    LoadStepping s;
    // A failure at 1.0 after 0.3, 0.6, 0.9 retries at 1.0 - 0.15 = 0.85, then
    // goes on with the smaller increment: 1.0 (0.85 + 0.15).
    int failures = 0;
    auto once_at_one = [&](double t) { return t == 1.0 && failures++ == 0; };
    EXPECT_EQ(run(0.3, 0.1, once_at_one, s),
              (V{"    0.3000", "    0.6000", "    0.9000", "    1.0000", "    0.8500", "    1.0000"}));
    EXPECT_EQ(s.DTCUR, 0.15);
    EXPECT_EQ(s.STEP, 5);
    EXPECT_EQ(s.ENDED_SHORT, 0);

    // Increment 0.25, minimum 0.1: every step beyond 0.25 fails. 0.5 fails,
    // 0.375 is tried with 0.125, fails, and 0.0625 < 0.1 ends the loading
    // with the converged factor 0.25.
    auto beyond_quarter = [](double t) { return t > 0.25; };
    EXPECT_EQ(run(0.25, 0.1, beyond_quarter, s), (V{"    0.2500", "    0.5000", "    0.3750"}));
    EXPECT_EQ(s.ENDED_SHORT, 1);
    EXPECT_EQ(s.LAST_FAILED, 1);
    EXPECT_EQ(s.CONVERGED_FACTOR, 0.25);
    EXPECT_EQ(s.NEXT_FACTOR, sp(1.1f));
    EXPECT_EQ(s.STEP, 2);

    // No step converges: the step number stays 1 with the last step failed.
    auto always = [](double) { return true; };
    EXPECT_EQ(run(0.5, 0.2, always, s), (V{"    0.5000", "    0.2500"}));
    EXPECT_EQ(s.STEP, 1);
    EXPECT_EQ(s.LAST_FAILED, 1);
    EXPECT_EQ(s.CONVERGED_FACTOR, 0.0);
}

// The movement in force is the input movement times the load factor, once:
// the soil routines read it as it stands.
TEST_F(LoadSteppingTest, SoilMovementScaledOnce) {
    SoilMovementInput& m = SOIL_MOVEMENT_INPUT;
    m.NUM_SOILMOVE_POINTS = 2;
    m.SOILMOVE_Y_INPUT(1) = 2.0;
    m.SOILMOVE_Y_INPUT(2) = -4.0;
    m.SOILMOVE_Z_INPUT(1) = 1.0;
    m.SOILMOVE_Z_INPUT(2) = 3.0;
    m.SOILMOVE_Y(3) = 7.0;  // beyond the profile: untouched
    LoadStepping s;
    BEGIN_LOAD_STEPPING(s, 0.5);
    for (int k = 0; k < 2; ++k) {
        START_LOAD_STEP(s);
        EXPECT_EQ(m.SOILMOVE_Y(1), 2.0 * TCUR);
        EXPECT_EQ(m.SOILMOVE_Y(2), -4.0 * TCUR);
        EXPECT_EQ(m.SOILMOVE_Z(1), 1.0 * TCUR);
        EXPECT_EQ(m.SOILMOVE_Z(2), 3.0 * TCUR);
        LOAD_STEP_CONVERGED(s);
    }
    EXPECT_EQ(m.SOILMOVE_Y(2), -4.0);  // at factor 1 the input itself
    SET_LOAD_FACTOR(0.25);            // the converged factor of a partial solution
    EXPECT_EQ(m.SOILMOVE_Y(1), 0.5);
    EXPECT_EQ(m.SOILMOVE_Z(2), 0.75);
    EXPECT_EQ(m.SOILMOVE_Y(3), 7.0);
    EXPECT_EQ(m.SOILMOVE_Y_INPUT(1), 2.0);
}

}  // namespace
