// The echo file of a whole run of each example, compared byte for byte with
// its expected file. The run uses the relative names of the default
// Names.dat, so the file block of the header does not depend on the folder,
// and a fixed clock, so the date line is stable. The expected files were
// checked line by line against the layouts of the echo, with every value
// recomputed by hand from the example input. They hold the report header and
// the echo through the cross-section properties table; they grow as the later
// tables of the echo are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/units.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Empty when the texts are equal; otherwise the first differing line with
// its number and both versions.
std::string first_difference(const std::string& got, const std::string& want) {
    if (got == want) return "";
    const std::vector<std::string> g = split_lines(got);
    const std::vector<std::string> w = split_lines(want);
    const std::size_t n = std::max(g.size(), w.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string gl = i < g.size() ? g[i] : "<no line>";
        const std::string wl = i < w.size() ? w[i] : "<no line>";
        if (gl != wl) {
            return "first difference at line " + std::to_string(i + 1) + "\n  got:  [" + gl + "]\n  want: [" +
                   wl + "]";
        }
    }
    return "the files differ only in their line ends";
}

class EchoExamples : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("ZORVA_DATE_TIME");
        had_clock_ = old != nullptr;
        if (had_clock_) old_clock_ = old;
        setenv("ZORVA_DATE_TIME", "2016 03 05 09 07 03", 1);
    }
    void TearDown() override {
        UNIT_CLOSE_ALL();
        if (had_clock_)
            setenv("ZORVA_DATE_TIME", old_clock_.c_str(), 1);
        else
            unsetenv("ZORVA_DATE_TIME");
    }

    // Runs the example through the entry in a fresh folder and returns its
    // echo file.
    static std::string run_echo(const std::string& example) {
        RunFolder folder;
        const std::string text = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/") + example);
        EXPECT_FALSE(text.empty()) << example;
        folder.write_file("run.inp", text);
        folder.write_names(folder.default_names());
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0) << folder.read_file("run.log");
        return folder.read_file("run.echo");
    }

    static std::string expected(const std::string& name) {
        return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/tests/runs/expected/") + name);
    }

    void check(const std::string& example, const std::string& expected_name) {
        const std::string got = run_echo(example);
        const std::string want = expected(expected_name);
        ASSERT_FALSE(want.empty()) << "missing expected file " << expected_name;
        const std::string difference = first_difference(got, want);
        if (!difference.empty()) ADD_FAILURE() << example << ": " << difference;
    }

private:
    bool had_clock_ = false;
    std::string old_clock_;
};

TEST_F(EchoExamples, TwoDimensionalExample) { check("example2d.inp", "example2d.echo"); }

TEST_F(EchoExamples, ThreeDimensionalExample) { check("example3d.inp", "example3d.echo"); }

}  // namespace
