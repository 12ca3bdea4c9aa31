// The number of load cycles a loading counts.
#include <gtest/gtest.h>

#include "base/storage_reset.h"
#include "model/current_loading_control.h"

namespace {

// A loading counts at least one load cycle: none given (0), a negative
// number or a fraction count one; one or more are kept.
TEST(LoadingCycleCount, FewerThanOneCountsOne) {
    const struct {
        double given, counted;
    } cases[] = {{0.0, 1.0}, {-3.0, 1.0}, {0.5, 1.0}, {1.0, 1.0}, {2.0, 2.0}, {50.0, 50.0}};
    for (const auto& c : cases) EXPECT_EQ(LOADING_CYCLE_COUNT(c.given), c.counted) << c.given;
    // Before any loading's control is set (the generators' own tests call
    // them so), the control counts one cycle.
    CURRENT_LOADING_CONTROL.CYCLES = 0.0;
    RESET_ALL_STORAGE();
    EXPECT_EQ(CURRENT_LOADING_CONTROL.CYCLES, 1.0);
}

}  // namespace
