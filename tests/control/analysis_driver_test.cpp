// The analysis driver over loadings that need no solution: the opening of
// the results, the series banners, the loading headers and the notes of
// loadings marked as not analysed, the progress messages and the stop
// check, each line against its layout. The run files are opened as a run
// opens them; the tables are set by hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "control/run_cases_and_combinations.h"
#include "fileio/units.h"
#include "model/case_count_done.h"
#include "model/current_loading_control.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/run_title.h"
#include "model/input_control_record.h"
#include "run/run_steps.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

using Lines = std::vector<std::string>;

Lines lines_of(const std::string& text) {
    Lines out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string pad(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

class AnalysisDriver : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        folder.write_file("run.inp", MINIMAL_INPUT);
        folder.write_names(folder.default_names());
        int st = 0;
        OPEN_RUN_FILES(st);
        ASSERT_EQ(st, 0);
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
        for (int w = 1; w <= 20; ++w) RUN_TITLE(w) = "    ";
        RUN_TITLE(1) = "TITL";
        RUN_TITLE(2) = "E ON";
        RUN_TITLE(3) = "E   ";
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    // Two load cases (the second of type 12) and one combination, all marked
    // as not analysed.
    void skipped_loadings() {
        LoadCaseTable& T = LOAD_CASE_TABLE;
        T.NUM_LOAD_CASES = 2;
        T.CASE_NAME(1) = "FIRST CASE";
        T.CASE_NAME(2) = "SECOND CASE";
        T.CASE_OPTION_INT(1, 1) = 1;
        T.CASE_OPTION_INT(2, 1) = 12;
        T.CASE_SKIP_FLAG(1) = 1;
        T.CASE_SKIP_FLAG(2) = 1;
        LoadCombinationTable& M = LOAD_COMBINATION_TABLE;
        M.NUM_LOAD_COMBS = 1;
        M.COMB_NAME(1) = "THE COMBINATION";
        M.COMB_SKIP_FLAG(1) = 1;
    }

    int run() {
        int pyprint = 0;
        int st = 0;
        RUN_CASES_AND_COMBINATIONS(pyprint, st);
        UNIT_CLOSE_ALL();
        return st;
    }

    std::string file(const char* ext) const { return folder.read_file(std::string("run.") + ext); }

    RunFolder folder;
};

const std::string TITLE = "     " + pad("TITLE ONE", 80);

TEST_F(AnalysisDriver, SkippedLoadingsGetHeadersNotesAndStatusLines) {
    skipped_loadings();
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(CASE_COUNT_DONE, 1);

    const Lines stat = lines_of(file("stat"));
    const Lines want_stat = {
        "COMPUTATION RESULTS",           pad("TITLE ONE", 80),
        "LOAD CASES RESULTS ",           "LOAD CASE :     1",
        "       ANALYSIS TO NOT RUN   ", "     9 ANALYSIS NOT PERFORMED",
        "LOAD CASE :     2",             "       ANALYSIS TO NOT RUN   ",
        "     9 ANALYSIS NOT PERFORMED", "LOAD COMBINATIONS RESULTS ",
        "LOAD COMB. :     1",            "       ANALYSIS TO NOT RUN   ",
        "     9 ANALYSIS NOT PERFORMED",
    };
    EXPECT_EQ(stat, want_stat);

    const std::string banner_cases = "                 *****     LOAD CASES RESULTS      *****";
    const std::string banner_combs = "                 *****     LOAD COMBINATIONS RESULTS      *****";
    const Lines want_out = {
        "", "", "", "", "                 *****     COMPUTATION RESULTS     *****", "", "", "", TITLE,
        "", "", "", "", banner_cases,
        "", "", "", "     LOAD CASE :     1", "     CASE NAME : " + pad("FIRST CASE", 80),
        "     LOAD TYPE : " + pad("Live, LL", 32), "     NOTE: LOAD CASE WILL NOT BE ANALYZED",
        "", "", "", "     LOAD CASE :     2", "     CASE NAME : " + pad("SECOND CASE", 80),
        "     LOAD TYPE : " + pad("Special, Sp", 32), "     NOTE: LOAD CASE WILL NOT BE ANALYZED",
        "", "", "", "", banner_combs,
        "", "", "", "     LOAD COMB. :     1", "     COMB. NAME : " + pad("THE COMBINATION", 80),
        "     NOTE: LOAD COMB WILL NOT BE ANALYZED",
    };
    const std::string out = file("out");
    EXPECT_EQ(lines_of(out).size(), want_out.size() + 0) << out;
    const Lines got_out = lines_of(out);
    // The results file holds the report header of the run before the opening.
    ASSERT_GE(got_out.size(), want_out.size());
    const Lines tail(got_out.end() - want_out.size(), got_out.end());
    EXPECT_EQ(tail, want_out);
    EXPECT_EQ(lines_of(file("sum")), want_out);

    const Lines pdat = lines_of(file("pdat"));
    const Lines want_pdat = {"** COMPUTATION RESULTS **", pad("TITLE ONE", 80), "LOAD CASES RESULTS ",
                             "LOAD CASE :     1",         "LOAD CASE :     2",     "LOAD COMBINATIONS RESULTS ",
                             "LOAD COMB. :     1"};
    ASSERT_GE(pdat.size(), want_pdat.size());
    EXPECT_EQ(Lines(pdat.end() - want_pdat.size(), pdat.end()), want_pdat);

    // The runtime log: the opening, the headers without the type line, the
    // notes; no FINISHED line and no timing for a skipped loading.
    const std::string log = file("log");
    const std::string want_log = std::string("\n\n\n     COMPUTATION IS PROCEEDING......\n") +
                                 "\n\n\n     LOAD CASE :     1\n     CASE NAME : " + pad("FIRST CASE", 80) +
                                 "\n     NOTE: LOAD CASE WILL NOT BE ANALYZED\n" +
                                 "\n\n\n     LOAD CASE :     2\n     CASE NAME : " + pad("SECOND CASE", 80) +
                                 "\n     NOTE: LOAD CASE WILL NOT BE ANALYZED\n" +
                                 "\n\n\n     LOAD COMB. :     1\n     COMB. NAME : " + pad("THE COMBINATION", 80) +
                                 "\n     NOTE: LOAD COMB WILL NOT BE ANALYZED\n";
    EXPECT_EQ(log.substr(log.size() - std::min(log.size(), want_log.size())), want_log) << log;

    // The summary tables get only the series banners: a skipped loading has no table header.
    EXPECT_EQ(lines_of(file("stab")),
              (Lines{"", "", "                 *****     LOAD CASES RESULTS      *****", "", "",
                     "                 *****     LOAD COMBINATIONS RESULTS      *****"}));
    // The last progress message is the combination's STARTED, with two empty lines.
    EXPECT_EQ(file("prog"), "- ANALYSIS FOR LOAD COMB.   1/  1 STARTED\n\n\n");
}

TEST_F(AnalysisDriver, NoLoadingsWritesOnlyTheOpening) {
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(lines_of(file("stat")), (Lines{"COMPUTATION RESULTS", pad("TITLE ONE", 80)}));
    EXPECT_EQ(lines_of(file("sum")),
              (Lines{"", "", "", "", "                 *****     COMPUTATION RESULTS     *****", "", "", "",
                     TITLE}));
    EXPECT_EQ(file("stab"), "");
    EXPECT_EQ(file("prog"), " - ANALYSIS STARTED\n\n");  // only the run's start message
}

TEST_F(AnalysisDriver, StopRequestBeforeTheFirstLoadingWritesNothingOfIt) {
    skipped_loadings();
    folder.write_file("run.stop", "1\n");
    EXPECT_EQ(run(), ZORVA_STATUS_STOPPED_BY_USER);
    EXPECT_EQ(lines_of(file("stat")), (Lines{"COMPUTATION RESULTS", pad("TITLE ONE", 80)}));
    EXPECT_EQ(file("prog"), "- ANALYSIS FOR LOAD CASE   1/  2 STARTED\n\n\n");
    EXPECT_EQ(file("out").find("LOAD CASE"), std::string::npos);
}

// The loading is solved in either dimension: a model without piles has no
// stiffness at all, so its cap system is singular in every retry; the
// loading ends with its one status line and the run goes on. The trace
// holds the tangent of the solver of the dimension (three or six columns).
class AnalysisDriverSolved : public AnalysisDriver {
protected:
    void expect_singular_without_piles(int dim);
};

void AnalysisDriverSolved::expect_singular_without_piles(int dim) {
    skipped_loadings();
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = dim;
    LOAD_CASE_TABLE.CASE_SKIP_FLAG(2) = 2;  // any value but 1 analyses the case
    CURRENT_LOADING_CONTROL.AVAILABLE_THREADS = 1;
    LOAD_CASE_TABLE.CASE_CONTROL_INT(2, 6) = 10;     // iterations per step
    LOAD_CASE_TABLE.CASE_CONTROL_REAL(2, 1) = 1e-5;  // cap tolerance
    LOAD_CASE_TABLE.CASE_CONTROL_REAL(2, 3) = 1.0;   // load increment
    LOAD_CASE_TABLE.CASE_CONTROL_REAL(2, 4) = 0.6;   // smallest increment
    EXPECT_EQ(run(), 0);
    const Lines stat = lines_of(file("stat"));
    ASSERT_GE(stat.size(), 7u);
    const Lines tail(stat.end() - 7, stat.end());
    EXPECT_EQ(tail, (Lines{"LOAD CASE :     2", "      ANALYSIS DUE TO TOTAL LOAD", "    7 SINGULAR STIFFNESS MATRIX ",
                           "LOAD COMBINATIONS RESULTS ", "LOAD COMB. :     1", "       ANALYSIS TO NOT RUN   ",
                           "     9 ANALYSIS NOT PERFORMED"}))
        << file("stat");
    EXPECT_EQ(file("eqk"), "LOAD CASE :     2\n");
    const std::string zero2 = "  0.0000000000E+00", zero3 = "  0.00000E+00";
    std::string row = "\nSS  1";
    for (int k = 0; k < (dim == 2 ? 3 : 6); ++k) row += dim == 2 ? zero2 : zero3;
    EXPECT_NE(file("str").find(row + "\n"), std::string::npos) << file("str");
}

TEST_F(AnalysisDriverSolved, TwoDimensionalLoadingWithoutPilesIsSingular) { expect_singular_without_piles(2); }

TEST_F(AnalysisDriverSolved, ThreeDimensionalLoadingWithoutPilesIsSingular) { expect_singular_without_piles(3); }

}  // namespace
