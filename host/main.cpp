// zorva: the command-line host of the engine. Prepares a run folder with its
// file list, runs the analysis there, shows the runtime log and the progress
// while it goes on, and exits with the run status.
#include "display_text.h"
#include "exit_codes.h"
#include "loading_outcomes.h"
#include "names_records.h"
#include "options.h"
#include "run_folder.h"
#include "run_monitor.h"
#include "runtime_log_warnings.h"
#include "whole_file.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <new>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

using zorva_host::kHostError;

int host_error(const std::string& message) {
  std::fprintf(stderr, "zorva: %s\n", message.c_str());
  return kHostError;
}

// The closing lines of a run whose engine status is 0, from the loading
// status file, read in the run folder held open by FOLDER; the exit code
// tells whether every loading completed. Without the file nothing tells it,
// so the run does not end as completed.
int report_loadings(const zorva_host::RunPlan& plan, int folder) {
  using namespace zorva_host;
  const std::filesystem::path status_file = plan.run_file(kLoadingStatusRecord);
  std::string text;
  int error = 0;
  const bool read = read_whole_file(status_file.filename(), text, error, folder);
  if (!read && error == ENOMEM) {
    std::fprintf(stderr, "zorva: not enough memory while reading the loading status file '%s' (status 0, exit code "
                 "%d); reports in %s\n", status_file.c_str(), kHostNoMemory, plan.run_folder.c_str());
    return kHostNoMemory;
  }
  if (!read) {
    std::printf("zorva: cannot read the loading status file '%s': %s; whether every loading completed is not "
                "known (status 0, exit code %d); reports in %s\n",
                status_file.string().c_str(), std::strerror(error != 0 ? error : EIO), kLoadingsIncomplete,
                plan.run_folder.string().c_str());
    std::fflush(stdout);
    return kLoadingsIncomplete;
  }
  const LoadingOutcomes outcomes = read_loading_outcomes(text);
  // The warnings of the runtime log are counted in the closing line: a run
  // that completed with a warning must not look like a clean one.
  const std::filesystem::path log_file = plan.run_file(kRuntimeLogRecord);
  int warnings = 0;
  if (!count_runtime_log_warnings(log_file.filename(), warnings, error, folder)) {
    if (error == ENOMEM) throw std::bad_alloc();
    std::printf("zorva: cannot read the runtime log '%s' to count its warnings: %s\n", log_file.c_str(),
                std::strerror(error));
  }
  for (const std::string& line :
       closing_lines(outcomes, plan.run_folder.string(), warnings_note(warnings, log_file.filename().string())))
    std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  return outcomes.completed == outcomes.analysed ? 0 : kLoadingsIncomplete;
}

// What the host is doing, for the message of a failure that ends it, and
// the engine's status once the engine has run.
struct HostStage {
  const char* doing = "reading the command line";
  bool run_started = false;
  bool engine_ended = false;
  int engine_status = 0;
  char run_folder[4096] = "";  // a copy: the plan is gone when a failure is told
};

int run(int argc, char** argv, HostStage& stage) {
  using namespace zorva_host;
  HostOptions options;
  std::string error;
  if (!parse_options(argc, argv, options, error)) {
    std::fprintf(stderr, "zorva: %s\n%s", error.c_str(), usage_text());
    return kHostError;
  }
  if (options.action == HostOptions::Action::HELP) {
    std::fputs(help_text().c_str(), stdout);
    return 0;
  }
  if (options.action == HostOptions::Action::VERSION) {
    std::fputs(version_text().c_str(), stdout);
    return 0;
  }

  stage.doing = "planning the run";
  RunPlan plan;
  if (!plan_run(options.input, options.out, plan, error)) return host_error(error);
  // Held until the program ends: no other run may use the folder meanwhile.
  stage.doing = "preparing the run folder";
  RunFolderLock folder_lock;
  if (int failure = 0; !prepare_run_folder(plan, folder_lock, error, failure)) {
    std::fprintf(stderr, "zorva: %s\n", error.c_str());
    return failure;
  }

  stage.doing = "setting ZORVA_THREADS";
  if (options.threads && setenv("ZORVA_THREADS", std::to_string(*options.threads).c_str(), 1) != 0) {
    // The environment grows by the variable: the system's lack of memory is
    // the host's memory failure, like any other of its allocations.
    if (errno == ENOMEM) throw std::bad_alloc();
    return host_error(std::string("cannot set ZORVA_THREADS: ") + std::strerror(errno));
  }

  if (::fchdir(folder_lock.folder()) != 0)
    return host_error("cannot enter the run folder '" + plan.run_folder.string() + "': " + std::strerror(errno));

  stage.doing = "starting the engine's thread";
  const MonitoredFiles files{folder_lock.folder(), plan.run_folder, run_file_name(plan.base, kRuntimeLogRecord),
                             run_file_name(plan.base, kProgressRecord), run_file_name(plan.base, kStopRecord)};
  stage.run_started = true;
  std::snprintf(stage.run_folder, sizeof stage.run_folder, "%s", plan.run_folder.c_str());
  const MonitoredRun monitored = run_engine_monitored(files);
  stage.engine_ended = monitored.engine_ended;
  stage.engine_status = monitored.status;
  // The run's files are read in the folder the host holds, wherever it is
  // now; the closing lines name where that is.
  stage.doing = "writing the closing lines";
  if (const std::string note = run_folder_moved_note(folder_lock, plan.run_folder); !note.empty()) {
    std::fprintf(stderr, "zorva: %s\n", note.c_str());
    std::fflush(stderr);
    std::snprintf(stage.run_folder, sizeof stage.run_folder, "%s", plan.run_folder.c_str());
  }
  if (monitored.host_exit != 0) {
    if (monitored.engine_ended)
      std::fprintf(stderr, "zorva: the engine ended with status %d (%.*s); exit code %d; reports in %s\n",
                   monitored.status, static_cast<int>(status_message(monitored.status).size()),
                   status_message(monitored.status).data(), monitored.host_exit, plan.run_folder.c_str());
    return monitored.host_exit;
  }

  stage.doing = "writing the closing lines";
  const int status = monitored.status;
  if (status == 0) return report_loadings(plan, folder_lock.folder());
  std::printf("zorva: %.*s (status %d); reports in %s\n", static_cast<int>(status_message(status).size()),
              status_message(status).data(), status, plan.run_folder.c_str());
  std::fflush(stdout);
  // An exit code holds 0..255; a status outside that range must not look
  // like another status, or like success.
  return status >= 0 && status <= 255 ? status : 255;
}

// A failure that ends the host: its own exit code, never 2 (nothing was run)
// once the engine has been started. No allocation: it may follow a failed one.
int host_failure(const HostStage& stage, bool memory, const char* what) {
  using namespace zorva_host;
  if (!stage.run_started && !memory) return host_error(what);
  const int code = memory ? kHostNoMemory : kHostFailed;
  if (memory)
    std::fprintf(stderr, "zorva: not enough memory while %s", stage.doing);
  else
    std::fprintf(stderr, "zorva: unexpected failure while %s: %s", stage.doing, what);
  if (stage.engine_ended)
    std::fprintf(stderr, "; the engine's status was %d (%.*s); exit code %d; reports in %s", stage.engine_status,
                 static_cast<int>(status_message(stage.engine_status).size()),
                 status_message(stage.engine_status).data(), code, stage.run_folder);
  std::fputc('\n', stderr);
  return code;
}

} // namespace

int main(int argc, char** argv) {
  // A report that grows past the file-size limit (ulimit -f) makes its write
  // fail, which the engine reports (status 41), rather than ending the host.
  std::signal(SIGXFSZ, SIG_IGN);
  // A display that is gone (a closed pipe) makes the host's writes to it
  // fail, and the host stops showing; the run goes on to its own end.
  std::signal(SIGPIPE, SIG_IGN);
  HostStage stage;
  try {
    return run(argc, argv, stage);
  } catch (const std::bad_alloc&) {
    return host_failure(stage, true, "");
  } catch (const std::exception& e) {
    return host_failure(stage, false, e.what());
  } catch (...) {
    return host_failure(stage, false, "an exception of unknown type");
  }
}
