// Whole runs of load cases that ask for the equivalent stiffness of the
// foundation at load levels or at a target deflection: the points and their
// runs on every file, the matrix of a linear pile against its flexibility,
// the target search on a linear pile, the input checks of the control values
// of the levels, a search longer than its history, and the same files for
// one and for eight threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runs/stiffness_estimation_fixture.h"
#include "support/run_file_values.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// Levels followed by the twelve control values: method, target degree of
// freedom, targets of degrees of freedom 1 to 6, accepted error in percent,
// runs per point, axial flag, scaling of the target degree of freedom alone.
std::vector<double> levels_with(std::vector<double> levels, const std::vector<double>& control) {
    levels.insert(levels.end(), control.begin(), control.end());
    return levels;
}

EstimationCase level_case(const std::vector<double>& levels, const std::vector<double>& control,
                          const std::string& load = "100000.0 10000.0 50000.0 0.0 0.0 0.0 0.0 0.0 0.0") {
    EstimationCase c;
    c.options = "0 11 0 0 0 0 0 0";
    c.load = load;
    c.levels = levels_with(levels, control);
    return c;
}

// The plot data from the first point of an estimation by levels or target.
std::string from_first_point(const std::string& pdat) {
    const size_t at = pdat.find("        1   N:    1  FACTOR :");
    return at == std::string::npos ? std::string() : pdat.substr(at);
}

// The matrices of the points on the plot data: the lines after each point's
// displacement line (the displacement line of a TABLE L has none).
std::vector<std::vector<std::vector<double>>> point_matrices(const std::string& pdat, int n) {
    const std::vector<std::string> lines = TEXT_LINES(pdat);
    std::vector<std::vector<std::vector<double>>> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("* DISPLACEMENT OF PILE CAP AT ORIGIN *") == std::string::npos) continue;
        std::vector<std::vector<double>> k = PLOT_MATRIX_AFTER(lines, i + 2, n);
        if (!k.empty()) out.push_back(k);
    }
    return out;
}

double rel(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

// The load-level method on the linear pile, after a flexibility case of the
// same load: two points at 0.5 and 1.0 with one run each at the whole level
// load, the same matrix at both (linear springs), symmetric, and within a
// few percent of the inverted flexibilities (another discretisation of the
// same pile: the secant chain against the group solution).
TEST(StiffnessLevelsRun, LoadLevelsOfALinearPileAgreeWithItsFlexibility) {
    EstimationCase flex;
    flex.options = "0 1 1 0 0 0 0 0";
    // A small vertical force: its second-order moment on the bent pile is
    // not in the secant chain.
    flex.load = "10000.0 10000.0 50000.0 0.0 0.0 0.0 0.0 0.0 0.0";
    flex.levels = {1.0};
    const EstimationCase levels =
        level_case({0.5, 1.0}, {0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1, 0, 0}, "10000.0 10000.0 50000.0 0.0 0.0 0.0 0.0 0.0 0.0");
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({flex, levels}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;

    // The flexibility case's table (one level), then the two points.
    const std::vector<std::string> lines = TEXT_LINES(r.pdat);
    std::vector<std::vector<double>> kflex;
    for (size_t i = 0; i < lines.size() && kflex.empty(); ++i)
        if (lines[i].find("       N:    1  FACTOR :    1.0000") == 0) kflex = PLOT_MATRIX_AFTER(lines, i + 1, 3);
    ASSERT_EQ(kflex.size(), 3u);
    const auto k = point_matrices(r.pdat, 3);
    ASSERT_EQ(k.size(), 2u);
    for (const auto& K : k) {
        ASSERT_EQ(K.size(), 3u);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                EXPECT_DOUBLE_EQ(K[i][j], k[0][i][j]);
                EXPECT_NEAR(K[i][j], K[j][i], 1e-9 * std::fabs(K[1][1]));
                if (kflex[i][j] != 0.0) {
                    EXPECT_LT(rel(K[i][j], kflex[i][j]), 0.03) << i << j;
                }
            }
    }

    // The points' loads are the case load at the level factor, and the
    // secant matrix carries the displacement back to that load within the
    // few percent of its terms by which the two discretisations differ.
    const std::string points = from_first_point(r.pdat);
    const std::vector<double> load = LINE_VALUES_AFTER(points, "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
    const std::vector<double> disp = LINE_VALUES_AFTER(points, "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(load, (std::vector<double>{5000.0, 5000.0, 25000.0}));
    ASSERT_EQ(disp.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        double kd = 0.0, terms = 0.0;
        for (int j = 0; j < 3; ++j) {
            kd += k[0][i][j] * disp[j];
            terms += std::fabs(k[0][i][j] * disp[j]);
        }
        EXPECT_NEAR(kd, load[i], 0.03 * terms) << i;
    }

    // The lines of the points on the other files.
    EXPECT_NE(r.stat.find("LOAD CASE :     2\n"
                          "      STIFFNESS ESTIMATION, POINT :    1/   2 FACTOR :      0.50000\n"
                          "      STIFFNESS ESTIMATION, ITER :     0 FACTOR :      0.50000\n"
                          "    1 ANALYSIS COMPLETED\n"
                          "      STIFFNESS ESTIMATION, POINT :    2/   2 FACTOR :      1.00000\n"
                          "      STIFFNESS ESTIMATION, ITER :     1 FACTOR :      1.00000\n"
                          "    1 ANALYSIS COMPLETED\n"
                          "      ANALYSIS DUE TO TOTAL LOAD\n"
                          "    1 ANALYSIS COMPLETED\n"),
              std::string::npos)
        << r.stat;
    EXPECT_NE(r.out.find("\n\n\n     * PILE CAP STIFFNESS ESTIMATION *\n     - BASED ON TOTAL APPLIED LOAD  \n"),
              std::string::npos);
    EXPECT_NE(r.out.find("\n\n       N:    1  FACTOR :    0.5000\n"), std::string::npos);
    EXPECT_NE(r.log.find("\n\n     STIFFNESS ESTIMATION, POINT :    2/   2 FACTOR :      1.00000\n"), std::string::npos);
    EXPECT_EQ(r.log.find("STIFFNESS ESTIMATION, ITER :"), std::string::npos);  // no search lines
    EXPECT_NE(r.pdat.find("\n        1   N:    2  FACTOR :    1.0000\n"), std::string::npos);
    EXPECT_EQ(r.capk.find("     LOAD CASE=    2     NPOINTS=    2\n     POINT=    1\n"), 0u) << r.capk.substr(0, 200);
    EXPECT_NE(r.capk.find("\n     POINT=    2\n"), std::string::npos);
    EXPECT_EQ(COUNT_OF(r.ktr, "     * EQV. STIFFNESS MATRIX AT ORIGIN *\n"), 2);
    // After the case the equivalent-stiffness file holds what its last run,
    // the total load, wrote.
    EXPECT_EQ(r.eqk, "LOAD CASE :     2\n");
    // The estimation runs are not counted as loadings of the envelopes and
    // get no cap tables: two TABLE L, one per case.
    EXPECT_EQ(COUNT_OF(r.out, "* TABLE L *"), 2);
}

// The target deflection on a linear pile (horizontal force alone): the first
// run at factor 0, the second at 1.0, and the third at the interpolated
// factor meets the target exactly; at the second point the carried pair
// makes the second run meet it.
TEST(StiffnessLevelsRun, TargetDeflectionOnALinearPileIsMet) {
    const EstimationCase c = level_case({0.5, 1.0}, {1, 2, 0, 0.1, 0, 0, 0, 0, 1.0, 4, 0, 0},
                                        "0.0 10000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({c}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    EXPECT_NE(r.stat.find("      STIFFNESS ESTIMATION, POINT :    1/   2 FACTOR :      0.50000\n"
                          "      STIFFNESS ESTIMATION, ITER :     0 FACTOR :      0.00000\n"
                          "    10 ANALYSIS COMPLETED\n"
                          "      STIFFNESS ESTIMATION, ITER :     1 FACTOR :      1.00000\n"
                          "    10 ANALYSIS COMPLETED\n"
                          "      STIFFNESS ESTIMATION, ITER :     2 FACTOR :"),
              std::string::npos)
        << r.stat;
    EXPECT_NE(r.stat.find("      STIFFNESS ESTIMATION, POINT :    2/   2 FACTOR :      1.00000\n"
                          "      STIFFNESS ESTIMATION, ITER :     1 FACTOR :      1.00000\n"
                          "    10 ANALYSIS COMPLETED\n"
                          "      STIFFNESS ESTIMATION, ITER :     2 FACTOR :"),
              std::string::npos)
        << r.stat;
    EXPECT_EQ(COUNT_OF(r.stat, "    1 ANALYSIS COMPLETED\n"), 3);
    // The target lines: the computed displacement is the target.
    EXPECT_NE(r.out.find("       DISPLACEMENT Y,  TARGET =    0.0500000 IN , COMPUTED =    0.0500000 IN \n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("       DISPLACEMENT Y,  TARGET =    0.1000000 IN , COMPUTED =    0.1000000 IN \n"),
              std::string::npos);
    EXPECT_NE(r.out.find("     - BASED ON TARGET DEFLECTION   \n"), std::string::npos);
    EXPECT_NE(r.log.find(" COMPUTED DEF.:      0.1000 TARGET DEF.:      0.1000 ERROR(%):      0.0000"),
              std::string::npos);
    // The displacement of the accepted run of each point is its target.
    const std::vector<double> disp = LINE_VALUES_AFTER(r.pdat, "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(disp.size(), 3u);
    EXPECT_NEAR(disp[1], 0.05, 1e-9);
}

// In two dimensions the rotation is targeted as degree of freedom 6 and its
// target is the sixth target value, not the third.
TEST(StiffnessLevelsRun, RotationTargetOfTwoDimensionsIsTheSixthValue) {
    const EstimationCase c = level_case({1.0}, {1, 6, 0, 0, 0, 0, 0, -0.001, 1.0, 4, 0, 0},
                                        "0.0 10000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({c}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    const std::vector<double> disp = LINE_VALUES_AFTER(r.pdat, "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(disp.size(), 3u);
    EXPECT_NEAR(disp[2], -0.001, 1e-10);
    EXPECT_NE(r.out.find("           ROTATION Z,  TARGET = -1.00000E-03 , COMPUTED = -1.00000E-03 \n"),
              std::string::npos)
        << r.out;
}

// Control values that the target deflection method cannot use are refused
// at input, with the reader's message naming the case. (The load levels do
// not read the target values.)
TEST(StiffnessLevelsRun, UnusableControlValuesAreRefused) {
    struct Case {
        std::vector<double> control;
        int status;
        const char* why;
    };
    const Case cases[] = {
        {{1, 4, 0, 0, 0, 0.1, 0, 0, 1.0, 4, 0, 0}, ZORVA_STATUS_INPUT_OPTION, "IS 4; IN TWO DIMENSIONS IT MUST BE 1, 2, 3 OR 6"},
        {{1, 5, 0, 0, 0, 0, 0.1, 0, 1.0, 4, 0, 0}, ZORVA_STATUS_INPUT_OPTION, "IS 5; IN TWO DIMENSIONS"},
        {{1, 7, 0, 0, 0, 0, 0, 0, 1.0, 4, 0, 0}, ZORVA_STATUS_INPUT_OPTION, "METHOD IS 7; IT MUST BE 1 TO 6"},
        {{1, -1, 0, 0.1, 0, 0, 0, 0, 1.0, 4, 0, 0}, ZORVA_STATUS_INPUT_OPTION, "METHOD IS -1; IT MUST BE 1 TO 6"},
        {{1, 0, 0, 0.1, 0, 0, 0, 0, 1.0, 4, 0, 0}, ZORVA_STATUS_INPUT_OPTION, "METHOD IS 0; IT MUST BE 1 TO 6"},
        {{1, 2, 0.1, 0, 0.1, 0, 0, 0, 1.0, 4, 0, 0}, ZORVA_STATUS_INPUT_VALUE,
         "THE TARGET DISPLACEMENT OF DEGREE OF FREEDOM 2 (CONTROL VALUE 4) IS 0"},
        {{1, 2, 0, 0.1, 0, 0, 0, 0, 1.0, 0, 0, 0}, ZORVA_STATUS_INPUT_VALUE,
         "THE NUMBER OF RUNS PER POINT (CONTROL VALUE 10) IS 0"},
        {{1, 2, 0, 0.1, 0, 0, 0, 0, 1.0, 0.5, 0, 0}, ZORVA_STATUS_INPUT_VALUE, "IS 0; THE TARGET DEFLECTION"},
    };
    for (const Case& c : cases) {
        const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({level_case({1.0}, c.control)}));
        EXPECT_EQ(r.status, c.status) << c.why;
        EXPECT_NE(r.log.find("CONTROL VALUES OF THE LEVELS OF LOAD CASE 1: "), std::string::npos) << r.log;
        EXPECT_NE(r.log.find(c.why), std::string::npos) << c.why << "\n" << r.log;
    }
}

// The summary's stiffness estimation of load case n: from its banner to
// the total-load run.
std::string stiffness_block(const std::string& sum, int n) {
    const std::string head = "LOAD CASE :" + std::string(n < 10 ? "     " : "    ") + std::to_string(n) + "\n";
    const size_t c = sum.find(head);
    if (c == std::string::npos) return {};
    const size_t from = sum.find("* PILE CAP STIFFNESS ESTIMATION *", c);
    const size_t to = sum.find("* ANALYSIS DUE TO TOTAL LOAD *", c);
    if (from == std::string::npos || to == std::string::npos || to < from) return {};
    return sum.substr(from, to - from);
}

// A case's stiffness request takes nothing from another case: load levels
// with fewer than 12 values run with the control values of none given
// (total load, no target, no computed displacement), whether a case by
// target deflection with its own 12 control values comes before or after
// it; and each case's block of the summary is the one it has alone.
TEST(StiffnessLevelsRun, EachCaseHasOnlyItsOwnControlValues) {
    const EstimationCase target = level_case({0.5, 1.0}, {1, 2, 0, 0.1, 0, 0, 0, 0, 1.0, 4, 0, 0},
                                             "0.0 10000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    const EstimationCase levels = level_case({0.2, 0.5, 1.0}, {});
    const EstimationRun target_alone = RUN_ESTIMATION(LINEAR_PILE_2D({target}));
    const EstimationRun levels_alone = RUN_ESTIMATION(LINEAR_PILE_2D({levels}));
    ASSERT_EQ(target_alone.status, ZORVA_STATUS_COMPLETED) << target_alone.log;
    ASSERT_EQ(levels_alone.status, ZORVA_STATUS_COMPLETED) << levels_alone.log;
    const std::string target_block = stiffness_block(target_alone.sum, 1);
    const std::string levels_block = stiffness_block(levels_alone.sum, 1);
    EXPECT_NE(target_block.find("- BASED ON TARGET DEFLECTION"), std::string::npos) << target_block;
    EXPECT_NE(levels_block.find("- BASED ON TOTAL APPLIED LOAD"), std::string::npos) << levels_block;
    EXPECT_EQ(levels_block.find("COMPUTED ="), std::string::npos) << levels_block;
    EXPECT_EQ(COUNT_OF(levels_block, "  FACTOR :"), 3) << levels_block;

    struct Order {
        std::vector<EstimationCase> cases;
        int target_case, levels_case;
    };
    for (const Order& o : {Order{{target, levels}, 1, 2}, Order{{levels, target}, 2, 1}}) {
        const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D(o.cases));
        ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
        EXPECT_EQ(stiffness_block(r.sum, o.levels_case), levels_block) << "levels as case " << o.levels_case;
        EXPECT_EQ(stiffness_block(r.sum, o.target_case), target_block) << "target as case " << o.target_case;
    }
    // The three points of the levels carry the case's load at their own
    // factors 0.2, 0.5 and 1.0: the horizontal displacement grows nearly in
    // proportion to the factor (within 2 %: the cap also carries the
    // vertical force and the moment of the case at each factor).
    const std::vector<std::string> lines = TEXT_LINES(levels_block);
    std::vector<double> disp_y;
    for (const std::string& l : lines) {
        if (!l.starts_with("   DISP")) continue;
        const std::vector<double> v = LINE_NUMBERS(l.substr(7));  // empty on the units line
        if (v.size() == 3) disp_y.push_back(v[1]);
    }
    ASSERT_EQ(disp_y.size(), 3u) << levels_block;
    EXPECT_NEAR(disp_y[1] / disp_y[0], 2.5, 0.05);
    EXPECT_NEAR(disp_y[2] / disp_y[0], 5.0, 0.1);
}

// One run per point, in the target method or with a method value other
// than 0 or 1, is accepted as it comes: its equivalent stiffnesses are
// written and read back, and the point gets its matrix. (The target method's
// single run of point 1 is at factor 0, where the pile carries nothing.)
TEST(StiffnessLevelsRun, OneRunPerPointIsAcceptedWithItsStiffness) {
    for (const double method : {1.0, 2.0}) {
        const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({level_case({1.0}, {method, 2, 0, 0.1, 0, 0, 0, 0, 1.0, 1, 0, 0})}));
        ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
        const auto k = point_matrices(r.pdat, 3);
        ASSERT_EQ(k.size(), 1u) << method;
        ASSERT_EQ(k[0].size(), 3u);
        if (method == 2.0) {
            EXPECT_GT(k[0][1][1], 0.0);
        }
        EXPECT_NE(r.capk.find("     POINT=    1\n"), std::string::npos);
        EXPECT_NE(r.stat.find("      STIFFNESS ESTIMATION, ITER :     0 FACTOR :      " +
                              std::string(method == 1.0 ? "0.00000" : "1.00000") + "\n    1 ANALYSIS COMPLETED\n"),
                  std::string::npos)
            << r.stat;
    }
}

// A search that asks for more runs than its history keeps (a negative
// accepted error, so that no run is accepted before the last): the runs go
// on, the history stops at 20 and the runtime log says so once per point.
TEST(StiffnessLevelsRun, SearchLongerThanItsHistory) {
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({level_case({1.0}, {1, 2, 0, 0.1, 0, 0, 0, 0, -1.0, 23, 0, 0})}, 10));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    EXPECT_EQ(COUNT_OF(r.log, "     STIFFNESS ESTIMATION, HISTORY FULL:  20 RUNS KEPT, LATER RUNS NOT KEPT\n"), 1);
    EXPECT_EQ(COUNT_OF(r.stat, "      STIFFNESS ESTIMATION, ITER :"), 23);
    EXPECT_NE(r.log.find("MAX. ITER. REACHED"), std::string::npos);
    EXPECT_EQ(point_matrices(r.pdat, 3).size(), 1u);
}

// The same estimation with one and with eight threads writes the same files.
TEST(StiffnessLevelsRun, OneAndEightThreadsWriteTheSameFiles) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    EstimationCase one = level_case({0.5, 1.0}, {1, 2, 0, 0.1, 0, 0, 0, 0, 1.0, 4, 0, 0});
    EstimationCase eight = one;
    eight.threads = 8;
    const EstimationRun a = RUN_ESTIMATION(LINEAR_PILE_2D({one}, 20));
    const EstimationRun b = RUN_ESTIMATION(LINEAR_PILE_2D({eight}, 20));
    ASSERT_EQ(a.status, ZORVA_STATUS_COMPLETED) << a.log;
    ASSERT_EQ(b.status, ZORVA_STATUS_COMPLETED) << b.log;
    EXPECT_EQ(WITHOUT_TIME_LINES(a.out), WITHOUT_TIME_LINES(b.out));
    EXPECT_EQ(WITHOUT_TIME_LINES(a.pdat), WITHOUT_TIME_LINES(b.pdat));
    EXPECT_EQ(a.capk, b.capk);
    EXPECT_EQ(a.ktr, b.ktr);
    EXPECT_EQ(a.stat, b.stat);
}

// Three dimensions by load levels: a 6 by 6 matrix per point, symmetric,
// positive on its diagonal; the point load is the case load at the factor.
TEST(StiffnessLevelsRun, ThreeDimensionalLevels) {
    EstimationCase c;
    c.options = "0 11 0 0 0 0 0 0";
    c.load = "500.0 50.0 0.0 30.0 0.0 0.0 0.0 0.0 0.0";
    c.levels = levels_with({0.5, 1.0}, {0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1, 1, 0});
    const EstimationRun r = RUN_ESTIMATION(SAND_PILE_3D({c}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    const auto k = point_matrices(r.pdat, 6);
    ASSERT_EQ(k.size(), 2u);
    for (const auto& K : k) {
        ASSERT_EQ(K.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            EXPECT_GT(K[i][i], 0.0) << i;
            for (int j = 0; j < 6; ++j) EXPECT_NEAR(K[i][j], K[j][i], 1e-6 * (std::fabs(K[i][i]) + std::fabs(K[j][j])));
        }
    }
    const std::vector<double> load = LINE_VALUES_AFTER(r.pdat, "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *");
    ASSERT_EQ(load.size(), 6u);
    EXPECT_NEAR(load[0], 250.0, 1e-9);
    EXPECT_NEAR(load[1], 25.0, 1e-9);
    EXPECT_NEAR(load[2], 15.0, 1e-9);
    EXPECT_EQ(COUNT_OF(r.stat, "    1 ANALYSIS COMPLETED\n"), 3);
}

// The load levels do not read the target values: a target degree of freedom
// outside the cap components (7 anywhere, 4 in two dimensions) is neither
// refused nor followed; the points get their matrices.
TEST(StiffnessLevelsRun, LoadLevelsIgnoreTheirTargetValues) {
    for (const double dof : {7.0, 4.0}) {
        const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({level_case({1.0}, {0, dof, 0, 0.1, 0, 0, 0, 0, 1.0, 1, 0, 0})}, 10));
        ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
        EXPECT_EQ(point_matrices(r.pdat, 3).size(), 1u) << dof;
    }
}

// Three dimensions by target deflection of the horizontal displacement Y: the
// search ends within its accepted error or at its last run, and every point
// gets its matrix.
TEST(StiffnessLevelsRun, ThreeDimensionalTargetDeflection) {
    EstimationCase c;
    c.options = "0 11 0 0 0 0 0 0";
    c.load = "500.0 50.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0";
    c.levels = levels_with({0.5, 1.0}, {1, 2, 0, 0.004, 0, 0, 0, 0, 1.0, 6, 0, 0});
    const EstimationRun r = RUN_ESTIMATION(SAND_PILE_3D({c}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    EXPECT_EQ(point_matrices(r.pdat, 6).size(), 2u);
    EXPECT_EQ(COUNT_OF(r.stat, "    1 ANALYSIS COMPLETED\n"), 3);
    EXPECT_NE(r.out.find("     - BASED ON TARGET DEFLECTION   \n"), std::string::npos);
    // The accepted displacements meet their targets within 1 %.
    const std::string points = from_first_point(r.pdat);
    const std::vector<double> disp = LINE_VALUES_AFTER(points, "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(disp.size(), 6u);
    EXPECT_NEAR(disp[1], 0.002, 0.01 * 0.002);
    const std::string second = points.substr(points.find("        1   N:    2"));
    const std::vector<double> disp2 = LINE_VALUES_AFTER(second, "* DISPLACEMENT OF PILE CAP AT ORIGIN *");
    ASSERT_EQ(disp2.size(), 6u);
    EXPECT_NEAR(disp2[1], 0.004, 0.01 * 0.004);
}

// Points whose run does not converge (two cap iterations are not enough for
// the axial degree of freedom) get the failure line on the plot data instead
// of their matrix, and the case goes on to its total load.
TEST(StiffnessLevelsRun, PointsWithoutSolutionAreMarked) {
    EstimationCase c = level_case({0.5, 1.0}, {0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1, 0, 0});
    c.max_cap_iter = 2;
    c.min_increment = "0.6";
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({c}, 10));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    EXPECT_NE(r.pdat.find("\n       -1   N:    1  FACTOR :    0.5000\n       -1   N:    2  FACTOR :    1.0000\n"),
              std::string::npos)
        << r.pdat;
    EXPECT_TRUE(point_matrices(r.pdat, 3).empty());
    EXPECT_EQ(r.capk.find("POINT="), std::string::npos);
    EXPECT_EQ(COUNT_OF(r.stat, "    3 NO CONVERGENCE ON PILE CAP\n"), 3);
    // The loading status file says after each point's failed run that the
    // point has no matrix.
    EXPECT_NE(r.stat.find("    3 NO CONVERGENCE ON PILE CAP\n   11 NO STIFFNESS MATRIX FOR POINT    1\n"), std::string::npos)
        << r.stat;
    EXPECT_NE(r.stat.find("    3 NO CONVERGENCE ON PILE CAP\n   11 NO STIFFNESS MATRIX FOR POINT    2\n"), std::string::npos)
        << r.stat;
    // The reports say that each point has no matrix, with the factor of its
    // failed run.
    for (const std::string* report : {&r.out, &r.sum}) {
        const size_t first =
            report->find("     WARNING : LEVEL  1: NO STIFFNESS MATRIX, THE RUN AT FACTOR     0.50000 FAILED\n");
        const size_t second =
            report->find("     WARNING : LEVEL  2: NO STIFFNESS MATRIX, THE RUN AT FACTOR     1.00000 FAILED\n");
        EXPECT_NE(first, std::string::npos) << *report;
        EXPECT_NE(second, std::string::npos) << *report;
        EXPECT_LT(first, second);
    }
}
