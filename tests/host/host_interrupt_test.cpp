// Ctrl-C during an analysis: the host turns it into a stop request that the
// engine honours at its next global iteration. The host runs as a child
// process; the test waits on the files the run writes, never on fixed sleeps.
#include "host/child_host.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace host_test;

namespace {

class HostInterrupt : public ChildHostTest {};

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

// Ctrl-C while a directory stands where the stop file belongs: the host
// says why it cannot write the request and that the run goes on, and it
// does not call the request late. The engine reads the stop file again at
// every check, so the stop file put back holding 1 stops the run.
TEST_F(HostInterrupt, CtrlCWhileTheStopFileCannotBeWrittenSaysWhyAndTheRunGoesOn) {
  ASSERT_TRUE(start_long_run()) << read_file(root_ / "host.stderr");
  const fs::path folder = fs::canonical(root_ / "long");
  const fs::path stop = folder / "long.stop";
  fs::remove(stop);
  fs::create_directory(stop);
  ASSERT_EQ(::kill(child_, SIGINT), 0);
  const std::string said = "zorva: cannot write the stop request into '" + stop.string() +
                           "': Is a directory; the run goes on (Ctrl-C again ends it at once, leaving incomplete "
                           "reports)\n";
  ASSERT_TRUE(wait_for([&] { return read_file(root_ / "host.stderr").find(said) != std::string::npos; },
                       std::chrono::seconds(60)))
      << read_file(root_ / "host.stderr");
  const std::string told = "     THE STOP FILE CANNOT BE READ, STOP REQUESTS ARE NOT SEEN WHILE IT CANNOT BE READ: "
                           "long.stop: IS A DIRECTORY, NOT A REGULAR FILE\n";
  ASSERT_TRUE(wait_for([&] { return read_file(folder / "long.log").find(told) != std::string::npos; },
                       std::chrono::seconds(60)))
      << read_file(folder / "long.log");
  EXPECT_FALSE(exited_) << "the run went on";

  fs::remove(stop);
  write_file(stop, "1\n");
  EXPECT_EQ(exit_code(std::chrono::seconds(120)), 4) << read_file(root_ / "host.stderr");
  const std::string err = read_file(root_ / "host.stderr");
  EXPECT_EQ(err.find("stop check"), std::string::npos) << err;
  EXPECT_NE(read_file(root_ / "host.stdout").find("ANALYSIS STOPPED BY USER (status 4)"), std::string::npos);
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
      {with("thread", "1"), true, 48,
       "zorva: not enough memory while showing the progress message; the run is asked to stop\n",
       "; THE RUN WAS ASKED TO STOP ***", "ANALYSIS STOPPED BY USER"},
      {with("thread", "4"), true, 48, "; the run is asked to stop\nzorva: the engine ended with status 4 (ANALYSIS "
       "STOPPED BY USER); exit code 48; reports in ", "; THE RUN WAS ASKED TO STOP ***", "ANALYSIS STOPPED BY USER"},
      // The rest of the runtime log is shown without an allocation: the
      // first one after the engine ended is the closing lines'.
      {with("join", "1"), false, 48, "zorva: not enough memory while writing the closing lines; the engine's status "
       "was 0 (ANALYSIS COMPLETED); exit code 48; reports in ", "", "ANALYSIS COMPLETED"},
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
