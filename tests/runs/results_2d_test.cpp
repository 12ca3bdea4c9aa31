// A whole two-dimensional run through the entry, read through its result
// tables: results2d.inp holds two rows of three pipe piles (the row at
// Y = -3 ft battered 10 degrees, the row at Y = 3 ft vertical, 10 increments
// each) in sand, two load cases (a vertical load off the centre line printed
// every fourth row; a horizontal load above the cap printed at the head
// only), one combination (printed at head and tip) and the envelopes of both
// series (cases: every fourth row; combinations: pile-top tables only). Every
// result column is asked for, so the tables show which ones a 2D load case
// and a 2D combination drop.
//
// The results, summary, plot-data and summary-tables files are compared byte
// for byte with expected/results2d.*. Those files were checked line by line
// by expected/results2d_check.py, which reads the numbers of the plot-data
// file and rebuilds every line of the four reports below the report header
// with a Fortran program of its own holding the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

const char* const FILES[] = {"run.out", "run.sum", "run.pdat", "run.stab"};
const char* const EXPECTED[] = {"results2d.out", "results2d.sum", "results2d.pdat", "results2d.stab"};

// The text without the lines that carry a time or a processor count.
std::string without_time_lines(const std::string& text) {
    std::string out;
    for (const std::string& line : TEXT_LINES(text))
        if (line.find("Time") == std::string::npos && line.find("Processors") == std::string::npos) out += line + "\n";
    return out;
}

// The input with the requested thread count (third control integer of every
// loading) set to `threads`.
std::string with_threads(const std::string& input, int threads) {
    std::string out;
    for (const std::string& line : TEXT_LINES(input)) {
        if (line == "0 0 0 1 0 100 100")
            out += "0 0 " + std::to_string(threads) + " 1 0 100 100\n";
        else
            out += line + "\n";
    }
    return out;
}

class Results2D : public ::testing::Test {
protected:
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};

    static std::string input() { return READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/results2d.inp"); }

    // The four reports of a run of `text` in a fresh folder.
    static std::vector<std::string> run(const std::string& text) {
        RunFolder folder;
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", text);
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0) << folder.read_file("run.log");
        std::vector<std::string> out;
        for (const char* f : FILES) out.push_back(folder.read_file(f));
        return out;
    }
};

TEST_F(Results2D, ReportsEqualTheCheckedFiles) {
    const std::string text = input();
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> got = run(text);
    for (int k = 0; k < 4; ++k) {
        const std::string want = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/tests/runs/expected/") + EXPECTED[k]);
        ASSERT_FALSE(want.empty()) << EXPECTED[k];
        const std::string difference = FIRST_DIFFERENCE(got[k], want);
        if (!difference.empty()) ADD_FAILURE() << EXPECTED[k] << ": " << difference;
    }
}

TEST_F(Results2D, ReportsDoNotDependOnTheThreadCount) {
    const std::string text = input();
    ASSERT_NE(with_threads(text, 1), text);
    const std::vector<std::string> one = run(with_threads(text, 1));
    for (int threads : {2, 4}) {
        const std::vector<std::string> many = run(with_threads(text, threads));
        for (int k = 0; k < 4; ++k) {
            const std::string difference = FIRST_DIFFERENCE(without_time_lines(many[k]), without_time_lines(one[k]));
            if (!difference.empty()) ADD_FAILURE() << threads << " threads, " << FILES[k] << ": " << difference;
        }
    }
}

// Every solved loading: the pile-head forces of the plot-data file (global
// axes, not scaled), times the three piles of each row, carried to the cap
// origin, equal TABLE L's load. The heads stand at X = 0, so only the
// vertical force has an arm: the row's Y (-36 in and 36 in).
TEST_F(Results2D, PileHeadForcesBalanceTheLoadOfEveryLoading) {
    const std::vector<std::string> lines = TEXT_LINES(run(input())[2]);
    const double row_y[2] = {-36.0, 36.0};
    const int piles_per_row = 3;
    int loadings = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool loading = lines[i].rfind("LOAD CASE :", 0) == 0 || lines[i].rfind("LOAD COMB. :", 0) == 0;
        if (!loading) continue;
        ++loadings;
        ASSERT_LT(i + 3, lines.size());
        ASSERT_EQ(lines[i + 2], "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
        double load[3];
        std::istringstream(lines[i + 3]) >> load[0] >> load[1] >> load[2];
        double sum[3] = {0.0, 0.0, 0.0};
        int pile = 0;
        for (std::size_t j = i + 1; j < lines.size() && lines[j].rfind("LOAD ", 0) != 0; ++j) {
            if (lines[j].rfind("* PILE GROUP *", 0) != 0) continue;
            ASSERT_LT(pile, 2);
            ASSERT_EQ(lines[j + 1], "       * PILE TOP DISP. AND REACT. GLOBAL");
            double v[7];
            std::istringstream values(lines[j + 2]);
            for (double& x : v) values >> x;
            sum[0] += piles_per_row * v[3];
            sum[1] += piles_per_row * v[4];
            sum[2] += piles_per_row * (v[5] - row_y[pile] * v[3]);
            ++pile;
        }
        EXPECT_EQ(pile, 2) << lines[i];
        const double scale = std::max({std::abs(load[0]), std::abs(load[1]), std::abs(load[2]) / 36.0});
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(sum[k], load[k], 1e-6 * scale * (k == 2 ? 36.0 : 1.0)) << lines[i] << ", component " << k + 1;
    }
    EXPECT_EQ(loadings, 3);
}

}  // namespace
