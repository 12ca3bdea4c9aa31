// Ctrl-C during an analysis: the host turns it into a stop request that the
// engine honours at its next global iteration. The host runs as a child
// process; the test waits on the files the run writes, never on fixed sleeps.
#include <gtest/gtest.h>

#include "host/host_files.h"
#include "support/run_folder.h"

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

namespace fs = std::filesystem;
using host_test::read_file;
using host_test::write_file;

namespace {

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
pid_t spawn_host(const fs::path& input, const fs::path& out_file, const fs::path& err_file, const Start& start = {},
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
std::string long_input(double step = 0.002) {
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

std::optional<Position> position_of(const std::string& progress) {
  static const std::regex pattern(R"(STEP:\s*(\d+)\s+TCUR:\s*\S+\s+ITERATION:\s*(\d+))");
  std::smatch m;
  if (!std::regex_search(progress, m, pattern)) return std::nullopt;
  return Position{std::stoi(m[1]), std::stoi(m[2])};
}

// A run's reports: file name and text.
using Reports = std::vector<std::pair<std::string, std::string>>;

// The reports of a run, the lines that tell the date, the time and the run
// times left out (they differ from run to run).
Reports reports_of(const fs::path& folder) {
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

class HostInterrupt : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("zorva_interrupt_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::kill(child_, SIGCONT);
      ::waitpid(child_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(root_, ec);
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

TEST_F(HostInterrupt, CtrlCStopsTheAnalysisWithinOneGlobalIteration) {
  const fs::path input = root_ / "long.inp";
  const fs::path folder = root_ / "long";
  write_file(input, long_input());
  start_host(input);

  // Under way: the group solution is iterating.
  ASSERT_TRUE(wait_for([&] { return position_of(read_file(folder / "long.prog")).has_value(); },
                       std::chrono::seconds(120)))
      << read_file(root_ / "host.stdout") << read_file(root_ / "host.stderr");
  ASSERT_EQ(::kill(child_, SIGINT), 0);

  // Once the stop file holds the request, the engine may finish the iteration
  // it is in and must stop at the check that starts the next one.
  std::optional<Position> at_request;
  if (wait_for([&] { return read_file(folder / "long.stop").find('1') != std::string::npos; },
               std::chrono::seconds(60)))
    at_request = position_of(read_file(folder / "long.prog"));
  EXPECT_EQ(exit_code(std::chrono::seconds(120)), 4) << read_file(root_ / "host.stderr");

  const std::string log = read_file(folder / "long.log");
  EXPECT_NE(log.find("*** ANALYSIS STOPPED BY USER ***"), std::string::npos) << log;
  EXPECT_NE(read_file(folder / "long.out").find("*** ANALYSIS STOPPED BY USER ***"), std::string::npos);
  EXPECT_NE(read_file(root_ / "host.stderr").find("stop requested"), std::string::npos);
  EXPECT_NE(read_file(root_ / "host.stdout").find("ANALYSIS STOPPED BY USER (status 4)"), std::string::npos);
  EXPECT_EQ(read_file(folder / "long.stop").find('1'), std::string::npos) << "stop request left behind";
  const std::optional<Position> at_stop = position_of(read_file(folder / "long.prog"));
  ASSERT_TRUE(at_stop.has_value());
  if (at_request) {
    const bool same = at_stop->step == at_request->step && at_stop->iteration == at_request->iteration;
    const bool next_iteration = at_stop->step == at_request->step && at_stop->iteration == at_request->iteration + 1;
    const bool next_step = at_stop->step == at_request->step + 1 && at_stop->iteration == 1;
    EXPECT_TRUE(same || next_iteration || next_step)
        << "request at step " << at_request->step << " iteration " << at_request->iteration << ", stopped at step "
        << at_stop->step << " iteration " << at_stop->iteration;
  }

  // The next run into the same folder runs to its end.
  write_file(input, MINIMAL_INPUT);
  exited_ = false;
  start_host(input);
  EXPECT_EQ(exit_code(std::chrono::seconds(120)), 0) << read_file(root_ / "host.stdout");
  EXPECT_NE(read_file(folder / "long.log").find("ANALYSIS COMPLETED"), std::string::npos);
  EXPECT_EQ(read_file(folder / "long.log").find("STOPPED"), std::string::npos);
}

// The settings of a child host that runs with the test preload (it stands
// in front of the sanitizer's allocator).
Settings with_preload(Settings settings) {
  settings.emplace_back("LD_PRELOAD", ZORVA_FAIL_ALLOC_PATH);
  settings.emplace_back("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
  settings.emplace_back("OMP_WAIT_POLICY", "passive");
  return settings;
}

// The second Ctrl-C ends the program however far the stop request got: here
// the preload keeps the host from writing it, so the engine runs on and
// only the second Ctrl-C can end the run (the long input cannot end first).
TEST_F(HostInterrupt, SecondCtrlCEndsTheProgramAndSaysSoInTheRuntimeLog) {
  write_file(root_ / "long.inp", long_input());
  start_host(root_ / "long.inp", Start{with_preload({{"ZORVA_FAIL_STOP_REQUEST", "1"}}), {}, {}});
  ASSERT_TRUE(wait_for([&] { return position_of(read_file(root_ / "long" / "long.prog")).has_value(); },
                       std::chrono::seconds(120)));
  ASSERT_EQ(::kill(child_, SIGINT), 0);
  // The second one after the host has taken the first (its note on stderr).
  ASSERT_TRUE(wait_for(
      [&] { return read_file(root_ / "host.stderr").find("zorva: cannot write the stop request") != std::string::npos; },
      std::chrono::seconds(60)))
      << read_file(root_ / "host.stderr");
  ASSERT_EQ(::kill(child_, SIGINT), 0);
  EXPECT_EQ(exit_code(std::chrono::seconds(60)), 128 + SIGINT);
  expect_log_marker(" *** RUN INTERRUPTED BY A SECOND CTRL-C: THE REPORTS OF THIS RUN MAY BE INCOMPLETE ***");
  EXPECT_EQ(read_file(root_ / "long" / "long.log").find("ANALYSIS STOPPED BY USER"), std::string::npos);
}

TEST_F(HostInterrupt, SigtermAndSighupEndTheProgramAndSaySoInTheRuntimeLog) {
  struct Case {
    int signal_number;
    const char* name;
  };
  // A closed terminal (SIGHUP) ends the run as SIGTERM does.
  for (const Case& c : {Case{SIGTERM, "SIGTERM"}, Case{SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "long");
    ASSERT_TRUE(start_long_run());
    ASSERT_EQ(::kill(child_, c.signal_number), 0);
    EXPECT_EQ(exit_code(std::chrono::seconds(60)), 128 + c.signal_number);
    expect_log_marker(" *** RUN INTERRUPTED BY " + std::string(c.name) +
                      ": THE REPORTS OF THIS RUN MAY BE INCOMPLETE ***");
    EXPECT_NE(read_file(root_ / "host.stderr").find(c.name), std::string::npos);
  }
}

// nohup, trap '' HUP INT TERM, a shell's background job: the signals the
// host starts with as ignored stay ignored for the whole run. Each is sent
// while the run is stopped short of its end; the run goes on to its end
// with the reports of an undisturbed run.
TEST_F(HostInterrupt, SignalsIgnoredWhenTheHostStartsStayIgnored) {
  const fs::path input = root_ / "long.inp";
  const Reports undisturbed = undisturbed_run(input);

  start_host(input, Start{{}, {SIGHUP, SIGINT, SIGTERM}, {}});
  ASSERT_TRUE(wait_for([&] { return position_of(read_file(root_ / "long" / "long.prog")).has_value(); },
                       std::chrono::seconds(120)));
  ASSERT_TRUE(freeze());
  ASSERT_EQ(read_file(root_ / "long" / "long.log").find("ANALYSIS COMPLETED"), std::string::npos)
      << "the run ended before the signals were sent";
  for (const int signal_number : {SIGHUP, SIGINT, SIGTERM}) ASSERT_EQ(::kill(child_, signal_number), 0);
  thaw();
  EXPECT_EQ(exit_code(std::chrono::seconds(300)), 0) << read_file(root_ / "host.stderr");
  const std::string err = read_file(root_ / "host.stderr");
  EXPECT_EQ(err.find("stop requested"), std::string::npos) << err;
  for (const char* note : {"zorva: hung up", "zorva: terminated", "zorva: interrupted"})
    EXPECT_EQ(err.find(note), std::string::npos) << err;
  EXPECT_EQ(read_file(root_ / "long" / "long.log").find("INTERRUPTED"), std::string::npos);
  EXPECT_EQ(reports_of(root_ / "long"), undisturbed);
}

// A setenv that the system refuses for lack of memory is the host's memory
// failure (48), told as the host's other memory failures are; nothing runs.
TEST_F(HostInterrupt, ASetenvWithoutMemoryEndsAsTheHostsMemoryFailure) {
  const fs::path input = root_ / "pier.inp";
  write_file(input, MINIMAL_INPUT);
  start_host(input, Start{with_preload({{"ZORVA_FAIL_SETENV", "ZORVA_THREADS"}}), {}, {"--threads", "2"}});
  EXPECT_EQ(exit_code(std::chrono::seconds(60)), 48);
  EXPECT_EQ(read_file(root_ / "host.stderr"), "zorva: not enough memory while setting ZORVA_THREADS\n");
  EXPECT_FALSE(fs::exists(root_ / "pier" / "pier.log"));
}

// zorva INPUT | head -1: the display closes after its first line, and the
// run goes on to its end with the reports of an uninterrupted run.
TEST_F(HostInterrupt, AClosedDisplayEndsTheDisplayOnlyAndTheRunGoesOnToItsEnd) {
  const fs::path input = root_ / "long.inp";
  const Reports uninterrupted = undisturbed_run(input);

  // The reading end stays with this process only.
  int pipe_fds[2];
  ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
  start_host(input, {}, pipe_fds[1]);
  ::close(pipe_fds[1]);
  // The first line of the display, then the reader goes away while the run
  // is stopped short of its end (its runtime log has no closing status
  // yet): what the run writes to the log afterwards meets a display that
  // is gone, however fast the machine.
  char c = 0;
  while (::read(pipe_fds[0], &c, 1) == 1 && c != '\n') {
  }
  ASSERT_TRUE(freeze());
  ASSERT_EQ(read_file(root_ / "long" / "long.log").find("ANALYSIS COMPLETED"), std::string::npos)
      << "the run ended before the reader went away";
  ::close(pipe_fds[0]);
  thaw();
  EXPECT_EQ(exit_code(std::chrono::seconds(300)), 0) << read_file(root_ / "host.stderr");
  EXPECT_NE(read_file(root_ / "host.stderr").find("zorva: the standard output cannot be written (Broken pipe); the "
                                                  "runtime log is no longer shown, the run goes on\n"),
            std::string::npos)
      << read_file(root_ / "host.stderr");
  EXPECT_EQ(reports_of(root_ / "long"), uninterrupted);
  EXPECT_NE(read_file(root_ / "long" / "long.log").find("ANALYSIS COMPLETED"), std::string::npos);
}

// A preload makes one allocation of the host's main thread fail: before the
// run, while the engine runs (the first or the fourth allocation after the
// engine's thread started) and after it ended (the first to the sixth after
// the thread was joined); or it refuses to start the engine's thread. The
// host never ends by a signal; it says what failed, exits with a code of
// its own (never 2 once the run started), and a run that started leaves its
// runtime log with its status line, and the marker when the display failed.
TEST_F(HostInterrupt, AFailedAllocationOfTheMainThreadStopsTheRunAndSaysWhatFailed) {
  struct Case {
    Settings settings;
    bool long_run;       // the long input, which the host's failure must stop
    int code;
    const char* said;    // on stderr
    const char* marker;  // the end of the log's marker line ("" for none)
    const char* status;  // in the runtime log ("" for no log)
  };
  const Settings memory = {{"ZORVA_FAIL_ALLOC_KIND", "new"}};
  auto with = [&](const char* from, const char* n) {
    Settings s = memory;
    s.emplace_back("ZORVA_FAIL_ALLOC_FROM", from);
    s.emplace_back("ZORVA_FAIL_ALLOC", n);
    return s;
  };
  const std::vector<Case> cases = {
      {with("main", "1"), false, 48, "zorva: not enough memory while reading the command line\n", "", ""},
      {with("thread", "1"), true, 48, "zorva: not enough memory while showing the runtime log; the run is asked to stop\n",
       "; THE RUN WAS ASKED TO STOP ***", "ANALYSIS STOPPED BY USER"},
      {with("thread", "4"), true, 48, "; the run is asked to stop\nzorva: the engine ended with status 4 (ANALYSIS "
       "STOPPED BY USER); exit code 48; reports in ", "; THE RUN WAS ASKED TO STOP ***", "ANALYSIS STOPPED BY USER"},
      {with("join", "1"), false, 48, "zorva: not enough memory while showing the runtime log\nzorva: the engine "
       "ended with status 0 (ANALYSIS COMPLETED); exit code 48; reports in ", ", AFTER THE RUN ENDED ***",
       "ANALYSIS COMPLETED"},
      {with("join", "3"), false, 48, "zorva: not enough memory while writing the closing lines; the engine's status "
       "was 0 (ANALYSIS COMPLETED); exit code 48; reports in ", "", "ANALYSIS COMPLETED"},
      {with("join", "6"), false, 48, "zorva: not enough memory while writing the closing lines", "",
       "ANALYSIS COMPLETED"},
      {{{"ZORVA_FAIL_THREAD", "1"}}, false, 5, "zorva: cannot start the engine's thread: Resource temporarily "
       "unavailable\n", "", ""},
  };
  const fs::path input = root_ / "long.inp";
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.settings) shown += name + "=" + value + " ";
    SCOPED_TRACE(shown);
    fs::remove_all(root_ / "long");
    write_file(input, c.long_run ? long_input() : std::string(MINIMAL_INPUT));
    start_host(input, Start{with_preload(c.settings), {}, {}});
    EXPECT_EQ(exit_code(std::chrono::seconds(120)), c.code);
    const std::string err = read_file(root_ / "host.stderr");
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    EXPECT_EQ(err.find("bad_alloc"), std::string::npos) << err;
    const fs::path log_file = root_ / "long" / "long.log";
    if (!*c.status) {
      EXPECT_FALSE(fs::exists(log_file));
      continue;
    }
    const std::string log = read_file(log_file);
    EXPECT_NE(log.find(c.status), std::string::npos) << log;
    const std::size_t marker = log.find(" *** HOST FAILURE: NOT ENOUGH MEMORY WHILE ");
    if (*c.marker) {
      ASSERT_NE(marker, std::string::npos) << log;
      const std::string line = log.substr(marker);
      EXPECT_TRUE(line.ends_with(std::string(c.marker) + "\n")) << line;
      EXPECT_EQ(line.find('\n'), line.size() - 1) << "the marker is the log's last line";
    } else {
      EXPECT_EQ(marker, std::string::npos) << log;
    }
    EXPECT_EQ(read_file(root_ / "long" / "long.stop").find('1'), std::string::npos) << "stop request left behind";
  }
}

// The loading status file is what tells the host that every loading
// completed. Taken away while the analysis iterates (removed, or a folder put
// in its place), it is no longer the file the run writes: the engine ends
// with 41 naming it and what stands at its path, and the host ends with that
// status, never as a completed run.
TEST_F(HostInterrupt, ALoadingStatusFileTakenAwayDuringTheRunIsNotACompletedRun) {
  struct Case {
    const char* base;
    bool folder;         // a folder is put where the file was
    const char* reason;  // what the engine says stands at the path
  };
  for (const Case& c : {Case{"removed", false, "No such file or directory"},
                        Case{"folder", true, "IS A DIRECTORY, NOT A REGULAR FILE"}}) {
    SCOPED_TRACE(c.base);
    const std::string base = c.base;
    const fs::path input = root_ / (base + ".inp");
    const fs::path folder = root_ / base;
    const fs::path status_file = folder / (base + ".stat");
    write_file(input, long_input(0.25));
    exited_ = false;
    start_host(input);
    ASSERT_TRUE(wait_for([&] { return position_of(read_file(folder / (base + ".prog"))).has_value(); },
                         std::chrono::seconds(120)))
        << read_file(root_ / "host.stdout") << read_file(root_ / "host.stderr");
    // Taken away while the run is stopped short of its end (its runtime log
    // has no closing status yet).
    ASSERT_TRUE(freeze());
    ASSERT_EQ(read_file(folder / (base + ".log")).find("ANALYSIS COMPLETED"), std::string::npos)
        << "the analysis ended before its loading status file was taken away";
    ASSERT_TRUE(fs::exists(status_file));
    fs::remove(status_file);
    if (c.folder) fs::create_directory(status_file);
    thaw();
    const int code = exit_code(std::chrono::seconds(300));
    const std::string out = read_file(root_ / "host.stdout");

    const std::string log = read_file(folder / (base + ".log"));
    EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;
    EXPECT_NE(log.find("     LOADING STATUS FILE (UNIT 19, RECORD 11 OF Names.dat) REPLACED DURING THE RUN:\n     " +
                       base + ".stat\n     " + c.reason + "\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(code, 41) << out << read_file(root_ / "host.stderr");
    const std::string run_folder = fs::canonical(folder).string();
    const std::string closing = "zorva: A RUN FILE CANNOT BE OPENED OR WRITTEN (status 41); reports in " + run_folder + "\n";
    ASSERT_GE(out.size(), closing.size()) << out;
    EXPECT_EQ(out.substr(out.size() - closing.size()), closing) << out;
  }
}

// Runs the host to its end on INPUT with stdout and stderr in files of the
// root; returns its exit code (-1 when it did not exit).
int run_host_to_end(const fs::path& root, const fs::path& input, std::string& err) {
  const fs::path out_file = root / "second.stdout";
  const fs::path err_file = root / "second.stderr";
  const pid_t pid = spawn_host(input, out_file, err_file);
  if (pid < 0) return -1;
  int raw = 0;
  if (::waitpid(pid, &raw, 0) != pid || !WIFEXITED(raw)) return -1;
  err = read_file(err_file);
  return WEXITSTATUS(raw);
}

TEST_F(HostInterrupt, ASecondRunIntoAFolderInUseIsRefusedUntilTheFirstEnds) {
  const fs::path input = root_ / "long.inp";
  const fs::path folder = root_ / "long";
  ASSERT_TRUE(start_long_run());

  // The second run is refused before it touches the folder: the first one's
  // file list and runtime log are left as they are, and it goes on.
  const std::string names = read_file(folder / "Names.dat");
  std::string err;
  EXPECT_EQ(run_host_to_end(root_, input, err), 2);
  EXPECT_NE(err.find("'" + fs::canonical(folder).string() + "' is in use by another run"), std::string::npos)
      << err;
  EXPECT_EQ(read_file(folder / "Names.dat"), names);
  EXPECT_NE(read_file(folder / "long.log"), "");
  wait_for([] { return false; }, std::chrono::seconds(1));
  EXPECT_FALSE(exited_) << "the first run ended";

  // A killed run leaves no lock behind: the next run is accepted.
  ASSERT_EQ(::kill(child_, SIGKILL), 0);
  EXPECT_EQ(exit_code(std::chrono::seconds(60)), 128 + SIGKILL);
  write_file(input, MINIMAL_INPUT);
  EXPECT_EQ(run_host_to_end(root_, input, err), 0) << err;
  EXPECT_NE(read_file(folder / "long.log").find("ANALYSIS COMPLETED"), std::string::npos);
}

} // namespace
