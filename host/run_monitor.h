// Running the engine on a worker thread while the main thread shows the
// runtime log and the progress file and turns Ctrl-C into a stop request;
// SIGTERM ends the run at once, marked in the runtime log.
#ifndef ZORVA_HOST_RUN_MONITOR_H
#define ZORVA_HOST_RUN_MONITOR_H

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

 private:
  std::filesystem::path path_;
  std::uintmax_t offset_ = 0;
  bool at_line_start_ = true;
};

// Shows the progress file as "progress: <text>" whenever its text changes.
class ProgressWatch {
 public:
  explicit ProgressWatch(std::filesystem::path path) : path_(std::move(path)) {}
  void poll(std::FILE* out);

 private:
  std::filesystem::path path_;
  std::string shown_;
};

struct MonitoredFiles {
  std::filesystem::path runtime_log;
  std::filesystem::path progress;
  std::filesystem::path stop;
};

// Calls the engine in the current directory and returns its status. The text
// the runtime log gains goes to stdout, progress lines and notes to stderr.
// Throws std::system_error when the worker thread cannot be started.
int run_engine_monitored(const MonitoredFiles& files);

} // namespace zorva_host

#endif
