// Counting the warning lines of a runtime log.
#include "runtime_log_warnings.h"

#include "whole_file.h"

namespace zorva_host {

namespace {

// Counting starts only after a line that equals this text once its outer spaces are gone. feed
// cuts the text into lines, take_line tests each, and finish settles an unended last one. A title
// starting with WARNING therefore adds nothing, and a log lacking this line counts 0.
constexpr std::string_view kTitlesRead = "READING * TITLE AND VERSION";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

bool is_warning_line(std::string_view line) {
  // " *** WARNING: X" is tested from index 5, where ':' after the word passes; "WARNINGS" fails on
  // its 'S'.
  const std::size_t start = line.find_first_not_of(" *-");
  if (start == std::string_view::npos) return false;
  constexpr std::string_view word = "WARNING";
  const std::string_view rest = line.substr(start);
  if (!rest.starts_with(word)) return false;
  if (rest.size() == word.size()) return true;
  const char after = rest[word.size()];
  return after == ' ' || after == '*' || after == '-' || after == ':';
}

void WarningLineCounter::take_line(std::string_view line) {
  // With CRLF line ends, a leftover '\r' would defeat both the title comparison and a bare
  // "WARNING".
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!past_titles_) {
    past_titles_ = trimmed(line) == kTitlesRead;
    return;
  }
  if (is_warning_line(line)) ++count_;
}

void WarningLineCounter::feed(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      // An unended piece waits here, so "WARN" followed by "ING\n" is judged as one line.
      partial_.append(text);
      return;
    }
    if (partial_.empty()) {
      take_line(text.substr(0, end));
    } else {
      partial_.append(text.substr(0, end));
      take_line(partial_);
      partial_.clear();
    }
    text.remove_prefix(end + 1);
  }
}

int WarningLineCounter::finish() {
  if (!partial_.empty()) {
    take_line(partial_);
    // Clearing keeps a second finish from counting the same line again.
    partial_.clear();
  }
  return count_;
}

bool count_runtime_log_warnings(const std::filesystem::path& path, int& count, int& error, int folder) {
  // A failed read leaves 0 here.
  count = 0;
  std::string text;
  if (!read_whole_file(path, text, error, folder)) return false;
  WarningLineCounter counter;
  counter.feed(text);
  count = counter.finish();
  return true;
}

std::string warnings_note(int count, const std::string& log_name) {
  if (count <= 0) return {};
  return ", " + std::to_string(count) + (count == 1 ? " WARNING IN " : " WARNINGS IN ") + log_name;
}

} // namespace zorva_host
