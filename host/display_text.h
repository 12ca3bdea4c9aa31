// Texts the host shows for a run: the message of a run status and the
// one-line form of the progress file. Pure functions, tested directly.
#ifndef ZORVA_HOST_DISPLAY_TEXT_H
#define ZORVA_HOST_DISPLAY_TEXT_H

#include <string>
#include <string_view>

namespace zorva_host {

// Short message of a status code returned by the engine.
inline std::string_view status_message(int status) {
  if (status == 0) return "ANALYSIS COMPLETED";
  if (status == 1) return "WRONG REQUEST CODE";
  if (status == 4) return "ANALYSIS STOPPED BY USER";
  if (status == 40) return "NAMES.DAT MISSING OR UNREADABLE";
  if (status == 41) return "A RUN FILE CANNOT BE OPENED OR WRITTEN";
  if (status >= 42 && status <= 47) return "ERROR IN THE INPUT DATA FILE";
  if (status == 48) return "NOT ENOUGH MEMORY";
  if (status == 49) return "ENGINE IS BUSY WITH ANOTHER RUN";
  return "ERROR IN ANALYSIS";
}

// The progress file holds one message followed by empty lines. Show it as
// one line: every line trimmed, blank lines dropped, the rest joined by " | ".
inline std::string progress_line(std::string_view raw) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  std::string line;
  while (!raw.empty()) {
    const std::size_t end = raw.find('\n');
    std::string_view part = raw.substr(0, end);
    raw = end == std::string_view::npos ? std::string_view{} : raw.substr(end + 1);
    const std::size_t first = part.find_first_not_of(blanks);
    if (first == std::string_view::npos) continue;
    part = part.substr(first, part.find_last_not_of(blanks) - first + 1);
    if (!line.empty()) line += " | ";
    line += part;
  }
  return line;
}

} // namespace zorva_host

#endif
