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
// the loadings write to these files. The group solution is not built yet:
// the run goes through its steps one by one, and before the load-case loop
// every loading of the example is marked as not to be analysed, so the loop
// writes its notes and then the phase after the loadings runs as in a whole
// run. Nothing is analysed, so the equivalent depths of the lower layers keep
// their stored 0 and the printed curves and the curve file use it.
// expected/examples_echo_tail.py recomputes and rewrites the part of the echo
// from the soil table on, and the plot files, and expected/examples_curve_file.py
// the curve file, independently of the engine. The 2D echo's listing of the
// moment-curvature data after Table J (28 lines) is this program's own
// listing, which no report layout of the system gives: its words and columns
// are those the host program wrote into the echo before the engine wrote it
// itself, its values the example input's, copied by hand into the script,
// whose Fortran program writes the lines (the engine's output is not copied).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "control/run_cases_and_combinations.h"
#include "echo/echo_input.h"
#include "fileio/units.h"
#include "input/convert_input_units.h"
#include "input/read_input.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "run/run_steps.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

class EchoExamples : public ::testing::Test {
protected:
    void TearDown() override { UNIT_CLOSE_ALL(); }
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};

    struct RunFiles {
        std::string echo;
        std::string plot;
        std::string curves;
    };

    // Runs the example in a fresh folder, step by step as the run driver
    // does, with every loading marked as not analysed, and returns its echo,
    // plot output and curve files.
    static RunFiles run_example(const std::string& example) {
        RunFolder folder;
        const std::string text = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/") + example);
        EXPECT_FALSE(text.empty()) << example;
        folder.write_file("run.inp", text);
        folder.write_names(folder.default_names());
        RESET_ALL_STORAGE();
        int status = 0;
        OPEN_RUN_FILES(status);
        if (status == 0) READ_INPUT(status);
        if (status == 0) {
            CONVERT_INPUT_UNITS();
            ECHO_INPUT(status);
        }
        EXPECT_EQ(status, 0) << folder.read_file("run.log");
        if (status == 0) {
            for (int i = 1; i <= LOAD_CASE_TABLE.NUM_LOAD_CASES; ++i) LOAD_CASE_TABLE.CASE_SKIP_FLAG(i) = 1;
            for (int i = 1; i <= LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS; ++i)
                LOAD_COMBINATION_TABLE.COMB_SKIP_FLAG(i) = 1;
            ENVELOPE_OPTIONS.CASE_ENV_FLAG = 0;
            ENVELOPE_OPTIONS.COMB_ENV_FLAG = 0;
            int py_print = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
            INPUT_CONTROL_RECORD.PY_PRINT_FLAG = 0;
            RUN_CASES_AND_COMBINATIONS(py_print, status);
            EXPECT_EQ(status, 0) << folder.read_file("run.log");
        }
        FINISH_RUN(status);
        return {folder.read_file("run.echo"), folder.read_file("run.plot"), folder.read_file("run.crv")};
    }

    static std::string expected(const std::string& name) {
        return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/tests/runs/expected/") + name);
    }

    static void compare(const std::string& got, const std::string& expected_name) {
        const std::string want = expected(expected_name);
        ASSERT_FALSE(want.empty()) << "missing expected file " << expected_name;
        const std::string difference = FIRST_DIFFERENCE(got, want);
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
};

TEST_F(EchoExamples, TwoDimensionalExample) { check("example2d", true); }

TEST_F(EchoExamples, ThreeDimensionalExample) { check("example3d", false); }

}  // namespace
