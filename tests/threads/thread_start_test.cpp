// The run's threads: the processors a run takes and the team it starts.
#include <gtest/gtest.h>

#include <omp.h>

#include <vector>

#include "threads/processors.h"
#include "threads/thread_start.h"
#include "support/scoped_env.h"

namespace {


// The processors a run takes under an address-space room of ROOM bytes:
// each thread beyond those that exist costs its bytes, beside the reserve.
std::size_t g_room = 0;
bool room_for(std::size_t bytes) { return bytes <= g_room; }

constexpr std::size_t MB = std::size_t(1) << 20;

// A room, the processors wanted, the threads made before, and the
// processors expected.
struct RoomCase {
    std::size_t room;
    int wanted, made;
    int expected;
};

TEST(WorkerThreads, TheTeamHoldsTheThreadsTheRoomLeftHolds) {
    // 72 MB a thread (an 8 MB stack and a 64 MB arena), 160 MB reserved.
    const RoomCase cases[] = {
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
    for (const RoomCase& c : cases) {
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

// The thread rule of a model of more piles than processors.
int team_of_many_piles(int processors) {
    return processors > 3 ? processors - 2 : (processors > 1 ? processors - 1 : 1);
}

// The team is what the run's loops use on the processors taken, and the
// processors are the most whose team fits.
TEST(WorkerThreads, TheProcessorsTakenAreTheMostWhoseTeamFits) {
    const RoomCase cases[] = {
        {0, 8, 1, 2},                   // two processors: a team of one thread
        {160 * MB + 71 * MB, 8, 1, 2},  // one thread short of a team of two
        {160 * MB + 72 * MB, 8, 1, 4},  // a team of two: three or four processors
        {160 * MB + 2 * 72 * MB, 8, 1, 5},
        {160 * MB + 3 * 72 * MB, 8, 1, 8},  // four threads: every processor
        {0, 8, 4, 8},                       // the team made by an earlier call
        {0, 8, 3, 5},
        {0, 1, 1, 1},
    };
    for (const RoomCase& c : cases) {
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

// The runtime's thread count (OMP_NUM_THREADS, here set on the calling
// thread) may name more threads than the machine has processors; the run
// still takes the machine's processors and starts the team the thread rule
// gives on them, no worker that no loop would use.
TEST(WorkerThreads, TheRuntimesThreadCountStartsNoThreadBeyondTheProcessors) {
    const ScopedEnv procs{"ZORVA_NUM_PROCS", nullptr};
    const ScopedEnv request{"ZORVA_THREADS", nullptr};
    const int machine = omp_get_num_procs();
    const int before = omp_get_max_threads();
    omp_set_num_threads(4 * machine);
    const WorkerStart w = START_WORKER_THREADS(team_of_many_piles);
    omp_set_num_threads(before);
    EXPECT_EQ(w.REFUSAL, 0);
    EXPECT_EQ(w.PROCESSORS_WANTED, machine);
    EXPECT_EQ(w.PROCESSORS, machine);
    EXPECT_EQ(w.TEAM, TEAM_ON_PROCESSORS(machine, team_of_many_piles));
    EXPECT_EQ(RUN_THREAD_LIMIT(), w.TEAM);
    END_WORKER_THREADS();
}

}  // namespace
