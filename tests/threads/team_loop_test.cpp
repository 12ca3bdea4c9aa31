// The loops on the run's team: every item runs once, the first work once,
// whatever the items and threads; the runs of items shrink to one.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "fileio/clock.h"
#include "threads/team_loop.h"

namespace {

TEST(TeamLoop, EveryItemOnceAndTheFirstWorkOnce) {
    struct Case {
        int first, last, threads, team;  // team: the run's limit (0: none)
    };
    const Case cases[] = {{1, 0, 4, 4},    {1, 1, 4, 4},   {1, 3, 4, 4},  {1, 16, 4, 4},
                          {1, 16, 2, 4},   {5, 200, 3, 8}, {1, 7, 1, 4},  {1, 50, 4, 0},
                          {-3, 2500, 6, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last << " on " << c.threads << " of " << c.team);
        LIMIT_RUN_THREADS(c.team);
        const int items = c.last >= c.first ? c.last - c.first + 1 : 0;
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(items));
        std::atomic<int> first_work{0};
        std::atomic<int> outside{0};
        RUN_TEAM_LOOP(
            c.first, c.last, c.threads, [&] { ++first_work; },
            [&](int i) {
                if (i < c.first || i > c.last) {
                    ++outside;
                    return;
                }
                ++runs[std::size_t(i - c.first)];
            });
        EXPECT_EQ(first_work.load(), 1);
        EXPECT_EQ(outside.load(), 0);
        for (int k = 0; k < items; ++k) EXPECT_EQ(runs[std::size_t(k)].load(), 1) << "item " << c.first + k;
    }
    LIMIT_RUN_THREADS(0);
}

// Sixteen items on two threads: runs of a quarter of what is left, then of
// one item.
TEST(TeamLoop, RunsShrinkToOneItem) {
    TeamLoopItems items(1, 16, 2);
    std::vector<int> sizes;
    int begin = 0, end = 0, next = 1;
    while (items.take(begin, end)) {
        EXPECT_EQ(begin, next);
        next = end;
        sizes.push_back(end - begin);
    }
    EXPECT_EQ(next, 17);
    EXPECT_EQ(sizes, (std::vector<int>{4, 3, 2, 1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
