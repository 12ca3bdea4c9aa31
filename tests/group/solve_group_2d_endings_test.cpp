// How a two-dimensional loading ends: partial solutions (a load beyond what
// the steps reach, an initial increment above 1), a singular cap, piles that
// do not close, a stop request and a pile error. Every loading solved leaves
// exactly one line in the loading status file; a stop or an error none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "group_2d_fixture.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/soil_movement_input.h"
#include "model/solver_status_words.h"
#include "model/stiffness_points.h"
#include "zorva.h"

namespace {

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Two vertical rows of saturating piles: capacity 1e5 in all.
void saturating_pair(Group2D& g) {
    PileSprings s;
    s.KA = 2.0e5;
    s.KL = 3.0e4;
    s.KR = 5.0e6;
    s.QMAX = 5.0e4;
    g.set_piles({{0.0, -48.0}, {0.0, 48.0}}, s);
}

// 99 % of the capacity with 6 iterations a step: 0.25, 0.5 and 0.75
// converge, 1.0 fails, 0.875 converges, 1.0 fails again and the increment
// 0.0625 is below 0.1. (The same sequence follows from a scalar model of the
// Newton iteration, F = 1e5 tanh(4 u), worked apart from the solver.)
TEST(SolveGroup2DEndings, LoadBeyondTheStepsGivesAPartialSolution) {
    Group2D g;
    saturating_pair(g);
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.LOAD_INCREMENT = 0.25;
    c.MIN_LOAD_INCREMENT = 0.1;
    c.MAX_CAP_ITER = 6;
    SoilMovementInput& m = SOIL_MOVEMENT_INPUT;
    m.NUM_SOILMOVE_POINTS = 1;
    m.SOILMOVE_Y_INPUT(1) = 2.0;
    ASSERT_EQ(g.solve(9.9e4, 0.0, 0.0), 0);
    g.close_files();
    const std::string log = g.file(RUNTIME_FILE);
    EXPECT_NE(log.find("     STEP     4, TCUR     1.0000, DTCUR     0.2500\n"), std::string::npos);
    EXPECT_NE(log.find("     STEP     4, TCUR     0.8750, DTCUR     0.1250\n"), std::string::npos);
    EXPECT_NE(log.find("     STEP     5, TCUR     1.0000, DTCUR     0.1250\n"), std::string::npos);
    // A step makes at most MAX_CAP_ITER iterations.
    EXPECT_NE(log.find("     ITERATION    6\n"), std::string::npos);
    EXPECT_EQ(log.find("     ITERATION    7\n"), std::string::npos);
    const std::string warn = "\n\n     ** WARNING **  PILE CAP DISPL DOES NOT CONVERGE AFTER,    6  ITERATIONS\n\n";
    EXPECT_EQ(count_of(log, warn), 1);
    EXPECT_EQ(count_of(g.file(RESULTS_FILE), warn), 1);
    const std::string partial =
        "\n     ** WARNING **    ZORVA COULD NOT GET SOLUTION FOR 100% OF THE LOAD\n"
        "                      RESULTS ARE FOR    87.50% OF THE TOTAL LOAD\n\n";
    EXPECT_EQ(count_of(g.file(RESULTS_FILE), partial), 1);
    EXPECT_EQ(count_of(g.file(SUMMARY_FILE), partial), 1);
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    2 SOLUTION AT    87.50 % OF THE TOTAL LOAD\n");
    // A partial solution has its tables: no line of a loading without one.
    EXPECT_EQ(g.file(SUMMARY_FILE).find("NO SOLUTION"), std::string::npos);
    EXPECT_EQ(g.file(SUMMARY_TABLES_FILE).find("NO SOLUTION"), std::string::npos);
    // The tables are at the converged factor, and so is the soil movement
    // of the output pass: once the factor, not its square.
    const std::vector<double> load = g.plot_values("* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
    ASSERT_EQ(load.size(), 3u);
    EXPECT_EQ(load[0], 86625.0);
    EXPECT_EQ(TCUR, 0.875);
    EXPECT_EQ(m.SOILMOVE_Y(1), 1.75);
    EXPECT_EQ(g.stored, 1);
}

TEST(SolveGroup2DEndings, IncrementAboveOneRunsNoStep) {
    Group2D g;
    saturating_pair(g);
    CURRENT_LOADING_CONTROL.LOAD_INCREMENT = 1.5;
    ASSERT_EQ(g.solve(5.0e4, 1.0e3, 0.0), 0);
    g.close_files();
    EXPECT_EQ(count_of(g.file(RUNTIME_FILE), "STEP "), 0);
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    2 SOLUTION AT     0.00 % OF THE TOTAL LOAD\n");
    EXPECT_NE(g.file(RESULTS_FILE).find("RESULTS ARE FOR     0.00% OF THE TOTAL LOAD"), std::string::npos);
    EXPECT_EQ(g.plot_values("* DISPLACEMENT OF PILE CAP AT ORIGIN *"), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(g.plot_values("* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *"), (std::vector<double>{0.0, 0.0, 0.0}));
}

// An increment of 0 could never reach the load; the loading ends at once at
// the factor 0 instead of stepping without end.
TEST(SolveGroup2DEndings, IncrementOfZeroEnds) {
    Group2D g;
    saturating_pair(g);
    CURRENT_LOADING_CONTROL.LOAD_INCREMENT = 0.0;
    ASSERT_EQ(g.solve(5.0e4, 0.0, 0.0), 0);
    g.close_files();
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    2 SOLUTION AT     0.00 % OF THE TOTAL LOAD\n");
}

// Two vertical rows without any lateral stiffness: a cap system that is
// singular under a lateral load.
void unsupported_pair(Group2D& g) {
    PileSprings s;
    s.KA = 1.0e5;
    g.set_piles({{0.0, -30.0}, {0.0, 30.0}}, s);
}

// The cap system is singular in every retry (1.0, 0.5, 0.25, 0.125): four
// warnings, status line 7, no table.
TEST(SolveGroup2DEndings, CapWithoutLateralSupportIsSingular) {
    Group2D g;
    unsupported_pair(g);
    ASSERT_EQ(g.solve(1.0e4, 1.0e3, 0.0), 0);
    g.close_files();
    const std::string results = g.file(RESULTS_FILE);
    EXPECT_EQ(count_of(results, "     ** WARNING **  DETERMINANT OF STIFFNESS MATRIX IS ZERO\n\n"), 4);
    EXPECT_EQ(count_of(g.file(RUNTIME_FILE), "\n\n     ** WARNING **  DETERMINANT OF STIFFNESS MATRIX IS ZERO\n\n"), 4);
    EXPECT_EQ(results.find("TABLE L"), std::string::npos);
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    7 SINGULAR STIFFNESS MATRIX \n");
    // The summary and its tables carry the status line in place of the tables.
    EXPECT_EQ(g.file(SUMMARY_FILE), "\n     ** NO SOLUTION **  7 SINGULAR STIFFNESS MATRIX\n");
    EXPECT_EQ(g.file(SUMMARY_TABLES_FILE), "\n     ** NO SOLUTION **  7 SINGULAR STIFFNESS MATRIX\n");
    EXPECT_EQ(g.file(PLOT_DATA_FILE), "");
    EXPECT_EQ(g.stored, 0);
}

// Piles that do not close under a lateral load: the step fails before the
// solve, the warning follows the last retry, status line 6.
TEST(SolveGroup2DEndings, PilesThatDoNotClose) {
    Group2D g;
    PileSprings s;
    s.KA = 1.0e5;
    s.KL = 1.0e3;
    s.KR = 1.0e6;
    s.NO_CLOSURE_BEYOND = 1e-6;
    g.set_piles({{0.0, -30.0}, {0.0, 30.0}}, s);
    ASSERT_EQ(g.solve(1.0e4, 1.0e3, 0.0), 0);
    g.close_files();
    const std::string w = "\n\n     ** WARNING **  NO CLOSURE ON LATERAL PILE ANALYSIS    \n\n";
    EXPECT_EQ(count_of(g.file(RESULTS_FILE), w), 1);
    EXPECT_EQ(count_of(g.file(RUNTIME_FILE), w), 1);
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    6 NO CONVERGENCE ON PILES   \n");
    EXPECT_EQ(g.file(SUMMARY_FILE), "\n     ** NO SOLUTION **  6 NO CONVERGENCE ON PILES\n");
    EXPECT_EQ(g.file(SUMMARY_TABLES_FILE), "\n     ** NO SOLUTION **  6 NO CONVERGENCE ON PILES\n");
}

// An estimation point that fails is not the end of its load case, whose
// total load runs after it: its summary gets no line of a loading without a
// solution.
TEST(SolveGroup2DEndings, AFailedEstimationPointLeavesTheSummaryAlone) {
    Group2D g;
    unsupported_pair(g);
    STIFFNESS_POINTS.NPOINTS = 3;
    STIFFNESS_POINTS.CURRENT_POINT = 1;
    ASSERT_EQ(g.solve(1.0e4, 1.0e3, 0.0), 0);
    g.close_files();
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    7 SINGULAR STIFFNESS MATRIX \n");
    EXPECT_EQ(g.file(SUMMARY_FILE), "");
    EXPECT_EQ(g.file(SUMMARY_TABLES_FILE), "");
}

// A stop request read at an iteration ends the solver at once with status
// 4: no table, no status line, the output pass not run.
TEST(SolveGroup2DEndings, StopRequest) {
    Group2D g;
    saturating_pair(g);
    g.folder.write_file("run.stop", "1\n");
    EXPECT_EQ(g.solve(5.0e4, 0.0, 0.0), ZORVA_STATUS_STOPPED_BY_USER);
    g.close_files();
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "");
    EXPECT_EQ(g.file(RESULTS_FILE), "");
    EXPECT_EQ(SOLVER_STATUS_WORDS.PASS_MODE, PASS_ITERATION);
    EXPECT_EQ(g.folder.read_file("run.prog"),
              "- ANALYSIS FOR LOAD CASE   1/  1 ( 1/ 8 proc.)\n STEP:    1 TCUR:    1.0000 ITERATION:    1\n\n");
}

// A pile analysis that stores a run status ends the loading after the
// residual pass: no table and no status line; the status goes back.
void failing_pile(const int& PILE, const HeadDisp2D& UL, const HeadTransform2D& T, double& Q, double& V, double& M,
                  int& STATUS) {
    MODEL_PILE_FORCES(PILE, UL, T, Q, V, M, STATUS);
    if (PILE == 2) STATUS = ZORVA_STATUS_PILE_BELOW_PROFILE_2D;
}

TEST(SolveGroup2DEndings, PileErrorEndsTheLoading) {
    Group2D g;
    saturating_pair(g);
    PILE_FORCES_2D = failing_pile;
    EXPECT_EQ(g.solve(5.0e4, 0.0, 0.0), ZORVA_STATUS_PILE_BELOW_PROFILE_2D);
    g.close_files();
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "");
}

// The conditions of a pass are kept apart: a pile that does not close is
// not hidden by a later pile's harmless code, whatever the order.
TEST(SolveGroup2DEndings, PileConditionsAreSeparateFlags) {
    struct Case {
        std::vector<int> raised;
        int failure;
    };
    const Case cases[] = {
        {{PILE_NO_CLOSURE, AXIAL_NOT_CONVERGED}, PILE_NO_CLOSURE},
        {{AXIAL_NOT_CONVERGED, PILE_NO_CLOSURE}, PILE_NO_CLOSURE},
        {{PY_TOO_SHORT, AXIAL_NOT_CONVERGED}, PY_TOO_SHORT},
        {{PY_TOO_SHORT, PILE_NO_CLOSURE}, PILE_NO_CLOSURE},
        {{AXIAL_NOT_CONVERGED}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        CLEAR_PILE_STATUS();
        for (const int code : c.raised) RAISE_PILE_STATUS(code);
        EXPECT_EQ(PASS_FAILURE_CODE(), c.failure);
        if (!c.raised.empty()) {
            EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_STATUS, c.raised.back());
        }
    }
    CLEAR_PILE_STATUS();
    EXPECT_EQ(SOLVER_STATUS_WORDS.PILE_CONDITIONS, 0);
}

}  // namespace
