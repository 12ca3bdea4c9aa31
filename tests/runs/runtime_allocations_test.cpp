// The threading runtime allocates memory only while a call starts its team,
// never in the loops over the piles: a failed allocation inside the runtime
// ends the process, so after the team's start every failed allocation is
// the engine's own and ends the run with a status. Whole runs of the host in
// child processes, under a preload that counts the allocations of the
// process and those of the runtime, or makes one of them fail.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <sstream>
#include <string>

#include "host/host_files.h"
#include "support/pipe_pile_input.h"

namespace fs = std::filesystem;
using host_test::exit_code_of;
using host_test::read_file;
using host_test::shell_quote;
using host_test::write_file;

namespace {

// Eight vertical piles on a 2 x 4 grid at 1.8 m, 0.61 m pipes of 20
// increments, sand over sand over clay, no reduction factors: one load case
// in two steps, then COMBINATIONS combinations of it (each as many loops
// over the piles again), every loading on LOADING_THREADS threads (0: the
// rule's count).
std::string group_input(int loading_threads, int combinations) {
    std::ostringstream s;
    s << "RUNTIME ALLOCATIONS\nSI UNITS\n* CONTROL PARAMETERS\n"
         "2 3 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0\n* PILE CAP\n8.0 4.0 1.2 0.0 0.0 0\n";
    s << "* LOAD CASES\n1 0 0 0 0\n0 0 " << loading_threads
      << " 1 0 100 100\n1.0E-6 1.0E-7 0.5 0.1\nLOAD CASE\n0 0 0 0 0 0 0 0\n1 1 1.0 0 0.0 0.0 0 0 0\n0\n"
         "1 1 1 1 0 0 0 0 1 1 1 1 1 1 1 1 1 1 0 0 0 0 0 0 0\n1\n"
         "6000.0 600.0 -300.0 400.0 200.0 250.0 -1.0 0.3 -0.2\n0\n0\n";
    s << "* LOAD COMBINATIONS\n" << combinations << " 0 0 0 0\n";
    for (int k = 1; k <= combinations; ++k) {
        s << "0 0 " << loading_threads
          << " 1 0 100 100\n1.0E-6 1.0E-7 0.5 0.1\nCOMBINATION\n1.0 1.0 1\n1 1 0 0.0 0.0 0 0 0\n0\n"
             "1 1 1 1 0 0 0 0 1 1 1 1 1 1 1 1 1 1 0 0 0 0 0 0 0\n1\n1 "
          << 1.0 + 0.1 * k << "\n";
    }
    s << "* DISTRIBUTED LOAD SETS\n0\n* PILE GROUPS\n8\n";
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 4; ++j)
            s << "2 2 1 0 0 0 0 0 1 1\n0.0 0.0 1.0 1.0 1.0 1.0 1.0\n0.0 " << -2.7 + 1.8 * j << " "
              << -0.9 + 1.8 * i << " 0.0 90.0 0.0 0.0\n";
    }
    s << PIPE_610_PILE(20) << SAND_OVER_CLAY_LAYERS(4) << CURVES_OF_PILE_ROW_1_3D();
    return s.str();
}

// The OpenMP runtime registers each process that starts it in a file of
// /dev/shm named by the process's number, and removes it at the process's
// end; a process that ended without the runtime's end (a forked child that
// left with _exit, a process ended by a signal) leaves its file behind. A
// later process given the same number finds that file and takes another
// path through the runtime's start, with more allocations. The files of
// processes no longer alive are removed before each counted run, so that
// the counts of two runs compare.
void remove_registrations_of_ended_processes() {
    const std::string prefix = "__KMP_REGISTERED_LIB_";
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator("/dev/shm", ec)) {
        const std::string name = e.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove(e.path(), ec);
    }
}

struct HostRun {
    int code = -1;         // the exit code; -1 when it ended on a signal
    std::string printed;   // standard output and error
    long allocations = 0;  // of the whole process
    long runtime = 0;      // of them, called from the threading runtime
    long runtime_last = 0; // the number of the runtime's last one among all
};

class RuntimeAllocations : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zorva_runtime_allocs_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Runs the host with --threads HOST_THREADS on a machine of four
    // processors on INPUT (as NAME.inp); FAIL_AT > 0 makes that allocation
    // of the process fail.
    HostRun run(const std::string& name, const std::string& input, int host_threads, long fail_at = 0) {
        const fs::path folder = root_ / name;
        fs::remove_all(folder);
        write_file(folder / (name + ".inp"), input);
        const fs::path counts = folder / "counts";
        const fs::path printed = folder / "printed";
        std::string command = "cd " + shell_quote(folder.string()) +
                              " && env ZORVA_NUM_PROCS=4 ZORVA_DATE_TIME='2016 03 05 09 07 03'"
                              " ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"
                              " LD_PRELOAD=" + shell_quote(ZORVA_PROCESS_ALLOC_PATH) +
                              " ZORVA_PROCESS_ALLOC_COUNT=" + shell_quote(counts.string());
        if (fail_at > 0) command += " ZORVA_PROCESS_ALLOC_FAIL=" + std::to_string(fail_at);
        command += " " + shell_quote(ZORVA_HOST_PATH) + " --threads " + std::to_string(host_threads) + " " +
                   shell_quote(name + ".inp") + " >" + shell_quote(printed.string()) + " 2>&1 </dev/null";
        HostRun r;
        remove_registrations_of_ended_processes();
        r.code = exit_code_of(command);
        r.printed = read_file(printed);
        std::istringstream(read_file(counts)) >> r.allocations >> r.runtime >> r.runtime_last;
        return r;
    }

    fs::path root_;
};

// One load case against the load case and two combinations: the runtime's
// count is the same, with the loops on every thread of the team, on half of
// it (the others waiting at the loop's end), and on the calling thread only.
TEST_F(RuntimeAllocations, DoNotGrowWithTheLoops) {
    struct Case {
        int host_threads;
        int loading_threads;
    };
    for (const Case c : {Case{4, 4}, Case{4, 2}, Case{1, 0}}) {
        SCOPED_TRACE("host threads " + std::to_string(c.host_threads) + ", loading threads " +
                     std::to_string(c.loading_threads));
        const HostRun one = run("one", group_input(c.loading_threads, 0), c.host_threads);
        const HostRun three = run("three", group_input(c.loading_threads, 2), c.host_threads);
        ASSERT_EQ(one.code, 0) << one.printed;
        ASSERT_EQ(three.code, 0) << three.printed;
        EXPECT_GT(three.allocations, one.allocations);  // the counts are of these runs
        EXPECT_GT(one.runtime, 0);
        EXPECT_EQ(three.runtime, one.runtime);
    }
}

// A failed allocation anywhere after the runtime's last one (evenly spread
// over the rest of a run at four threads, three loadings) ends the run with
// an exit code and the host's closing line: never a signal, never a word of
// the runtime. The runtime's allocations all come early (the team's start),
// so the faults cover most of the run.
TEST_F(RuntimeAllocations, AFailedAllocationAfterTheTeamStartsEndsWithAStatus) {
    const std::string input = group_input(4, 2);
    const HostRun whole = run("whole", input, 4);
    ASSERT_EQ(whole.code, 0) << whole.printed;
    ASSERT_GT(whole.runtime_last, 0);
    EXPECT_LT(whole.runtime_last, whole.allocations / 4);
    constexpr int points = 6;
    const long span = whole.allocations - whole.runtime_last;
    for (int k = 1; k <= points; ++k) {
        const long n = whole.runtime_last + span * k / (points + 1);
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(whole.allocations));
        const HostRun r = run("fault", input, 4, n);
        EXPECT_GE(r.code, 0) << r.printed;
        EXPECT_LT(r.code, 128) << r.printed;
        EXPECT_EQ(r.printed.find("OMP:"), std::string::npos) << r.printed;
        EXPECT_NE(r.printed.find("zorva: "), std::string::npos) << r.printed;  // the host's closing line
    }
}

}  // namespace
