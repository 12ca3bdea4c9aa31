// The echo file and the plot output file of a whole run of each example, and
// the curve file of the 2D example, compared byte for byte with their expected
// files. The run uses the relative names of the default Names.dat, so the file
// block of the header does not depend on the folder, and a fixed clock, so the
// date line is stable. The expected files were checked line by line against
// the layouts, with every value recomputed by hand from the example input.
// The echo files hold the report header, the whole input echo, from the cap
// options to the group factors, and (2D) the p-y curves printed after the
// loadings (Table N); the plot files the generated load-settlement (and, in
// 3D, torque-rotation) curves and (2D) the printed p-y curves. They grow when
// the loadings write to these files. The loop over the loadings analyses
// nothing yet, so the equivalent depths of the lower layers keep their stored
// 0 and the printed curves and the curve file use it.
// expected/examples_echo_tail.py recomputes and rewrites the part of the echo
// from the soil table on, and the plot files, and expected/examples_curve_file.py
// the curve file, independently of the engine.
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

    struct RunFiles {
        std::string echo;
        std::string plot;
        std::string curves;
    };

    // Runs the example through the entry in a fresh folder and returns its
    // echo, plot output and curve files.
    static RunFiles run_example(const std::string& example) {
        RunFolder folder;
        const std::string text = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/") + example);
        EXPECT_FALSE(text.empty()) << example;
        folder.write_file("run.inp", text);
        folder.write_names(folder.default_names());
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0) << folder.read_file("run.log");
        return {folder.read_file("run.echo"), folder.read_file("run.plot"), folder.read_file("run.crv")};
    }

    static std::string expected(const std::string& name) {
        return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/tests/runs/expected/") + name);
    }

    static void compare(const std::string& got, const std::string& expected_name) {
        const std::string want = expected(expected_name);
        ASSERT_FALSE(want.empty()) << "missing expected file " << expected_name;
        const std::string difference = first_difference(got, want);
        if (!difference.empty()) ADD_FAILURE() << expected_name << ": " << difference;
    }

    // The example "exampleNd.inp" against exampleNd.echo and exampleNd.plot,
    // and, when the example writes a curve file, against exampleNd.crv.
    void check(const std::string& name, bool curve_file) {
        const RunFiles got = run_example(name + ".inp");
        compare(got.echo, name + ".echo");
        compare(got.plot, name + ".plot");
        if (curve_file)
            compare(got.curves, name + ".crv");
        else
            EXPECT_EQ(got.curves, "") << name << " asks for no curve file";
    }

private:
    bool had_clock_ = false;
    std::string old_clock_;
};

TEST_F(EchoExamples, TwoDimensionalExample) { check("example2d", true); }

TEST_F(EchoExamples, ThreeDimensionalExample) { check("example3d", false); }

}  // namespace
