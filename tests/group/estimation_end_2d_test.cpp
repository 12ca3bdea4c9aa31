// How a two-dimensional loading that is a run of a foundation stiffness
// estimation ends when only part of its load converged: the load and the
// displacement it hands back, and the force of its flexibility records,
// all belong to the converged factor, not to the factor of the step that
// failed after it; an accepted point says it is a partial solution.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group_2d_fixture.h"
#include "model/current_loading_control.h"
#include "model/group_step_state.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/run_file_names.h"
#include "model/stiffness_point_reach.h"
#include "model/stiffness_points.h"
#include "model/target_deflection_state.h"
#include "report/flex_record.h"

namespace {

// Two rows of saturating piles, capacity 1e5 in all, and a vertical load of
// 9.9e4 in steps of 0.25: 0.25, 0.5, 0.75 and 0.875 converge, 1.0 fails.
void partial_loading(Group2D& g) {
    PileSprings s;
    s.KA = 2.0e5;
    s.KL = 3.0e4;
    s.KR = 5.0e6;
    s.QMAX = 5.0e4;
    g.set_piles({{0.0, -48.0}, {0.0, 48.0}}, s);
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    c.LOAD_INCREMENT = 0.25;
    c.MIN_LOAD_INCREMENT = 0.1;
    c.MAX_CAP_ITER = 6;
    // The equivalent stiffness tables need the piles' property.
    for (int p = 1; p <= 2; ++p) PILE_GEOM.PILE_PROPERTY(p) = 1;
    PILE_SECTIONS.SECT_TYPE_INCREMENTS(1) = 2;
}

std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    double x;
    while (in >> x) v.push_back(x);
    return v;
}

}  // namespace

TEST(EstimationEnd2D, AcceptedPointReturnsTheConvergedLoad) {
    Group2D g;
    partial_loading(g);
    UNIT_OPEN(EQUIV_STIFFNESS_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(EQUIV_STIFFNESS_FILE)).view(), UnitMode::WRITE_NEW);
    TargetDeflectionState& t = TARGET_DEFLECTION_STATE;
    t.ESTIMATION_ACTIVE = 1;
    t.SEARCH_STATUS = SEARCH_ACCEPT;
    ASSERT_EQ(g.solve(9.9e4, 0.0, 0.0), 0);
    UNIT_CLOSE(EQUIV_STIFFNESS_FILE);
    g.close_files();
    EXPECT_EQ(g.cap_load(1), 9.9e4 * 0.875);
    EXPECT_EQ(g.cap_load(2), 0.0);
    EXPECT_GT(g.cap_disp(1), 0.0);
    EXPECT_EQ(t.SEARCH_STATUS, SEARCH_DONE);
    EXPECT_EQ(TCUR, 0.875);  // the equivalent stiffnesses are stored at the converged state
    // Accepted at part of its load: a partial solution, not a completed one,
    // and the load it asked is kept for the line under its matrix.
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    2 SOLUTION AT    87.50 % OF THE TOTAL LOAD\n");
    EXPECT_EQ(STIFFNESS_POINT_REACH.PARTIAL, 1);
    EXPECT_EQ(STIFFNESS_POINT_REACH.FACTOR, 0.875);
    EXPECT_EQ(STIFFNESS_POINT_REACH.LOAD_ASKED(1), 9.9e4);
    const std::string eqk = g.folder.read_file(RunFolder::record_file(UNIT_RECORD(EQUIV_STIFFNESS_FILE)));
    EXPECT_EQ(eqk.find("     * EQV. STIFFNESS MATRIX AT ORIGIN *\n"), 0u) << eqk;
    EXPECT_NE(eqk.find("* PILE GROUP *     2\n"), std::string::npos);
    // No cap table: an accepted estimation run ends before them.
    EXPECT_EQ(g.file(RESULTS_FILE).find("TABLE L"), std::string::npos);
}

TEST(EstimationEnd2D, FlexibilityLevelRecordsTheConvergedForce) {
    Group2D g;
    partial_loading(g);
    StiffnessPoints& pts = STIFFNESS_POINTS;
    pts.ESTIMATION_MODE = ESTIMATION_FLEXIBILITY;
    pts.CURRENT_POINT = 1;
    pts.CURRENT_ITERATION = 1;
    OPEN_FLEX_SCRATCH_FILE();
    OPEN_FLEX_CURVE_SCRATCH_FILE();
    ASSERT_EQ(g.solve(9.9e4, 0.0, 0.0), 0);
    UNIT_CLOSE(FLEX_SCRATCH_FILE);
    UNIT_CLOSE(FLEX_CURVE_SCRATCH_FILE);
    g.close_files();
    // The level reached part of its force: its status line says how much,
    // and the level is marked with both forces for the report's warning.
    EXPECT_EQ(g.file(LOADING_STATUS_FILE), "    2 SOLUTION AT    87.50 % OF THE TOTAL LOAD\n");
    double asked = 0.0, reached = 0.0;
    EXPECT_TRUE(FLEX_LEVEL_PARTIAL(1, 1, asked, reached));
    EXPECT_EQ(asked, 9.9e4);
    EXPECT_EQ(reached, 86625.0);
    std::istringstream curve(g.folder.read_file(RunFolder::record_file(UNIT_RECORD(FLEX_CURVE_SCRATCH_FILE))));
    std::string load_line, coefficient_line;
    std::getline(curve, load_line);
    std::getline(curve, coefficient_line);
    const std::vector<double> lr = numbers(load_line);
    const std::vector<double> cr = numbers(coefficient_line);
    ASSERT_EQ(lr.size(), 5u) << load_line;
    ASSERT_EQ(cr.size(), 4u) << coefficient_line;
    EXPECT_EQ(lr[0], 1.0);
    EXPECT_EQ(lr[1], 86625.0);  // 9.9e4 at the converged 0.875
    EXPECT_GT(lr[2], 0.0);
    EXPECT_NEAR(cr[1], lr[2] / lr[1], 1e-7 * cr[1]);
    const std::string flex = g.folder.read_file(RunFolder::record_file(UNIT_RECORD(FLEX_SCRATCH_FILE)));
    EXPECT_EQ(numbers(flex), cr);
}
