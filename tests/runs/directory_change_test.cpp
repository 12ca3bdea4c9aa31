// The run's folder is the directory current when the call starts: another
// thread of the caller that changes the process's directory again and again
// while a run of 400 piles goes on moves, creates and loses no file of the
// run. Every file is in the run's folder, the other directory holds nothing,
// and the reports are those of an undisturbed run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runs/planted_files.h"
#include "scale/grid_model.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// A two-dimensional group of 400 piles under a rigid cap, one load case in
// four steps, without reduction factors: a long run, many openings of its
// progress, stop and scratch files.
std::string grid_input() {
    GridModel m;
    m.side = 400;
    m.dim = 2;
    m.factor_mode = 0;
    m.combinations = 0;
    return GRID_MODEL_INPUT(m);
}

TEST(DirectoryChange, ARunKeepsItsFolderWhileAnotherThreadChangesDirectory) {
    const ScopedEnv clock("ZORVA_DATE_TIME", "2016 03 05 09 07 03");
    const ScopedEnv procs("ZORVA_NUM_PROCS", "4");
    const std::string input = grid_input();
    RunFiles plain;
    {
        RunFolder folder;
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", input);
        plain = RUN_FILES_OF(folder, IZORVA(ZORVA_REQUEST_CODE));
    }
    ASSERT_EQ(plain.status, ZORVA_STATUS_COMPLETED);

    RunFolder other;  // made first: the run's folder is the current directory
    RunFolder folder;
    folder.write_names(folder.default_names());
    folder.write_file("run.inp", input);
    std::atomic<bool> started{false}, ended{false};
    std::atomic<long> changes{0};
    // The first stop check comes after the run has taken its folder and
    // opened its first files: from then on the directory changes all along.
    const StopCheckChange start([&] {
        started = true;
        return true;
    });
    std::thread mover([&] {
        while (!started && !ended) std::this_thread::yield();
        while (!ended) {
            if (chdir(other.dir().c_str()) != 0 || chdir(folder.dir().c_str()) != 0) ADD_FAILURE() << "chdir";
            ++changes;
        }
    });
    const int status = CALL_WITHIN(folder, 1200);
    ended = true;
    mover.join();
    ASSERT_EQ(chdir(folder.dir().c_str()), 0);

    EXPECT_GT(changes.load(), 1000);
    EXPECT_TRUE(other.files().empty()) << other.files().front();
    const RunFiles got = RUN_FILES_OF(folder, status);
    EXPECT_EQ(got.status, ZORVA_STATUS_COMPLETED);
    ASSERT_EQ(got.names, plain.names);
    for (std::size_t k = 0; k < plain.names.size(); ++k)
        EXPECT_EQ(FIRST_DIFFERENCE(got.texts[k], plain.texts[k]), "") << plain.names[k];
}

}  // namespace
