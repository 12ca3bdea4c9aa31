// The threading runtime's own thread limit (OMP_THREAD_LIMIT) lowers the
// processors of a run, as a system that refuses threads does, and the run
// writes nothing to the caller's output: a team is never asked above the
// limit, so the runtime has no warning to print.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/host_files.h"
#include "support/run_file_values.h"

namespace fs = std::filesystem;
using host_test::exit_code_of;
using host_test::read_file;
using host_test::shell_quote;

namespace {

TEST(RuntimeThreadLimit, LowersTheProcessorsWithoutAWord) {
    const fs::path root = fs::temp_directory_path() / ("zorva_thread_limit_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    struct Case {
        const char* limit;
        const char* processors;  // the runtime log's line: threads used / processors
    };
    // Six processors: the rule gives 4 threads; a limit of 3 leaves 3
    // processors and 2 threads, a limit of 1 one of each.
    const Case cases[] = {{"3", "     Number Processors :  2/ 3"}, {"1", "     Number Processors :  1/ 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        const fs::path folder = root / c.limit;
        const fs::path out = root / (std::string(c.limit) + ".printed");
        const std::string command = "env ZORVA_NUM_PROCS=6 OMP_THREAD_LIMIT=" + std::string(c.limit) + " " +
                                    shell_quote(ZORVA_MINIMAL_HOST_PATH) + " " + shell_quote(ZORVA_LIBRARY_PATH) +
                                    " " + shell_quote(std::string(ZORVA_SOURCE_DIR) + "/examples/example3d.inp") +
                                    " " + shell_quote(folder.string()) + " >" + shell_quote(out.string()) +
                                    " 2>&1 </dev/null";
        EXPECT_EQ(exit_code_of(command), 0);
        // Nothing from the runtime (a sanitizer's tool may announce itself).
        const std::string printed = read_file(out);
        EXPECT_EQ(printed.find("OMP:"), std::string::npos) << printed;
        ASSERT_GE(printed.size(), 9u);
        EXPECT_EQ(printed.substr(printed.size() - 9), "status 0\n") << printed;
        const std::string log = read_file(folder / "example3d.log");
        EXPECT_NE(log.find(std::string(c.processors) + "\n"), std::string::npos) << log;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
