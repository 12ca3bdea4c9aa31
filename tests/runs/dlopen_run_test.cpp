// The engine library loaded with plain dlopen by a program of its own, in a
// new process without a preload or a loader tunable, runs the 2D example to
// the same files as the command-line host, which links the library.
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

TEST(LibraryLoadedWithDlopen, RunsTheExampleToTheHostsReports) {
    const fs::path root = fs::temp_directory_path() / ("zorva_dlopen_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path input = root / "example2d.inp";
    fs::copy_file(fs::path(ZORVA_SOURCE_DIR) / "examples" / "example2d.inp", input);
    // The same date, clock and processor count for both runs; nothing that
    // changes how the library is loaded.
    const std::string env = "env -u LD_PRELOAD -u GLIBC_TUNABLES ZORVA_DATE_TIME='2016 03 05 09 07 03' "
                            "ZORVA_NUM_PROCS=2 ";

    const fs::path by_host = root / "by_host";
    ASSERT_EQ(exit_code_of(env + shell_quote(ZORVA_HOST_PATH) + " " + shell_quote(input.string()) + " --out " +
                           shell_quote(by_host.string()) + " >/dev/null 2>&1 </dev/null"),
              0);

    // The loader runs in a folder holding the host's file list as it is:
    // the same input path and the same relative names of the run files.
    const fs::path by_dlopen = root / "by_dlopen";
    fs::create_directories(by_dlopen);
    fs::copy_file(by_host / "Names.dat", by_dlopen / "Names.dat");
    // The host writes the moment-curvature listing of the input; the loader
    // is given the same one, as a caller writes its own.
    fs::copy_file(by_host / "example2d.mphi", by_dlopen / "example2d.mphi");
    const fs::path out = root / "loader.out";
    EXPECT_EQ(exit_code_of("cd " + shell_quote(by_dlopen.string()) + " && " + env +
                           shell_quote(ZORVA_DLOPEN_LOADER_PATH) + " " + shell_quote(ZORVA_LIBRARY_PATH) + " >" +
                           shell_quote(out.string()) + " 2>&1 </dev/null"),
              0)
        << read_file(out);
    EXPECT_EQ(read_file(out), "status 0\n");

    int compared = 0;
    for (const auto& entry : fs::directory_iterator(by_host)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(by_dlopen / name));
        EXPECT_TRUE(WITHOUT_TIME_LINES(read_file(entry.path())) == WITHOUT_TIME_LINES(read_file(by_dlopen / name)))
            << "differs";
        ++compared;
    }
    EXPECT_GE(compared, 20);
    EXPECT_NE(read_file(by_dlopen / "example2d.log").find("ANALYSIS COMPLETED"), std::string::npos);
    fs::remove_all(root);
}

}  // namespace
