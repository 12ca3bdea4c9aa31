// The warning line of a flexibility level run that converged at part of its
// force: forces and moments of both models in SI, kips and pounds, and the
// mark that a later record of the same column clears.
#include <gtest/gtest.h>

#include <string>

#include "capstiff/flex_fixture.h"
#include "capstiff/partial_level_warning.h"
#include "report/flex_record.h"

namespace {

class PartialLevelWarning : public FlexFixture {};

TEST_F(PartialLevelWarning, NamesTheDofTheLevelAndBothForces) {
    struct Case {
        int system, kips, dim, dof, level;
        double asked, reached;  // internal units: kN, kN-m, lbs, lb-in
        const char* line;
    };
    const Case cases[] = {
        {2, 0, 2, 2, 1, 80.0, 18.75,
         "     WARNING : DOF 2 LEVEL  1: SOLUTION FOR     18.7500 KN OF     80.0000 KN ONLY\n"},
        {1, 1, 2, 3, 3, 540000.0, 118125.0,
         "     WARNING : DOF 3 LEVEL  3: SOLUTION FOR     118.125 KIP-IN OF     540.000 KIP-IN ONLY\n"},
        {2, 0, 3, 5, 12, 900.0, 210.94,
         "     WARNING : DOF 5 LEVEL 12: SOLUTION FOR     210.940 KN-M OF     900.000 KN-M ONLY\n"},
        {2, 0, 3, 3, 2, -400.0, -250.0,
         "     WARNING : DOF 3 LEVEL  2: SOLUTION FOR    -250.000 KN OF    -400.000 KN ONLY\n"},
        {1, 0, 3, 1, 25, 50000.0, 37500.0,
         "     WARNING : DOF 1 LEVEL 25: SOLUTION FOR     37500.0 LBS OF     50000.0 LBS ONLY\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        units(c.system, c.kips);
        OPEN_FLEX_SCRATCH_FILE();
        MARK_FLEX_PARTIAL_LEVEL(c.dof, c.level, c.asked, c.reached);
        UNIT_OPEN(RESULTS_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(RESULTS_FILE)).view(), UnitMode::WRITE_NEW);
        WRITE_PARTIAL_LEVEL_WARNING(RESULTS_FILE, c.dim, c.dof, c.level);
        // Another level and another degree of freedom have no line.
        WRITE_PARTIAL_LEVEL_WARNING(RESULTS_FILE, c.dim, c.dof, c.level == 1 ? 2 : 1);
        WRITE_PARTIAL_LEVEL_WARNING(RESULTS_FILE, c.dim, c.dof == 1 ? 2 : 1, c.level);
        EXPECT_EQ(file(RESULTS_FILE), c.line);
        UNIT_CLOSE(FLEX_SCRATCH_FILE);
    }
}

// The mark belongs to the records of one level run: a later record of the
// same column (a converged run, a failure) and a new flexibility case clear
// it.
TEST_F(PartialLevelWarning, LaterRecordsAndANewCaseClearTheMark) {
    double asked = 0.0, reached = 0.0;
    const double u[3] = {0.001, 0.002, 0.0001};
    OPEN_FLEX_SCRATCH_FILE();
    OPEN_FLEX_CURVE_SCRATCH_FILE();
    MARK_FLEX_PARTIAL_LEVEL(2, 1, 80.0, 18.75);
    MARK_FLEX_PARTIAL_LEVEL(3, 1, 180.0, 118.125);
    MARK_FLEX_PARTIAL_LEVEL(1, 2, 6000.0, 4500.0);
    EXPECT_TRUE(FLEX_LEVEL_PARTIAL(2, 1, asked, reached));
    EXPECT_EQ(asked, 80.0);
    EXPECT_EQ(reached, 18.75);
    WRITE_FLEX_LEVEL_RECORDS(2, 1, 3, 80.0, u);
    EXPECT_FALSE(FLEX_LEVEL_PARTIAL(2, 1, asked, reached));
    WRITE_FLEX_FAILURE_RECORDS(3, 1, 3);
    EXPECT_FALSE(FLEX_LEVEL_PARTIAL(3, 1, asked, reached));
    EXPECT_TRUE(FLEX_LEVEL_PARTIAL(1, 2, asked, reached));
    UNIT_CLOSE(FLEX_SCRATCH_FILE);
    OPEN_FLEX_SCRATCH_FILE();
    EXPECT_FALSE(FLEX_LEVEL_PARTIAL(1, 2, asked, reached));
    // Outside the table: no mark, nothing written past it.
    MARK_FLEX_PARTIAL_LEVEL(7, 1, 1.0, 0.5);
    MARK_FLEX_PARTIAL_LEVEL(1, 26, 1.0, 0.5);
    EXPECT_FALSE(FLEX_LEVEL_PARTIAL(7, 1, asked, reached));
    EXPECT_FALSE(FLEX_LEVEL_PARTIAL(1, 26, asked, reached));
    UNIT_CLOSE(FLEX_SCRATCH_FILE);
    UNIT_CLOSE(FLEX_CURVE_SCRATCH_FILE);
}

}  // namespace
