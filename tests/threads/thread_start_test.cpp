// The run's threads: the wait the engine gives its parallel regions, and
// what a run leaves of it on the calling thread.
#include <gtest/gtest.h>

#include <omp.h>

#include <vector>

#include "threads/processors.h"
#include "threads/thread_start.h"
#include "support/scoped_env.h"

extern "C" int kmp_get_blocktime(void);

namespace {

// The wait variables in the environment (null = not set) and whether the
// engine then chooses the wait.
struct Case {
    const char* omp_wait_policy;
    const char* kmp_blocktime;
    bool engine;
};

TEST(WorkerThreads, TheEngineChoosesTheWaitOnlyWhenTheUserSetNone) {
    const Case cases[] = {
        {nullptr, nullptr, true},  {"active", nullptr, false}, {"passive", nullptr, false}, {nullptr, "200", false},
        {"", nullptr, false},      {"active", "0", false},     {nullptr, "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ENGINE_CHOOSES_WAIT(c.omp_wait_policy, c.kmp_blocktime), c.engine)
            << (c.omp_wait_policy ? c.omp_wait_policy : "(unset)") << " "
            << (c.kmp_blocktime ? c.kmp_blocktime : "(unset)");
}

// The spin time each thread of a region that the calling thread starts
// waits with after the region (a thread of the team that did not run: -1).
std::vector<int> spin_times_in_a_region() {
    std::vector<int> seen(4, -1);
#pragma omp parallel num_threads(4)
    seen[std::size_t(omp_get_thread_num())] = kmp_get_blocktime();
    return seen;
}

TEST(WorkerThreads, ARunSpinsItsOwnTimeAndGivesTheCallerItsTimeBack) {
    const Case cases[] = {
        {nullptr, nullptr, true}, {"passive", nullptr, false}, {"active", nullptr, false}, {nullptr, "5", false},
    };
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "4"};
    for (const Case& c : cases) {
        const ScopedEnv policy{"OMP_WAIT_POLICY", c.omp_wait_policy};
        const ScopedEnv spin{"KMP_BLOCKTIME", c.kmp_blocktime};
        const int before = kmp_get_blocktime();
        ASSERT_NE(before, WORKER_SPIN_MS);  // else the case would show nothing
        ASSERT_GE(START_WORKER_THREADS().PROCESSORS, 1);
        const int during = c.engine ? WORKER_SPIN_MS : before;
        EXPECT_EQ(kmp_get_blocktime(), during);
        for (int seen : spin_times_in_a_region()) {
            if (seen != -1) {
                EXPECT_EQ(seen, during);
            }
        }
        END_WORKER_THREADS();
        EXPECT_EQ(kmp_get_blocktime(), before);
        EXPECT_EQ(MAX_THREADS(), 4);  // the run's thread limit lifted
    }
}

}  // namespace

namespace {

// The processors a run takes under an address-space room of ROOM bytes:
// each thread beyond those that exist costs its bytes, beside the reserve.
std::size_t g_room = 0;
bool room_for(std::size_t bytes) { return bytes <= g_room; }

TEST(WorkerThreads, TheTeamHoldsTheThreadsTheRoomLeftHolds) {
    constexpr std::size_t MB = std::size_t(1) << 20;
    struct Case {
        std::size_t room;
        int wanted, made;
        int expected;
    };
    // 72 MB a thread (an 8 MB stack and a 64 MB arena), 160 MB reserved.
    const Case cases[] = {
        {0, 8, 1, 1},                   // no room: the calling thread alone
        {159 * MB, 8, 1, 1},            // not even the reserve
        {160 * MB + 71 * MB, 8, 1, 1},  // one thread short of a second
        {160 * MB + 72 * MB, 8, 1, 2},
        {160 * MB + 5 * 72 * MB, 8, 1, 6},
        {160 * MB + 7 * 72 * MB, 8, 1, 8},  // room for all
        {std::size_t(1) << 40, 8, 1, 8},    // never more than wanted
        {0, 8, 6, 6},                       // threads made earlier cost nothing
        {160 * MB + 72 * MB, 8, 6, 7},
        {0, 4, 6, 4},  // more made than wanted: wanted
        {0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        g_room = c.room;
        EXPECT_EQ(PROCESSORS_THAT_FIT(c.wanted, c.made, 72 * MB, 160 * MB, room_for), c.expected)
            << c.room / MB << " MB, " << c.wanted << " wanted, " << c.made << " made";
    }
}

// The thread rule of a model of four piles: the processors less two (less
// one for two or three), never more than the piles.
int team_of_four_piles(int processors) {
    const int n = processors > 3 ? processors - 2 : (processors > 1 ? processors - 1 : 1);
    return n < 4 ? n : 4;
}

// The team is what the run's loops use on the processors taken, and the
// processors are the most whose team fits.
TEST(WorkerThreads, TheProcessorsTakenAreTheMostWhoseTeamFits) {
    constexpr std::size_t MB = std::size_t(1) << 20;
    struct Case {
        std::size_t room;
        int wanted, made;
        int expected;
    };
    const Case cases[] = {
        {0, 8, 1, 2},                   // two processors: a team of one thread
        {160 * MB + 71 * MB, 8, 1, 2},  // one thread short of a team of two
        {160 * MB + 72 * MB, 8, 1, 4},  // a team of two: three or four processors
        {160 * MB + 2 * 72 * MB, 8, 1, 5},
        {160 * MB + 3 * 72 * MB, 8, 1, 8},  // four threads: every processor
        {0, 8, 4, 8},                       // the team made by an earlier call
        {0, 8, 3, 5},
        {0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        g_room = c.room;
        const int taken = PROCESSORS_THAT_FIT(c.wanted, c.made, 72 * MB, 160 * MB, room_for, team_of_four_piles);
        EXPECT_EQ(taken, c.expected) << c.room / MB << " MB, " << c.wanted << " wanted, " << c.made << " made";
    }
    EXPECT_EQ(TEAM_ON_PROCESSORS(8, team_of_four_piles), 4);
    EXPECT_EQ(TEAM_ON_PROCESSORS(8, nullptr), 8);
    EXPECT_EQ(TEAM_ON_PROCESSORS(0, team_of_four_piles), 1);
}

// A run starts a team of the threads its loops use, not one for every
// processor: four piles on eight processors, four threads.
TEST(WorkerThreads, TheTeamIsSizedToTheLoops) {
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};
    const WorkerStart w = START_WORKER_THREADS(team_of_four_piles);
    EXPECT_EQ(w.REFUSAL, 0);
    EXPECT_EQ(w.PROCESSORS, 8);
    EXPECT_EQ(w.TEAM, 4);
    EXPECT_EQ(RUN_THREAD_LIMIT(), 4);
    EXPECT_EQ(RUN_PROCESSOR_LIMIT(), 8);
    EXPECT_EQ(NUM_PROCS(), 8);
    END_WORKER_THREADS();
    EXPECT_EQ(RUN_THREAD_LIMIT(), 0);
    EXPECT_EQ(RUN_PROCESSOR_LIMIT(), 0);
}

}  // namespace
