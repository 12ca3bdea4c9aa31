// The engine's worker threads: the static division of a region's items,
// every thread of a team running once, an exception in a worker reaching the
// caller, a region inside a region running alone.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "base/thread_team.h"

namespace {

TEST(ThreadTeam, StaticBlocksInOrder) {
    struct Case {
        int first, last, team;
        std::vector<int> sizes;  // items of threads 0, 1, ...
    };
    const Case cases[] = {
        {1, 10, 3, {4, 3, 3}}, {1, 9, 3, {3, 3, 3}}, {1, 2, 4, {1, 1, 0, 0}}, {5, 4, 2, {0, 0}}, {1, 1, 1, {1}},
    };
    for (const Case& c : cases) {
        // The first item not yet handed out. Each non-empty block must start here, so the blocks
        // leave no gap and never overlap: 1 to 10 on three threads gives 1-4, 5-7 and 8-10.
        int next = c.first;
        for (int t = 0; t < c.team; ++t) {
            int lo = 0, hi = 0;
            TEAM_BLOCK(c.first, c.last, t, c.team, lo, hi);
            // An idle thread must get hi equal to lo - 1 exactly, since its size is compared with
            // 0, as for threads 2 and 3 when two items meet a team of four.
            EXPECT_EQ(hi - lo + 1, c.sizes[std::size_t(t)]) << c.last << " items, thread " << t;
            if (hi >= lo) {
                EXPECT_EQ(lo, next);
                next = hi + 1;
            }
        }
        // For the empty range 5 to 4 no block moves next, so it stays at 5.
        EXPECT_EQ(next, c.last >= c.first ? c.last + 1 : c.first);
    }
}

TEST(ThreadTeam, EveryItemOnceOnTheThreadOfItsBlock) {
    for (int team : {1, 2, 5, 8}) {
        for (int repeat = 0; repeat < 50; ++repeat) {
            // Slot 0 stays unused so that items 1 to 100 index directly; atomic counts keep a
            // duplicate run visible even if two threads hit the same item.
            std::vector<std::atomic<int>> seen(101);
            std::vector<int> size(101, 0);
            PARALLEL_FOR(team, 1, 100, [&](int i) {
                seen[std::size_t(i)].fetch_add(1);
                size[std::size_t(i)] = TEAM_SIZE();
            });
            for (int i = 1; i <= 100; ++i) {
                ASSERT_EQ(seen[std::size_t(i)].load(), 1) << "item " << i << ", team " << team;
                ASSERT_EQ(size[std::size_t(i)], team);
            }
        }
    }
    EXPECT_EQ(TEAM_SIZE(), 1);
}

TEST(ThreadTeam, WorkerExceptionReachesTheCallerAfterTheRegion) {
    std::atomic<int> done{0};
    EXPECT_THROW(PARALLEL_TEAM(4,
                               [&](int thread, int) {
                                   if (thread == 3) throw std::runtime_error("worker");
                                   done.fetch_add(1);
                               }),
                 std::runtime_error);
    // Threads 0, 1 and 2 count themselves, while thread 3 throws before its increment.
    EXPECT_EQ(done.load(), 3);  // the others ran to their end
    // The team is usable afterwards.
    std::atomic<int> again{0};
    PARALLEL_TEAM(4, [&](int, int) { again.fetch_add(1); });
    EXPECT_EQ(again.load(), 4);
}

TEST(ThreadTeam, NestedRegionRunsOnItsCallerAlone) {
    std::atomic<int> inner_calls{0}, inner_team_max{0};
    PARALLEL_TEAM(3, [&](int, int) {
        // Each of the three outer threads runs this body once as thread 0 of a team of one, giving
        // 3 calls rather than 9.
        PARALLEL_TEAM(3, [&](int thread, int team) {
            inner_calls.fetch_add(1);
            if (team > inner_team_max.load()) inner_team_max.store(team);
            EXPECT_EQ(thread, 0);
        });
        // Leaving the inner region must restore the outer team's size.
        EXPECT_EQ(TEAM_SIZE(), 3);
    });
    EXPECT_EQ(inner_calls.load(), 3);
    EXPECT_EQ(inner_team_max.load(), 1);
}

}  // namespace
