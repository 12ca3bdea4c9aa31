// The command-line host, run as a program on small input files in a
// temporary folder: the run folder it prepares, its output and exit codes.
#include <gtest/gtest.h>

#include "host/host_files.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using host_test::exit_code_of;
using host_test::read_file;
using host_test::shell_quote;
using host_test::write_file;

namespace {

const std::vector<std::string> kRunFileExtensions = {
    ".echo", ".out", ".sum", ".plot", ".log", ".stat", ".pdat", ".prog", ".tzqw", ".fsc1", ".fsc2",
    ".psc",  ".stop", ".eqk", ".ktr", ".wsc", ".str",  ".axd",  ".crv",  ".capk", ".stab", ".mphi"};

struct HostResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

class HostProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("zorva_host_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    root_ = fs::canonical(root_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // A small input data file; these tests look at the host's side of a run.
  fs::path write_input(const fs::path& relative) {
    const fs::path path = root_ / relative;
    write_file(path, MINIMAL_INPUT);
    return path;
  }

  // Runs zorva with the given arguments (each quoted) from the root folder.
  HostResult run_host(const std::vector<std::string>& args) {
    std::string command = "cd " + shell_quote(root_.string()) + " && " + shell_quote(ZORVA_HOST_PATH);
    for (const std::string& arg : args) command += " " + shell_quote(arg);
    const fs::path out = root_ / "host.stdout";
    const fs::path err = root_ / "host.stderr";
    command += " >" + shell_quote(out.string()) + " 2>" + shell_quote(err.string()) + " </dev/null";
    HostResult result;
    result.exit_code = exit_code_of(command);
    result.out = read_file(out);
    result.err = read_file(err);
    fs::remove(out);
    fs::remove(err);
    return result;
  }

  // Checks the file list of a completed run and what the host printed.
  void expect_completed_run(const HostResult& result, const fs::path& run_folder, const fs::path& input,
                            const std::string& base) {
    EXPECT_EQ(result.exit_code, 0) << result.err;
    ASSERT_TRUE(fs::is_directory(run_folder));
    const std::string names = read_file(run_folder / "Names.dat");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), '\n');
    EXPECT_EQ(names.find('\r'), std::string::npos);
    const std::vector<std::string> records = TEXT_LINES(names);
    ASSERT_EQ(records.size(), 27u) << names;
    EXPECT_EQ(records[0], "1.0.0");
    EXPECT_EQ(records[1], run_folder.string());
    EXPECT_EQ(records[2], "zorva command-line host");
    EXPECT_EQ(records[3], "");
    EXPECT_EQ(records[4], input.string());
    for (std::size_t i = 0; i < kRunFileExtensions.size(); ++i)
      EXPECT_EQ(records[5 + i], base + kRunFileExtensions[i]) << "record " << 6 + i;

    // stdout is the runtime log, shown whole and once, then the final line.
    std::string log = read_file(run_folder / (base + ".log"));
    if (!log.empty() && log.back() != '\n') log += '\n';
    EXPECT_EQ(result.out, log + "zorva: ANALYSIS COMPLETED (status 0); reports in " + run_folder.string() + "\n");
  }

  fs::path root_;
};

TEST_F(HostProgram, RunFolderBesideTheInput) {
  const fs::path input = write_input("examples/pier.inp");
  const HostResult result = run_host({"examples/pier.inp"});
  expect_completed_run(result, root_ / "examples" / "pier", input, "pier");
}

TEST_F(HostProgram, RunFolderGivenWithOut) {
  const fs::path input = write_input("data/wharf.v2.inp");
  const std::vector<std::vector<std::string>> forms = {
      {"data/wharf.v2.inp", "--out", "runs/a/b"},
      {"--out=" + (root_ / "runs" / "c").string(), "data/wharf.v2.inp", "--threads", "2"},
      {"data/wharf.v2.inp", "--threads=1", "--out", "runs/d/"},
  };
  const std::vector<fs::path> folders = {root_ / "runs/a/b", root_ / "runs/c", root_ / "runs/d"};
  for (std::size_t i = 0; i < forms.size(); ++i) {
    SCOPED_TRACE(folders[i].string());
    expect_completed_run(run_host(forms[i]), folders[i], input, "wharf.v2");
  }
  EXPECT_FALSE(fs::exists(root_ / "data" / "wharf.v2"));
}

TEST_F(HostProgram, MomentCurvatureListingIsCopiedIntoTheRunFolder) {
  const fs::path input = write_input("pier.inp");
  write_file(root_ / "pier.mphi", "MOMENT CURVATURE\n1 2 3\n");
  const HostResult result = run_host({"pier.inp", "--out", "run"});
  expect_completed_run(result, root_ / "run", input, "pier");
  EXPECT_EQ(read_file(root_ / "run" / "pier.mphi"), "MOMENT CURVATURE\n1 2 3\n");
}

// Without a listing of the user's own beside the input, the host writes no
// listing (the run folder's is empty) and the echo lists the moment-curvature
// data of the input's nonlinear cross sections under its heading, as the
// expected echo of the example has it. An input that ends before that data
// is reported by the engine as before.
TEST_F(HostProgram, MomentCurvatureListingIsWrittenFromTheInputAndEchoed) {
  const std::string example = read_file(ZORVA_SOURCE_DIR "/examples/example2d.inp");
  write_file(root_ / "pier.inp", example);
  const HostResult result = run_host({"pier.inp"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(read_file(root_ / "pier" / "pier.mphi"), "");
  // The listing, from its heading to the end of its last set.
  const auto listing_of = [](const std::string& echo) {
    const std::size_t from = echo.find("       INTERNALLY GENERATED MOMENT CURVATURE\n");
    const std::size_t to = echo.find("     * TABLE N *", from);
    return from == std::string::npos || to == std::string::npos ? std::string() : echo.substr(from, to - from);
  };
  const std::string expected =
      listing_of(read_file(ZORVA_SOURCE_DIR "/tests/runs/expected/example2d.echo"));
  EXPECT_NE(expected.find("     SET   1   CROSS SECTION   1   PIPE 16 X 0.500 (TOP, NONLINEAR) \n"),
            std::string::npos);
  EXPECT_NE(expected.find("                2   1.9120000E+06   9.0050000E-05 \n"), std::string::npos);
  EXPECT_EQ(listing_of(read_file(root_ / "pier" / "pier.echo")), expected);

  // Cut short in the moment-curvature data: the engine's input error, as
  // before, and an empty listing.
  write_file(root_ / "pier.inp", example.substr(0, example.find("200000.0\n5.809E6")));
  const HostResult cut = run_host({"pier.inp"});
  EXPECT_EQ(cut.exit_code, 42) << cut.out << cut.err;
  EXPECT_EQ(read_file(root_ / "pier" / "pier.mphi"), "");
  EXPECT_NE(read_file(root_ / "pier" / "pier.log").find("THE FILE ENDS WHERE"), std::string::npos);
}

// The closing line of a completed run counts the warnings the run wrote to
// its runtime log and names the log; a run without one keeps the plain line.
TEST_F(HostProgram, TheClosingLineCountsTheWarningsOfTheRuntimeLog) {
  struct Case {
    const char* what;
    std::string input;
    const char* note;
    int log_warnings;  // the engine's warning lines in the log
  };
  const std::string minimal = MINIMAL_INPUT;
  const std::string comma = REPLACED_ONCE(minimal, "PILE CAP\n0 0 0 0 0 0\n", "PILE CAP\n10.0 4,0 1.0 0 0 0\n");
  const std::vector<Case> cases = {
      {"clean", minimal, "", 0},
      {"a decimal comma between reals", comma, ", 1 WARNING IN pier.log", 1},
      {"and a line after the last section", comma + "ONE MORE LINE\n", ", 2 WARNINGS IN pier.log", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(root_ / "pier.inp", c.input);
    const HostResult result = run_host({"pier.inp"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    const fs::path folder = root_ / "pier";
    const std::string closing =
        "zorva: ANALYSIS COMPLETED (status 0)" + std::string(c.note) + "; reports in " + folder.string() + "\n";
    ASSERT_GE(result.out.size(), closing.size());
    EXPECT_EQ(result.out.substr(result.out.size() - closing.size()), closing) << result.out;
    const std::string log = read_file(folder / "pier.log");
    EXPECT_EQ(COUNT_OF(log, "     WARNING: LINE "), c.log_warnings) << log;
  }
}

TEST_F(HostProgram, FilesOfAnEarlierRunDoNotAffectThisOne) {
  const fs::path input = write_input("pier.inp");
  write_file(root_ / "pier" / "pier.stop", "1\n");
  write_file(root_ / "pier" / "pier.log", "STALE RUNTIME LOG OF AN EARLIER RUN\n");
  write_file(root_ / "pier" / "pier.prog", " STALE PROGRESS OF AN EARLIER RUN\n\n");
  const HostResult result = run_host({"pier.inp"});
  expect_completed_run(result, root_ / "pier", input, "pier");
  EXPECT_EQ(result.out.find("STALE"), std::string::npos) << result.out;
  EXPECT_EQ(result.err.find("STALE"), std::string::npos) << result.err;
  EXPECT_EQ(read_file(root_ / "pier" / "pier.stop").find('1'), std::string::npos);

  // The same folder again: the log of the first run is not shown twice.
  expect_completed_run(run_host({"pier.inp"}), root_ / "pier", input, "pier");
}

TEST_F(HostProgram, UnusableInputIsAHostError) {
  write_file(root_ / "noext", "no extension, so the run folder would be the input itself\n");
  write_file(root_ / "q.echo", "an input named like a run file of its own folder\n");
  fs::create_directories(root_ / "folder.inp");
  struct Case {
    std::vector<std::string> args;
    std::string mention;  // must appear on stderr
  };
  const std::vector<Case> cases = {
      {{"missing.inp"}, "missing.inp"},
      {{"folder.inp"}, "folder.inp"},
      {{"noext"}, "noext"},
      {{"q.echo", "--out", "."}, "q.echo"},
  };
  for (const Case& c : cases) {
    const HostResult result = run_host(c.args);
    EXPECT_EQ(result.exit_code, 2) << c.args[0];
    EXPECT_NE(result.err.find(c.mention), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << c.args[0];
  }
  EXPECT_FALSE(fs::exists(root_ / "missing"));
  EXPECT_FALSE(fs::exists(root_ / "folder"));
  EXPECT_FALSE(fs::exists(root_ / "Names.dat"));
}

TEST_F(HostProgram, UsageErrors) {
  write_input("pier.inp");
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"pier.inp", "--threads", "0"},
      {"pier.inp", "--threads", "-1"},
      {"pier.inp", "--threads", "abc"},
      {"pier.inp", "--threads", "4x"},
      {"pier.inp", "--threads", "+4"},
      {"pier.inp", "--threads", ""},
      {"pier.inp", "--threads", "99999999999"},
      {"pier.inp", "--threads=2.5"},
      {"pier.inp", "--threads"},
      {"pier.inp", "--threads", "2", "--threads", "3"},
      {"pier.inp", "--out"},
      {"pier.inp", "--out", ""},
      {"pier.inp", "--out", "a", "--out", "b"},
      {"pier.inp", "--verbose"},
      {"pier.inp", "-x"},
      {"pier.inp", "other.inp"},
      {"--out", "run"},
  };
  for (const auto& args : cases) {
    std::string shown;
    for (const auto& arg : args) shown += "[" + arg + "]";
    const HostResult result = run_host(args);
    EXPECT_EQ(result.exit_code, 2) << shown;
    EXPECT_NE(result.err.find("usage: zorva INPUT"), std::string::npos) << shown << ": " << result.err;
  }
  EXPECT_FALSE(fs::exists(root_ / "pier"));
}

TEST_F(HostProgram, PathTooLongForTheFileListIsRefusedBeforeAnythingIsWritten) {
  const fs::path deep = root_ / std::string(200, 'd') / std::string(60, 'e');
  write_file(deep / "pier.inp", "SMALL HOST TEST\n");
  const HostResult result = run_host({(deep / "pier.inp").string()});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find("256"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(deep / "pier"));
}

// A run folder the file list cannot hold (a line end in its path) or whose
// files' paths pass the system's limit is refused, naming the folder and
// the reason, before anything is made.
TEST_F(HostProgram, ARunFolderTheFileListOrTheSystemCannotTakeIsRefusedNamingIt) {
  write_input("pier.inp");
  std::string deep = "deep";
  while (deep.size() < 4200) deep += "/" + std::string(200, 'd');
  const struct {
    std::string out;
    std::string said;
  } cases[] = {
      {"runs/A\nB", "zorva: the run folder '" + (root_ / "runs" / "A\nB").string() +
                        "' has a line end in its path: the file list Names.dat, one path per line, cannot hold "
                        "it\n"},
      {deep, "zorva: the run folder '" + (root_ / deep).string() + "' is too deep: the paths of its files would be up to " +
                 std::to_string((root_ / deep).string().size() + 10) +
                 " characters long, and the system opens paths of at most 4095 (PATH_MAX 4096); give a shorter run "
                 "folder with --out DIR\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out.substr(0, 20));
    const HostResult result = run_host({"pier.inp", "--out", c.out});
    EXPECT_EQ(result.exit_code, 2) << result.err;
    EXPECT_EQ(result.err, c.said);
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(fs::exists(root_ / "runs"));
  EXPECT_FALSE(fs::exists(root_ / "deep"));
}

// Appends a marker to every file the run folder holds (Names.dat aside), so
// that a file surviving the next run shows itself.
void mark_files_as_stale(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == "Names.dat") continue;
    std::ofstream(entry.path(), std::ios::binary | std::ios::app) << "\nSTALE FILE OF AN EARLIER RUN\n";
  }
}

std::vector<std::string> stale_files(const fs::path& folder) {
  std::vector<std::string> stale;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && read_file(entry.path()).find("STALE FILE") != std::string::npos)
      stale.push_back(entry.path().filename().string());
  }
  return stale;
}

TEST_F(HostProgram, NoFileOfAnEarlierRunSurvivesAFailedRun) {
  const fs::path input = write_input("pier.inp");
  const fs::path folder = root_ / "pier";
  write_file(root_ / "pier.mphi", "MOMENT CURVATURE OF THIS INPUT\n");
  expect_completed_run(run_host({"pier.inp"}), folder, input, "pier");
  EXPECT_TRUE(fs::exists(folder / "pier.mphi"));
  EXPECT_TRUE(fs::exists(folder / "pier.crv"));

  const std::string minimal = MINIMAL_INPUT;
  const std::string titles = "BAD CONTROL RECORD\nSECOND TITLE\n";
  struct Case {
    const char* what;
    std::string input;   // empty: the good input
    bool listing;        // a moment-curvature listing beside the input
    int status;
  };
  const std::vector<Case> cases = {
      {"input ends in the title lines", "", true, 42},
      {"control record with dimension 5", titles + "CONTROL\n1 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", false, 45},
      {"results report cannot be opened", minimal, false, 41},
      {"good run after the failures", minimal, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(input, c.input);
    if (c.listing)
      write_file(root_ / "pier.mphi", "MOMENT CURVATURE OF THIS INPUT\n");
    else
      fs::remove(root_ / "pier.mphi");
    // A folder standing where the results report belongs cannot be opened
    // as a file; the host leaves it for the engine to report.
    fs::remove_all(folder / "pier.out");
    if (c.status == 41) {
      write_file(folder / "pier.out" / "keep.txt", "a folder of the user\n");
    }
    mark_files_as_stale(folder);

    const HostResult result = run_host({"pier.inp"});
    EXPECT_EQ(result.exit_code, c.status) << result.out << result.err;
    EXPECT_EQ(stale_files(folder), std::vector<std::string>{}) << result.out;
    // The copy of this input's listing, or no listing at all (the engine
    // may leave an empty file where it looked for one).
    EXPECT_EQ(read_file(folder / "pier.mphi"), c.listing ? "MOMENT CURVATURE OF THIS INPUT\n" : "");
    EXPECT_EQ(read_file(folder / "pier.log").find("ERROR IN ANALYSIS") != std::string::npos, c.status != 0)
        << read_file(folder / "pier.log");
    if (c.status == 41) {
      EXPECT_EQ(read_file(folder / "pier.out" / "keep.txt"), "a folder of the user\n");
      EXPECT_NE(read_file(folder / "pier.log").find("pier.out"), std::string::npos);
    }
  }
}

TEST_F(HostProgram, NoPlateFileOfAnEarlierFlexibleCapRunSurvivesARigidCapRun) {
  // The three-dimensional example with a flexible cap of option 2: the plate
  // decks are written beside the results report for every loading.
  std::string flexible = read_file(fs::path(ZORVA_SOURCE_DIR) / "examples" / "example3d.inp");
  const std::size_t control = flexible.find("\n2 3 0 0 1 0 0 3 ");
  const std::size_t cap = flexible.find("\n6.0 4.0 1.2 0.0 0.0 0\n");
  ASSERT_NE(control, std::string::npos);
  ASSERT_NE(cap, std::string::npos);
  flexible.insert(cap + 23, "0.0 0.0 6 4 3.0E10 0.2\n");
  flexible[control + 7] = '2';
  const fs::path input = root_ / "pier.inp";
  const fs::path folder = root_ / "pier";
  write_file(input, flexible);
  const HostResult first = run_host({"pier.inp"});
  ASSERT_EQ(first.exit_code, 0) << first.out << first.err;
  EXPECT_TRUE(fs::exists(folder / "pier.pdk"));
  EXPECT_TRUE(fs::exists(folder / "pier.pkw"));
  // The reports of a plate analysis (control item 4 equal to 1), as an
  // earlier run would have left them.
  for (const char* extension : {".pech", ".pstp", ".plog", ".ptrc"})
    write_file(folder / (std::string("pier") + extension), "PLATE REPORT OF AN EARLIER RUN\n");

  write_input("pier.inp");
  expect_completed_run(run_host({"pier.inp"}), folder, input, "pier");
  for (const char* extension : {".pdk", ".pkw", ".pech", ".pstp", ".plog", ".ptrc"})
    EXPECT_FALSE(fs::exists(folder / (std::string("pier") + extension))) << extension;
}

TEST_F(HostProgram, ListingBesideTheInputInsideTheRunFolderIsReadInPlace) {
  // Run folder = the input's folder: the listing there is the run file itself.
  write_input("pier.inp");
  write_file(root_ / "pier.mphi", "THE USER'S OWN LISTING\n");
  write_file(root_ / "pier.out", "RESULTS OF AN EARLIER RUN\n");
  const HostResult result = run_host({"pier.inp", "--out", "."});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(read_file(root_ / "pier.mphi"), "THE USER'S OWN LISTING\n");
  EXPECT_EQ(read_file(root_ / "pier.out").find("EARLIER RUN"), std::string::npos);
}

TEST_F(HostProgram, HelpAndVersion) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"pier.inp", "--help"}, {"--out", "x", "-h"}}) {
    const HostResult result = run_host(args);
    EXPECT_EQ(result.exit_code, 0) << args[0];
    EXPECT_EQ(result.out.rfind("zorva: pile-group foundation analysis", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("usage: zorva INPUT [--out DIR] [--threads N]"), std::string::npos);
    EXPECT_NE(result.out.find("130"), std::string::npos);
    EXPECT_EQ(result.err, "");
  }
  const HostResult version = run_host({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "zorva 1.0.0\n");
  EXPECT_FALSE(fs::exists(root_ / "pier"));
  EXPECT_FALSE(fs::exists(root_ / "x"));
}

TEST_F(HostProgram, BinaryInputIsQuotedInPrintableCharacters) {
  // Bytes of a binary file: escape sequences, a NUL, bytes above 127. The
  // titles hold only bytes above 127 (a control character there stops the
  // run at once), so that the reading comes to the header and the record.
  std::string binary = "\xFE" "ELF\xC2\x81\n\xFFRED\x9B\n";
  const char header[] = "\x1B]0;title\x07\n";
  const char record[] = "\x00\x01\xFE\xFF 12 \x1B[2J\n";
  binary += std::string(header, sizeof header - 1);
  binary += std::string(record, sizeof record - 1);
  write_file(root_ / "blob.inp", binary);
  const HostResult result = run_host({"blob.inp"});
  EXPECT_EQ(result.exit_code, 43) << result.out;
  const std::string log = read_file(root_ / "blob" / "blob.log");
  for (const std::string* text : {&result.out, &result.err, &log}) {
    for (const char ch : *text) {
      const auto byte = static_cast<unsigned char>(ch);
      EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F)) << "byte " << int(byte) << " in:\n" << *text;
    }
  }
  EXPECT_NE(log.find("READING \\x1B]0;title\\x07"), std::string::npos) << log;
  EXPECT_NE(log.find("FOUND \"\\x00\\x01\\xFE\\xFF\""), std::string::npos) << log;
}

} // namespace

namespace {

// A run whose three load cases end three ways: completed, stopped by the
// pile iteration limit, solved for part of the load. Its runtime log holds
// 23 warnings, counted by hand: the line after the last section; in case 2
// no closure of 3 piles in each of 4 steps and no closure of the lateral
// analysis; in case 3 no closure of pile 1 in 4 steps, no closure of the
// lateral analysis, some piles may fail in bearing and the bearing failure
// of each of the 3 piles.
TEST_F(HostProgram, LoadingsThatDidNotCompleteAreListedAndTheExitCodeTellsIt) {
  const fs::path input = root_ / "mixed.inp";
  write_file(input, read_file(fs::path(ZORVA_SOURCE_DIR) / "tests/host/loadings_not_all_completed.inp"));
  const HostResult result = run_host({"mixed.inp"});
  EXPECT_EQ(result.exit_code, 8) << result.err;
  std::string log = read_file(root_ / "mixed" / "mixed.log");
  if (!log.empty() && log.back() != '\n') log += '\n';
  EXPECT_EQ(result.out, log + "zorva: 1 of 3 loadings completed\n"
                              "zorva:   LOAD CASE 2: 6 NO CONVERGENCE ON PILES\n"
                              "zorva:   LOAD CASE 3: 2 SOLUTION AT    87.50 % OF THE TOTAL LOAD "
                              "(load factor reached 0.8750)\n"
                              "zorva: NOT EVERY LOADING COMPLETED (status 0, exit code 8), 23 WARNINGS IN "
                              "mixed.log; reports in " +
                                  (root_ / "mixed").string() + "\n");
  // The lines agree with the loading status file the engine wrote.
  const std::string status = read_file(root_ / "mixed" / "mixed.stat");
  EXPECT_NE(status.find("    6 NO CONVERGENCE ON PILES"), std::string::npos) << status;
  EXPECT_NE(status.find("    2 SOLUTION AT    87.50 % OF THE TOTAL LOAD"), std::string::npos) << status;
  // The summary of the failed case carries its status line where its tables
  // would stand, in its block and in its block of the closing tables; the
  // other cases have their tables.
  const std::string summary = read_file(root_ / "mixed" / "mixed.sum");
  const std::string no_solution = "** NO SOLUTION **  6 NO CONVERGENCE ON PILES";
  const std::size_t block = summary.find("LOAD CASE :     2\n     CASE NAME : THE WHOLE LOAD, PILE ITERATION LIMIT 2");
  ASSERT_NE(block, std::string::npos) << summary;
  const std::size_t line = summary.find(no_solution, block);
  EXPECT_LT(line, summary.find("LOAD CASE :     3\n", block)) << summary;
  const std::size_t tables = summary.find("LOAD CASE :     2 \n");
  ASSERT_NE(tables, std::string::npos) << summary;
  EXPECT_EQ(summary.find(no_solution, line + 1), summary.find(no_solution, tables)) << summary;
  EXPECT_LT(summary.find(no_solution, tables), summary.find("LOAD CASE :     3 \n", tables)) << summary;
  EXPECT_EQ(COUNT_OF(summary, "NO SOLUTION"), 2);
}

// --threads above the machine's processors is capped to them, with a note in
// the runtime log; ZORVA_NUM_PROCS stands for the machine's processors.
TEST_F(HostProgram, ThreadRequestAboveTheProcessorsIsCapped) {
  write_input("pier.inp");
  struct Case {
    const char* threads;
    const char* note;   // "" for none
    const char* shown;  // the processors available, as the run-time lines show them
  };
  const std::vector<Case> cases = {
      {"64", "     NOTE: 64 PROCESSORS REQUESTED, THIS MACHINE HAS 8: THE RUN TAKES 8\n", "/ 8\n"},
      {"99999", "     NOTE: 99999 PROCESSORS REQUESTED, THIS MACHINE HAS 8: THE RUN TAKES 8\n", "/ 8\n"},
      {"8", "", "/ 8\n"},
      {"3", "", "/ 3\n"},
  };
  const ScopedEnv machine("ZORVA_NUM_PROCS", "8");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.threads);
    const HostResult result = run_host({"pier.inp", "--threads", c.threads});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    const std::string log = read_file(root_ / "pier" / "pier.log");
    const std::size_t note = log.find("PROCESSORS REQUESTED");
    if (*c.note) {
      EXPECT_NE(log.find(c.note), std::string::npos) << log;
      EXPECT_EQ(log.find("PROCESSORS REQUESTED", note + 1), std::string::npos) << "one note only";
    } else {
      EXPECT_EQ(note, std::string::npos) << log;
    }
    const std::size_t processors = log.rfind("Number Processors :");
    ASSERT_NE(processors, std::string::npos) << log;
    EXPECT_EQ(log.substr(log.find('/', processors), std::string(c.shown).size()), c.shown) << log;
  }
}

}  // namespace

namespace {

// A link planted where the file list or the stop file belongs is refused
// before anything is written (exit 2, naming it): its target, existing or
// not, is left as it was and nothing is created outside the run folder. A
// link where a report belongs is removed with the old reports, its target
// unchanged.
TEST_F(HostProgram, LinksInTheRunFolderAreNeverWrittenThrough) {
  const fs::path input = write_input("pier.inp");
  const fs::path folder = root_ / "run";
  const fs::path victim = root_ / "victim.txt";
  const fs::path missing = root_ / "created_outside.txt";
  struct Case {
    const char* name;  // the file of the run folder replaced by a link
    bool dangling;     // the link names a file that does not exist
    bool hard;         // a second name of the victim instead of a symbolic link
  };
  for (const Case& c : {Case{"Names.dat", false, false}, Case{"Names.dat", true, false},
                        Case{"Names.dat", false, true}, Case{"pier.stop", false, false},
                        Case{"pier.stop", true, false}, Case{"pier.stop", false, true}}) {
    SCOPED_TRACE(std::string(c.name) + (c.dangling ? " dangling" : c.hard ? " hard link" : ""));
    fs::remove_all(folder);
    fs::remove(missing);
    fs::create_directories(folder);
    write_file(victim, "THE USER'S OWN FILE\n");
    const fs::path link = folder / c.name;
    if (c.hard)
      fs::create_hard_link(victim, link);
    else
      fs::create_symlink(c.dangling ? missing : victim, link);

    const HostResult result = run_host({"pier.inp", "--out", "run"});
    EXPECT_EQ(result.exit_code, 2) << result.out << result.err;
    EXPECT_NE(result.err.find("'" + link.string() + "' is "), std::string::npos) << result.err;
    EXPECT_EQ(read_file(victim), "THE USER'S OWN FILE\n");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fs::exists(folder / "pier.log"));
  }

  // A link where a report belongs goes with the old reports.
  fs::remove_all(folder);
  fs::create_directories(folder);
  write_file(victim, "THE USER'S OWN FILE\n");
  fs::create_symlink(victim, folder / "pier.out");
  fs::create_symlink(missing, folder / "pier.sum");
  expect_completed_run(run_host({"pier.inp", "--out", "run"}), folder, input, "pier");
  EXPECT_EQ(read_file(victim), "THE USER'S OWN FILE\n");
  EXPECT_FALSE(fs::exists(missing));
  for (const char* report : {"pier.out", "pier.sum"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / report))) << report;
}

// Two inputs into one run folder: a run removes the reports of its own input
// that an earlier run left, never another input's (the README says which).
TEST_F(HostProgram, ARunRemovesTheOldReportsOfItsOwnInputOnly) {
  const fs::path a = write_input("A.inp");
  const fs::path b = write_input("B.inp");
  const fs::path folder = root_ / "run";
  expect_completed_run(run_host({"A.inp", "--out", "run"}), folder, a, "A");
  std::vector<std::pair<std::string, std::string>> reports_a;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("A."))
      reports_a.emplace_back(entry.path().filename().string(), read_file(entry.path()));
  ASSERT_GE(reports_a.size(), 10u);
  write_file(folder / "A.pdk", "A PLATE DECK OF AN EARLIER RUN\n");
  write_file(folder / "B.pdk", "B PLATE DECK OF AN EARLIER RUN\n");
  write_file(folder / "B.out", "B RESULTS OF AN EARLIER RUN\n");

  expect_completed_run(run_host({"B.inp", "--out", "run"}), folder, b, "B");
  // A's reports stay as they were, beside B's new ones; B's old ones went.
  for (const auto& [name, text] : reports_a) EXPECT_EQ(read_file(folder / name), text) << name;
  EXPECT_EQ(read_file(folder / "A.pdk"), "A PLATE DECK OF AN EARLIER RUN\n");
  EXPECT_FALSE(fs::exists(folder / "B.pdk"));
  EXPECT_EQ(read_file(folder / "B.out").find("EARLIER RUN"), std::string::npos);
}

}  // namespace
