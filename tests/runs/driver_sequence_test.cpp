// The analysis driver over a whole 2D run: a solved load case, a skipped one
// and a solved combination in their order, each with its headers and status
// lines; and a stop request that arrives between two loadings.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "report/progress_stop.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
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

// The small 2D group of the results tests (two cases, one combination, both
// envelopes), with load case 2 marked as not analysed when asked.
std::string group_input(bool skip_case_2) {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/results2d.inp");
    if (skip_case_2) {
        const std::string print2 = "2 0 1.0 0 0.0 0.0 0 0 0\n";
        const auto at = text.find(print2);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.replace(at, print2.size(), "2 0 1.0 0 0.0 0.0 0 1 0\n");
    }
    return text;
}

class DriverSequence : public ::testing::Test {
protected:
    void SetUp() override { folder.write_names(folder.default_names()); }
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};
    RunFolder folder;
};

const std::string TITLE = "SMALL 2D GROUP: TWO ROWS OF PIPE PILES, ONE BATTERED, IN SAND";

TEST_F(DriverSequence, SolvedSkippedAndCombinationInTheirOrder) {
    folder.write_file("run.inp", group_input(true));
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");

    // Every status line of the run, in order.
    const Lines want_stat = {
        "COMPUTATION RESULTS",
        pad(TITLE, 80),
        "LOAD CASES RESULTS ",
        "LOAD CASE :     1",
        "      ANALYSIS DUE TO TOTAL LOAD",
        "    1 ANALYSIS COMPLETED",
        "LOAD CASE :     2",
        "       ANALYSIS TO NOT RUN   ",
        "     9 ANALYSIS NOT PERFORMED",
        "LOAD CASE ENV : 1",
        "      MINIMUM ENVELOPE",
        "    1 CALCULATED AND PRINTED",
        "LOAD CASE ENV : 2",
        "      MAXIMUM ENVELOPE",
        "    1 CALCULATED AND PRINTED",
        "LOAD COMBINATIONS RESULTS ",
        "LOAD COMB. :     1",
        "      ANALYSIS DUE TO TOTAL LOAD",
        "    1 ANALYSIS COMPLETED",
        "LOAD COMB. ENV : 1",
        "      MINIMUM ENVELOPE",
        "    1 CALCULATED AND PRINTED",
        "LOAD COMB. ENV : 2",
        "      MAXIMUM ENVELOPE",
        "    1 CALCULATED AND PRINTED",
    };
    EXPECT_EQ(lines_of(folder.read_file("run.stat")), want_stat);

    // The results and summary files: the headers of the three loadings in
    // order, the skipped one with its note and nothing else.
    for (const char* name : {"run.out", "run.sum"}) {
        SCOPED_TRACE(name);
        const std::string text = folder.read_file(name);
        const std::vector<std::string> in_order = {
            "                 *****     LOAD CASES RESULTS      *****\n",
            "\n\n\n     LOAD CASE :     1\n     CASE NAME : " + pad("VERTICAL LOAD ON THE CAP", 80) +
                "\n     LOAD TYPE : " + pad("Dead, DL", 32) + "\n",
            "\n\n\n     LOAD CASE :     2\n     CASE NAME : " + pad("HORIZONTAL LOAD ABOVE THE CAP", 80) +
                "\n     LOAD TYPE : " + pad("Water, WT", 32) +
                "\n     NOTE: LOAD CASE WILL NOT BE ANALYZED\n\n\n\n",
            "                 *****     LOAD COMBINATIONS RESULTS      *****\n",
            "\n\n\n     LOAD COMB. :     1\n     COMB. NAME : " + pad("STRENGTH: 1.25 DEAD + 1.50 HORIZONTAL", 80) +
                "\n",
        };
        std::size_t from = 0;
        for (const auto& piece : in_order) {
            const auto at = text.find(piece, from);
            ASSERT_NE(at, std::string::npos) << "missing, or out of order:\n" << piece;
            from = at + piece.size();
        }
    }

    // The runtime log: STARTED lines go to the progress file only; the two
    // solved loadings end with their FINISHED line and their time line, the
    // skipped one with its note.
    const std::string log = folder.read_file("run.log");
    const auto case1 = log.find("     ANALYSIS FOR LOAD CASE   1/  2 FINISHED\n");
    const auto case2 = log.find("     NOTE: LOAD CASE WILL NOT BE ANALYZED\n");
    const auto comb1 = log.find("     ANALYSIS FOR LOAD COMB.   1/  1 FINISHED\n");
    ASSERT_NE(case1, std::string::npos) << log;
    ASSERT_NE(case2, std::string::npos) << log;
    ASSERT_NE(comb1, std::string::npos) << log;
    EXPECT_LT(case1, case2);
    EXPECT_LT(case2, comb1);
    EXPECT_EQ(log.find("ANALYSIS FOR LOAD CASE   2/  2 FINISHED"), std::string::npos);
    EXPECT_NE(log.find("     Execution Time    :", case1), std::string::npos);
    EXPECT_LT(log.find("     Execution Time    :", case1), case2);
    EXPECT_NE(log.find("     Execution Time    :", comb1), std::string::npos);
}

// The stop check of the run, put in place of the engine's for one test. At
// each check, on the run's own thread, it reads the progress file as the run
// left it: once the file says load case 1 has finished, it writes 1 into the
// stop file. Then it reads the stop file as the engine's check does. The
// answer depends on what the run has done, never on when another thread looks.
int g_stop_checks = 0;

int stop_once_case_1_finished() {
    ++g_stop_checks;
    if (READ_WHOLE_FILE("run.prog").find("LOAD CASE   1/  2 FINISHED") != std::string::npos) {
        std::FILE* f = std::fopen("run.stop", "w");
        if (f) {
            std::fputs("1\n", f);
            std::fclose(f);
        }
    }
    return READ_STOP_FILE();
}

// Puts a stop check in place of the engine's for its life.
class ScopedStopCheck {
public:
    explicit ScopedStopCheck(StopCheckFn check) : old_(STOP_CHECK) { STOP_CHECK = check; }
    ~ScopedStopCheck() { STOP_CHECK = old_; }
    ScopedStopCheck(const ScopedStopCheck&) = delete;
    ScopedStopCheck& operator=(const ScopedStopCheck&) = delete;

private:
    StopCheckFn old_;
};

// The stop file asks for a stop from the check that follows load case 1: the
// run must end with status 4 there, and nothing of load case 2 or of the
// combination may be written.
TEST_F(DriverSequence, StopRequestBetweenTwoLoadings) {
    folder.write_file("run.inp", group_input(false));
    g_stop_checks = 0;
    int status = 0;
    {
        const ScopedStopCheck check(stop_once_case_1_finished);
        status = IZORVA(ZORVA_REQUEST_CODE);
    }
    EXPECT_EQ(status, ZORVA_STATUS_STOPPED_BY_USER);
    EXPECT_GT(g_stop_checks, 2);

    const std::string stat = folder.read_file("run.stat");
    EXPECT_NE(stat.find("LOAD CASE :     1\n      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"),
              std::string::npos)
        << stat;
    for (const char* name : {"run.stat", "run.out", "run.sum", "run.pdat", "run.log"}) {
        const std::string text = folder.read_file(name);
        EXPECT_EQ(text.find("LOAD CASE :     2"), std::string::npos) << name;
        EXPECT_EQ(text.find("LOAD COMB. :"), std::string::npos) << name;
    }
    EXPECT_EQ(folder.read_file("run.prog").find("LOAD CASE   2/  2"), std::string::npos);
}

}  // namespace
