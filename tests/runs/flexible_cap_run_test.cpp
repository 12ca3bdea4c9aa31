// A flexible cap in whole runs of the three-dimensional example: option 2
// writes the plate decks beside the results file for every loading and
// analyses nothing, leaving every run file to the run; the two-dimensional
// model ignores the option; the input checks of a flexible cap.
#include <gtest/gtest.h>

#include <string>

#include "support/run_folder.h"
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

}  // namespace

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
