// Runs of zorva as a child process for the host tests that act on a run
// while it goes on (signals, a folder moved): starting it, stopping and
// resuming it at a point of the run, waiting on the files it writes (never
// on fixed sleeps) and reading its exit code.
#pragma once

#include <gtest/gtest.h>

#include "host/host_files.h"
#include "support/run_folder.h"
#include "support/test_root.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace host_test {

namespace fs = std::filesystem;

// Environment settings of a child host: name and value.
using Settings = std::vector<std::pair<std::string, std::string>>;

// What a child host starts with besides its input: the settings added to
// its environment, the signals it inherits as ignored (as nohup and a
// shell's background job leave them) and further arguments.
struct Start {
  Settings settings;
  std::vector<int> ignored;
  std::vector<std::string> args;
};

// Starts zorva on INPUT as a child process, its stdin empty and its stdout
// and stderr in the two files (or stdout into the descriptor OUT_FD when it
// is not negative), started as START says; the child's id, or -1 when it
// could not start.
inline pid_t spawn_host(const fs::path& input, const fs::path& out_file, const fs::path& err_file, const Start& start = {},
                 int out_fd = -1) {
  std::vector<const char*> argv = {ZORVA_HOST_PATH, input.c_str()};
  for (const std::string& arg : start.args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const int out = out_fd >= 0 ? out_fd : ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int nul = ::open("/dev/null", O_RDONLY);
  if (out < 0 || err < 0 || nul < 0) ::_exit(127);
  ::dup2(nul, 0);
  ::dup2(out, 1);
  ::dup2(err, 2);
  for (const auto& [name, value] : start.settings) ::setenv(name.c_str(), value.c_str(), 1);
  for (const int signal_number : start.ignored) ::signal(signal_number, SIG_IGN);
  ::execv(ZORVA_HOST_PATH, const_cast<char* const*>(argv.data()));
  ::_exit(127);
}

// A two-dimensional analysis of 40 pile rows in sand, the lateral load
// applied in steps of STEP of its total: far too long to finish in steps of
// 0.002, some seconds in steps of 0.25.
inline std::string long_input(double step = 0.002) {
  const int rows = 40;
  std::ostringstream in;
  in << "LONG RUN FOR THE STOP TEST\nMANY PILE ROWS, SMALL LOAD INCREMENTS\n"
     << "CONTROL\n1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0\n"
     << "PILE CAP\n200.0 30.0 4.0 0.0 0.0 0\n"
     << "LOAD CASES\n1 0 0 0 0\n0 0 0 1 0 100 100\n1.0E-4 1.0E-5 " << step << " 0.001\nLATERAL LOAD IN SMALL STEPS\n"
     << "0 0 0 0 0 0 0 0\n2 1 1.0 0 0.0 0.0 0 0 0\n0\n"
     << "0 1 0 0 0 0 0 0 1 0 0 1 0 0 1 0 0 1 0 0 0 0 0 1 0\n"
     << "1\n0.0 " << rows * 40000.0 << " 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n0\n0\n"
     << "LOAD COMBINATIONS\n0 0 0 0 0\nDISTRIBUTED LOAD SETS\n0\nPILE GROUPS\n" << rows << "\n";
  for (int r = 0; r < rows; ++r)
    in << "2 1 1 0 0 0 1\n0.0 5.0 1.0 1.0 1.0\n0.0 " << -rows * 2.5 + 5.0 * r << " 0.0 0.0\n";
  in << "PILE PROPERTIES\n1\n1 1\n100 70.0 1\n0.0 70.0 1\n"
     << "CROSS SECTIONS\n1\n1 2 1 0\n'PIPE 16 X 0.375'\n16.0 15.25 0.0 0.0 0.0 0.0 0.0 0.0\n"
     << "11.2E6 18.408 562.08 562.08 0.0 1.2591E10 4.5785E6 2.7612E5 29.0E6 0.0 0\n0 0 0.0 0 0\nNONE\n"
     << "SOIL LAYERS\n1\n1 4\n0.0 100.0\n2 9\n"
     << "60.0 0.0 34.0 60.0 0.0 0.0 0.0 0.0 0.0\n62.5 0.0 36.0 60.0 0.0 0.0 0.0 0.0 0.0\n"
     << "LOAD-SETTLEMENT CURVES TO GENERATE\n1\n1\n"
     << "MOMENT-CURVATURE DATA OF THE CROSS SECTIONS\n1\n1 0\n";
  return in.str();
}

// Step and iteration of a progress message of the group solution.
struct Position {
  int step = 0;
  int iteration = 0;
};

inline std::optional<Position> position_of(const std::string& progress) {
  static const std::regex pattern(R"(STEP:\s*(\d+)\s+TCUR:\s*\S+\s+ITERATION:\s*(\d+))");
  std::smatch m;
  if (!std::regex_search(progress, m, pattern)) return std::nullopt;
  return Position{std::stoi(m[1]), std::stoi(m[2])};
}

// A run's reports: file name and text.
using Reports = std::vector<std::pair<std::string, std::string>>;

// The reports of a run, the lines that tell the date, the time and the run
// times left out (they differ from run to run).
inline Reports reports_of(const fs::path& folder) {
  static const std::regex varying(R"((Date:.*Time:|Execution Time|Number Processors|processing :).*)");
  Reports reports;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "Names.dat" || name.ends_with(".prog")) continue;
    reports.emplace_back(name, std::regex_replace(read_file(entry.path()), varying, ""));
  }
  std::sort(reports.begin(), reports.end());
  return reports;
}

class ChildHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MAKE_TEST_ROOT("zorva_child_");
  }
  void TearDown() override {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::kill(child_, SIGCONT);
      ::waitpid(child_, nullptr, 0);
    }
    REMOVE_TEST_ROOT(root_);
  }

  // Starts zorva on the input with stdout and stderr in files of the root.
  void start_host(const fs::path& input, const Start& start = {}, int out_fd = -1) {
    exited_ = false;
    child_ = spawn_host(input, root_ / "host.stdout", root_ / "host.stderr", start, out_fd);
    ASSERT_GE(child_, 0);
  }

  // Stops the host, every thread of it, the engine's included, and waits
  // until it is stopped: what the test checks and does next cannot race
  // with the run. False when the host ended instead.
  bool freeze() {
    if (child_ <= 0 || ::kill(child_, SIGSTOP) != 0) return false;
    int raw = 0;
    if (::waitpid(child_, &raw, WUNTRACED) != child_) return false;
    if (WIFSTOPPED(raw)) return true;
    exited_ = true;
    raw_status_ = raw;
    child_ = -1;
    return false;
  }
  void thaw() {
    if (child_ > 0) ::kill(child_, SIGCONT);
  }

  // Waits until the condition holds or the host has ended (true when it
  // holds); gives up after the time limit.
  template <class Condition>
  bool wait_for(Condition condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      if (exited_) return false;
      int raw = 0;
      if (::waitpid(child_, &raw, WNOHANG) == child_) {
        exited_ = true;
        raw_status_ = raw;
        child_ = -1;
        return condition();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // Exit code of the host, waiting for it up to the time limit.
  int exit_code(std::chrono::seconds limit) {
    wait_for([] { return false; }, limit);
    if (!exited_) return -1;
    return WIFEXITED(raw_status_) ? WEXITSTATUS(raw_status_) : 128 + WTERMSIG(raw_status_);
  }

  // Starts the host on the long input and waits until its group solution
  // is iterating (a position in the progress file); true when it is.
  bool start_long_run() {
    write_file(root_ / "long.inp", long_input());
    start_host(root_ / "long.inp");
    return wait_for([&] { return position_of(read_file(root_ / "long" / "long.prog")).has_value(); },
                    std::chrono::seconds(120));
  }

  // Runs INPUT, the long input in steps of 0.25 (some seconds), to its end
  // undisturbed; its reports.
  Reports undisturbed_run(const fs::path& input) {
    write_file(input, long_input(0.25));
    start_host(input);
    EXPECT_EQ(exit_code(std::chrono::seconds(300)), 0) << read_file(root_ / "host.stderr");
    return reports_of(root_ / "long");
  }

  // The runtime log of the long run holds MARKER on a line of its own.
  void expect_log_marker(const std::string& marker) {
    const std::string log = read_file(root_ / "long" / "long.log");
    EXPECT_NE(log.find("\n" + marker + "\n"), std::string::npos) << log.substr(log.size() > 400 ? log.size() - 400 : 0);
  }

  fs::path root_;
  pid_t child_ = -1;
  bool exited_ = false;
  int raw_status_ = 0;
};

} // namespace host_test
