// The run's threads: the wait the engine gives its parallel regions, and
// what a run leaves of it on the calling thread.
#include <gtest/gtest.h>

#include <omp.h>

#include <vector>

#include "fileio/clock.h"
#include "fileio/thread_start.h"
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
        ASSERT_GE(START_WORKER_THREADS(), 1);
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
