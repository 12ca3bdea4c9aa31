// The pile loops of the force sums and of the group tangent run with the
// thread count the rule chooses for the loading, not with the runtime's
// default: each pile analysis records the thread count of the loop it runs
// in. What
// the piles write and the loop's status are those of one thread.
#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/fvec.h"
#include "group/fvec2d.h"
#include "group/stiff.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "pile/analyze_pile_3d.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "threads/team_workers.h"

namespace {

std::atomic<int> g_team_low{0}, g_team_high{0};

void record_team() {
    const int n = TEAM_LOOP_THREADS();
    int low = g_team_low.load();
    while (n < low && !g_team_low.compare_exchange_weak(low, n)) {
    }
    int high = g_team_high.load();
    while (n > high && !g_team_high.compare_exchange_weak(high, n)) {
    }
}

void TEAM_PILE_3D(const int&, FArray<double, 6>& F, const FArray<double, 6>&, int&) {
    record_team();
    for (int i = 1; i <= 6; ++i) F(i) = 0.0;
}

void TEAM_PILE_2D(const int&, const HeadDisp2D&, const HeadTransform2D&, double& Q, double& V, double& M, int&) {
    record_team();
    Q = V = M = 0.0;
}

// A pile that writes a line naming itself and the status it starts with;
// pile 7 fails with one code, pile 15 later in time with another.
void WARNING_PILE(int p, int& STATUS) {
    WRITE_LAYOUT(RESULTS_FILE, "(' PILE',I3,' STARTS WITH',I3)", p, STATUS);
    if (p == 7) STATUS = 23;
    if (p == 15) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        STATUS = 21;
    }
}

void WARNING_PILE_3D(const int& p, FArray<double, 6>& F, const FArray<double, 6>&, int& STATUS) {
    for (int i = 1; i <= 6; ++i) F(i) = 0.0;
    WARNING_PILE(p, STATUS);
}

void WARNING_PILE_2D(const int& p, const HeadDisp2D&, const HeadTransform2D&, double& Q, double& V, double& M,
                     int& STATUS) {
    Q = V = M = 0.0;
    WARNING_PILE(p, STATUS);
}

// Runs one of the three pile loops over zero cap vectors: 0 the 3D force
// sum, 1 the 2D force sum, 2 the 3D group tangent.
void run_loop(int loop, int& st) {
    if (loop == 0) {
        CapVector6 F, U;
        FVEC(F, U, st);
    } else if (loop == 1) {
        CapVector3 F, U;
        FVEC2D(F, U, st);
    } else {
        CapMatrix6 K;
        CapVector6 U, DU;
        STIFF(K, U, DU, 3, 0, st);
    }
}

class PileLoopThreads : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
        PILE_GEOM.NPILE = 20;
        for (int p = 1; p <= 20; ++p) {
            PILE_GEOM.PILE_BETA(p) = 1.5707963267948966;
            PILE_GEOM.PILE_ROW_COUNT(p) = 1.0;
        }
        PILE_FORCES_3D = TEAM_PILE_3D;
        PILE_FORCES_2D = TEAM_PILE_2D;
    }
    void TearDown() override {
        PILE_FORCES_3D = ANALYZE_PILE_3D;
        PILE_FORCES_2D = ANALYZE_PILE_2D;
    }
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};
};

TEST_F(PileLoopThreads, EveryLoopRunsWithTheLoadingsCount) {
    struct Case {
        int requested, npile, team;
    };
    // Requested 3 of 8 processors; automatic (8 - 2); more than the piles;
    // one thread after a loading with more.
    const Case cases[] = {{3, 20, 3}, {0, 20, 6}, {8, 5, 5}, {1, 20, 1}, {2, 20, 2}};
    const int defaults = omp_get_max_threads();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        PILE_GEOM.NPILE = c.npile;
        CURRENT_LOADING_CONTROL.REQUESTED_THREADS = c.requested;
        for (int loop = 0; loop < 3; ++loop) {
            SCOPED_TRACE(loop);
            g_team_low = 1000;
            g_team_high = 0;
            int st = 0;
            run_loop(loop, st);
            EXPECT_EQ(g_team_low.load(), c.team);
            EXPECT_EQ(g_team_high.load(), c.team);
        }
        EXPECT_GE(CURRENT_LOADING_CONTROL.THREADS_USED_MAX, c.team);
    }
    // The runtime's own default is left as it was.
    EXPECT_EQ(omp_get_max_threads(), defaults);
}

TEST_F(PileLoopThreads, PilesWriteInPileOrderAndTheLowestFailingPileGivesTheStatus) {
    PILE_FORCES_3D = WARNING_PILE_3D;
    PILE_FORCES_2D = WARNING_PILE_2D;
    RunFolder folder;
    for (int loop = 0; loop < 3; ++loop) {
        SCOPED_TRACE(loop);
        std::string single;
        for (const int requested : {1, 8}) {
            SCOPED_TRACE(requested);
            CURRENT_LOADING_CONTROL.REQUESTED_THREADS = requested;
            ASSERT_EQ(UNIT_OPEN(RESULTS_FILE, "out.txt", UnitMode::WRITE_NEW), 0);
            int st = 0;
            run_loop(loop, st);
            UNIT_CLOSE(RESULTS_FILE);
            EXPECT_EQ(st, 23);
            const std::string text = folder.read_file("out.txt");
            if (requested == 1) {
                single = text;
                // Every pile starts with the loop's status, those after a
                // failed one too.
                for (const char* later : {" PILE  8 STARTS WITH", " PILE 16 STARTS WITH"}) {
                    EXPECT_NE(text.find(std::string(later) + "  0\n"), std::string::npos) << text;
                    EXPECT_EQ(text.find(std::string(later) + " 2"), std::string::npos) << text;
                }
                EXPECT_LT(text.find(" PILE  1 "), text.find(" PILE  2 "));
                EXPECT_LT(text.find(" PILE 19 "), text.find(" PILE 20 "));
            } else {
                EXPECT_EQ(text, single);
            }
        }
    }
    // A loop entered with a status keeps it when no pile changes it.
    PILE_GEOM.NPILE = 5;
    int st = 36;
    CapVector6 F, U;
    FVEC(F, U, st);
    EXPECT_EQ(st, 36);
}

}  // namespace
