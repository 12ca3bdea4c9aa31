// A cap flexibility case whose level runs converge at part of their force
// (a 2D pier footing in SI units, load steps of 0.25 with a cap tolerance
// of 1e-6 m): level 1 of the horizontal force and of the moment ends part
// of the way, level 2 of both converges. Run through the host program: the
// status lines, the exit code, the host's closing lines, and the warning
// line that stands under the flexibility table of each such level and under
// the stiffness table of the level that holds its column.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runs/host_report_run.h"
#include "runs/stiffness_estimation_fixture.h"
#include "support/run_file_values.h"

namespace {

const char* const kForceWarning = "     WARNING : DOF 2 LEVEL  1: SOLUTION FOR     18.7500 KN OF     80.0000 KN ONLY\n";
const char* const kMomentWarning =
    "     WARNING : DOF 3 LEVEL  1: SOLUTION FOR     118.125 KN-M OF     180.000 KN-M ONLY\n";

}  // namespace

TEST(PartialFlexibilityLevelRun, StatusExitCodeAndWarningsTellTheForceReached) {
    const HostReportRun r = RUN_THROUGH_HOST("partial_flexibility_level.inp", "pier");

    // Each level run has its own status line: the partial one with the share
    // of the level's force reached (18.75 of 80 kN, 118.125 of 180 kN-m).
    EXPECT_NE(r.stat.find("LOAD CASE :     1\n"
                          "      DOF :     1 POINT :     1\n    1 ANALYSIS COMPLETED\n"
                          "      DOF :     1 POINT :     2\n    1 ANALYSIS COMPLETED\n"
                          "      DOF :     2 POINT :     1\n    2 SOLUTION AT    23.44 % OF THE TOTAL LOAD\n"
                          "      DOF :     2 POINT :     2\n    1 ANALYSIS COMPLETED\n"
                          "      DOF :     3 POINT :     1\n    2 SOLUTION AT    65.62 % OF THE TOTAL LOAD\n"
                          "      DOF :     3 POINT :     2\n    1 ANALYSIS COMPLETED\n"
                          "      ANALYSIS DUE TO TOTAL LOAD\n    1 ANALYSIS COMPLETED\n"),
              std::string::npos)
        << r.stat;

    // The loading did not reach every load it asked for: exit code 8, and the
    // host's line names the first such run, its degree of freedom and level.
    EXPECT_EQ(r.exit_code, 8) << r.stdout_text;
    const std::string closing =
        "zorva: 0 of 1 loadings completed\n"
        "zorva:   LOAD CASE 1 (DOF :     2 POINT :     1): 2 SOLUTION AT    23.44 % OF THE TOTAL LOAD (share of that "
        "run's load reached 0.2344)\n"
        "zorva: NOT EVERY LOADING COMPLETED (status 0, exit code 8), 2 WARNINGS IN pier.log; reports in ";
    EXPECT_NE(r.stdout_text.find(closing), std::string::npos) << r.stdout_text;

    // One warning line under each flexibility table of such a level and under
    // the stiffness table of level 1, which holds both columns; level 2's
    // table has none. The same lines on the results report.
    for (const std::string* report : {&r.sum, &r.out}) {
        EXPECT_EQ(COUNT_OF(*report, "WARNING : DOF"), 4) << *report;
        EXPECT_EQ(COUNT_OF(*report, kForceWarning), 2);
        EXPECT_EQ(COUNT_OF(*report, kMomentWarning), 2);
        const std::string flex_force = TEXT_BETWEEN(*report, "DOF   : 2 (FORCE Y)", "DOF   : 3 (MOMENT Z)");
        EXPECT_NE(flex_force.find(kForceWarning), std::string::npos) << flex_force;
        const std::string level1 = TEXT_BETWEEN(*report, "N:    1  FACTOR :    0.2000", "N:    2  FACTOR :");
        EXPECT_NE(level1.find(std::string(kForceWarning) + kMomentWarning), std::string::npos) << level1;
        const std::string level2 = TEXT_BETWEEN(*report, "N:    2  FACTOR :    0.4000", "* ANALYSIS DUE TO TOTAL LOAD *");
        ASSERT_FALSE(level2.empty());
        EXPECT_EQ(level2.find("WARNING"), std::string::npos) << level2;
    }

    // The records of the partial level are those of its last converged step:
    // the force reached, and the flexibility printed is the displacement per
    // unit of that force.
    const std::vector<double> row = LINE_VALUES_AFTER(r.pdat, "CAP FLEX., 2, FORCE Y");
    ASSERT_EQ(row.size(), 6u) << r.pdat;
    EXPECT_EQ(row[0], 1.0);
    EXPECT_NEAR(row[1], 18.75, 1e-9);
    const std::string table = TEXT_BETWEEN(r.sum, "DOF   : 2 (FORCE Y)", "WARNING");
    const size_t at = table.find("\n         1 ");
    ASSERT_NE(at, std::string::npos) << table;
    const std::vector<double> printed = LINE_NUMBERS(table.substr(at + 1, table.find('\n', at + 1) - at - 1));
    ASSERT_EQ(printed.size(), 4u) << table;
    EXPECT_NEAR(printed[2], row[4] / row[1], 1e-5 * std::fabs(printed[2]));
}
