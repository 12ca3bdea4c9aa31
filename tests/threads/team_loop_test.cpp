// The loops on the process's workers: every item runs once, the first work
// once on the calling thread, whatever the items, threads and idle
// processors; loops that follow each other fast never mix (a worker late
// for one loop touches nothing of the next); a loop inside a loop, or from
// a second thread, runs alone; the runs of items shrink to one; a run
// started on a full machine starts its workers only when processors are
// idle.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/scoped_env.h"
#include "threads/machine_load.h"
#include "threads/processors.h"
#include "threads/team_loop.h"
#include "threads/thread_start.h"

namespace {

// Sets the idle processors the loops see (ZORVA_IDLE_PROCS) for a test's
// length.
class IdleProcessors {
public:
    explicit IdleProcessors(int n) : text_(std::to_string(n)), env_("ZORVA_IDLE_PROCS", text_.c_str()) {}

private:
    std::string text_;
    ScopedEnv env_;
};

TEST(TeamLoop, EveryItemOnceAndTheFirstWorkOnceOnTheCallingThread) {
    struct Case {
        int first, last, threads, team, idle;  // team: the run's limit (0: none)
    };
    const Case cases[] = {{1, 0, 4, 4, 8},     {1, 1, 4, 4, 8},   {1, 3, 4, 4, 8},  {1, 16, 4, 4, 8},
                          {1, 16, 2, 4, 8},    {5, 200, 3, 8, 8}, {1, 7, 1, 4, 8},  {1, 50, 4, 0, 8},
                          {-3, 2500, 6, 8, 8}, {1, 400, 6, 8, 1}, {1, 400, 6, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << ".." << c.last << " on " << c.threads << " of " << c.team
                                          << ", " << c.idle << " idle");
        const IdleProcessors idle(c.idle);
        LIMIT_RUN_THREADS(c.team);
        const int items = c.last >= c.first ? c.last - c.first + 1 : 0;
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(items));
        std::atomic<int> first_work{0};
        std::atomic<int> outside{0};
        std::thread::id first_on;
        RUN_TEAM_LOOP(
            c.first, c.last, c.threads,
            [&] {
                ++first_work;
                first_on = std::this_thread::get_id();
            },
            [&](int i) {
                if (i < c.first || i > c.last) {
                    ++outside;
                    return;
                }
                ++runs[std::size_t(i - c.first)];
            });
        EXPECT_EQ(first_work.load(), 1);
        EXPECT_EQ(first_on, std::this_thread::get_id());
        EXPECT_EQ(outside.load(), 0);
        for (int k = 0; k < items; ++k) EXPECT_EQ(runs[std::size_t(k)].load(), 1) << "item " << c.first + k;
    }
    LIMIT_RUN_THREADS(0);
}

// Thousands of short loops in a row, each on items and counters of its own
// on the calling thread's stack, of sizes that change from loop to loop: a
// worker that took a run of one loop and is still in it while the next
// starts, or came too late, must neither run the next loop's items with the
// last loop's work nor count them twice.
TEST(TeamLoop, LoopsInQuickSuccessionNeverMix) {
    const IdleProcessors idle(8);
    for (int loop = 0; loop < 4000; ++loop) {
        const int items = 1 + loop % 13;
        const int threads = 2 + loop % 5;
        std::vector<int> seen(std::size_t(items), 0);
        std::atomic<int> count{0};
        const int tag = loop;
        RUN_TEAM_LOOP(1, items, threads, [&](int i) {
            seen[std::size_t(i - 1)] += 1 + tag;
            ++count;
        });
        ASSERT_EQ(count.load(), items) << "loop " << loop;
        for (int k = 0; k < items; ++k) ASSERT_EQ(seen[std::size_t(k)], 1 + tag) << "loop " << loop << " item " << k;
    }
}

// Where every processor is busy with other work, the calling thread runs
// every item; where some are idle, workers take items that the calling
// thread leaves (it is held up on its first item).
TEST(TeamLoop, WorkersJoinOnlyWhereProcessorsAreIdle) {
    for (const int n : {0, 4}) {
        SCOPED_TRACE(std::to_string(n) + " idle");
        const IdleProcessors idle(n);
        std::atomic<int> elsewhere{0};
        const std::thread::id caller = std::this_thread::get_id();
        RUN_TEAM_LOOP(1, 8, 4, [&](int i) {
            if (i == 1) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (std::this_thread::get_id() != caller) ++elsewhere;
        });
        if (n == 0) {
            EXPECT_EQ(elsewhere.load(), 0);
        } else {
            EXPECT_GT(elsewhere.load(), 0);
        }
    }
}

// A loop posted from an item of a loop, or from another thread while a loop
// runs, runs on its own calling thread, every item once.
TEST(TeamLoop, ALoopInsideALoopOrBesideItRunsAlone) {
    const IdleProcessors idle(8);
    std::vector<std::atomic<int>> inner(64);
    std::atomic<int> beside{0};
    std::atomic<bool> go{false};
    std::thread other([&] {
        while (!go.load()) std::this_thread::yield();
        RUN_TEAM_LOOP(1, 100, 4, [&](int) { ++beside; });
    });
    RUN_TEAM_LOOP(1, 8, 4, [&](int i) {
        if (i == 1) go.store(true);
        RUN_TEAM_LOOP(1, 8, 4, [&](int j) { ++inner[std::size_t(8 * (i - 1) + j - 1)]; });
    });
    other.join();
    for (std::size_t k = 0; k < inner.size(); ++k) EXPECT_EQ(inner[k].load(), 1) << k;
    EXPECT_EQ(beside.load(), 100);
}

// A forked child has none of its parent's workers: its loops start their
// own and run every item once.
TEST(TeamWorkers, AForkedChildRunsItsLoops) {
    const IdleProcessors idle(8);
    RUN_TEAM_LOOP(1, 40, 4, [](int) {});
    ASSERT_GE(TEAM_WORKERS(), 1);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<int> count{0};
        RUN_TEAM_LOOP(1, 1000, 4, [&](int) { ++count; });
        _exit(count.load() == 1000 && TEAM_WORKERS() == 3 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A run that starts on a full machine starts no worker; its loops run on
// the calling thread until processors are idle, and the loop that finds
// them starts the workers it can use, never more than the run's team. In a
// forked child, which starts with no worker.
TEST(TeamWorkers, ARunStartedOnAFullMachineStartsItsWorkersWhenProcessorsAreIdle) {
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int fault = 0;
        std::atomic<int> count{0};
        setenv("ZORVA_IDLE_PROCS", "0", 1);
        const WorkerStart w = START_WORKER_THREADS([](int) { return 4; });
        if (w.TEAM != 4 || TEAM_WORKERS() != 0) fault |= 1;
        RUN_TEAM_LOOP(1, 100, 4, [&](int) { ++count; });
        if (count.load() != 100 || TEAM_WORKERS() != 0) fault |= 2;
        setenv("ZORVA_IDLE_PROCS", "1", 1);
        RUN_TEAM_LOOP(1, 100, 4, [&](int) { ++count; });
        if (count.load() != 200 || TEAM_WORKERS() != 1) fault |= 4;
        setenv("ZORVA_IDLE_PROCS", "64", 1);
        RUN_TEAM_LOOP(1, 100, 4, [&](int) { ++count; });
        if (count.load() != 300 || TEAM_WORKERS() != 3) fault |= 8;
        END_WORKER_THREADS();
        _exit(fault);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Sixteen items on two threads: runs of a quarter of what is left, then of
// one item.
TEST(TeamLoop, RunsShrinkToOneItem) {
    std::vector<int> sizes;
    for (int left = 16; left > 0;) {
        const int run = TEAM_LOOP_RUN(left, 2);
        sizes.push_back(run);
        left -= run;
    }
    EXPECT_EQ(sizes, (std::vector<int>{4, 3, 2, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(TEAM_LOOP_RUN(3, 8), 1);  // at least one item
    EXPECT_EQ(TEAM_LOOP_RUN(5, 0), 2);  // fewer than one thread counts as one
}

TEST(MachineLoad, RunnableThreadsOfTheSystemsLine) {
    struct Case {
        const char* text;
        int runnable;
    };
    const Case cases[] = {{"0.50 0.40 0.30 3/250 1234\n", 3},
                          {"21.89 10.28 4.09 24/283 14746\n", 24},
                          {"1.00 1.00 1.00 /250 1\n", -1},
                          {"1.00 1.00 1.00 12", -1},
                          {"", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(RUNNABLE_IN_LOADAVG(c.text, int(std::string(c.text).size())), c.runnable) << c.text;
    }
}

// No processor is idle unless some were idle at the last reading and at
// the one before it; then those of the less busy reading are; the calling
// thread takes one.
TEST(MachineLoad, IdleProcessorsAreThoseIdleAtBothReadings) {
    struct Case {
        int procs, others, others_before;
        int idle;
    };
    const Case cases[] = {
        {8, 0, -1, 7},   // an idle machine, no reading before
        {8, 0, 0, 7},    // idle at both
        {8, 0, 7, 0},    // full a moment ago: no worker joins
        {8, 7, 0, 0},    // full now
        {8, 3, 1, 6},    // idle at both: the less busy reading counts
        {8, 1, 3, 6},
        {8, 1, 0, 7},    // a thread of other work for an instant
        {8, 6, 7, 0},    // a processor left for an instant: none
        {8, 6, 5, 2},
        {8, 12, -1, 0},  // more other work than processors
        {8, -1, 5, 8},   // no count: taken to be idle
        {1, 0, 0, 0},    // one processor: the calling thread's
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IDLE_PROCESSORS_OF(c.procs, c.others, c.others_before), c.idle)
            << c.procs << " processors, " << c.others << " and " << c.others_before << " others";
    }
}

}  // namespace
