// The host given an input, or a run folder with --out, through a link to a
// folder: it resolves the links itself and writes resolved paths into
// Names.dat (the engine follows no link in a folder part of a relative
// path), so the run completes where the links lead.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/host_files.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"

namespace fs = std::filesystem;
using host_test::exit_code_of;
using host_test::read_file;
using host_test::shell_quote;
using host_test::write_file;

namespace {

TEST(HostLinkedFolders, AnInputOrARunFolderThroughALinkedFolderRuns) {
  const fs::path root = fs::canonical(fs::temp_directory_path()) / ("zorva_host_links_" + std::to_string(::getpid()));
  fs::remove_all(root);
  write_file(root / "real" / "data" / "pier.inp", MINIMAL_INPUT);
  fs::create_directories(root / "real" / "runs");
  fs::create_directory_symlink(root / "real" / "data", root / "data_link");
  fs::create_directory_symlink("real/runs", root / "runs_link");
  const struct {
    std::vector<std::string> args;
    fs::path run_folder;
  } cases[] = {
      {{"data_link/pier.inp"}, root / "real" / "data" / "pier"},
      {{"real/data/pier.inp", "--out", "runs_link/one"}, root / "real" / "runs" / "one"},
      {{"data_link/pier.inp", "--out", (root / "runs_link" / "two").string()}, root / "real" / "runs" / "two"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.run_folder.string());
    std::string command = "cd " + shell_quote(root.string()) + " && " + shell_quote(ZORVA_HOST_PATH);
    for (const std::string& arg : c.args) command += " " + shell_quote(arg);
    command += " >/dev/null 2>" + shell_quote((root / "host.stderr").string()) + " </dev/null";
    EXPECT_EQ(exit_code_of(command), 0) << read_file(root / "host.stderr");
    // The records name the folders the links lead to, and no record runs
    // through a link.
    const std::vector<std::string> records = TEXT_LINES(read_file(c.run_folder / "Names.dat"));
    ASSERT_EQ(records.size(), 27u);
    EXPECT_EQ(records[1], c.run_folder.string());
    EXPECT_EQ(records[4], (root / "real" / "data" / "pier.inp").string());
    EXPECT_NE(read_file(c.run_folder / "pier.log").find("ANALYSIS COMPLETED"), std::string::npos);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
}

}  // namespace
