// A read that fails in the middle of a file is never the end of the file:
// every file a run reads, the file list, the input, and the scratch files
// and the plate deck it reads back, made to fail one line read as the line
// reader fails when it cannot get memory for the line (no line, no flag of
// the stream set) ends the run with 48, and one that fails as a device does
// with 41, each naming the file, its path and the system's reason: never a
// short input (42), file list (40) or plate deck (54), never a summary with
// blank tables and status 0.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_fault.h"
#include "runs/stiffness_estimation_fixture.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

std::string source_file(const char* name) { return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR) + "/" + name); }

// The 2D example has nonlinear sections, whose moment-curvature listing the
// echo copies. The flexibility estimation reads both flexibility scratch
// files back, the estimation by load levels the pile states from the
// equivalent stiffness file.
std::string flexibility_model() {
    EstimationCase c;
    c.options = "0 1 1 0 0 0 0 0";
    c.levels = {0.5, 1.0};
    return LINEAR_PILE_2D({c}, 10);
}
std::string levels_model() {
    EstimationCase c;
    c.options = "0 11 0 0 0 0 0 0";
    c.load = "100000.0 10000.0 50000.0 0.0 0.0 0.0 0.0 0.0 0.0";
    c.levels = {0.5, 1.0};
    return LINEAR_PILE_2D({c}, 10);
}

class ReadFaults : public ::testing::Test {
protected:
    void TearDown() override { UNIT_TEST_SEAM_FAIL_READ(0, 0, 0); }
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "2"};
};

TEST_F(ReadFaults, AFailedLineReadOfAnyFileTheRunReadsEndsTheRunNamingTheFile) {
    const std::string results2d = source_file("tests/runs/results2d.inp");
    const std::string plate = source_file("examples/example3d_plate.inp");
    const std::string nonlinear = source_file("examples/example2d.inp");
    const std::string flexibility = flexibility_model();
    const std::string levels = levels_model();
    // The last loading's three piles each leave a warning of three lines in
    // the pile warnings scratch file, which the results copy from it.
    const std::string warnings = source_file("tests/host/loadings_not_all_completed.inp");
    const struct {
        int unit;
        const std::string& input;
        int nth;           // the line read that fails
        const char* path;  // as the log names it; null: the default name of its record
    } cases[] = {
        {NAMES_LIST_UNIT, results2d, 1, "Names.dat"},  // before the log is known: the status alone
        {NAMES_LIST_UNIT, results2d, 27, "Names.dat"},
        {INPUT_DATA_FILE, results2d, 1, nullptr},
        {INPUT_DATA_FILE, results2d, 12, nullptr},
        {PILE_RESULTS_SCRATCH_FILE, results2d, 1, nullptr},
        {PILE_RESULTS_SCRATCH_FILE, results2d, 5, nullptr},
        {PILE_WARNINGS_SCRATCH_FILE, warnings, 1, nullptr},
        {PILE_WARNINGS_SCRATCH_FILE, warnings, 3, nullptr},
        {SUMMARY_TABLES_FILE, results2d, 1, nullptr},
        {SUMMARY_TABLES_FILE, results2d, 40, nullptr},
        {FLEX_SCRATCH_FILE, flexibility, 1, nullptr},
        {FLEX_CURVE_SCRATCH_FILE, flexibility, 2, nullptr},
        {EQUIV_STIFFNESS_FILE, levels, 1, nullptr},
        {EQUIV_STIFFNESS_FILE, levels, 9, nullptr},
        {MPHI_LISTING_FILE, nonlinear, 1, nullptr},
        {PLATE_DECK_FILE, plate, 1, "run.pdk"},
        {PLATE_DECK_FILE, plate, 30, "run.pdk"},
    };
    for (const auto& c : cases) {
        for (const int error : {ENOMEM, EIO}) {
            SCOPED_TRACE(std::string(UNIT_ROLE(c.unit)) + ", read " + std::to_string(c.nth) + ", " +
                         std::strerror(error));
            const int expected = error == ENOMEM ? ZORVA_STATUS_NO_MEMORY : ZORVA_STATUS_RUN_FILE_OPEN;
            RunFolder folder;
            folder.write_file("run.inp", c.input);
            folder.write_names(folder.default_names());
            UNIT_TEST_SEAM_FAIL_READ(c.unit, c.nth, error);
            EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), expected);
            UNIT_TEST_SEAM_FAIL_READ(0, 0, 0);
            const std::string path = c.path ? c.path : RunFolder::record_file(UNIT_RECORD(c.unit));
            const std::string log = folder.read_file("run.log");
            if (c.unit == NAMES_LIST_UNIT && c.nth <= UNIT_RECORD(RUNTIME_FILE)) {
                EXPECT_EQ(log, "");
                continue;
            }
            EXPECT_NE(log.find(std::string(error == ENOMEM ? "     NOT ENOUGH MEMORY\n"
                                                          : "     A RUN FILE CANNOT BE OPENED OR WRITTEN\n") +
                               "     " + UNIT_IN_WORDS(c.unit) + " CANNOT BE READ:\n     " + path + "\n     " +
                               std::strerror(error) + "\n"),
                      std::string::npos)
                << log;
            EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;
        }
    }
}

}  // namespace
