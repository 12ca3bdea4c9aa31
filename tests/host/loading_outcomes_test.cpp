// The outcome of every loading read from a loading status file, and the
// host's closing lines built from it.
#include "loading_outcomes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorva_host::closing_lines;
using zorva_host::IncompleteLoading;
using zorva_host::read_loading_outcomes;

// Prefixed to the text of each case but the empty file. Its last line begins with LOAD CASE too,
// yet opens no loading: the case without a status line still expects one loading analysed, not
// two.
const char* const kHead = "COMPUTATION RESULTS\nTITLE\nLOAD CASES RESULTS \n";

// In these cases codes 1, 5 and 10 leave a loading complete, while codes 2, 3, 6, 7 and 11 do not,
// and neither does a missing status line. Code 9 takes the loading out of the count altogether.
// ENV blocks are not counted either, so the first case expects 2 analysed from its four blocks.
TEST(LoadingOutcomes, EachLoadingTakesTheStatusOfItsRuns) {
  struct Case {
    const char* what;
    std::string text;
    // In each case analysed less completed equals the number of incomplete entries, for example 4
    // - 1 = 3.
    int analysed;
    int completed;
    // The run is empty when the total-load run is the one shown, hence two bars in a row. The
    // factor is the percentage over 100, 62.50 % becoming 0.625, and 0 where no share is given.
    std::vector<std::string> incomplete;  // "loading|run|status line|factor"
  };
  // Where several runs went wrong, a failed total-load run is shown before an earlier estimation
  // failure; otherwise the first bad run in the file is shown, so 23.44 % is expected and not the
  // later 65.62 %. A second status line can undo the first: code 11 after code 1 makes the loading
  // incomplete, reported under the nearest heading above it, ITER and not POINT.
  const std::vector<Case> cases = {
      {"all completed, envelopes and combinations",
       std::string(kHead) +
           "LOAD CASE :     1\n      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"
           "LOAD CASE ENV : 1\n      MINIMUM ENVELOPE\n    1 CALCULATED AND PRINTED\n"
           "LOAD COMBINATIONS RESULTS \n"
           "LOAD COMB. :     1\n      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"
           "LOAD COMB. ENV : 2\n      MAXIMUM ENVELOPE\n    1 CALCULATED AND PRINTED\n",
       2, 2, {}},
      {"a loading marked not to be analysed is not counted",
       std::string(kHead) + "LOAD CASE :     1\n       ANALYSIS TO NOT RUN   \n     9 ANALYSIS NOT PERFORMED\n" +
           "LOAD CASE :     2\n      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n",
       1, 1, {}},
      {"failed and partial total-load runs",
       std::string(kHead) + "LOAD CASE :     1\n      ANALYSIS DUE TO TOTAL LOAD\n    3 NO CONVERGENCE ON PILE CAP\n" +
           "LOAD CASE :     2\n      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n" +
           "LOAD COMBINATIONS RESULTS \nLOAD COMB. :    12\n      ANALYSIS DUE TO TOTAL LOAD\n"
           "    2 SOLUTION AT    62.50 % OF THE TOTAL LOAD\n" +
           "LOAD COMB. :    13\n      ANALYSIS DUE TO TOTAL LOAD\n    7 SINGULAR STIFFNESS MATRIX \n",
       4, 1,
       {"LOAD CASE 1||3 NO CONVERGENCE ON PILE CAP|0", "LOAD COMB. 12||2 SOLUTION AT    62.50 % OF THE TOTAL LOAD|0.625",
        "LOAD COMB. 13||7 SINGULAR STIFFNESS MATRIX|0"}},
      {"target search: missed runs then accepted, and a skipped degree of freedom",
       std::string(kHead) + "LOAD CASE :     1\n" +
           "      STIFFNESS ESTIMATION, ITER :     1 FACTOR :      1.00000\n    10 ANALYSIS COMPLETED\n"
           "      STIFFNESS ESTIMATION, ITER :     2 FACTOR :      1.50000\n    1 ANALYSIS COMPLETED\n"
           "      DOF :     3 POINT :     1\n    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"
           "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n",
       1, 1, {}},
      {"an estimation run that failed, the total load completed",
       std::string(kHead) + "LOAD CASE :     4\n" +
           "      STIFFNESS ESTIMATION, POINT :    1/   2 FACTOR :      0.50000\n    1 ANALYSIS COMPLETED\n"
           "      STIFFNESS ESTIMATION, POINT :    2/   2 FACTOR :      3.68000\n    6 NO CONVERGENCE ON PILES   \n"
           "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n",
       1, 0,
       {"LOAD CASE 4|STIFFNESS ESTIMATION, POINT :    2/   2 FACTOR :      3.68000|6 NO CONVERGENCE ON PILES|0"}},
      {"flexibility levels that converged at part of their force: the first one is shown",
       std::string(kHead) + "LOAD CASE :     1\n" +
           "      DOF :     2 POINT :     1\n    2 SOLUTION AT    23.44 % OF THE TOTAL LOAD\n"
           "      DOF :     2 POINT :     2\n    1 ANALYSIS COMPLETED\n"
           "      DOF :     3 POINT :     1\n    2 SOLUTION AT    65.62 % OF THE TOTAL LOAD\n"
           "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n",
       1, 0, {"LOAD CASE 1|DOF :     2 POINT :     1|2 SOLUTION AT    23.44 % OF THE TOTAL LOAD|0.2344"}},
      {"the total-load run's failure is the one shown",
       std::string(kHead) + "LOAD CASE :     1\n" +
           "      STIFFNESS ESTIMATION, POINT :    1/   1 FACTOR :      2.00000\n    3 NO CONVERGENCE ON PILE CAP\n"
           "      ANALYSIS DUE TO TOTAL LOAD\n    2 SOLUTION AT    50.00 % OF THE TOTAL LOAD\n",
       1, 0, {"LOAD CASE 1||2 SOLUTION AT    50.00 % OF THE TOTAL LOAD|0.5"}},
      {"a target point left without a matrix after its run completed",
       std::string(kHead) + "LOAD CASE :     2\n" +
           "      STIFFNESS ESTIMATION, POINT :    1/   2 FACTOR :      0.50000\n"
           "      STIFFNESS ESTIMATION, ITER :     2 FACTOR :     17.20016\n    1 ANALYSIS COMPLETED\n"
           "   11 NO STIFFNESS MATRIX FOR POINT    1\n"
           "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n",
       1, 0,
       {"LOAD CASE 2|STIFFNESS ESTIMATION, ITER :     2 FACTOR :     17.20016|11 NO STIFFNESS MATRIX FOR POINT    1|0"}},
      {"a loading without a status line did not complete",
       std::string(kHead) + "LOAD CASE :     1\n      ANALYSIS DUE TO TOTAL LOAD\n", 1, 0,
       {"LOAD CASE 1||NO STATUS LINE|0"}},
      {"an empty file", "", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto outcomes = read_loading_outcomes(c.text);
    EXPECT_EQ(outcomes.analysed, c.analysed);
    EXPECT_EQ(outcomes.completed, c.completed);
    std::vector<std::string> shown;
    for (const IncompleteLoading& l : outcomes.incomplete) {
      char factor[32];
      // %g keeps six significant digits and drops trailing zeros, so 0.5 and 0 print as the cases
      // spell them, and a tiny rounding error in the factor cannot fail the comparison.
      std::snprintf(factor, sizeof factor, "%g", l.load_factor);
      // Searching with rfind from position 0 can match only there, which makes this a prefix test.
      // The blank after the 2 keeps a code such as 20 from matching, and status lines must have
      // lost their leading blanks.
      EXPECT_EQ(l.partial, l.status_line.rfind("2 ", 0) == 0);
      shown.push_back(l.loading + "|" + l.run + "|" + l.status_line + "|" + factor);
    }
    // Comparing whole vectors checks count and order too, so the loadings must come in file order.
    EXPECT_EQ(shown, c.incomplete);
  }
}

TEST(LoadingOutcomes, ClosingLines) {
  zorva_host::LoadingOutcomes all;
  all.analysed = all.completed = 3;
  EXPECT_EQ(closing_lines(all, "/runs/pier"),
            std::vector<std::string>{"zorva: ANALYSIS COMPLETED (status 0); reports in /runs/pier"});
  // The note goes in as given, right before the semicolon, so the caller supplies its leading
  // comma and blank.
  EXPECT_EQ(closing_lines(all, "/runs/pier", ", 2 WARNINGS IN pier.log"),
            std::vector<std::string>{"zorva: ANALYSIS COMPLETED (status 0), 2 WARNINGS IN pier.log; reports in /runs/pier"});

  zorva_host::LoadingOutcomes some;
  some.analysed = 3;
  some.completed = 1;
  // The first entry has no run and is not partial, so its line shows neither the parentheses nor
  // the share reached; the second shows both.
  some.incomplete = {{"LOAD CASE 2", "", "6 NO CONVERGENCE ON PILES", false, 0.0},
                     {"LOAD COMB. 1", "STIFFNESS ESTIMATION, ITER :     2 FACTOR :      1.50000",
                      "2 SOLUTION AT    87.50 % OF THE TOTAL LOAD", true, 0.875}};
  // The outer parentheses keep the preprocessor from splitting the braced list at its commas into
  // extra macro arguments. The factor is written with four decimals, 0.875 as 0.8750.
  EXPECT_EQ(closing_lines(some, "/runs/pier"),
            (std::vector<std::string>{
                "zorva: 1 of 3 loadings completed",
                "zorva:   LOAD CASE 2: 6 NO CONVERGENCE ON PILES",
                "zorva:   LOAD COMB. 1 (STIFFNESS ESTIMATION, ITER :     2 FACTOR :      1.50000): 2 SOLUTION AT    "
                "87.50 % OF THE TOTAL LOAD (share of that run's load reached 0.8750)",
                "zorva: NOT EVERY LOADING COMPLETED (status 0, exit code 8); reports in /runs/pier"}));
  EXPECT_EQ(closing_lines(some, "/runs/pier", ", 1 WARNING IN pier.log").back(),
            "zorva: NOT EVERY LOADING COMPLETED (status 0, exit code 8), 1 WARNING IN pier.log; reports in /runs/pier");
}

} // namespace
