// The number of load cycles a loading counts.
#include <gtest/gtest.h>

#include "model/current_loading_control.h"

namespace {

// A loading counts at least one load cycle: none given (0), a negative
// number or a fraction count one; one or more are kept.
TEST(LoadingCycleCount, FewerThanOneCountsOne) {
    const struct {
        double given, counted;
    } cases[] = {{0.0, 1.0}, {-3.0, 1.0}, {0.5, 1.0}, {1.0, 1.0}, {2.0, 2.0}, {50.0, 50.0}};
    for (const auto& c : cases) EXPECT_EQ(LOADING_CYCLE_COUNT(c.given), c.counted) << c.given;
}

}  // namespace
