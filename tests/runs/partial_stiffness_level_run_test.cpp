// Equivalent-stiffness points (stiffness option 11) whose runs do not reach
// the load they ask, run through the host program.
//
// partial_stiffness_level.inp: one 610 mm pipe pile in clay under 1500 kN
// vertical and 50 kN horizontal, whose load case asks the equivalent
// stiffness by load levels 0.5 and 1.0. Both level runs stop with the cap
// displacement not converging, at 146.484 of 750 kN and 145.312 of 1500 kN:
// each is a partial solution, not a completed one, and its matrix (that of
// the load reached) has a line under it that says so.
//
// target_search_point_dropped.inp: a 2D group of six H piles in clay over
// sand; its case 2 searches target deflections 0.5 and 1.0 in on the
// horizontal displacement with the whole load scaled. At each point a run
// extrapolates far beyond the group's capacity and fails in bearing: the
// point is dropped, and the reports say it has no matrix and which run
// failed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "runs/host_report_run.h"
#include "support/run_file_values.h"

namespace {

const char* const kLevel1Line = "     WARNING : DOF 1 LEVEL  1: SOLUTION FOR     146.484 KN OF     750.000 KN ONLY\n";
const char* const kLevel2Line = "     WARNING : DOF 1 LEVEL  2: SOLUTION FOR     145.312 KN OF     1500.00 KN ONLY\n";

}  // namespace

TEST(PartialStiffnessLevelRun, PartialPointsAreReportedAsSuch) {
    const HostReportRun r = RUN_THROUGH_HOST("partial_stiffness_level.inp", "levels");

    // Each level run has the partial status line with the share of its load
    // reached; the total-load run is partial as well.
    EXPECT_NE(r.stat.find("LOAD CASE :     1\n"
                          "      STIFFNESS ESTIMATION, POINT :    1/   2 FACTOR :      0.50000\n"
                          "      STIFFNESS ESTIMATION, ITER :     0 FACTOR :      0.50000\n"
                          "    2 SOLUTION AT    19.53 % OF THE TOTAL LOAD\n"
                          "      STIFFNESS ESTIMATION, POINT :    2/   2 FACTOR :      1.00000\n"
                          "      STIFFNESS ESTIMATION, ITER :     1 FACTOR :      1.00000\n"
                          "    2 SOLUTION AT     9.69 % OF THE TOTAL LOAD\n"
                          "      ANALYSIS DUE TO TOTAL LOAD\n"
                          "    2 SOLUTION AT     9.69 % OF THE TOTAL LOAD\n"),
              std::string::npos)
        << r.stat;
    EXPECT_EQ(COUNT_OF(r.stat, "ANALYSIS COMPLETED"), 0) << r.stat;
    // The percentage of a point's line is the share of that point's own load
    // (the level factor times the case's load), as the manual says beside the
    // line, not of the case's total load: at level 0.5 the 146.484 kN
    // reached are 19.53 % of the point's 750 kN (9.77 % of the case's
    // 1500 kN); at level 1.0 the two are the same load.
    struct Point {
        const char* status;  // the point's status line
        const char* from;    // its block of the results report
        double level;
    };
    const double case_load = 1500.0;
    for (const Point& p : {Point{"      STIFFNESS ESTIMATION, POINT :    1/   2", "N:    1  FACTOR :    0.5000", 0.5},
                           Point{"      STIFFNESS ESTIMATION, POINT :    2/   2", "N:    2  FACTOR :    1.0000", 1.0}}) {
        const std::string line = TEXT_BETWEEN(TEXT_BETWEEN(r.stat, p.status, "\n      ANALYSIS"), "    2 SOLUTION AT", "\n");
        ASSERT_FALSE(line.empty()) << r.stat;
        const double percent = std::strtod(line.substr(std::string("    2 SOLUTION AT").size()).c_str(), nullptr);
        const std::string load = TEXT_BETWEEN(TEXT_BETWEEN(r.out, p.from, "EQUIVALENT STIFFNESS MATRIX"), "  LOAD ", "\n");
        const double reached = std::strtod(load.substr(std::string("  LOAD ").size()).c_str(), nullptr);
        EXPECT_NEAR(percent, 100.0 * reached / (p.level * case_load), 0.005) << line << " / " << load;
        if (p.level < 1.0) {
            EXPECT_GT(std::fabs(percent - 100.0 * reached / case_load), 1.0) << line;
        }
    }

    EXPECT_EQ(r.exit_code, 8) << r.stdout_text;
    EXPECT_NE(r.stdout_text.find("zorva: 0 of 1 loadings completed\n"), std::string::npos) << r.stdout_text;
    // The host lists the total-load run's line, whose share is of the case's
    // load.
    EXPECT_NE(r.stdout_text.find("zorva:   LOAD CASE 1: 2 SOLUTION AT     9.69 % OF THE TOTAL LOAD (load factor reached "
                                 "0.0969)\n"),
              std::string::npos)
        << r.stdout_text;

    // One line under each matrix, on the results report and on the summary,
    // with the load reached against the load asked; the load line above the
    // matrix is the load reached.
    for (const std::string* report : {&r.out, &r.sum}) {
        const std::string levels = TEXT_BETWEEN(*report, "LOAD LEVELS V1500 H50", "* ANALYSIS DUE TO TOTAL LOAD *");
        const std::string point1 = TEXT_BETWEEN(levels, "N:    1  FACTOR :    0.5000", "N:    2  FACTOR :");
        const std::string point2 = TEXT_BETWEEN(levels, "N:    2  FACTOR :    1.0000", "* ANALYSIS DUE TO TOTAL LOAD *");
        EXPECT_NE(point1.find("  LOAD        146.484        4.88281        0.00000 \n"), std::string::npos) << point1;
        EXPECT_NE(point2.find("  LOAD        145.312        4.84375        0.00000 \n"), std::string::npos) << point2;
        // The line comes right after the matrix's last row.
        EXPECT_NE(point1.find(" \n" + std::string(kLevel1Line)), std::string::npos) << point1;
        EXPECT_NE(point2.find(" \n" + std::string(kLevel2Line)), std::string::npos) << point2;
        EXPECT_EQ(COUNT_OF(*report, "WARNING : DOF 1 LEVEL"), 2) << *report;
    }
}

TEST(TargetSearchPointDroppedRun, ReportsSayThePointHasNoMatrix) {
    const HostReportRun r = RUN_THROUGH_HOST("target_search_point_dropped.inp", "dropped");

    // The failed runs of case 2, which drop its points.
    EXPECT_NE(r.stat.find("      STIFFNESS ESTIMATION, ITER :     2 FACTOR :      9.64297\n"
                          "    2 SOLUTION AT    50.00 % OF THE TOTAL LOAD\n"
                          "   11 NO STIFFNESS MATRIX FOR POINT    1\n"),
              std::string::npos)
        << r.stat;
    EXPECT_NE(r.stat.find("      STIFFNESS ESTIMATION, ITER :     2 FACTOR :      5.25321\n"
                          "    2 SOLUTION AT    50.00 % OF THE TOTAL LOAD\n"
                          "   11 NO STIFFNESS MATRIX FOR POINT    2\n"),
              std::string::npos)
        << r.stat;
    EXPECT_NE(r.pdat.find("       -1   N:    1  FACTOR :    0.5000\n"), std::string::npos) << r.pdat;
    EXPECT_NE(r.pdat.find("       -1   N:    2  FACTOR :    1.0000\n"), std::string::npos) << r.pdat;

    const std::string line1 = "     WARNING : LEVEL  1: NO STIFFNESS MATRIX, THE RUN AT FACTOR     9.64297 FAILED\n";
    const std::string line2 = "     WARNING : LEVEL  2: NO STIFFNESS MATRIX, THE RUN AT FACTOR     5.25321 FAILED\n";
    for (const std::string* report : {&r.out, &r.sum}) {
        // Only case 2's points are dropped: one line each, in case 2's
        // stiffness section (before its total-load run).
        EXPECT_EQ(COUNT_OF(*report, "NO STIFFNESS MATRIX"), 2) << *report;
        const std::string case2 = TEXT_BETWEEN(*report, "TARGET DEFLECTION SCALE WHOLE LOAD", "* ANALYSIS DUE TO TOTAL LOAD *");
        EXPECT_NE(case2.find(line1), std::string::npos) << case2;
        EXPECT_NE(case2.find(line2), std::string::npos) << case2;
        EXPECT_LT(case2.find(line1), case2.find(line2));
    }
}
