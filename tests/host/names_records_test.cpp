// The texts the host builds without running anything: the records of
// Names.dat, the status messages and the one-line progress text.
#include "display_text.h"
#include "names_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorva_host::build_names_records;
using zorva_host::names_records_problem;

// The run file extensions of records 6 to 27, written out independently of
// the host's own table.
const std::vector<std::string> kExpectedExtensions = {
    ".echo", ".out", ".sum", ".plot", ".log", ".stat", ".pdat", ".prog", ".tzqw", ".fsc1", ".fsc2",
    ".psc",  ".stop", ".eqk", ".ktr", ".wsc", ".str",  ".axd",  ".crv",  ".capk", ".stab", ".mphi"};

TEST(HostNamesRecords, HoldsVersionHostTextsInputAndRunFiles) {
  const auto records = build_names_records("/runs/pier 1", "/data/pier 1.inp", "pier 1");
  // A wrong count must stop the test here, since the lines below index up to records[26].
  ASSERT_EQ(records.size(), 27u);
  EXPECT_EQ(records[0], "1.0.0");
  EXPECT_EQ(records[1], "/runs/pier 1");
  EXPECT_EQ(records[2], "zorva command-line host");
  EXPECT_EQ(records[3], "");
  EXPECT_EQ(records[4], "/data/pier 1.inp");
  // The run files follow five fixed records: i = 0 checks records[5], record 6, as pier 1.echo,
  // and i = 21 checks records[26], record 27, as pier 1.mphi.
  for (std::size_t i = 0; i < kExpectedExtensions.size(); ++i)
    EXPECT_EQ(records[5 + i], "pier 1" + kExpectedExtensions[i]) << "record " << 6 + i;
  // An empty text means no problem. The empty record 4 is accepted, and so are the blanks inside
  // the paths; a blank at the end of a path is refused in a later test.
  EXPECT_EQ(names_records_problem(records), "");
  EXPECT_EQ(zorva_host::run_file_name("b", zorva_host::kStopRecord), "b.stop");
  EXPECT_EQ(zorva_host::run_file_name("b", zorva_host::kRuntimeLogRecord), "b.log");
  EXPECT_EQ(zorva_host::run_file_name("b", zorva_host::kProgressRecord), "b.prog");
}

TEST(HostNamesRecords, FileTextIsOneLinePerRecord) {
  const auto records = build_names_records("/r", "/r.inp", "r");
  const std::string text = zorva_host::names_file_text(records);
  std::string expected = "1.0.0\n/r\nzorva command-line host\n\n/r.inp\n";
  for (const std::string& ext : kExpectedExtensions) expected += "r" + ext + "\n";
  EXPECT_EQ(text, expected);
}

TEST(HostNamesRecords, RefusesRecordsTheEngineCannotRead) {
  const std::string at_limit = "/" + std::string(255, 'p');  // 256 characters
  struct Case {
    const char* what;
    int record;          // 1-based record to replace
    std::string text;    // its new text
    const char* reason;  // part of the expected message, or "" when accepted
  };
  // Both sides of the limit are tried: 256 characters pass and 257 fail, the run file name
  // reaching 257 as 253 + 4. Record 2 is accepted with 260 characters, but a line end in it is
  // still refused.
  const std::vector<Case> cases = {
      {"input path of 256 characters", 5, at_limit, ""},
      {"input path of 257 characters", 5, at_limit + "q", "256"},
      {"run file name of 257 characters", 24, std::string(253, 'b') + ".crv", "257 characters"},
      {"line end in a path", 5, "/data/a\nb.inp", "line end"},
      {"line end in the run folder text", 2, "/runs/a\nb", "line end"},
      {"path ending in a blank", 5, "/data/a.inp ", "blank"},
      {"empty path", 7, "", "no path"},
      {"version of 13 characters", 1, "1234567890123", "12"},
      {"run folder text beyond 256 characters", 2, at_limit + "more", ""},
  };
  for (const Case& c : cases) {
    // Fresh records for each case, so that the replaced one is the only possible fault.
    auto records = build_names_records("/runs/a", "/data/a.inp", "a");
    records[static_cast<std::size_t>(c.record - 1)] = c.text;
    const std::string problem = names_records_problem(records);
    // Accepted cases need a check of their own: an empty text is found in any string, so the
    // search below would pass whatever the problem said.
    if (std::string(c.reason).empty())
      EXPECT_EQ(problem, "") << c.what;
    else
      EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
  }
  auto short_list = build_names_records("/runs/a", "/data/a.inp", "a");
  short_list.pop_back();
  EXPECT_NE(names_records_problem(short_list), "");
}

TEST(HostDisplayText, StatusMessages) {
  // Several codes share a text, 42, 45 and 47 for instance, and the negative code -1 gets the
  // general ERROR IN ANALYSIS, as 50 does.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "ANALYSIS COMPLETED"},
      {1, "WRONG REQUEST CODE"},
      {2, "ERROR IN ANALYSIS"},
      {3, "ERROR IN ANALYSIS"},
      {4, "ANALYSIS STOPPED BY USER"},
      {36, "ERROR IN ANALYSIS"},
      {39, "ERROR IN ANALYSIS"},
      {40, "NAMES.DAT MISSING OR UNREADABLE"},
      {41, "A RUN FILE CANNOT BE OPENED OR WRITTEN"},
      {42, "ERROR IN THE INPUT DATA FILE"},
      {45, "ERROR IN THE INPUT DATA FILE"},
      {47, "ERROR IN THE INPUT DATA FILE"},
      {48, "NOT ENOUGH MEMORY"},
      {49, "ENGINE IS BUSY WITH ANOTHER RUN"},
      {50, "ERROR IN ANALYSIS"},
      {-1, "ERROR IN ANALYSIS"},
  };
  for (const auto& [status, message] : cases) EXPECT_EQ(zorva_host::status_message(status), message) << status;
}

TEST(HostDisplayText, ProgressFileBecomesOneLine) {
  // Blank lines vanish, the remaining lines lose their outer blanks and carriage returns, and a
  // bar joins them, so two lines with an empty one between give "first | second". Blanks inside a
  // line stay.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" - ANALYSIS STARTED\n\n", "- ANALYSIS STARTED"},
      {"  CASE   1/  3 STARTED\r\n\r\n\r\n", "CASE   1/  3 STARTED"},
      {"no line end", "no line end"},
      {"", ""},
      {"\n  \n\t\n", ""},
      {" first \n\n second\n", "first | second"},
  };
  for (const auto& [raw, line] : cases) EXPECT_EQ(zorva_host::progress_line(raw), line) << raw;
}

} // namespace
