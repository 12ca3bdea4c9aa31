// The limits a scheduler or a shell gives a process (address space, open
// descriptors, stack) end a run with its status, never with the threading
// runtime ending the process: through the host program and the minimal C
// host, each run in a child process under `ulimit`, with the library and
// the hosts as they ship (no sanitizer, whose shadow memory no
// address-space limit holds).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/host_files.h"
#include "support/run_file_values.h"
#include "support/test_root.h"

namespace fs = std::filesystem;
using host_test::exit_code_of;
using host_test::read_file;
using host_test::shell_quote;

namespace {

class ProcessLimits : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = MAKE_TEST_ROOT("zorva_limits_");
    }
    void TearDown() override {
        REMOVE_TEST_ROOT(root_);
    }

    // The same date and clock for every run; nothing preloaded.
    static std::string env() {
        return "env -u LD_PRELOAD -u GLIBC_TUNABLES -u ZORVA_NUM_PROCS -u OMP_NUM_THREADS -u OMP_STACKSIZE "
               "-u KMP_STACKSIZE ZORVA_DATE_TIME='2016 03 05 09 07 03' ";
    }
    // Runs COMMAND in a child shell after the ulimit options LIMITS (e.g.
    // "-v 200000"); its exit code (-1 when it ends on a signal).
    // Descriptors that the test process holds open are closed first, so
    // that a descriptor limit counts the run's own.
    int run_limited(const std::string& limits, const std::string& command) const {
        return exit_code_of(in_bash(close_inherited() + "cd " + shell_quote(root_.string()) + " && ulimit " + limits +
                                    " && " + env() + command) +
                            " >/dev/null 2>&1 </dev/null");
    }
    static std::string close_inherited() {
        std::string text = "exec";
        for (int fd = 3; fd < 255; ++fd) text += " " + std::to_string(fd) + "<&-";
        return text + "; ";
    }
    // COMMAND run by bash, whose redirections take any descriptor number.
    static std::string in_bash(const std::string& command) { return "bash -c " + shell_quote(command); }
    std::string host(const fs::path& input, const fs::path& out, const std::string& more = "") const {
        return shell_quote(ZORVA_PLAIN_HOST_PATH) + " " + shell_quote(input.string()) + " --out " +
               shell_quote(out.string()) + more;
    }
    std::string minimal_host(const fs::path& input, const fs::path& out) const {
        return shell_quote(ZORVA_PLAIN_MINIMAL_HOST_PATH) + " " + shell_quote(ZORVA_PLAIN_LIBRARY_PATH) + " " +
               shell_quote(input.string()) + " " + shell_quote(out.string());
    }
    static fs::path example(const char* name) { return fs::path(ZORVA_SOURCE_DIR) / "examples" / name; }

    // Reports of a run that ended 0 are those of the run without a limit,
    // the thread-count lines aside; one that ended 48 names what was refused.
    static void expect_same_reports_or_refusal(const fs::path& run, const fs::path& unlimited, const std::string& base,
                                               int code) {
        const std::string log = read_file(run / (base + ".log"));
        if (code != 0) {
            EXPECT_NE(log.find("NOT ENOUGH MEMORY"), std::string::npos) << log;
            EXPECT_NE(log.find("NO STORAGE FOR "), std::string::npos) << log;
            return;
        }
        for (const char* ext : {".out", ".sum", ".pdat", ".echo", ".plot"}) {
            SCOPED_TRACE(base + ext);
            EXPECT_TRUE(WITHOUT_TIME_LINES(read_file(run / (base + ext))) ==
                        WITHOUT_TIME_LINES(read_file(unlimited / (base + ext))));
        }
    }

    fs::path root_;
};

// Address-space limits from far too small to roomy, over the 2D example and
// a three-dimensional one with a flexible cap: 0 or 48 through both hosts,
// and with the default threads wherever one thread ends 0.
TEST_F(ProcessLimits, AMemoryLimitEndsTheRunWithItsStatus) {
    struct Model {
        const char* input;
        const char* base;
    };
    const Model models[] = {{"example2d.inp", "example2d"}, {"example3d_plate.inp", "example3d_plate"}};
    // In kB, as ulimit -v counts: below the library's own storage, just
    // below and above what one thread needs, and room for a few threads.
    const int limits[] = {30000, 250000, 420000, 700000};
    for (const Model& m : models) {
        SCOPED_TRACE(m.input);
        const fs::path unlimited = root_ / (std::string(m.base) + "_unlimited");
        ASSERT_EQ(run_limited("-v unlimited", host(example(m.input), unlimited)), 0);
        for (const int limit : limits) {
            SCOPED_TRACE(limit);
            const std::string v = "-v " + std::to_string(limit);
            const fs::path by_host = root_ / (std::string(m.base) + "_host_" + std::to_string(limit));
            const fs::path one = root_ / (std::string(m.base) + "_one_" + std::to_string(limit));
            const fs::path by_c = root_ / (std::string(m.base) + "_c_" + std::to_string(limit));
            const int host_code = run_limited(v, host(example(m.input), by_host));
            const int one_code = run_limited(v, host(example(m.input), one, " --threads 1"));
            // The C host prints the status and exits 1 for any status but 0.
            const int c_code = run_limited(v, minimal_host(example(m.input), by_c) + " >" +
                                                  shell_quote((root_ / "c.out").string()));
            const std::string c_said = read_file(root_ / "c.out");
            EXPECT_TRUE(host_code == 0 || host_code == 48) << host_code;
            EXPECT_TRUE(one_code == 0 || one_code == 48) << one_code;
            EXPECT_TRUE((c_code == 0 && c_said == "status 0\n") || (c_code == 1 && c_said == "status 48\n"))
                << c_code << " " << c_said;
            if (one_code == 0) {
                EXPECT_EQ(host_code, 0) << "one thread ends 0, the default threads must too";
            }
            expect_same_reports_or_refusal(by_host, unlimited, m.base, host_code);
            expect_same_reports_or_refusal(one, unlimited, m.base, one_code);
            if (c_code == 0) expect_same_reports_or_refusal(by_c, unlimited, m.base, 0);
        }
    }
    // The smallest limit refuses every run; the largest lets every one through.
    EXPECT_EQ(run_limited("-v 30000", host(example("example2d.inp"), root_ / "small")), 48);
    EXPECT_EQ(run_limited("-v 700000", host(example("example2d.inp"), root_ / "roomy")), 0);
}

// A limit that leaves room for fewer threads than the processors says so in
// one line of the runtime log, and the run takes that many processors; a
// request beyond the machine's processors is told in the same line, which
// ends with the processors the run takes.
TEST_F(ProcessLimits, ATeamCutByTheAddressSpaceIsNoted) {
    // The 2D example's four piles: a team of more than one thread from
    // three processors on.
    if (sysconf(_SC_NPROCESSORS_ONLN) < 3) GTEST_SKIP() << "too few processors: a team of one thread";
    const long machine = sysconf(_SC_NPROCESSORS_ONLN);
    const fs::path unlimited = root_ / "unlimited";
    ASSERT_EQ(run_limited("-v unlimited", host(example("example2d.inp"), unlimited, " --threads 64")), 0);
    for (const int limit : {420000, 600000}) {
        SCOPED_TRACE(limit);
        const fs::path run = root_ / ("cut_" + std::to_string(limit));
        ASSERT_EQ(run_limited("-v " + std::to_string(limit), host(example("example2d.inp"), run, " --threads 64")), 0);
        const std::string log = read_file(run / "example2d.log");
        const std::string note = "     NOTE: 64 PROCESSORS REQUESTED, THIS MACHINE HAS " + std::to_string(machine) +
                                 "; THE ADDRESS SPACE LEFT HOLDS THREADS FOR ";
        const std::size_t at = log.find(note);
        ASSERT_NE(at, std::string::npos) << log;
        int notes = 0;
        for (std::size_t k = log.find("THE RUN TAKES"); k != std::string::npos; k = log.find("THE RUN TAKES", k + 1))
            ++notes;
        EXPECT_EQ(notes, 1) << log;
        const std::size_t end = log.find('\n', at);
        const std::string line = log.substr(at, end - at);
        const std::string taken = line.substr(line.rfind(' ') + 1);
        EXPECT_NE(line.find(" OF THE " + std::to_string(machine) + " PROCESSORS: THE RUN TAKES " + taken),
                  std::string::npos)
            << line;
        EXPECT_LT(std::stoi(taken), machine);
        // The run's line of processors: those it takes are those available.
        EXPECT_NE(log.find("/" + std::string(taken.size() == 1 ? " " : "") + taken + "\n"), std::string::npos)
            << log;
        expect_same_reports_or_refusal(run, unlimited, "example2d", 0);
    }
}

// Calls from several threads of the caller, in turn (each in a run folder of
// its own) and at once, under an address-space limit that holds the process
// with one team of the run's threads but not with a team for each calling
// thread: every call ends with its status (0, or 49 for a call made while
// another runs), the caller lives, and the reports are those of one call.
TEST_F(ProcessLimits, SeveralCallersShareOneTeam) {
    const fs::path input = example("example2d.inp");
    const auto callers = [&](const std::string& limits, const fs::path& folder, int threads, const char* mode,
                             const fs::path& said) {
        return run_limited(limits, shell_quote(ZORVA_THREAD_CALLERS_PATH) + " " +
                                       shell_quote(ZORVA_PLAIN_LIBRARY_PATH) + " " + shell_quote(input.string()) + " " +
                                       shell_quote(folder.string()) + " " + std::to_string(threads) + " 2 " + mode +
                                       " >" + shell_quote(said.string()));
    };
    // The address space the process takes at most with four threads of its
    // own, of which one calls: one team.
    const fs::path one = root_ / "one";
    ASSERT_EQ(callers("-v unlimited", one, 4, "one", root_ / "one.txt"), 0) << read_file(root_ / "one.txt");
    const std::string said = read_file(root_ / "one.txt");
    const std::size_t peak_at = said.find("VmPeak:");
    ASSERT_NE(peak_at, std::string::npos) << said;
    const long peak_kb = std::stol(said.substr(peak_at + 7));
    // Room for that and 200 MB more: less than a second team of three
    // threads (each at its 8 MB stack and 64 MB arena) beside the run's own.
    const std::string limits = "-v " + std::to_string(peak_kb + 200000);
    for (const char* mode : {"turn", "once"}) {
        SCOPED_TRACE(mode);
        const fs::path folder = root_ / mode;
        const fs::path told = root_ / (std::string(mode) + ".txt");
        EXPECT_EQ(callers(limits, folder, 4, mode, told), 0) << read_file(told);
    }
    // Every call in turn wrote the reports of one call.
    for (const char* run : {"t0_c0", "t1_c1", "t3_c1"})
        for (const char* ext : {".out", ".sum", ".pdat"}) {
            SCOPED_TRACE(std::string(run) + ext);
            EXPECT_TRUE(WITHOUT_TIME_LINES(read_file(root_ / "turn" / run / (std::string("example2d") + ext))) ==
                        WITHOUT_TIME_LINES(read_file(one / "t0_c0" / (std::string("example2d") + ext))));
        }
}

// Too few descriptors for the runtime's start end the run with 41, naming
// the shortage: a caller that leaves N descriptors free when it calls, and
// the host program under `ulimit -n`. A run that gets its files and the
// runtime its descriptor ends 0.
TEST_F(ProcessLimits, TooFewDescriptorsEndTheRunWith41) {
    const fs::path prepared = root_ / "prepared";
    ASSERT_EQ(run_limited("-n 1024", host(example("example2d.inp"), prepared)), 0);
    bool runtime_named = false;
    bool completed = false;
    for (int free_descriptors = 0; free_descriptors <= 30; ++free_descriptors) {
        SCOPED_TRACE(free_descriptors);
        const fs::path folder = root_ / ("caller_" + std::to_string(free_descriptors));
        fs::create_directories(folder);
        fs::copy_file(prepared / "Names.dat", folder / "Names.dat");
        fs::copy_file(prepared / "example2d.mphi", folder / "example2d.mphi");
        const int code = exit_code_of(in_bash(close_inherited() + "cd " + shell_quote(folder.string()) + " && " +
                                              env() + "ZORVA_LOADER_FREE_DESCRIPTORS=" +
                                              std::to_string(free_descriptors) + " " +
                                              shell_quote(ZORVA_PLAIN_DLOPEN_LOADER_PATH) + " " +
                                              shell_quote(ZORVA_PLAIN_LIBRARY_PATH)) +
                                      " >/dev/null 2>&1 </dev/null");
        ASSERT_TRUE(code == 0 || code == 41 || code == 40) << code;
        const std::string log = read_file(folder / "example2d.log");
        if (log.find("NO FILE DESCRIPTOR LEFT FOR THE THREADING RUNTIME: IT NEEDS 1 FREE") != std::string::npos) {
            EXPECT_EQ(code, 41);
            runtime_named = true;
        }
        if (code == 0) {
            completed = true;
            EXPECT_TRUE(WITHOUT_TIME_LINES(read_file(folder / "example2d.out")) ==
                        WITHOUT_TIME_LINES(read_file(prepared / "example2d.out")));
        }
    }
    EXPECT_TRUE(runtime_named) << "no count of free descriptors reached the runtime's check";
    EXPECT_TRUE(completed);
    // The host program: each limit ends 0, 40 or 41 (the file list or a run
    // file), 2 when the host itself cannot prepare the run folder, or 127
    // when the system's loader cannot open the program's libraries at all
    // (descriptors the test process leaves open count against the limit);
    // never a signal.
    runtime_named = false;
    for (int limit = 4; limit <= 34; ++limit) {
        SCOPED_TRACE(limit);
        const fs::path run = root_ / ("n" + std::to_string(limit));
        const int code = run_limited("-n " + std::to_string(limit), host(example("example2d.inp"), run));
        EXPECT_TRUE(code == 0 || code == 40 || code == 41 || code == 2 || code == 127) << code;
        if (read_file(run / "example2d.log").find("NO FILE DESCRIPTOR LEFT FOR THE THREADING RUNTIME") !=
            std::string::npos) {
            EXPECT_EQ(code, 41);
            runtime_named = true;
        }
    }
    EXPECT_TRUE(runtime_named) << "no limit reached the runtime's check";
    EXPECT_EQ(run_limited("-n 34", host(example("example2d.inp"), root_ / "n_roomy")), 0);
}

// The host's engine thread has a stack of its own size: a small stack
// limit, which sets the main thread's stack and other threads' default,
// changes nothing in the reports.
TEST_F(ProcessLimits, ASmallStackLimitLeavesTheEngineItsStack) {
    const fs::path unlimited = root_ / "stack_default";
    ASSERT_EQ(run_limited("-s 8192", host(example("example2d.inp"), unlimited)), 0);
    for (const int kb : {64, 128}) {
        SCOPED_TRACE(kb);
        const fs::path run = root_ / ("stack_" + std::to_string(kb));
        EXPECT_EQ(run_limited("-s " + std::to_string(kb), host(example("example2d.inp"), run)), 0);
        expect_same_reports_or_refusal(run, unlimited, "example2d", 0);
    }
}

}  // namespace
