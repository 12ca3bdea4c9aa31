// A point of definition through a whole 2D run: load case 2 of the results
// group gives, at a point 2 ft above the origin, a horizontal displacement of
// 0.1 in with no vertical load and no moment there. The tables at the point
// show the given values with their markers, and the origin's values are the
// point's carried over the 24 in lever arm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

// The three numbers of the first line of numbers after the title `title`
// (searched from `from`): the table's value line below its column headings.
void values_after(const std::string& text, const std::string& title, std::size_t from, double v[3]) {
    const auto at = text.find(title, from);
    ASSERT_NE(at, std::string::npos) << title;
    std::istringstream lines(text.substr(text.find('\n', at) + 1));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        if (in >> v[0] >> v[1] >> v[2]) return;
    }
    FAIL() << "no values after " << title;
}

}  // namespace

TEST(PointOfDefinitionRun, GivenDisplacementAndLoadsAtThePoint) {
    const ScopedEnv procs("ZORVA_NUM_PROCS", "8");
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/tests/runs/results2d.inp");
    const std::string options = "HORIZONTAL LOAD ABOVE THE CAP\n5 0 0 0 0 0 0 0\n";
    const std::string loads = "0.0 8000.0 0.0 0.0 0.0 0.0 -5.0 0.0 0.0\n0\n0\n";
    ASSERT_NE(text.find(options), std::string::npos);
    ASSERT_NE(text.find(loads), std::string::npos);
    text.replace(text.find(options), options.size(), "HORIZONTAL LOAD ABOVE THE CAP\n5 0 0 0 0 0 0 1\n");
    // Switches of DOF 1, 2, 6, 3, 5, 4 (1 load given, 0 displacement given),
    // the values of DOF 1, 2, 6 and 3, 5, 4, and the point (X, Y, Z in ft).
    text.insert(text.find(loads) + loads.size(),
                "1 0 1 1 1 1\n0.0 0.0 0.1 0.0 0.0 0.0\n0.0 0.0 0.0 0.0 0.0 0.0\n-2.0 0.0 0.0\n");
    RunFolder folder;
    folder.write_file("run.inp", text);
    folder.write_names(folder.default_names());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    const std::string out = folder.read_file("run.out");

    const auto table = out.find("* POINT OF DEFINITION DISPLACEMENT/LOADS *");
    ASSERT_NE(table, std::string::npos);
    // The markers stand on the given quantities: vertical load, moment and
    // horizontal displacement.
    EXPECT_NE(out.find("VERT. LOAD,KIPS*   HORI. LOAD,KIPS    MOMENT,KIP-IN*", table), std::string::npos);
    EXPECT_NE(out.find("VERTICAL,IN      HORIZONTAL,IN*    ROTATION,RAD", table), std::string::npos);

    double load_p[3], disp_p[3], load_o[3], disp_o[3];
    values_after(out, "* CONCENTRATED LOAD AT SPECIFIED POINT *", table, load_p);
    values_after(out, "* DISPLACEMENT OF GROUPED PILE FOUNDATION AT SPECIFIED POINT *", table, disp_p);
    values_after(out, "* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *", table, load_o);
    values_after(out, "* DISPLACEMENT OF GROUPED PILE FOUNDATION AT ORIGIN *", table, disp_o);
    EXPECT_EQ(load_p[0], 0.0);
    EXPECT_EQ(load_p[2], 0.0);
    EXPECT_NEAR(disp_p[1], 0.1, 1e-9);
    EXPECT_GT(load_p[1], 0.0);
    // Carried to the origin over X = -24 in: the same forces, a moment of
    // -24 H, and the origin's sway plus the rotation's share give the point's.
    EXPECT_NEAR(load_o[1], load_p[1], 1e-4);
    EXPECT_NEAR(load_o[2], -24.0 * load_p[1], 0.02);
    EXPECT_NEAR(disp_o[2], disp_p[2], 1e-9);
    EXPECT_NEAR(disp_o[1] - 24.0 * disp_o[2], disp_p[1], 2e-7);
}
