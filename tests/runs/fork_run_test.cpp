// Callers that fork: children forked from a process that has run models run
// their own, with the reports and thread counts of a fresh process; a child
// forked while another thread's call is under way is told the engine is busy.
// Through the library's C entry (tests/loader/fork_children.c) and through a
// fork-context multiprocessing pool of Python (tests/loader/fork_pool.py).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

// A fixed date and clock; six processors, so that the rule gives the runs
// several threads on any machine.
const std::string kEnv = "env ZORVA_DATE_TIME='2016 03 05 09 07 03' ZORVA_NUM_PROCS=6 ";

// The lines of TEXT that give the thread counts.
std::string thread_count_lines(const std::string& text) {
    std::string out;
    for (const std::string& line : TEXT_LINES(text))
        if (line.find("Processors") != std::string::npos) out += line + "\n";
    return out;
}

class ForkedCallers : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = MAKE_TEST_ROOT("zorva_fork_");
    }
    void TearDown() override {
        REMOVE_TEST_ROOT(root_);
    }

    // Runs INPUT in a fresh process (the minimal C host) in dir_/fresh.
    void run_fresh(const fs::path& input) {
        ASSERT_EQ(exit_code_of(kEnv + shell_quote(ZORVA_MINIMAL_HOST_PATH) + " " + shell_quote(ZORVA_LIBRARY_PATH) +
                               " " + shell_quote(input.string()) + " " + shell_quote((dir_ / "fresh").string()) +
                               " >/dev/null 2>&1 </dev/null"),
                  0);
    }

    // fork_children in MODE on INPUT, with ENV added; what it printed.
    std::string run_fork_children(const std::string& mode, const fs::path& input, const std::string& env = "") {
        const fs::path out = dir_ / "printed";
        const int code = exit_code_of(kEnv + env + shell_quote(ZORVA_FORK_CHILDREN_PATH) + " " + mode + " " +
                                      shell_quote(ZORVA_LIBRARY_PATH) + " " + shell_quote(input.string()) + " " +
                                      shell_quote(dir_.string()) + " >" + shell_quote(out.string()) +
                                      " 2>&1 </dev/null");
        const std::string printed = read_file(out);
        EXPECT_EQ(code, 0) << printed;
        return printed;
    }

    // Every run file of dir_/fresh is in FOLDER with the same text, the
    // lines of dates and times aside, and the same thread counts.
    void expect_the_fresh_reports(const std::string& folder) {
        SCOPED_TRACE(folder);
        int compared = 0;
        for (const auto& entry : fs::directory_iterator(dir_ / "fresh")) {
            const std::string name = entry.path().filename().string();
            if (name == "Names.dat") continue;
            SCOPED_TRACE(name);
            const fs::path mine = dir_ / folder / name;
            ASSERT_TRUE(fs::exists(mine));
            const std::string got = read_file(mine), want = read_file(entry.path());
            EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(got), WITHOUT_TIME_LINES(want)), "");
            EXPECT_EQ(thread_count_lines(got), thread_count_lines(want));
            ++compared;
        }
        EXPECT_GE(compared, 20);
    }

    fs::path root_;
    fs::path dir_;  // the folder of the model under test, in root_
};

// The runtime that lets forked children run loops again is the one the
// library loads; GCC's, which would hang them, is not loaded at all.
TEST_F(ForkedCallers, TheLibraryLoadsLLVMsOpenMPRuntimeOnly) {
    const fs::path out = root_ / "ldd";
    ASSERT_EQ(exit_code_of("ldd " + shell_quote(ZORVA_LIBRARY_PATH) + " >" + shell_quote(out.string()) + " 2>&1"), 0);
    const std::string libraries = read_file(out);
    EXPECT_NE(libraries.find("libomp.so.5 => /"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("libgomp"), std::string::npos) << libraries;
}

TEST_F(ForkedCallers, ChildrenForkedAfterCallsRunAsAFreshProcessDoes) {
    // Models whose loops run on several threads: the 3D example and the 2D one.
    for (const char* model : {"example3d.inp", "example2d.inp"}) {
        SCOPED_TRACE(model);
        dir_ = root_ / fs::path(model).stem();
        fs::create_directories(dir_);
        const fs::path input = fs::path(ZORVA_SOURCE_DIR) / "examples" / model;
        run_fresh(input);
        const std::string printed = run_fork_children("after", input);
        // Two calls in the parent, then both children at once, then the
        // parent again.
        EXPECT_EQ(printed,
                  "parent status 0\nparent status 0\nchild1 status 0\nchild2 status 0\nparent status 0\n");
        const std::string log = read_file(dir_ / "fresh" / (fs::path(model).stem().string() + ".log"));
        EXPECT_EQ(thread_count_lines(log).find(":  1/"), std::string::npos) << log;
        for (const char* folder : {"parent", "child1", "child2"}) expect_the_fresh_reports(folder);
    }
}

TEST_F(ForkedCallers, ChildrenForkedDuringACallAreToldTheEngineIsBusyAndWriteNothing) {
    dir_ = root_;
    const fs::path input = fs::path(ZORVA_SOURCE_DIR) / "examples" / "example3d.inp";
    run_fresh(input);
    // The children end with exit() in a copy of a process whose other
    // threads are gone: the sanitizer's leak check would see their storage
    // as lost.
    std::string printed = run_fork_children("during", input, "ASAN_OPTIONS=detect_leaks=0 ");
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's allocator is not fork-safe: a child forked
    // while the call's thread holds one of its locks can hang inside fork()
    // itself (in the threading runtime's child handler, before any code of
    // ours runs); the program kills such a child and says so. Without the
    // sanitizer no child may hang.
    if (const auto at = printed.find("children hung in fork and killed: "); at != std::string::npos)
        printed.erase(at);
#endif
    if (printed.find("children forked during the call: none") != std::string::npos)
        GTEST_SKIP() << "the call ended before the first fork: " << printed;
    // Each child holds a copy of the storage and streams of a run it does
    // not continue: its call touches nothing, and its exit writes nothing of
    // the parent's reports, which equal a fresh process's.
    EXPECT_EQ(printed,
              "children forked during the call: some\nevery such child's status 49: yes\nparent status 0\n");
    expect_the_fresh_reports("parent");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "child1")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Names.dat", "example3d.stop"}));  // as prepared
}

TEST_F(ForkedCallers, EightModelsThroughAPythonForkPoolOfFour) {
    if (exit_code_of("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not on the path";
    // python3 is not built with the sanitizers: it loads the sanitized
    // library only with their runtime loaded first.
    const std::string asan = ZORVA_ASAN_RUNTIME;
    const std::string sanitizer_env =
        asan.empty() ? "" : "LD_PRELOAD=" + shell_quote(asan) + " ASAN_OPTIONS=detect_leaks=0 ";
    const fs::path src(ZORVA_SOURCE_DIR);
    const std::vector<fs::path> models = {
        src / "examples/example2d.inp",          src / "examples/example3d.inp",
        src / "examples/example3d_plate.inp",    src / "tests/runs/one_pile_2d.inp",
        src / "tests/runs/results2d.inp",        src / "tests/runs/cycles_rock_liquefied_sand.inp",
        src / "tests/fuzz/seeds/analysis_3d_pier_group.inp",
        src / "tests/fuzz/seeds/example3d_every_section.inp"};
    std::string command = kEnv + sanitizer_env + "python3 " + shell_quote((src / "tests/loader/fork_pool.py").string()) +
                          " " + shell_quote(ZORVA_LIBRARY_PATH) + " " + shell_quote(ZORVA_MINIMAL_HOST_PATH) + " " +
                          shell_quote(root_.string());
    for (const fs::path& m : models) command += " " + shell_quote(m.string());
    const fs::path out = root_ / "printed";
    const int code = exit_code_of(command + " >" + shell_quote(out.string()) + " 2>&1 </dev/null");
    const std::string printed = read_file(out);
    EXPECT_EQ(code, 0) << printed;
    std::string want = "parent status 0\n";
    for (const fs::path& m : models) want += m.stem().string() + ": status 0, reports equal\n";
    EXPECT_EQ(printed, want);
}

}  // namespace
