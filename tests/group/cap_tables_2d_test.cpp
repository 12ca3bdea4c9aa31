// The lines the two-dimensional group solution writes about a loading,
// compared character by character with their layouts: TABLE L on the
// results, summary, summary-tables and plot-data files (kips and pounds
// labels), the iteration log, the group factor table, the failure summary
// with the copy of the pile warnings, and the progress texts.
//
// The numbers were worked by hand from the field rule of the report writers
// (fixed with D - k decimals, or 1PE when that needs more than D + 2).
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/cap_tables_2d.h"
#include "group/group_log.h"
#include "group/solver_messages_2d.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/run_file_names.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace {

// GoogleTest builds a new fixture for each test and runs TearDown before the folder member is
// destroyed, so the units are closed while the folder object still exists.
class CapTables2D : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        for (int rec = 5; rec <= 27; ++rec)
            RUN_FILE_NAMES.PATH(rec) = folder.path(RunFolder::record_file(rec)).c_str();
        // The paths must be filled before this loop, because each open takes its path from
        // RUN_FILE_NAMES through the record of its unit.
        for (const int u : UNITS) UNIT_OPEN(u, RUN_FILE_NAMES.PATH(UNIT_RECORD(u)).view(), UnitMode::WRITE_NEW);
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
    }
    void TearDown() override {
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
    }
    // Closes the unit before reading, so that what was written is on disk. Writes to a unit must
    // therefore come before the first call for it; a test that searches one file several times
    // keeps the returned text.
    std::string file(int unit) {
        UNIT_CLOSE(unit);
        return folder.read_file(RunFolder::record_file(UNIT_RECORD(unit)));
    }
    static constexpr int UNITS[] = {RUNTIME_FILE, RESULTS_FILE, SUMMARY_FILE, SUMMARY_TABLES_FILE, PLOT_DATA_FILE};
    RunFolder folder;
};

// Fills the one-based components in the order of the table columns: vertical, horizontal, then
// moment or rotation.
CapVector3 vec(double a, double b, double c) {
    CapVector3 v;
    v(1) = a;
    v(2) = b;
    v(3) = c;
    return v;
}

TEST_F(CapTables2D, TableLInKips) {
    INPUT_CONTROL_RECORD.KIPS_FLAG = 1;
    // The labels are set apart from KIPS_FLAG, so a kips table needs both settings.
    SET_UNIT_LABELS(1, 1);
    WRITE_CAP_TABLE_HEADING_2D();
    WRITE_CAP_TABLES_2D(vec(150000.0, -25500.0, 1.2e6), vec(0.123456789, -0.0012, 0.000345), 7);

    // The results and summary files share this text. Loads are divided by 1000: 150000 becomes
    // 150.000 and 1.2e6 becomes 1200.00, six significant digits each. Below one the decimals stop
    // at five, so 0.123456789 gives 0.12346, while -0.0012 turns to exponent form.
    const std::string origin =
        "\n\n     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\n"
        "\n             VERT. LOAD,KIPS    HORI. LOAD,KIPS    MOMENT,KIP-IN\n"
        "                     150.000          -25.5000           1200.00 \n"
        "\n\n     * DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *\n"
        "\n                VERTICAL,IN      HORIZONTAL,IN     ROTATION,RAD\n"
        "                     0.12346      -1.20000E-03       3.45000E-04 \n";
    EXPECT_EQ(file(RESULTS_FILE), "\n\n\n     * TABLE L *   COMPUTATION ON PILE CAP\n" + origin +
                                      "\n\n          NUMBER OF ITERATIONS =   7\n");
    // The summary ends after the displacements; the iteration count goes to the results file and
    // the runtime log.
    EXPECT_EQ(file(SUMMARY_FILE), "\n\n\n     * TABLE L *   COMPUTATION ON PILE CAP\n" + origin);
    // The TABLE L heading does not reach this file although its writer ran first, and the value
    // columns are 15 wide instead of 18.
    EXPECT_EQ(file(SUMMARY_TABLES_FILE),
              "\n     * EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\n"
              "           LOAD X,KIP     LOAD Y,KIP    MOM Z,KIP-IN\n"
              "               150.000       -25.5000        1200.00 \n"
              "\n     * DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *\n"
              "            DISP X,IN      DISP Y,IN      ROT Z,RAD\n"
              "               0.12346   -1.20000E-03    3.45000E-04 \n");
    // Plot data stay in pounds and inches even with the kips flag on, and carry more digits than
    // the printed tables.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "     * TABLE L *   COMPUTATION ON PILE CAP\n"
              "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *\n"
              "        150000.000            -25500.0000             1200000.00      \n"
              "* DISPLACEMENT OF PILE CAP AT ORIGIN *\n"
              "        0.12345679        -1.20000000E-03         3.45000000E-04      \n");
    // The log prints the count five wide and calls the iterations global; the results file prints
    // it four wide.
    EXPECT_EQ(file(RUNTIME_FILE), "\n          NUMBER OF GLOBAL ITERATIONS =    7\n\n");
}

TEST_F(CapTables2D, TableLInPounds) {
    SET_UNIT_LABELS(1, 0);
    WRITE_CAP_TABLES_2D(vec(150000.0, -25500.0, 1.2e6), vec(0.0, 0.0, 0.0), 12);
    const std::string r = file(RESULTS_FILE);
    // The loads are not scaled here. 150000 and 1.2e6 go to exponent form while -25500 still fits
    // with one decimal, so one line covers both branches of the field rule.
    EXPECT_NE(r.find("\n             VERT. LOAD, LBS    HORI. LOAD, LBS    MOMENT,LBS-IN\n"
                     "                 1.50000E+05          -25500.0       1.20000E+06 \n"),
              std::string::npos);
    // Zero must stay in fixed form with five decimals and not turn to exponent form as -0.0012
    // does.
    EXPECT_NE(r.find("                     0.00000           0.00000           0.00000 \n"), std::string::npos);
    // Two digits fill the same four-wide field as the single 7 of the kips test.
    EXPECT_NE(r.find("          NUMBER OF ITERATIONS =  12\n"), std::string::npos);
    EXPECT_NE(file(SUMMARY_TABLES_FILE).find("           LOAD X,LBS     LOAD Y,LBS    MOM Z,LBS-IN\n"),
              std::string::npos);
}

TEST_F(CapTables2D, IterationLogLines) {
    WRITE_GLOBAL_ITERATIONS_HEADING();
    WRITE_LOAD_STEP_LINE(3, 0.75, 0.25);
    CapConvergence c;
    c.ErrDsp = 1.2345e-3;
    c.IncDsp = 2.0e-4;
    c.TotDsp = 0.162;
    c.ErrRot = 0.0;
    c.IncRot = 9.87654e-7;
    c.TotRot = 1.5;
    c.MaxDsp = 1.5e-4;
    c.MaxRot = 9.87654e-7;
    // The third argument switches the MaxDsp and MaxRot line: 1 prints it for iteration 12, and 0
    // leaves it out for iteration 13 although c is unchanged.
    WRITE_ITERATION_LINES(12, c, 1, 0);
    WRITE_ITERATION_LINES(13, c, 0, 0);
    WRITE_STEPPING_END_WARNING(0, 25);
    WRITE_SINGULAR_WARNING();
    const std::string pad = "                   - ";
    // Exponents in the log have a zero before the point, unlike those in the tables: 1.2345e-3 is
    // written 0.12345E-02, and 9.87654e-7 is rounded to 0.98765E-06.
    EXPECT_EQ(file(RUNTIME_FILE),
              "\n     GLOBAL ITERATIONS\n"
              "     STEP     3, TCUR     0.7500, DTCUR     0.2500\n"
              "     ITERATION   12\n" +
                  pad + "ErrDsp   0.12345E-02, IncDsp   0.20000E-03, TotDsp   0.16200E+00\n" + pad +
                  "ErrRot   0.00000E+00, IncRot   0.98765E-06, TotRot   0.15000E+01\n" + pad +
                  "MaxDsp   0.15000E-03, MaxRot   0.98765E-06\n"
                  "     ITERATION   13\n" +
                  pad + "ErrDsp   0.12345E-02, IncDsp   0.20000E-03, TotDsp   0.16200E+00\n" + pad +
                  "ErrRot   0.00000E+00, IncRot   0.98765E-06, TotRot   0.15000E+01\n"
                  "\n\n     ** WARNING **  PILE CAP DISPL DOES NOT CONVERGE AFTER,   25  ITERATIONS\n\n"
                  "\n\n     ** WARNING **  DETERMINANT OF STIFFNESS MATRIX IS ZERO\n\n");
    // Of all these lines the results file gets just the two warnings. The determinant warning has
    // no blank lines before it here, where the log puts two.
    EXPECT_EQ(file(RESULTS_FILE),
              "\n\n     ** WARNING **  PILE CAP DISPL DOES NOT CONVERGE AFTER,   25  ITERATIONS\n\n"
              "     ** WARNING **  DETERMINANT OF STIFFNESS MATRIX IS ZERO\n\n");
}

TEST_F(CapTables2D, GroupFactorTable) {
    PILE_GEOM.NPILE = 2;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(1) = 0.64;
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(1) = 1.0;
    GROUP_FACTOR_BLOCK.GROUP_P_MULT(2) = 0.5;
    // Seven decimals tell the two precisions apart: the printed tables round to 0.8123, the plot
    // data keep 0.81234560.
    GROUP_FACTOR_BLOCK.GROUP_Y_MULT(2) = 0.8123456;
    // Mode 3 goes with the line about a predefined movement in the expected text.
    INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = 3;
    WRITE_GROUP_FACTOR_TABLE_2D();
    const std::string t =
        "\n       REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS\n"
        "       USING A PREDEFINED MOVEMENT                                        \n"
        "            GROUP NO     P-FACTOR     Y-FACTOR        \n\n"
        "                1           0.6400       1.0000 \n"
        "                2           0.5000       0.8123 \n";
    EXPECT_EQ(file(RESULTS_FILE), t);
    EXPECT_EQ(file(SUMMARY_FILE), t);
    // The plot file has its own title and goes straight to the rows, without the movement line and
    // the column labels.
    EXPECT_EQ(file(PLOT_DATA_FILE),
              "       *REDUCTION FACTORS FOR CLOSELY-SPACED PILE*\n"
              "         1            0.64000000            1.00000000 \n"
              "         2            0.50000000            0.81234560 \n");
}

// Two bearing and one pull-out warning counted: both summary warnings, then
// the first nine lines of the scratch file, each 256 characters wide.
TEST_F(CapTables2D, FailureSummaryAndCopyOfPileWarnings) {
    std::string scratch;
    // One line more than is due, so that a copy running past its count would show up as a tenth
    // line.
    for (int k = 1; k <= 10; ++k) scratch += "warning line " + std::to_string(k) + "\n";
    // The scratch unit is not among UNITS, so its file is put on disk directly, under the name its
    // record points to.
    folder.write_file(RunFolder::record_file(UNIT_RECORD(PILE_WARNINGS_SCRATCH_FILE)), scratch);
    EXPECT_EQ(WRITE_FAILURE_SUMMARY_2D(2, 1), 1);
    // The argument counts warnings, not lines: two bearing and one pull-out make 3, and three
    // lines for each make the 9 expected.
    COPY_PILE_WARNINGS(3);
    std::string copied;
    for (int k = 1; k <= 9; ++k) {
        std::string l = "warning line " + std::to_string(k);
        l.resize(256, ' ');
        copied += l + "\n";
    }
    EXPECT_EQ(file(RESULTS_FILE),
              "\n     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!\n"
              "                    AXIAL DISPLACEMENT ESTIMATED IS LARGER THAN\n"
              "                    MAXIMUM DISPLACEMENT DEFINED IN LOAD-SETTLEMENT CURVE\n"
              "\n     ** WARNING **  SOME PILES, MAY FAIL IN PULL OUT!\n"
              "                    AXIAL DISPLACEMENT ESTIMATED IS SMALLER THAN\n"
              "                    MINIMUM DISPLACEMENT DEFINED IN LOAD-SETTLEMENT CURVE\n" +
                  copied);
    // The log gets the first line of each warning without its explanation, then the same copied
    // block as the results file.
    EXPECT_EQ(file(RUNTIME_FILE),
              "\n     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!\n"
              "\n     ** WARNING **  SOME PILES, MAY FAIL IN PULL OUT!\n" +
                  copied);
    // Without any warning counted the return value is 0, against 1 for the counts above. The call
    // comes last because both compared files are already closed and read.
    EXPECT_EQ(WRITE_FAILURE_SUMMARY_2D(0, 0), 0);
}

// One record is changed from check to check, so the later texts also depend on fields set for the
// earlier ones.
TEST(ProgressTexts2D, ThreeForms) {
    IterationProgress p;
    p.KIND = 1;
    p.LOADING = 7;
    p.LOADINGS = 12;
    p.THREADS_USED = 6;
    p.AVAILABLE_THREADS = 16;
    p.STEP = 2;
    p.FACTOR = 0.625;
    p.ITER = 14;
    EXPECT_EQ(ITERATION_PROGRESS_TEXT_2D(p),
              "- ANALYSIS FOR LOAD COMB   7/ 12 ( 6/16 proc.)\n STEP:    2 TCUR:    0.6250 ITERATION:   14\n\n");
    // KIND 0 turns COMB into CASE, and DOF_FORM puts the point and run pair before the step.
    p.KIND = 0;
    p.DOF_FORM = 1;
    p.POINT = 3;
    p.POINT_RUN = 2;
    EXPECT_EQ(ITERATION_PROGRESS_TEXT_2D(p),
              "- ANALYSIS FOR LOAD CASE   7/ 12 ( 6/16 proc.)\n DOF:  3/  2 STEP:    2 TCUR:    0.6250 "
              "ITERATION:   14\n\n");
    // ESTIMATION_ACTIVE wins over DOF_FORM, which is still 1: the label becomes POINT and TCUR
    // drops from four decimals to three.
    p.ESTIMATION_ACTIVE = 1;
    EXPECT_EQ(ITERATION_PROGRESS_TEXT_2D(p),
              "- ANALYSIS FOR LOAD CASE   7/ 12 ( 6/16 proc.)\n POINT:  3/  2 STEP:    2 TCUR:    0.625 "
              "ITERATION:   14\n\n");
}

}  // namespace
