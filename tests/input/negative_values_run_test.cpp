// Input values that the program reads "0 or less" as "estimate it" (k, e50,
// the side friction and the tip resistance of a soil layer) or as "none"
// (the maximum stress transfer of the elastic subgrade, the equivalent
// diameter of an embedded cap) take a negative value with that meaning: a
// whole run with -1 there writes every file of the run with 0 there, byte for
// byte (the lines of times aside).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/whole_run.h"
#include "zorva.h"

namespace {

std::string replaced_all(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Runs the input with "{v}" written as 0.0 and as -1.0: both complete and
// write the same files.
void expect_minus_one_runs_as_zero(const std::string& input) {
    ASSERT_NE(input.find("{v}"), std::string::npos);
    const WholeRun zero = RUN_WHOLE_INPUT(replaced_all(input, "{v}", "0.0"));
    const WholeRun minus = RUN_WHOLE_INPUT(replaced_all(input, "{v}", "-1.0"));
    ASSERT_EQ(zero.status, ZORVA_STATUS_COMPLETED);
    ASSERT_EQ(minus.status, ZORVA_STATUS_COMPLETED);
    ASSERT_EQ(minus.names, zero.names);
    for (std::size_t k = 0; k < zero.names.size(); ++k)
        EXPECT_EQ(FIRST_DIFFERENCE(WITHOUT_TIME_LINES(minus.texts[k]), WITHOUT_TIME_LINES(zero.texts[k])), "")
            << zero.names[k];
}

// One pile on an elastic subgrade: the maximum stress transfer (value 2) of
// both rows of its layer.
TEST(NegativeValuesRunAsZero, ElasticSubgradeWithoutMaximumStressTransfer) {
    const std::string input = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/one_pile_2d.inp");
    const std::string row = "60.0 0.0 0.0 100.0 0.0 0.0 0.0 0.0 0.0\n";
    ASSERT_NE(input.find(row + row), std::string::npos);
    expect_minus_one_runs_as_zero(replaced_all(input, row, "60.0 {v} 0.0 100.0 0.0 0.0 0.0 0.0 0.0\n"));
}

// The small 2D group, whose piles also have generated load-settlement curves
// (side friction and tip resistance estimated where the layer gives none),
// in one layer of each model below; "{v}" stands in both rows for every
// value the model estimates from 0 or less and for values it does not read.
TEST(NegativeValuesRunAsZero, EstimatedValuesOfClaySandAndSiltLayers) {
    const std::string input = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/results2d.inp");
    const std::string layer =
        "1 4\n0.0 60.0\n2 9\n60.0 0.0 34.0 60.0 0.0 0.0 0.0 0.0 0.0\n60.0 0.0 36.0 60.0 0.0 0.0 0.0 0.0 0.0\n";
    ASSERT_NE(input.find(layer), std::string::npos);
    struct Case {
        const char* name;
        const char* model;
        const char* row;  // value 1 to 9 of both rows
    };
    const Case cases[] = {
        // k, side friction and tip resistance; strength, e50 and J unread.
        {"sand", "4", "60.0 {v} 34.0 {v} {v} {v} {v} {v} {v}"},
        {"API sand", "8", "60.0 {v} 34.0 {v} {v} {v} {v} {v} {v}"},
        // e50, side friction and tip resistance; friction angle, k, rock
        // modulus and J unread.
        {"soft clay", "1", "110.0 500.0 {v} {v} {v} {v} {v} {v} {v}"},
        {"stiff clay without free water", "3", "120.0 2000.0 {v} {v} {v} {v} {v} {v} {v}"},
        // k and e50 too.
        {"stiff clay with free water", "2", "120.0 2000.0 {v} {v} {v} {v} {v} {v} {v}"},
        {"stiff clay with initial k", "10", "120.0 2000.0 {v} {v} {v} {v} {v} {v} {v}"},
        {"modified soft clay with initial k", "14", "110.0 500.0 {v} {v} {v} {v} 0.5 {v} {v}"},
        {"silt", "7", "110.0 300.0 30.0 {v} {v} {v} {v} {v} {v}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string row = std::string(c.row) + "\n";
        expect_minus_one_runs_as_zero(
            replaced_all(input, layer, std::string("1 ") + c.model + "\n0.0 60.0\n2 9\n" + row + row));
    }
}

// The small 2D group under an embedded cap (control item 3 = 1): an
// equivalent diameter of 0 or less is none, and the cap's width is used.
TEST(NegativeValuesRunAsZero, EquivalentDiameterOfTheEmbeddedCap) {
    expect_minus_one_runs_as_zero(
        REPLACED_ONCE(READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/results2d.inp"),
                      "1 2 0 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n* PILE CAP\n10.0 12.0 3.0 0.0 0.0 0\n",
                      "1 2 1 0 0 0 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n* PILE CAP\n10.0 12.0 3.0 {v} 0.0 0\n"));
}

}  // namespace
