// A flexible cap in whole runs of the three-dimensional example: option 2
// writes the plate decks beside the results file for every loading and
// analyses nothing, leaving every run file to the run; the two-dimensional
// model ignores the option; the input checks of a flexible cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

std::string replace_once(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The 3D example with the cap model of the control record and a plate record.
std::string flexible_example(int option, const std::string& plate = "0.0 0.0 6 4 3.0E10 0.2") {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d.inp");
    text = replace_once(text, "\n2 3 0 0 1 0 0 3 ", "\n2 3 0 " + std::to_string(option) + " 1 0 0 3 ");
    return replace_once(text, "\n6.0 4.0 1.2 0.0 0.0 0\n", "\n6.0 4.0 1.2 0.0 0.0 0\n" + plate + "\n");
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The first six numbers after each occurrence of MARK (words that are not
// numbers, such as column labels, are skipped).
std::vector<std::vector<double>> six_after(const std::string& text, const std::string& mark) {
    std::vector<std::vector<double>> out;
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        std::istringstream in(text.substr(at + mark.size()));
        std::vector<double> v;
        std::string word;
        while (v.size() < 6 && in >> word) {
            char* end = nullptr;
            const double x = std::strtod(word.c_str(), &end);
            if (end != word.c_str() && *end == '\0') v.push_back(x);
        }
        out.push_back(v);
    }
    return out;
}

}  // namespace

// The example's group under a plate 1e4 times stiffer than concrete moves as
// its rigid cap: the plate at the cap origin equals the rigid cap's
// displacement in every loading (1 % of the largest translation and of the
// largest rotation), and every loading completes.
TEST(FlexibleCapRun, StiffPlateMovesAsTheRigidCap) {
    std::string rigid_out;
    {
        RunFolder folder;
        folder.write_file("run.inp", READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d.inp"));
        folder.write_names(folder.default_names());
        ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED);
        rigid_out = folder.read_file("run.out");
    }
    RunFolder folder;
    folder.write_file("run.inp", flexible_example(1, "0.0 0.0 6 4 3.0E11 0.2"));
    folder.write_names(folder.default_names());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    EXPECT_EQ(count_of(folder.read_file("run.stat"), "    1 ANALYSIS COMPLETED\n"), 3);

    const auto rigid = six_after(rigid_out, "* DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *");
    const auto plate = six_after(folder.read_file("run.plog"), " PLATE AT CAP ORIGIN, CAP AXES\n");
    ASSERT_EQ(rigid.size(), 3u);
    ASSERT_EQ(plate.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_EQ(rigid[k].size(), 6u);
        ASSERT_EQ(plate[k].size(), 6u);
        const double t = std::max({std::fabs(rigid[k][0]), std::fabs(rigid[k][1]), std::fabs(rigid[k][2])});
        const double r = std::max({std::fabs(rigid[k][3]), std::fabs(rigid[k][4]), std::fabs(rigid[k][5])});
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(plate[k][i], rigid[k][i], 0.01 * (i < 3 ? t : r)) << "loading " << k + 1 << " value " << i + 1;
    }
    // Every plate file beside the run's files.
    for (const char* name : {"run.pdk", "run.pkw", "run.pech", "run.pstp", "run.plog", "run.ptrc"})
        EXPECT_TRUE(folder.exists(name)) << name;
}

// The plate runs on the calling thread and the piles' analyses give the same
// bits on any thread count: every plate file is the same with 1 and 4.
TEST(FlexibleCapRun, PlateFilesDoNotDependOnTheThreadCount) {
    std::vector<std::string> files[2];
    const char* names[] = {"run.pdk", "run.pkw", "run.pech", "run.pstp", "run.plog", "run.ptrc", "run.stat"};
    for (int k = 0; k < 2; ++k) {
        const ScopedEnv procs("ZORVA_NUM_PROCS", k == 0 ? "1" : "4");
        RunFolder folder;
        std::string text = flexible_example(1, "0.0 0.0 3 2 3.0E8 0.2");
        // Both load cases ask for the threads available.
        folder.write_file("run.inp", text);
        folder.write_names(folder.default_names());
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED);
        for (const char* n : names) files[k].push_back(folder.read_file(n));
    }
    for (std::size_t i = 0; i < files[0].size(); ++i) {
        EXPECT_FALSE(files[0][i].empty()) << names[i];
        EXPECT_EQ(files[0][i], files[1][i]) << names[i];
    }
}

TEST(FlexibleCapRun, OptionTwoWritesTheDecksAndLeavesTheRunFilesToTheRun) {
    RunFolder folder;
    const std::string input = flexible_example(2);
    folder.write_file("run.inp", input);
    folder.write_names(folder.default_names());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");

    EXPECT_EQ(folder.read_file("run.inp"), input);
    // Two load cases and one combination, each with its header and line 9.
    const std::string status = folder.read_file("run.stat");
    EXPECT_EQ(count_of(status, "     9 ANALYSIS NOT PERFORMED\n"), 3) << status;
    EXPECT_EQ(count_of(status, "LOAD CASE : "), 2);
    EXPECT_EQ(count_of(status, "LOAD COMB. : "), 1);
    EXPECT_EQ(count_of(status, "      ANALYSIS DUE TO TOTAL LOAD\n     9 ANALYSIS NOT PERFORMED\n"), 3);
    // The summary keeps its loading headers and its closing summary tables.
    const std::string summary = folder.read_file("run.sum");
    EXPECT_EQ(count_of(summary, "     LOAD COMB. :     1"), 1) << summary;
    EXPECT_NE(summary.find("SUMMARY FOR LOAD CASES AND COMBINATIONS"), std::string::npos);
    EXPECT_EQ(summary.find("COMPUTATION ON INDIVIDUAL PILE"), std::string::npos);

    // The decks hold the last loading, the combination: 4500 kN down and
    // 600 kN along Y, as plate values UZ and UX of the resultant at (0, 0).
    const std::string deck = folder.read_file("run.pdk");
    const std::string keywords = folder.read_file("run.pkw");
    ASSERT_FALSE(deck.empty());
    ASSERT_FALSE(keywords.empty());
    EXPECT_NE(deck.find("\n  0.00000E+00  0.00000E+00  0.60000E+03"), std::string::npos) << deck;
    EXPECT_NE(deck.find("  0.45000E+04"), std::string::npos);
    EXPECT_EQ(keywords.substr(0, 11), " ZORVA5_FC\n");
    EXPECT_NE(keywords.find(" END_DATA\n"), std::string::npos);
}

TEST(FlexibleCapRun, TwoDimensionalModelIgnoresThePlate) {
    RunFolder folder;
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example2d.inp");
    const auto line = text.find('\n', text.find("* CONTROL PARAMETERS")) + 1;
    // Control item 4 above 0 in the 2D example, with its plate record.
    std::string control = text.substr(line, text.find('\n', line) - line);
    std::string changed = control;
    // Items are separated by single blanks: the fourth becomes 1.
    size_t pos = 0;
    for (int k = 0; k < 3; ++k) pos = changed.find(' ', pos) + 1;
    changed.replace(pos, changed.find(' ', pos) - pos, "1");
    text.replace(line, control.size(), changed);
    const auto cap = text.find('\n', text.find('\n', text.find("* PILE CAP")) + 1) + 1;
    text.insert(cap, "0.0 0.0 0 0 0.0 0.9\n");  // not used in two dimensions: not checked
    folder.write_file("run.inp", text);
    folder.write_names(folder.default_names());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    EXPECT_FALSE(folder.exists("run.pdk"));
    EXPECT_NE(folder.read_file("run.stat").find("    1 ANALYSIS COMPLETED"), std::string::npos);
}
