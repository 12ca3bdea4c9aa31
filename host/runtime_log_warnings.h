// The warnings a run wrote to its runtime log, counted for the host's
// closing line so that none passes unseen.
#ifndef ZORVA_HOST_RUNTIME_LOG_WARNINGS_H
#define ZORVA_HOST_RUNTIME_LOG_WARNINGS_H

#include <fcntl.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace zorva_host {

// True when LINE (without its line end) is the first line of a warning as
// the engine writes them to the runtime log: after the leading blanks, and
// after the stars or dashes that frame some of them, the word WARNING
// ("** WARNING **  ...", "**** WARNING ****", "---WARNING---",
// "WARNING: LINE 7 OF THE INPUT DATA FILE ..."). A warning of several lines
// has one such line.
bool is_warning_line(std::string_view line);

// Counts the warning lines of a runtime log fed in pieces of any size. The
// lines before the log's "READING * TITLE AND VERSION" (the report header
// and the input's titles, which are the user's text) are not counted.
class WarningLineCounter {
 public:
  void feed(std::string_view text);
  // The count, the last line counted too when it has no line end.
  int finish();

 private:
  void take_line(std::string_view line);
  std::string partial_;
  bool past_titles_ = false;
  int count_ = 0;
};

// The warnings of the runtime log at PATH (relative to the folder held open
// by FOLDER) into COUNT; false with the system's error number when the log
// cannot be opened or read.
bool count_runtime_log_warnings(const std::filesystem::path& path, int& count, int& error, int folder = AT_FDCWD);

// ", 1 WARNING IN example.log" or ", 2 WARNINGS IN example.log" for the
// closing line; "" for none.
std::string warnings_note(int count, const std::string& log_name);

} // namespace zorva_host

#endif
