// Whole runs of load cases that ask for the cap flexibility, degree of
// freedom by degree of freedom: the level runs and their records, the skipped
// degrees of freedom, failed levels and levels that apply no load, and the
// stiffness tables inverted from the flexibilities of a linear pile.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runs/stiffness_estimation_fixture.h"
#include "support/run_file_values.h"
#include "zorva.h"

namespace {

// The flexibility case of the linear pile: V, H and M at the origin, levels
// 0.5, 1.0 and 1.5.
EstimationCase flexibility_case(const std::string& options = "0 1 1 0 0 0 0 0") {
    EstimationCase c;
    c.options = options;
    c.load = "100000.0 10000.0 50000.0 0.0 0.0 0.0 0.0 0.0 0.0";
    c.levels = {0.5, 1.0, 1.5};
    return c;
}

// The plot-data rows of degree of freedom d ("CAP FLEX., d, ..."): per level
// the tag, F, U(d) and U(1..n).
std::vector<std::vector<double>> flexibility_rows(const std::string& pdat, int d, int nlev) {
    const std::vector<std::string> lines = TEXT_LINES(pdat);
    const std::string title = "CAP FLEX., " + std::to_string(d) + ",";
    std::vector<std::vector<double>> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(title) == std::string::npos) continue;
        for (int k = 1; k <= nlev && i + k < lines.size(); ++k) rows.push_back(LINE_NUMBERS(lines[i + k]));
        break;
    }
    return rows;
}

// The stiffness matrices of the plot data, one per level, after the heading
// of the stiffness tables.
std::vector<std::vector<std::vector<double>>> stiffness_tables(const std::string& pdat, int n) {
    const std::vector<std::string> lines = TEXT_LINES(pdat);
    std::vector<std::vector<std::vector<double>>> out;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("* PILE CAP STIFFNESS ESTIMATION *") != std::string::npos) inside = true;
        if (lines[i].find("* TABLE L *") != std::string::npos) break;
        if (inside && lines[i].find("  FACTOR :") != std::string::npos) out.push_back(PLOT_MATRIX_AFTER(lines, i + 1, n));
    }
    return out;
}

}  // namespace

// The linear pile: every level gives the same flexibility matrix S, which is
// symmetric, and the stiffness tables are its inverse.
TEST(CapFlexibilityRun, LinearPileFlexibilityIsTheInverseOfItsStiffnessTables) {
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({flexibility_case()}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;

    double S[3][3] = {};
    for (int d = 1; d <= 3; ++d) {
        const auto rows = flexibility_rows(r.pdat, d, 3);
        ASSERT_EQ(rows.size(), 3u) << d;
        for (int k = 1; k <= 3; ++k) {
            const std::vector<double>& v = rows[k - 1];
            ASSERT_EQ(v.size(), 6u) << d << " " << k;
            EXPECT_EQ(v[0], k);
            const double F = v[1];
            EXPECT_NEAR(F, (k * 0.5) * (d == 1 ? 100000.0 : d == 2 ? 10000.0 : 50000.0), 1e-6);
            EXPECT_EQ(v[2], v[2 + d]);  // the loaded component in its own column
            for (int j = 1; j <= 3; ++j) {
                const double s = v[2 + j] / F;
                if (k == 1)
                    S[j - 1][d - 1] = s;
                else
                    EXPECT_NEAR(s, S[j - 1][d - 1], 1e-7 * std::fabs(S[d - 1][d - 1])) << j << d << k;
            }
        }
    }
    EXPECT_NEAR(S[1][2], S[2][1], 1e-6 * std::fabs(S[1][2]));
    EXPECT_EQ(S[0][1], 0.0);
    EXPECT_NEAR(S[0][0], 1.0e-7, 1e-13);  // the load-settlement curve: 1e7 lb per inch

    const auto tables = stiffness_tables(r.pdat, 3);
    ASSERT_EQ(tables.size(), 3u);
    for (const auto& K : tables) {
        ASSERT_EQ(K.size(), 3u);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double sk = 0.0;
                for (int m = 0; m < 3; ++m) sk += S[i][m] * K[m][j];
                EXPECT_NEAR(sk, i == j ? 1.0 : 0.0, 1e-6) << i << j;
            }
    }

    // The runs in order on the loading status file, then the total load.
    std::string expected = "LOAD CASE :     1\n";
    for (int d = 1; d <= 3; ++d)
        for (int k = 1; k <= 3; ++k)
            expected += "      DOF :     " + std::to_string(d) + " POINT :     " + std::to_string(k) +
                        "\n    1 ANALYSIS COMPLETED\n";
    expected += "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n";
    EXPECT_NE(r.stat.find(expected), std::string::npos) << r.stat;
    EXPECT_NE(r.out.find("\n\n\n     * PILE CAP FLEXIBILITY ESTIMATION *\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n\n     * ANALYSIS DUE TO TOTAL LOAD *\n\n"), std::string::npos);
    EXPECT_NE(r.pdat.find("\n     * PILE CAP FLEXIBILITY ESTIMATION *\n"), std::string::npos);
    EXPECT_NE(r.log.find("\n     * PILE CAP FLEXIBILITY ESTIMATION *\n     DOF :     1 POINT :     1\n"),
              std::string::npos);
    EXPECT_NE(r.log.find("\n\n     ANALYSIS DUE TO TOTAL LOAD\n"), std::string::npos);
    EXPECT_NE(r.trace.find("     ANALYSIS DUE TO TOTAL LOAD\n"), std::string::npos);
    // The flexibility file: one record per degree of freedom and level.
    EXPECT_EQ(TEXT_LINES(r.flex).size(), 9u) << r.flex;
}

// Diagonal terms only: each stiffness is the inverse of its flexibility.
TEST(CapFlexibilityRun, DiagonalOnlyInvertsEachFlexibility) {
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({flexibility_case("0 1 1 1 0 0 0 0")}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    const auto tables = stiffness_tables(r.pdat, 3);
    ASSERT_EQ(tables.size(), 3u);
    for (int d = 1; d <= 3; ++d) {
        const auto rows = flexibility_rows(r.pdat, d, 3);
        ASSERT_EQ(rows.size(), 3u);
        const double s = rows[1][2] / rows[1][1];
        for (const auto& K : tables) {
            ASSERT_EQ(K.size(), 3u);
            EXPECT_NEAR(K[d - 1][d - 1] * s, 1.0, 1e-6) << d;
        }
    }
}

// A level run that applies no load (the first increment is beyond the whole
// load, so the converged factor is 0): the records hold the displacements
// themselves, not a division by a zero force.
TEST(CapFlexibilityRun, LevelWithoutAppliedLoadKeepsItsDisplacements) {
    EstimationCase c = flexibility_case();
    c.increment = "2.0";
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({c}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    for (const std::string* text : {&r.pdat, &r.flex, &r.out}) {
        EXPECT_EQ(text->find("NaN"), std::string::npos);
        EXPECT_EQ(text->find("nan"), std::string::npos);
        EXPECT_EQ(text->find("Inf"), std::string::npos);
    }
    for (int d = 1; d <= 3; ++d) {
        const auto rows = flexibility_rows(r.pdat, d, 3);
        ASSERT_EQ(rows.size(), 3u);
        for (const auto& v : rows) {
            ASSERT_EQ(v.size(), 6u);
            for (size_t j = 1; j < v.size(); ++j) EXPECT_EQ(v[j], 0.0);
        }
    }
    EXPECT_EQ(TEXT_LINES(r.flex).size(), 9u);
    for (const std::string& line : TEXT_LINES(r.flex)) {
        const std::vector<double> v = LINE_NUMBERS(line);
        ASSERT_EQ(v.size(), 4u) << line;
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(v[j], 0.0) << line;
    }
}

// Level runs that fail (two cap iterations are not enough for the axial
// degree of freedom): the failure rows in the tables, the negative tags with
// zeros on the plot data, the unit vector in the flexibility file; the other
// degrees of freedom are estimated.
TEST(CapFlexibilityRun, FailedLevelsLeaveTheirFailureRecords) {
    EstimationCase c = flexibility_case();
    c.max_cap_iter = 2;
    c.min_increment = "0.6";  // no retry after the first failure
    const EstimationRun r = RUN_ESTIMATION(LINEAR_PILE_2D({c}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    const auto rows = flexibility_rows(r.pdat, 1, 3);
    ASSERT_EQ(rows.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_EQ(rows[k - 1].size(), 6u);
        EXPECT_EQ(rows[k - 1][0], -k);
        for (size_t j = 1; j < 6; ++j) EXPECT_EQ(rows[k - 1][j], 0.0);
    }
    // Both tables of the degree of freedom show every failed level.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(COUNT_OF(r.out, "\n         " + std::to_string(k) + "     NO CONVERGENCE ON PILE CAP\n"), 2) << k;
    const std::vector<std::string> flex = TEXT_LINES(r.flex);
    ASSERT_EQ(flex.size(), 9u);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(LINE_NUMBERS(flex[k - 1]), (std::vector<double>{double(k), 1.0, 0.0, 0.0}));
    // The status lines of the failed levels, then the estimated ones.
    EXPECT_NE(r.stat.find("      DOF :     1 POINT :     1\n    3 NO CONVERGENCE ON PILE CAP\n"), std::string::npos);
    EXPECT_NE(r.stat.find("      DOF :     2 POINT :     1\n    1 ANALYSIS COMPLETED\n"), std::string::npos);
    const auto d2 = flexibility_rows(r.pdat, 2, 3);
    ASSERT_EQ(d2.size(), 3u);
    EXPECT_GT(d2[0][2], 0.0);
}

// Three dimensions, only the vertical force loaded: the vertical degree of
// freedom runs its three levels, the five others are skipped with their
// lines, and the flexibility file holds all 18 records.
TEST(CapFlexibilityRun, ThreeDimensionsVerticalForceOnly) {
    EstimationCase c;
    c.options = "0 5 1 0 0 0 0 0";
    c.load = "500.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0";
    c.levels = {0.5, 1.0, 1.5};
    const EstimationRun r = RUN_ESTIMATION(SAND_PILE_3D({c}));
    ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
    EXPECT_EQ(TEXT_LINES(r.flex).size(), 18u) << r.flex;
    EXPECT_EQ(COUNT_OF(r.out, "DOF NOT CONSIDERED SINCE APPLIED FORCE AT CAP IS ZERO"), 5);
    EXPECT_EQ(COUNT_OF(r.stat, "    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO"), 15);
    EXPECT_EQ(COUNT_OF(r.stat, "    1 ANALYSIS COMPLETED"), 4);  // three levels and the total load
    for (int d = 2; d <= 6; ++d)
        for (int k = 1; k <= 3; ++k)
            EXPECT_NE(r.stat.find("      DOF :     " + std::to_string(d) + " POINT :     " + std::to_string(k) +
                                  "\n    5 ANALYSIS SKIPPPED APPLIED FORCE AT CAP IS ZERO\n"),
                      std::string::npos)
                << d << " " << k;
    // The vertical flexibility is positive and the records of the skipped
    // degrees of freedom are unit vectors.
    const std::vector<std::string> flex = TEXT_LINES(r.flex);
    ASSERT_EQ(flex.size(), 18u);
    EXPECT_GT(LINE_NUMBERS(flex[0])[1], 0.0);
    for (int d = 2; d <= 6; ++d) {
        const std::vector<double> v = LINE_NUMBERS(flex[(d - 1) * 3]);
        ASSERT_EQ(v.size(), 7u);
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(v[j], j == d ? 1.0 : 0.0) << d << " " << j;
    }
}
