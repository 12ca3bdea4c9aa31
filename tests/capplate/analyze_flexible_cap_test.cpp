// The flexible-cap entry of a loading, with a test double in place of the
// plate driver: the decks beside the results file, option 2 that analyses
// nothing, the cap tables of piles that stored their results, the loading
// status line of every ending, a plate error passed up, and the refusal to
// write a deck over a run file.
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "capplate/analyze_flexible_cap.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/run_file_names.h"
#include "model/solver_status_words.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

PlateLoadingOutcome g_outcome;
int g_status = 0;
int g_calls = 0;
std::string g_deck;

int g_kind = -1, g_loading = -1;

void STUB_DRIVER(const PlateRunFiles& FILES, const int& KIND, const int& LOADING, PlateLoadingOutcome& OUTCOME,
                 int& STATUS) {
    g_calls += 1;
    g_deck = FILES.DECK;
    g_kind = KIND;
    g_loading = LOADING;
    OUTCOME = g_outcome;
    STATUS = g_status;
}

class FlexibleCapEntry : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
        INPUT_CONTROL_RECORD.CAP_PLATE_OPTION = 1;
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = 1;
        CAP_DIMENSIONS(1) = 6.0;
        CAP_DIMENSIONS(2) = 4.0;
        CAP_DIMENSIONS(3) = 1.0;
        CapPlateInput& p = CAP_PLATE_INPUT;
        p.CAP_PLATE_WIDTH = 4.0;
        p.CAP_PLATE_NX = 1;
        p.CAP_PLATE_NY = 1;
        p.CAP_PLATE_E = 3.0e7;
        p.CAP_PLATE_NU = 0.2;
        PILE_GEOM.NPILE = 1;
        CURRENT_LOADING_CONTROL.MAX_CAP_ITER = 100;
        CURRENT_LOADING_CONTROL.LOAD_INCREMENT = 0.25;
        CURRENT_LOADING_CONTROL.MIN_LOAD_INCREMENT = 0.1;
        CURRENT_LOADING_CONTROL.CURRENT_CASE_INDEX = 3;
        for (int r = 5; r <= NAMES_RECORD_COUNT; ++r) RUN_FILE_NAMES.PATH(r) = folder.path("run" + std::to_string(r));
        RUN_FILE_NAMES.PATH(7) = folder.path("job.res");
        for (int unit : {RESULTS_FILE, SUMMARY_FILE, LOADING_STATUS_FILE, RUNTIME_FILE, PLOT_OUTPUT_FILE})
            UNIT_OPEN(unit, RUN_FILE_NAMES.PATH(UNIT_RECORD(unit)).trimmed(), UnitMode::WRITE_NEW);
        CAP_PLATE_ANALYSIS = STUB_DRIVER;
        g_outcome = PlateLoadingOutcome{};
        g_status = 0;
        g_calls = 0;
        for (int i = 1; i <= 6; ++i) load(i) = 0.0;
        load(1) = 100.0;
    }
    void TearDown() override {
        CAP_PLATE_ANALYSIS = RUN_CAP_PLATE_FE;
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
    }
    // The unit's file, closed first.
    static std::string file(int unit) {
        UNIT_CLOSE(unit);
        return READ_WHOLE_FILE(std::string(RUN_FILE_NAMES.PATH(UNIT_RECORD(unit)).trimmed()));
    }
    RunFolder folder;
    FArray<double, 6> load;
};

TEST_F(FlexibleCapEntry, AnalysingOptionWritesDecksAndStatusLine) {
    g_outcome.CONVERGED_STEPS = 4;
    g_outcome.FACTOR = 1.0;
    int status = 0;
    EXPECT_EQ(ANALYZE_FLEXIBLE_CAP(0, load, status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(g_deck, folder.path("job.pdk"));
    EXPECT_EQ(g_kind, 0);
    EXPECT_EQ(g_loading, 3);
    EXPECT_TRUE(folder.exists("job.pdk"));
    EXPECT_TRUE(folder.exists("job.pkw"));
    EXPECT_EQ(file(LOADING_STATUS_FILE), "    1 ANALYSIS COMPLETED\n");
    EXPECT_EQ(file(PLOT_OUTPUT_FILE), "           0\n           1           1           1\n");
    // Piles that stored nothing leave no table.
    EXPECT_EQ(file(RESULTS_FILE), "");
    EXPECT_EQ(file(SUMMARY_FILE), "");
}

// Piles that stored their results at a partial factor: TABLE L with the
// load at that factor, the plate at the origin and the line naming the
// plate's reports; then the partial-load warning and status line, the
// TABLE M heading and the lines the piles wrote; the caller is told to
// write the results.
TEST_F(FlexibleCapEntry, StoredPilesGetTheRigidCapsTables) {
    for (int unit : {SUMMARY_TABLES_FILE, PLOT_DATA_FILE})
        UNIT_OPEN(unit, RUN_FILE_NAMES.PATH(UNIT_RECORD(unit)).trimmed(), UnitMode::WRITE_NEW);
    CURRENT_LOADING_CONTROL.PRINT_OPTION = 1;
    g_outcome.CONVERGED_STEPS = 2;
    g_outcome.FACTOR = 0.5;
    g_outcome.PILES_STORED = 1;
    for (int i = 1; i <= 6; ++i) g_outcome.ORIGIN_DISP(i) = 0.001 * i;
    g_outcome.PILE_LINES.resize(1);
    {
        const UnitCaptureScope capture(g_outcome.PILE_LINES[0]);
        WRITE_LAYOUT(RESULTS_FILE, "('A WARNING OF PILE 1')");
    }
    int status = 0;
    EXPECT_EQ(ANALYZE_FLEXIBLE_CAP(1, load, status), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(file(LOADING_STATUS_FILE), "    2 SOLUTION AT    50.00 % OF THE TOTAL LOAD\n");
    const std::string results = file(RESULTS_FILE);
    const auto table_l = results.find("     * TABLE L *   COMPUTATION ON PILE CAP\n");
    const auto load_line = results.find("                 50.0000 ", table_l);  // 100 lb at factor 0.5
    const auto note = results.find("\n          FLEXIBLE CAP: DISPLACEMENT OF THE PLATE AT THE ORIGIN; PLATE "
                                   "REPORTS IN job.pech, job.pstp AND job.plog\n");
    const auto partial = results.find("RESULTS ARE FOR    50.00% OF THE TOTAL LOAD");
    const auto table_m = results.find("     * TABLE M *   COMPUTATION ON INDIVIDUAL PILE\n");
    const auto warning = results.find("A WARNING OF PILE 1\n");
    ASSERT_NE(table_l, std::string::npos) << results;
    EXPECT_NE(load_line, std::string::npos) << results;
    EXPECT_EQ(results.find("NUMBER OF GLOBAL ITERATIONS"), std::string::npos);
    EXPECT_LT(table_l, note);
    EXPECT_LT(note, partial);
    EXPECT_LT(partial, table_m);
    EXPECT_LT(table_m, warning);
    EXPECT_NE(warning, std::string::npos);
    EXPECT_NE(file(SUMMARY_FILE).find("FLEXIBLE CAP: DISPLACEMENT OF THE PLATE AT THE ORIGIN"), std::string::npos);
    // The plot data: the load at the factor and the plate at the origin.
    const std::string pdat = file(PLOT_DATA_FILE);
    EXPECT_NE(pdat.find("* DISPLACEMENT OF PILE CAP AT ORIGIN *\n    1.00000000E-03"), std::string::npos) << pdat;
}

TEST_F(FlexibleCapEntry, StatusLineOfEveryEnding) {
    struct Case {
        const char* name;
        int steps;
        double factor;
        int below_min;
        int pile;
        const char* status_line;
        const char* warning;  // in the results file and the runtime log
        const char* no_solution;  // the summary's line of a loading without a solution
    } cases[] = {
        {"completed", 4, 1.0, 0, 0, "    1 ANALYSIS COMPLETED\n", nullptr, nullptr},
        {"partial", 2, 0.375, 1, 0, "    2 SOLUTION AT    37.50 % OF THE TOTAL LOAD\n",
         "PILE CAP DISPL DOES NOT CONVERGE AFTER,  100  ITERATIONS", nullptr},
        {"no step", 0, 0.0, 1, 0, "    3 NO CONVERGENCE ON PILE CAP\n",
         "PILE CAP DISPL DOES NOT CONVERGE AFTER,  100  ITERATIONS",
         "\n     ** NO SOLUTION **  3 NO CONVERGENCE ON PILE CAP\n"},
        {"no step, pile", 0, 0.0, 1, PILE_NO_CLOSURE, "    6 NO CONVERGENCE ON PILES   \n",
         "NO CLOSURE ON LATERAL PILE ANALYSIS", "\n     ** NO SOLUTION **  6 NO CONVERGENCE ON PILES\n"},
        {"no step, p-y", 0, 0.0, 1, PY_TOO_SHORT, "    6 NO CONVERGENCE ON PILES   \n",
         "P-Y CURVES DO NOT EXTEND LENGTH OF PILE(S)", "\n     ** NO SOLUTION **  6 NO CONVERGENCE ON PILES\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int unit : {RESULTS_FILE, SUMMARY_FILE, SUMMARY_TABLES_FILE, LOADING_STATUS_FILE, RUNTIME_FILE})
            UNIT_OPEN(unit, RUN_FILE_NAMES.PATH(UNIT_RECORD(unit)).trimmed(), UnitMode::WRITE_NEW);
        PlateLoadingOutcome o;
        o.CONVERGED_STEPS = c.steps;
        o.FACTOR = c.factor;
        o.BELOW_MIN_INCREMENT = c.below_min;
        o.PILE_FAILURE = c.pile;
        EXPECT_EQ(END_PLATE_LOADING(load, PlateRunFiles{}, o), 0);
        EXPECT_EQ(file(LOADING_STATUS_FILE), c.status_line);
        const std::string results = file(RESULTS_FILE), log = file(RUNTIME_FILE), summary = file(SUMMARY_FILE);
        if (c.warning) {
            EXPECT_NE(results.find(c.warning), std::string::npos) << results;
            EXPECT_NE(log.find(c.warning), std::string::npos) << log;
        } else {
            EXPECT_EQ(results, "");
        }
        const bool partial = c.steps > 0 && c.factor < 1.0;
        EXPECT_EQ(summary.find("RESULTS ARE FOR    37.50% OF THE TOTAL LOAD") != std::string::npos, partial);
        if (c.no_solution) {
            EXPECT_EQ(summary, c.no_solution);
            EXPECT_EQ(file(SUMMARY_TABLES_FILE), c.no_solution);
        } else {
            EXPECT_EQ(summary.find("NO SOLUTION"), std::string::npos) << summary;
        }
    }
}

TEST_F(FlexibleCapEntry, OptionTwoWritesDecksAndAnalysesNothing) {
    INPUT_CONTROL_RECORD.CAP_PLATE_OPTION = 2;
    int status = 0;
    ANALYZE_FLEXIBLE_CAP(1, load, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(g_calls, 0);
    EXPECT_TRUE(folder.exists("job.pdk"));
    EXPECT_TRUE(folder.exists("job.pkw"));
    EXPECT_EQ(file(LOADING_STATUS_FILE), "     9 ANALYSIS NOT PERFORMED\n");
    EXPECT_EQ(file(RESULTS_FILE), "");
    EXPECT_EQ(file(PLOT_OUTPUT_FILE), "");
}

TEST_F(FlexibleCapEntry, PlateErrorsAndUnsafePathsEndTheLoading) {
    // A plate error is the loading's status; no status line.
    g_status = ZORVA_STATUS_PLATE_ZERO_PIVOT;
    int status = 0;
    ANALYZE_FLEXIBLE_CAP(0, load, status);
    EXPECT_EQ(status, ZORVA_STATUS_PLATE_ZERO_PIVOT);
    EXPECT_EQ(file(LOADING_STATUS_FILE), "");

    // A deck path that is a run file's: nothing written over it.
    UNIT_OPEN(LOADING_STATUS_FILE, RUN_FILE_NAMES.PATH(11).trimmed(), UnitMode::WRITE_NEW);
    RUN_FILE_NAMES.PATH(5) = folder.path("job.pdk");
    folder.write_file("job.pdk", "THE INPUT DATA\n");
    status = 0;
    g_calls = 0;
    ANALYZE_FLEXIBLE_CAP(0, load, status);
    EXPECT_EQ(status, ZORVA_STATUS_RUN_FILE_OPEN);
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(folder.read_file("job.pdk"), "THE INPUT DATA\n");

}

}  // namespace
