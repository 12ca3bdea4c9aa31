// The host holds the run folder it made: a folder moved or removed while
// the run goes on is still the one whose runtime log the host shows and
// whose loading status it reads; the host says what became of the folder.
#include "host/child_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace host_test;

namespace {

class HostRunFolder : public ChildHostTest {
 protected:
  // Starts the host on INPUT, whose run goes on some seconds, and stops it
  // while its group solution iterates, short of its end.
  void start_and_freeze(const fs::path& input) {
    start_host(input);
    ASSERT_TRUE(wait_for([&] { return position_of(read_file(root_ / "long" / "long.prog")).has_value(); },
                         std::chrono::seconds(120)))
        << read_file(root_ / "host.stderr");
    ASSERT_TRUE(freeze());
    ASSERT_EQ(read_file(root_ / "long" / "long.log").find("ANALYSIS COMPLETED"), std::string::npos)
        << "the run ended before its folder was touched";
  }
};

// mv runs/A runs/A2 during the run: the run ends as it would have, in the
// moved folder, and the closing lines name where the reports are. A folder
// made at the old name, with a folder where the loading status file was and
// a log of someone else's, is never read.
TEST_F(HostRunFolder, AFolderMovedDuringTheRunIsFollowedToItsEnd) {
  const fs::path input = root_ / "long.inp";
  const Reports undisturbed = undisturbed_run(input);
  fs::remove_all(root_ / "long");
  const std::string was = (fs::canonical(root_) / "long").string();
  const std::string now = (fs::canonical(root_) / "moved").string();

  start_and_freeze(input);
  fs::rename(root_ / "long", root_ / "moved");
  fs::create_directories(root_ / "long" / "long.stat");
  write_file(root_ / "long" / "long.log", "NOT THIS RUN'S LOG\n");
  thaw();

  EXPECT_EQ(exit_code(std::chrono::seconds(300)), 0) << read_file(root_ / "host.stderr");
  const std::string err = read_file(root_ / "host.stderr");
  EXPECT_NE(err.find("zorva: the run folder '" + was + "' was moved during the run to '" + now + "'\n"),
            std::string::npos)
      << err;
  const std::string out = read_file(root_ / "host.stdout");
  const std::string closing = "zorva: ANALYSIS COMPLETED (status 0); reports in " + now + "\n";
  ASSERT_GE(out.size(), closing.size()) << out;
  EXPECT_EQ(out.substr(out.size() - closing.size()), closing) << out;
  // The display followed the run's log to its end.
  EXPECT_NE(out.find("ANALYSIS COMPLETED\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("NOT THIS RUN'S LOG"), std::string::npos) << out;
  EXPECT_EQ(reports_of(root_ / "moved"), undisturbed);
  EXPECT_EQ(read_file(root_ / "long" / "long.log"), "NOT THIS RUN'S LOG\n");
}

// rm -r of the run folder during the run: the host ends with what it can
// tell and says that the folder, and the reports with it, are gone.
TEST_F(HostRunFolder, AFolderRemovedDuringTheRunIsSaidToBeGone) {
  const fs::path input = root_ / "long.inp";
  write_file(input, long_input(0.25));
  const std::string was = (fs::canonical(root_) / "long").string();

  start_and_freeze(input);
  fs::remove_all(root_ / "long");
  thaw();

  const int code = exit_code(std::chrono::seconds(300));
  const std::string err = read_file(root_ / "host.stderr");
  EXPECT_NE(code, 0) << err;
  EXPECT_NE(code, -1) << err;
  EXPECT_NE(err.find("zorva: the run folder '" + was + "' was removed during the run: its reports are gone\n"),
            std::string::npos)
      << err;
  EXPECT_FALSE(fs::exists(root_ / "long"));
}

}  // namespace
