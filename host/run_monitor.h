// Running the engine on a worker thread while the main thread shows the
// runtime log and the progress file and turns Ctrl-C into a stop request;
// SIGTERM and SIGHUP end the run at once, marked in the runtime log; a signal
// that was ignored when the host started stays ignored. A
// display that is gone (a closed pipe or terminal) is no longer written to,
// and the run goes on to its own end.
#ifndef ZORVA_HOST_RUN_MONITOR_H
#define ZORVA_HOST_RUN_MONITOR_H

#include "exit_codes.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace zorva_host {

// Follows a growing text file from its beginning, as tail -f does: each poll
// copies what was added since the last one. A missing file shows nothing; a
// file that became shorter than what was shown (re-created) is shown again
// from its beginning.
class LogTail {
 public:
  explicit LogTail(std::filesystem::path path) : path_(std::move(path)) {}
  void poll(std::FILE* out);
  // True when nothing was shown or the last text shown ended a line.
  bool at_line_start() const { return at_line_start_; }
  // The system's error number of a write to OUT that failed (0 none); from
  // then on nothing more is shown.
  int display_error() const { return display_error_; }

 private:
  std::filesystem::path path_;
  std::uintmax_t offset_ = 0;
  bool at_line_start_ = true;
  int display_error_ = 0;
};

// Shows the progress file as "progress: <text>" whenever its text changes.
class ProgressWatch {
 public:
  explicit ProgressWatch(std::filesystem::path path) : path_(std::move(path)) {}
  void poll(std::FILE* out);
  int display_error() const { return display_error_; }

 private:
  std::filesystem::path path_;
  std::string shown_;
  int display_error_ = 0;
};

struct MonitoredFiles {
  std::filesystem::path runtime_log;
  std::filesystem::path progress;
  std::filesystem::path stop;
};

struct MonitoredRun {
  int status = 0;          // the engine's status (when engine_ended)
  bool engine_ended = false;
  int host_exit = 0;       // a host failure's exit code, or 0 when the host did not fail
};

// Calls the engine in the current directory. The text the runtime log gains
// goes to stdout, progress lines and notes to stderr. Never throws: a
// failure of the host while the engine runs (an allocation, say) asks the
// engine to stop, waits for it, marks the runtime log, says on stderr what
// failed and sets host_exit; a thread that cannot be started sets
// kThreadStartFailed (kHostNoMemory when its storage failed) with its
// message, nothing having run.
MonitoredRun run_engine_monitored(const MonitoredFiles& files) noexcept;

// The stop file's text written through a descriptor opened without
// following a link (a link, a file that is not a plain file of one name is
// refused); true when the whole text was written. No allocation: it also
// runs after the host's storage failed.
bool write_stop_text(const char* stop_path, const char* text) noexcept;

} // namespace zorva_host

#endif
