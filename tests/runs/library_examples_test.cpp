// The example callers of docs/library.md, run as programs on the 2D example:
// the minimal C host and the Python example (two calls in one process) give
// the reports the command-line host gives for the same input, the lines of
// dates and times aside, from a file list that names the same files. No
// caller writes a moment-curvature listing: the echo lists the input's
// moment-curvature data for each of them alike.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/host_files.h"
#include "support/run_file_values.h"
#include "support/test_root.h"

namespace fs = std::filesystem;
using host_test::exit_code_of;
using host_test::read_file;
using host_test::shell_quote;

namespace {

// The same date, clock and processor count for every run.
const std::string kEnv = "env ZORVA_DATE_TIME='2016 03 05 09 07 03' ZORVA_NUM_PROCS=2 ";

class LibraryExamples : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = MAKE_TEST_ROOT("zorva_libdoc_");
        input_ = root_ / "example2d.inp";
        ASSERT_NO_FATAL_FAILURE(run_host("example2d", root_ / "by_host"));
    }
    // Runs the example NAME through the command-line host into FOLDER.
    void run_host(const std::string& name, const fs::path& folder) {
        const fs::path input = root_ / (name + ".inp");
        fs::copy_file(fs::path(ZORVA_SOURCE_DIR) / "examples" / (name + ".inp"), input);
        ASSERT_EQ(exit_code_of(kEnv + shell_quote(ZORVA_HOST_PATH) + " " + shell_quote(input.string()) + " --out " +
                               shell_quote(folder.string()) + " >/dev/null 2>&1 </dev/null"),
                  0);
    }
    // Runs the input INPUT through the minimal C host into FOLDER.
    void run_minimal_host(const fs::path& input, const fs::path& folder) {
        const fs::path out = root_ / "minimal_host.out";
        EXPECT_EQ(exit_code_of(kEnv + shell_quote(ZORVA_MINIMAL_HOST_PATH) + " " + shell_quote(ZORVA_LIBRARY_PATH) +
                               " " + shell_quote(input.string()) + " " + shell_quote(folder.string()) + " >" +
                               shell_quote(out.string()) + " 2>&1 </dev/null"),
                  0);
        EXPECT_EQ(read_file(out), "status 0\n");
    }
    void TearDown() override {
        REMOVE_TEST_ROOT(root_);
    }

    // Every file of the host's run folder is in FOLDER with the same text,
    // the lines of dates and times aside; the file lists name the same input
    // and run files (records 5 to 27; records 2 to 4 are the caller's own).
    void expect_the_hosts_reports(const fs::path& folder) {
        const fs::path by_host = root_ / "by_host";
        int compared = 0;
        for (const auto& entry : fs::directory_iterator(by_host)) {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            ASSERT_TRUE(fs::exists(folder / name));
            if (name == "Names.dat") continue;
            EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(read_file(folder / name)),
                                       WITHOUT_TIME_LINES(read_file(entry.path()))),
                      "");
            ++compared;
        }
        EXPECT_GE(compared, 20);
        const auto host_list = TEXT_LINES(read_file(by_host / "Names.dat"));
        const auto list = TEXT_LINES(read_file(folder / "Names.dat"));
        ASSERT_EQ(list.size(), 27u);
        ASSERT_EQ(host_list.size(), 27u);
        EXPECT_EQ(list[0], host_list[0]);  // the version text is in the reports' banner
        for (std::size_t k = 4; k < 27; ++k) EXPECT_EQ(list[k], host_list[k]) << "record " << k + 1;
    }

    fs::path root_;
    fs::path input_;
};

TEST_F(LibraryExamples, MinimalHostGivesTheHostsReports) {
    const fs::path folder = root_ / "by_minimal_host";
    run_minimal_host(input_, folder);
    expect_the_hosts_reports(folder);
}

// The other examples give the minimal C host the echo the command-line host
// gives, the lines of dates and times aside.
TEST_F(LibraryExamples, MinimalHostGivesTheHostsEchoOfEachExample) {
    for (const std::string name : {"example3d", "example3d_plate"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(run_host(name, root_ / ("host_" + name)));
        run_minimal_host(root_ / (name + ".inp"), root_ / ("c_" + name));
        EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(read_file(root_ / ("c_" + name) / (name + ".echo"))),
                                   WITHOUT_TIME_LINES(read_file(root_ / ("host_" + name) / (name + ".echo")))),
                  "");
    }
}

TEST_F(LibraryExamples, PythonExampleCallsTwiceWithTheHostsReports) {
    if (exit_code_of("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not on the path";
    // python3 is not built with the sanitizers: it loads the sanitized
    // library only with their runtime loaded first (its own allocations are
    // not checked for leaks).
    const std::string asan = ZORVA_ASAN_RUNTIME;
    const std::string sanitizer_env =
        asan.empty() ? "" : "LD_PRELOAD=" + shell_quote(asan) + " ASAN_OPTIONS=detect_leaks=0 ";
    const fs::path folder = root_ / "by_python";
    const fs::path out = root_ / "python.out";
    const int code = exit_code_of(kEnv + sanitizer_env + "python3 " +
                                  shell_quote(std::string(ZORVA_SOURCE_DIR) + "/examples/python_host.py") + " " +
                                  shell_quote(ZORVA_LIBRARY_PATH) + " " + shell_quote(input_.string()) + " " +
                                  shell_quote(folder.string()) + " >" + shell_quote(out.string()) +
                                  " 2>&1 </dev/null");
    const std::string printed = read_file(out);
    EXPECT_EQ(code, 0) << printed;
    // Both calls completed and left the same reports; the times they print
    // are not checked (tests never time anything).
    EXPECT_NE(printed.find("call 1: status 0, "), std::string::npos) << printed;
    EXPECT_NE(printed.find("call 2: status 0, "), std::string::npos) << printed;
    EXPECT_NE(printed.find("reports of the two calls: identical\n"), std::string::npos) << printed;
    expect_the_hosts_reports(folder);
}

}  // namespace
