// The next load factor of a target-deflection search from the history of the
// point's runs.
#include "capstiff/target_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/storage_reset.h"
#include "model/target_deflection_state.h"

namespace {

struct Pair {
    double disp, factor;
};

// Sets the history and the target, runs the search, returns the factor.
double next_factor(const std::vector<Pair>& history, double target) {
    TargetDeflectionState& S = TARGET_DEFLECTION_STATE;
    S.HIST_COUNT = int(history.size());
    for (int k = 1; k <= int(history.size()) && k <= TARGET_HISTORY_SIZE; ++k) {
        S.HIST_DISP(k) = history[std::size_t(k - 1)].disp;
        S.HIST_FACTOR(k) = history[std::size_t(k - 1)].factor;
    }
    S.TARGET_DISP = target;
    S.SEARCH_FACTOR = -99.0;
    NEXT_TARGET_LOAD_FACTOR();
    return S.SEARCH_FACTOR;
}

class TargetSearch : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
};

TEST_F(TargetSearch, FactorsOfTheCases) {
    struct Case {
        const char* what;
        std::vector<Pair> history;
        double target, factor;
    };
    const Case cases[] = {
        {"empty history", {}, 0.8, 0.0},
        {"secant through the origin", {{0.5, 1.0}}, 0.8, 1.6},
        {"displacement 0", {{0.0, 1.0}}, 0.8, 1.0},
        {"displacement below the single-precision 1e-4", {{0.0000999, 0.7}}, 0.8, 1.0},
        {"displacement just above it", {{-0.0001001, 0.5}}, 0.8, 0.8 * 0.5 / -0.0001001},
        {"interpolation after reordering", {{0.2, 0.5}, {0.6, 1.5}, {0.4, 1.0}}, 0.5, 1.25},
        {"extrapolation beyond the largest", {{0.1, 1.0}, {0.3, 2.0}, {0.4, 3.0}}, 0.6, 5.0},
        {"extrapolation below the smallest", {{0.2, 1.0}, {0.4, 2.0}, {0.6, 3.0}}, 0.1, 0.5},
        {"target on a displacement of the history", {{0.2, 1.0}, {0.4, 2.0}, {0.6, 3.0}}, 0.4, 2.0},
        // A linear group: the second run meets the target exactly.
        {"linear response", {{0.0, 0.0}, {0.25, 1.0}}, 0.5, 2.0},
        // Equal displacements of the bracketing runs: the middle of them.
        {"equal displacements", {{0.3, 1.0}, {0.3, 2.0}}, 0.5, 1.5},
        {"equal displacements at the top", {{0.1, 0.5}, {0.4, 1.0}, {0.4, 2.0}}, 0.6, 1.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(next_factor(c.history, c.target), c.factor, 1e-12 * (1.0 + std::fabs(c.factor))) << c.what;
}

TEST_F(TargetSearch, LastPairGoesToItsPlaceInTheHistory) {
    const TargetDeflectionState& S = TARGET_DEFLECTION_STATE;
    next_factor({{0.2, 0.5}, {0.6, 1.5}, {0.4, 1.0}}, 0.5);
    const double d1[] = {0.2, 0.4, 0.6}, f1[] = {0.5, 1.0, 1.5};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(S.HIST_DISP(k), d1[k - 1]);
        EXPECT_EQ(S.HIST_FACTOR(k), f1[k - 1]);
    }
    next_factor({{0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}, {0.05, 0.1}}, 0.5);
    const double d2[] = {0.05, 0.1, 0.2, 0.3}, f2[] = {0.1, 0.3, 0.6, 0.9};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(S.HIST_DISP(k), d2[k - 1]);
        EXPECT_EQ(S.HIST_FACTOR(k), f2[k - 1]);
    }
    // A new pair of equal factor goes after the pairs of that factor; an
    // ordered history stays as it is.
    next_factor({{0.1, 1.0}, {0.3, 2.0}, {0.25, 1.0}}, 0.2);
    EXPECT_EQ(S.HIST_DISP(2), 0.25);
    EXPECT_EQ(S.HIST_DISP(3), 0.3);
}

TEST_F(TargetSearch, CountBeyondTheHistoryIsReadWithinIt) {
    // 25 pairs claimed, 20 kept: the search uses the 20 and writes nothing
    // after them.
    std::vector<Pair> h;
    for (int k = 1; k <= 20; ++k) h.push_back({0.1 * k, 1.0 * k});
    TargetDeflectionState& S = TARGET_DEFLECTION_STATE;
    S.COMPUTED_DISP = 123.0;
    next_factor(h, 2.5);
    S.HIST_COUNT = 25;
    S.TARGET_DISP = 2.5;
    NEXT_TARGET_LOAD_FACTOR();
    EXPECT_NEAR(S.SEARCH_FACTOR, 25.0, 1e-12);
    EXPECT_EQ(S.HIST_COUNT, 25);
    EXPECT_EQ(S.COMPUTED_DISP, 123.0);
}

// The factor proposed kept clear of the factors whose runs converged for
// part of their load: history factors 0.5, 0.726 (the reached factor of a
// run asked at 2.904), 2.84 and 7.45 (a run above the failed one that
// converged).
TEST_F(TargetSearch, FactorsClearOfFailedOnes) {
    next_factor({{0.01, 0.5}, {0.0037, 0.726}, {0.0463, 2.84}, {0.314, 7.45}}, 0.05);
    struct Case {
        const char* what;
        double proposed;
        std::vector<double> failed;
        double factor;
    };
    const Case cases[] = {
        {"no failed factor", 2.904, {}, 2.904},
        {"below the failed factor", 2.9, {2.904}, 2.9},
        {"the failed factor itself", 2.904, {2.904}, (2.84 + 2.904) / 2.0},
        {"beyond it", 5.0, {2.904}, (2.84 + 2.904) / 2.0},
        {"the failed factor nearest to 0 bounds", 5.0, {4.0, 2.904}, (2.84 + 2.904) / 2.0},
        {"only the one in the way counts", 3.0, {4.0, 2.95}, (2.84 + 2.95) / 2.0},
        {"a failed factor of the other side is not in the way", 2.904, {-2.0}, 2.904},
        {"no history factor below it: the middle of 0 and it", 0.45, {0.4}, 0.2},
        {"empty slots", 2.904, {0.0, 0.0}, 2.904},
        {"a negative search", -3.0, {-2.0}, -1.0},
    };
    for (const Case& c : cases) {
        const double got = FACTOR_CLEAR_OF_FAILURES(c.proposed, c.failed.data(), int(c.failed.size()));
        EXPECT_NEAR(got, c.factor, 1e-14) << c.what;
        for (const double f : c.failed) EXPECT_NE(got, f) << c.what;
    }
}

}  // namespace
