// The outcome of every loading of a run, read from its loading status file,
// and the host's closing lines built from it. Pure functions, tested directly.
#ifndef ZORVA_HOST_LOADING_OUTCOMES_H
#define ZORVA_HOST_LOADING_OUTCOMES_H

#include <string>
#include <string_view>
#include <vector>

namespace zorva_host {

// The host's exit code of a run whose engine status is 0 but in which not
// every analysed loading completed. None of the engine's status codes.
inline constexpr int kLoadingsIncomplete = 8;

// A loading (load case or combination) that did not complete.
struct IncompleteLoading {
  std::string loading;      // "LOAD CASE 2", "LOAD COMB. 1"
  std::string run;          // the estimation run the line belongs to ("" for the total-load run)
  std::string status_line;  // the status line, trimmed: "6 NO CONVERGENCE ON PILES"
  bool partial = false;     // a solution for part of the load
  double load_factor = 0.0; // the part reached, when partial: of the loading's load, or of the estimation run's own
};

struct LoadingOutcomes {
  int analysed = 0;   // loadings the run analysed (those marked not to be analysed left out)
  int completed = 0;  // of them, those whose every run completed
  std::vector<IncompleteLoading> incomplete;  // the others, in the order of the file
};

// Reads the text of the loading status file. A loading completes when every
// run of it ends with status 1 (a target-search run that missed its target,
// 10, and a skipped degree of freedom, 5, are steps of a completed loading);
// status 9 marks a loading the run did not analyse. The line shown for a
// loading that did not complete is that of its total-load run when that run
// did not complete, else the first estimation run that did not.
LoadingOutcomes read_loading_outcomes(std::string_view status_text);

// The closing lines for an engine status of 0: the one line of a run whose
// loadings all completed, else "n of m loadings completed", a line for each
// loading that did not complete and the closing line with the exit code.
// WARNINGS is put into the closing line before the run folder (the number
// of warnings in the runtime log, or "").
std::vector<std::string> closing_lines(const LoadingOutcomes& outcomes, const std::string& run_folder,
                                       const std::string& warnings = "");

} // namespace zorva_host

#endif
