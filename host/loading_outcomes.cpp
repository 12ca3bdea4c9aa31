// Reading the loading status file the engine writes: one header line per
// loading ("LOAD CASE :     1", "LOAD COMB. :     2"), the lines that name the
// run of a loading ("ANALYSIS DUE TO TOTAL LOAD", "STIFFNESS ESTIMATION, ...",
// "DOF : ..."), and one numbered status line per run.
#include "loading_outcomes.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace zorva_host {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The code of a numbered status line ("6 NO CONVERGENCE ON PILES"), if it is one.
std::optional<int> status_code(std::string_view line) {
  std::size_t digits = 0;
  while (digits < line.size() && digits < 4 && line[digits] >= '0' && line[digits] <= '9') ++digits;
  if (digits == 0 || digits >= line.size() || line[digits] != ' ') return std::nullopt;
  return std::atoi(std::string(line.substr(0, digits)).c_str());
}

// The load factor of "2 SOLUTION AT    50.00 % OF THE TOTAL LOAD".
double partial_factor(std::string_view line) {
  constexpr std::string_view at = "SOLUTION AT";
  const std::size_t pos = line.find(at);
  if (pos == std::string_view::npos) return 0.0;
  return std::strtod(std::string(line.substr(pos + at.size())).c_str(), nullptr) / 100.0;
}

// "LOAD CASE 1" for the header line "LOAD CASE :     1", likewise for a
// combination; nothing for any other line.
std::optional<std::string> loading_name(std::string_view line) {
  for (const std::string_view kind : {std::string_view("LOAD CASE"), std::string_view("LOAD COMB.")}) {
    if (!line.starts_with(kind) || !line.substr(kind.size()).starts_with(" :")) continue;
    return std::string(kind) + " " + std::string(trimmed(line.substr(kind.size() + 2)));
  }
  return std::nullopt;
}

struct Loading {
  std::string name;
  std::string run;  // the run now under way
  bool skipped = false;
  bool any_status = false;
  std::optional<IncompleteLoading> total_failure;
  std::optional<IncompleteLoading> estimation_failure;
};

void close_loading(std::optional<Loading>& current, LoadingOutcomes& outcomes) {
  if (!current) return;
  Loading& l = *current;
  if (!l.skipped) {
    ++outcomes.analysed;
    if (l.total_failure) {
      outcomes.incomplete.push_back(*l.total_failure);
    } else if (l.estimation_failure) {
      outcomes.incomplete.push_back(*l.estimation_failure);
    } else if (!l.any_status) {
      outcomes.incomplete.push_back({l.name, "", "NO STATUS LINE", false, 0.0});
    } else {
      ++outcomes.completed;
    }
  }
  current.reset();
}

} // namespace

LoadingOutcomes read_loading_outcomes(std::string_view status_text) {
  LoadingOutcomes outcomes;
  std::optional<Loading> current;
  while (!status_text.empty()) {
    const std::size_t end = status_text.find('\n');
    const std::string_view line = trimmed(status_text.substr(0, end));
    status_text = end == std::string_view::npos ? std::string_view{} : status_text.substr(end + 1);

    if (const std::optional<std::string> name = loading_name(line)) {
      close_loading(current, outcomes);
      current = Loading{};
      current->name = *name;
      continue;
    }
    if (line.starts_with("LOAD CASE ENV") || line.starts_with("LOAD COMB. ENV") ||
        line.starts_with("LOAD COMBINATIONS RESULTS")) {
      close_loading(current, outcomes);
      continue;
    }
    if (!current) continue;
    if (line == "ANALYSIS DUE TO TOTAL LOAD") {
      current->run.clear();
    } else if (line.starts_with("STIFFNESS ESTIMATION,") || line.starts_with("DOF :")) {
      current->run = line;
    } else if (const std::optional<int> code = status_code(line)) {
      current->any_status = true;
      if (*code == 9) current->skipped = true;
      if (*code == 1 || *code == 5 || *code == 9 || *code == 10) continue;
      IncompleteLoading failure{current->name, current->run, std::string(line), *code == 2,
                                *code == 2 ? partial_factor(line) : 0.0};
      if (current->run.empty())
        current->total_failure = failure;
      else if (!current->estimation_failure)
        current->estimation_failure = failure;
    }
  }
  close_loading(current, outcomes);
  return outcomes;
}

std::vector<std::string> closing_lines(const LoadingOutcomes& outcomes, const std::string& run_folder,
                                       const std::string& warnings) {
  if (outcomes.completed == outcomes.analysed)
    return {"zorva: ANALYSIS COMPLETED (status 0)" + warnings + "; reports in " + run_folder};
  std::vector<std::string> lines;
  lines.push_back("zorva: " + std::to_string(outcomes.completed) + " of " + std::to_string(outcomes.analysed) +
                  " loadings completed");
  for (const IncompleteLoading& l : outcomes.incomplete) {
    std::string line = "zorva:   " + l.loading;
    if (!l.run.empty()) line += " (" + l.run + ")";
    line += ": " + l.status_line;
    if (l.partial) {
      char factor[32];
      std::snprintf(factor, sizeof factor, "%.4f", l.load_factor);
      // The share of an estimation run is that of the run's own load (a
      // level or search factor times the case's load), not of the loading's.
      line += l.run.empty() ? " (load factor reached " : " (share of that run's load reached ";
      line += factor;
      line += ")";
    }
    lines.push_back(line);
  }
  lines.push_back("zorva: NOT EVERY LOADING COMPLETED (status 0, exit code " + std::to_string(kLoadingsIncomplete) +
                  ")" + warnings + "; reports in " + run_folder);
  return lines;
}

} // namespace zorva_host
