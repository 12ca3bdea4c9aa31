// Running the engine on a worker thread while the main thread shows the
// runtime log and the progress file and turns Ctrl-C into a stop request;
// SIGTERM and SIGHUP end the run at once, marked in the runtime log; a signal
// that was ignored when the host started stays ignored. A
// display that is gone (a closed pipe or terminal) is no longer written to,
// and the run goes on to its own end.
#ifndef ZORVA_HOST_RUN_MONITOR_H
#define ZORVA_HOST_RUN_MONITOR_H

#include "exit_codes.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace zorva_host {

// Follows a growing text file from its beginning, as tail -f does: each poll
// copies what was added since the last one. A missing file shows nothing; a
// file that became shorter than what was shown (re-created) is shown again
// from its beginning. NAME is taken in the folder held open by FOLDER.
class LogTail {
 public:
  LogTail(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
  void poll(std::FILE* out);
  // True when nothing was shown or the last text shown ended a line.
  bool at_line_start() const { return at_line_start_; }
  // The system's error number of a write to OUT that failed (0 none); from
  // then on nothing more is shown.
  int display_error() const { return display_error_; }

 private:
  int folder_;
  std::string name_;
  std::uintmax_t offset_ = 0;
  bool at_line_start_ = true;
  int display_error_ = 0;
};

// Shows the progress file as "progress: <text>" whenever its text changes.
class ProgressWatch {
 public:
  ProgressWatch(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
  void poll(std::FILE* out);
  int display_error() const { return display_error_; }

 private:
  int folder_;
  std::string name_;
  std::string shown_;
  int display_error_ = 0;
};

// The files the host watches and writes while the run goes on, by their
// names in the run folder, which the host holds open: they are found there
// also when the folder is moved during the run.
struct MonitoredFiles {
  int folder = -1;                      // the run folder, held open
  std::filesystem::path folder_path;    // its path when the run started, for messages
  std::string runtime_log;
  std::string progress;
  std::string stop;
  std::filesystem::path shown(const std::string& name) const { return folder_path / name; }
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
// refused); true when the whole text was written, else false with errno
// saying why. STOP_NAME is taken in the folder held open by FOLDER; WRITTEN,
// when given, receives what the file is (its device and inode). No
// allocation: it also runs after the host's storage failed.
bool write_stop_text(int folder, const char* stop_name, const char* text, struct stat* written = nullptr) noexcept;

} // namespace zorva_host

#endif
