// Target-deflection searches whose runs fail, run through the host program.
//
// target_partial_trial.inp: one 610 mm pipe pile in soft clay, 2D SI, the
// equivalent stiffness by target deflection on the horizontal displacement
// (0.025 m and 0.05 m at levels 0.5 and 1.0, 10 runs, 1 % accepted error)
// with a cap iteration limit of 8. At point 2 run 7 asks for factor 2.904
// and converges only for 25 % of it (factor 0.726, 0.0037 m): the search
// takes that pair, never asks for 2.904 or more again, and runs between the
// last factor that converged below it (2.84053) and 2.904. Neither point
// meets its target within its 10 runs: each is accepted at its last run with
// a warning on the runtime log and under its matrix.
//
// target_point_without_matrix.inp: a 2D group of H piles whose search runs
// at point 1 and point 2 end with piles failing in bearing: neither point
// has a matrix, and the loading does not read as completed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runs/host_report_run.h"
#include "support/run_file_values.h"

namespace {

// The factors of the search runs of point POINT, from the loading status file.
std::vector<double> run_factors(const std::string& stat, int point) {
    const std::string from = "STIFFNESS ESTIMATION, POINT :    " + std::to_string(point) + "/";
    const std::string runs = TEXT_BETWEEN(stat, from, "POINT :    " + std::to_string(point + 1) + "/");
    std::vector<double> out;
    const std::string key = " FACTOR :";
    for (const std::string& line : TEXT_LINES(runs)) {
        if (line.find("ITER :") == std::string::npos) continue;
        out.push_back(std::strtod(line.substr(line.find(key) + key.size()).c_str(), nullptr));
    }
    return out;
}

}  // namespace

TEST(TargetSearchFailuresRun, PartialTrialBoundsTheSearchAndMissedTargetsWarn) {
    const HostReportRun r = RUN_THROUGH_HOST("target_partial_trial.inp", "partial_trial");

    // The run that converged part of the way says both factors; it enters the
    // history at 0.726 with its 0.0037 m, and the interpolation, which asks
    // for 2.904 again, is moved to the middle of 2.84053 and 2.904.
    EXPECT_NE(r.log.find("     STIFFNESS ESTIMATION, ITER :     7 FACTOR :      2.90400 REACHED :      0.72600\n"),
              std::string::npos)
        << r.log;
    EXPECT_NE(r.log.find("     STIFFNESS ESTIMATION, FACTOR      2.90400 NOT BELOW A FAILED FACTOR, RUN AT      2.87227\n"),
              std::string::npos)
        << r.log;
    const std::vector<double> f = run_factors(r.stat, 2);
    ASSERT_EQ(f.size(), 10u) << r.stat;
    EXPECT_DOUBLE_EQ(f[6], 2.904);
    for (size_t k = 7; k < f.size(); ++k) {
        // Each later run lies between the last factor that converged fully
        // below the failed one and the failed one, and repeats no factor.
        EXPECT_GT(f[k], 2.84053) << k;
        EXPECT_LT(f[k], 2.904) << k;
        for (size_t j = 0; j < k; ++j) EXPECT_NE(f[k], f[j]) << k << " " << j;
    }

    // Both points are accepted at their last run outside the 1 % error: a
    // warning on the runtime log, and one under each matrix on the results
    // report and the summary. The matrices are there, those of the states
    // computed.
    const std::string warn1 = "     WARNING : LEVEL  1: TARGET NOT MET IN  10 RUNS, COMPUTED   0.0244916 M FOR THE "
                              "TARGET   0.0250000 M (ERROR    2.03 %, ACCEPTED   1.00 %)\n";
    const std::string warn2 = "     WARNING : LEVEL  2: TARGET NOT MET IN  10 RUNS, COMPUTED   0.0480027 M FOR THE "
                              "TARGET   0.0500000 M (ERROR    3.99 %, ACCEPTED   1.00 %)\n";
    for (const std::string* text : {&r.log, &r.out, &r.sum}) {
        EXPECT_EQ(COUNT_OF(*text, warn1), 1) << *text;
        EXPECT_EQ(COUNT_OF(*text, warn2), 1) << *text;
    }
    EXPECT_NE(r.log.find("MAX. ITER. REACHED,  COMPUTED DEF.:      0.0480 TARGET DEF.:      0.0500 ERROR(%):      3.9946\n" +
                         warn2),
              std::string::npos);
    for (const std::string* report : {&r.out, &r.sum}) {
        const std::string point2 = TEXT_BETWEEN(*report, "N:    2  FACTOR :    1.0000", "* ANALYSIS DUE TO TOTAL LOAD *");
        EXPECT_NE(point2.find("  LOAD        0.00000        289.607        0.00000 \n"), std::string::npos) << point2;
        // The line comes right after the matrix's last row.
        EXPECT_NE(point2.find("      3        0.00000        37254.0    1.37846E+05 \n" + warn2), std::string::npos)
            << point2;
    }
    EXPECT_EQ(COUNT_OF(r.pdat, "        1   N:"), 2) << r.pdat;

    // The loading completed; the closing line counts the two warnings and
    // that of the run that did not converge.
    EXPECT_EQ(r.exit_code, 0) << r.stdout_text;
    EXPECT_NE(r.stdout_text.find("zorva: ANALYSIS COMPLETED (status 0), 3 WARNINGS IN partial_trial.log; reports in "),
              std::string::npos)
        << r.stdout_text;
}

TEST(TargetSearchFailuresRun, PointWithoutMatrixIsNoCompletedLoading) {
    const HostReportRun r = RUN_THROUGH_HOST("target_point_without_matrix.inp", "without_matrix");

    // After the failed run of each point, a numbered line that the host lists.
    EXPECT_NE(r.stat.find("      STIFFNESS ESTIMATION, ITER :     2 FACTOR :     17.20016\n"
                          "    1 ANALYSIS COMPLETED\n"
                          "   11 NO STIFFNESS MATRIX FOR POINT    1\n"
                          "      STIFFNESS ESTIMATION, POINT :    2/   2 FACTOR :      1.00000\n"),
              std::string::npos)
        << r.stat;
    EXPECT_EQ(COUNT_OF(r.stat, "   11 NO STIFFNESS MATRIX FOR POINT    2\n"), 1) << r.stat;
    EXPECT_EQ(COUNT_OF(r.out, "NO STIFFNESS MATRIX"), 2);

    EXPECT_EQ(r.exit_code, 8) << r.stdout_text;
    EXPECT_NE(r.stdout_text.find("zorva: 0 of 1 loadings completed\n"
                                 "zorva:   LOAD CASE 1 (STIFFNESS ESTIMATION, ITER :     2 FACTOR :     17.20016): "
                                 "11 NO STIFFNESS MATRIX FOR POINT    1\n"
                                 "zorva: NOT EVERY LOADING COMPLETED (status 0, exit code 8)"),
              std::string::npos)
        << r.stdout_text;
}
