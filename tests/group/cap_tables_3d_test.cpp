// The heading lines of the three-dimensional cap tables and the progress
// texts of a three-dimensional loading (each ended by the empty record of
// its layout's last slash), compared character by character with their
// layouts (kips labels); the value lines beneath them come from
// the field writers that the two-dimensional tables already check.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_tables_3d.h"
#include "group/solver_messages_3d.h"
#include "model/input_control_record.h"
#include "model/run_file_names.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace {

// Splits at the newlines and drops them. Blank lines stay as empty entries, but the last newline
// adds none: a line followed by two newlines gives the line and one empty entry. A missing final
// newline would therefore go unnoticed.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Works like the two-dimensional fixture, but with kips set for each test and the files returned
// as lines, so that headings can be compared exactly and value lines loosely.
class CapTables3D : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        for (int rec = 5; rec <= 27; ++rec)
            RUN_FILE_NAMES.PATH(rec) = folder.path(RunFolder::record_file(rec)).c_str();
        for (const int u : UNITS) UNIT_OPEN(u, RUN_FILE_NAMES.PATH(UNIT_RECORD(u)).view(), UnitMode::WRITE_NEW);
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
        INPUT_CONTROL_RECORD.KIPS_FLAG = 1;
        SET_UNIT_LABELS(1, 1);
    }
    void TearDown() override {
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
    }
    // The unit is closed first so that its text is complete on disk; nothing more can be written
    // to it for the test afterwards.
    std::vector<std::string> file(int unit) {
        UNIT_CLOSE(unit);
        return lines_of(folder.read_file(RunFolder::record_file(UNIT_RECORD(unit))));
    }
    static constexpr int UNITS[] = {RUNTIME_FILE, RESULTS_FILE, SUMMARY_FILE, SUMMARY_TABLES_FILE, PLOT_DATA_FILE};
    RunFolder folder;
};

TEST_F(CapTables3D, TableLHeadingsInKips) {
    CapVector6 load, u;
    for (int i = 1; i <= 6; ++i) {
        // These numbers just fill the value lines; no check below looks at their digits.
        load(i) = 1000.0 * i;
        u(i) = 0.5 * i;
    }
    WRITE_CAP_TABLE_HEADING_3D();
    WRITE_CAP_TABLES_3D(load, u, 7);

    // The entry "(values)" marks a line of numbers. Six components take two rows of three, each
    // under its own labels: forces then moments, displacements then rotations.
    const std::vector<std::string> origin = {
        "",
        "",
        "     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *",
        "",
        "",
        "           VERT. LOAD,KIPS    HOR. LOAD Y,KIPS   HOR. LOAD Z,KIPS",
        "(values)",
        "",
        "          MOMENT X ,KIP-IN    MOMENT Y,KIP-IN    MOMENT Z,KIP-IN",
        "(values)",
        "",
        "",
        "     * DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *",
        "",
        "",
        "            VERTICAL ,IN      HORIZONTAL Y,IN     HORIZONTAL Z,IN",
        "(values)",
        "",
        "          ANGLE ROT. X,RAD    ANGLE ROT. Y,RAD    ANGLE ROT. Z,RAD",
        "(values)",
    };
    // A value line: five blanks, then three fields of 19.
    auto check = [&](const std::vector<std::string>& got, std::vector<std::string> want) {
        // A failed ASSERT leaves only this lambda, which must return void for it. That keeps the
        // loop from reading past the end of got, while the test goes on to the next file.
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) {
            if (want[k] == "(values)") {
                EXPECT_EQ(got[k].substr(0, 5), "     ") << k;
                // Five blanks and three fields of 19 make at least 62 characters; a longer line
                // also passes.
                EXPECT_GE(got[k].size(), 5u + 3 * 19) << k;
            } else {
                EXPECT_EQ(got[k], want[k]) << k;
            }
        }
    };
    // Four heading lines, the 20 lines of origin and three closing lines make 27 in the results
    // file; the summary lacks the last three and has 24.
    std::vector<std::string> results = {"", "", "", "     * TABLE L *   COMPUTATION ON PILE CAP"};
    results.insert(results.end(), origin.begin(), origin.end());
    // The count is worded and spaced as in the runtime log, unlike the shorter line of the
    // two-dimensional results.
    results.insert(results.end(), {"", "", "          NUMBER OF GLOBAL ITERATIONS =    7"});
    check(file(RESULTS_FILE), results);

    std::vector<std::string> summary = {"", "", "", "     * TABLE L *   COMPUTATION ON PILE CAP"};
    summary.insert(summary.end(), origin.begin(), origin.end());
    check(file(SUMMARY_FILE), summary);

    const std::vector<std::string> st = file(SUMMARY_TABLES_FILE);
    // Guards the indexing below. Ten lines are enough because this file puts all six components in
    // one row, and they include the TABLE L heading that the two-dimensional file lacks.
    ASSERT_EQ(st.size(), 10u);
    EXPECT_EQ(st[1], "     * TABLE L *   COMPUTATION ON PILE CAP");
    EXPECT_EQ(st[3], "     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
    EXPECT_EQ(st[4], "           LOAD X,KIP     LOAD Y,KIP     LOAD Z,KIP    MOM X,KIP-IN   MOM Y,KIP-IN   MOM Z,KIP-IN");
    EXPECT_EQ(st[5].substr(0, 7), "       ");
    EXPECT_EQ(st[7], "     * DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *");
    EXPECT_EQ(st[8], "            DISP X,IN      DISP Y,IN      DISP Z,IN      ROT X,RAD      ROT Y,RAD      ROT Z,RAD");

    const std::vector<std::string> log = file(RUNTIME_FILE);
    // A blank line, the count and a closing blank line.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "          NUMBER OF GLOBAL ITERATIONS =    7");
}

TEST_F(CapTables3D, ProgressTexts) {
    IterationProgress m;
    m.KIND = 0;
    m.LOADING = 2;
    m.LOADINGS = 3;
    m.THREADS_USED = 4;
    m.AVAILABLE_THREADS = 8;
    m.STEP = 5;
    m.FACTOR = 0.625;
    m.ITER = 12;
    EXPECT_EQ(ITERATION_PROGRESS_TEXT_3D(m),
              "- ANALYSIS FOR LOAD CASE   2/  3 ( 4/ 8 proc.)\n STEP:    5 TCUR:    0.6250 ITERATION:   12\n\n");
    // The step text puts COMPLETED in place of the iteration; the loading text below also leaves
    // out TCUR.
    EXPECT_EQ(STEP_PROGRESS_TEXT_3D(m), "- ANALYSIS FOR LOAD CASE   2/  3 ( 4/ 8 proc.)\n STEP:    5 TCUR:    0.6250 COMPLETED\n\n");
    EXPECT_EQ(LOADING_PROGRESS_TEXT_3D(m), "- ANALYSIS FOR LOAD CASE   2/  3 ( 4/ 8 proc.)\n STEP:    5 COMPLETED\n\n");
    m.KIND = 1;
    m.DOF_FORM = 1;
    m.POINT = 3;
    m.POINT_RUN = 6;
    // With the DOF pair TCUR has three decimals here, where the two-dimensional DOF form keeps
    // four.
    EXPECT_EQ(ITERATION_PROGRESS_TEXT_3D(m),
              "- ANALYSIS FOR LOAD COMB   2/  3 ( 4/ 8 proc.)\n DOF:  3/  6 STEP:    5 TCUR:    0.625 ITERATION:   12\n\n");
    EXPECT_EQ(STEP_PROGRESS_TEXT_3D(m),
              "- ANALYSIS FOR LOAD COMB   2/  3 ( 4/ 8 proc.)\n DOF:  3/  6 STEP:    5 TCUR:    0.625 COMPLETED\n\n");
    EXPECT_EQ(LOADING_PROGRESS_TEXT_3D(m),
              "- ANALYSIS FOR LOAD COMB   2/  3 ( 4/ 8 proc.)\n DOF:  3/  6 STEP:    5 COMPLETED\n\n");
}

}  // namespace
