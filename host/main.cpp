// zorva: the command-line host of the engine. Prepares a run folder with its
// file list, runs the analysis there, shows the runtime log and the progress
// while it goes on, and exits with the run status.
#include "display_text.h"
#include "loading_outcomes.h"
#include "names_records.h"
#include "options.h"
#include "run_folder.h"
#include "run_monitor.h"
#include "wait_policy.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr int kHostError = 2;

int host_error(const std::string& message) {
  std::fprintf(stderr, "zorva: %s\n", message.c_str());
  return kHostError;
}

// The whole content of the file; false with the system's error number when
// it cannot be opened or read (a folder standing where the file belongs
// opens but cannot be read).
bool read_whole_file(const std::filesystem::path& path, std::string& text, int& error) {
  text.clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = errno;
    return false;
  }
  char buffer[8192];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  error = std::ferror(f) ? errno : 0;
  std::fclose(f);
  return error == 0;
}

// The closing lines of a run whose engine status is 0, from the loading
// status file; the exit code tells whether every loading completed. Without
// the file nothing tells it, so the run does not end as completed.
int report_loadings(const zorva_host::RunPlan& plan) {
  using namespace zorva_host;
  const std::filesystem::path status_file = plan.run_file(kLoadingStatusRecord);
  std::string text;
  int error = 0;
  if (!read_whole_file(status_file, text, error)) {
    std::printf("zorva: cannot read the loading status file '%s': %s; whether every loading completed is not "
                "known (status 0, exit code %d); reports in %s\n",
                status_file.string().c_str(), std::strerror(error != 0 ? error : EIO), kLoadingsIncomplete,
                plan.run_folder.string().c_str());
    std::fflush(stdout);
    return kLoadingsIncomplete;
  }
  const LoadingOutcomes outcomes = read_loading_outcomes(text);
  for (const std::string& line : closing_lines(outcomes, plan.run_folder.string())) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  return outcomes.completed == outcomes.analysed ? 0 : kLoadingsIncomplete;
}

int run(int argc, char** argv) {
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

  RunPlan plan;
  if (!plan_run(options.input, options.out, plan, error)) return host_error(error);
  // Held until the program ends: no other run may use the folder meanwhile.
  RunFolderLock folder_lock;
  if (!prepare_run_folder(plan, folder_lock, error)) return host_error(error);

  if (options.threads && setenv("ZORVA_THREADS", std::to_string(*options.threads).c_str(), 1) != 0)
    return host_error("cannot set ZORVA_THREADS");

  std::error_code ec;
  std::filesystem::current_path(plan.run_folder, ec);
  if (ec) return host_error("cannot enter the run folder '" + plan.run_folder.string() + "': " + ec.message());

  const int status = run_engine_monitored({plan.run_file(kRuntimeLogRecord), plan.run_file(kProgressRecord),
                                           plan.run_file(kStopRecord)});

  if (status == 0) return report_loadings(plan);
  std::printf("zorva: %s (status %d); reports in %s\n", std::string(status_message(status)).c_str(), status,
              plan.run_folder.string().c_str());
  std::fflush(stdout);
  // An exit code holds 0..255; a status outside that range must not look
  // like another status, or like success.
  return status >= 0 && status <= 255 ? status : 255;
}

} // namespace

int main(int argc, char** argv) {
  zorva_host::apply_engine_wait_policy(argv);
  // A report that grows past the file-size limit (ulimit -f) makes its write
  // fail, which the engine reports (status 41), rather than ending the host.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    return host_error(e.what());
  } catch (...) {
    return host_error("unexpected failure");
  }
}
