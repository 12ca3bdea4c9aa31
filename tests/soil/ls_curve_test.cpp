// Generated pile-head axial load-settlement curves: the 19 points of a driven
// pile in clay over sand against the independent computation of
// tests/soil/axial_ls_reference.py, the listings on the soil-curves listing
// file and the axial detail file against the layouts, and the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/axial_ls_curve.h"
#include "soil/axial/ls_curve.h"
#include "soil/axial_test_model.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// AXIAL_LS_CURVE(1, r, 1..4) for r = 1..19 (head movement, head load, tip
// movement, tip load), from tests/soil/axial_ls_reference.py.
const double REFERENCE_ROWS[19][4] = {
    {-2.1258662229559255, -96012.63743014434, -2.0, -0.0715312392056926},
    {-1.1195807806372216, -92798.36318409159, -1.0, -0.05998407665146128},
    {-0.6164380430372227, -91191.22059099768, -0.5, -0.04875889073202823},
    {-0.1815122985234386, -73779.5204248344, -0.1, -0.02885731714197415},
    {-0.11182652323073418, -65394.63335229108, -0.05, -0.02290936026435156},
    {-0.03189449060386519, -29678.741507741885, -0.01, -0.013404664451099637},
    {-0.016444658968399063, -15187.56993599569, -0.005, -0.010641747695194664},
    {-0.003208720929237125, -2888.5205350410606, -0.001, -0.00431573646322734},
    {-0.00031865580186658495, -284.67290772230854, -0.0001, -0.002892383910161782},
    {0.0, 0.0, 0.0, 0.0},
    {0.0031757570541777035, 3035.212239727612, 0.0001, 578.4767820323564},
    {0.007733745773582836, 7256.750491484725, 0.001, 863.1472926454678},
    {0.02719392715971154, 25990.392594391316, 0.005, 2128.3495390389326},
    {0.04433672798644302, 41842.74002116041, 0.01, 2680.932890219927},
    {0.12753612324393146, 70846.42567947911, 0.05, 4581.872052870312},
    {0.20016146808977972, 80347.77722745015, 0.1, 5771.463428394829},
    {0.6458467667670349, 100975.9761039176, 0.5, 9751.778146405644},
    {1.1557599289309284, 104835.74787211655, 1.0, 11996.815330292255},
    {2.1690099946920918, 110367.26438444752, 2.0, 14306.24784113852},
};

std::string expected_file(const std::string& name) {
    return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/tests/soil/expected/") + name);
}

// Opens the four units the generator writes to in a temporary folder.
class LsCurveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        AXIAL_TEST_MODEL();
        for (int unit : {SOIL_CURVES_LISTING_FILE, AXIAL_DETAIL_FILE, RESULTS_FILE, RUNTIME_FILE}) {
            ASSERT_EQ(UNIT_OPEN(unit, folder.path(name(unit)), UnitMode::WRITE_NEW), 0);
        }
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    static std::string name(int unit) { return "unit" + std::to_string(unit); }
    std::string text(int unit) {
        UNIT_CLOSE(unit);
        return folder.read_file(name(unit));
    }

    // Both halves of property t's curve from pile p, as the echo asks for them.
    void generate(int t, int p, int k) {
        for (int mode : {1, 2}) {
            npts[mode] = -1;
            load[mode].fill(-1.0);
            move[mode].fill(-1.0);
            COMPUTE_AXIAL_LS_CURVE(t, mode, k, p, status, npts[mode], load[mode], move[mode]);
            if (status != 0) return;
        }
    }

    RunFolder folder;
    int status = 0;
    int npts[3] = {};
    LS_HALF_ARRAY load[3], move[3];
};

using AxialLsCurve = LsCurveFiles;

TEST_F(AxialLsCurve, ClayOverSandMatchesTheIndependentComputation) {
    generate(1, 1, 1);
    ASSERT_EQ(status, 0);
    for (int r = 1; r <= 19; ++r) {
        for (int c = 1; c <= 4; ++c) {
            EXPECT_TRUE(AXIAL_WITHIN(AXIAL_LS_CURVE(1, r, c), REFERENCE_ROWS[r - 1][c - 1], 1e-12))
                << "row " << r << " column " << c << ": " << AXIAL_LS_CURVE(1, r, c);
        }
    }
    // Row 10 is the origin; nothing is written beyond row 19 or for other
    // properties.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(AXIAL_LS_CURVE(1, 10, c), 0.0);
        EXPECT_EQ(AXIAL_LS_CURVE(1, 20, c), 0.0);
        EXPECT_EQ(AXIAL_LS_CURVE(2, 19, c), 0.0);
    }
    // The returned halves are positive in both modes, from the smallest
    // movement to the largest.
    for (int mode : {1, 2}) {
        EXPECT_EQ(npts[mode], 9);
        for (int k = 1; k <= 9; ++k) {
            const int row = mode == 1 ? 10 - k : 10 + k;
            const double sign = mode == 1 ? -1.0 : 1.0;
            EXPECT_EQ(load[mode](k), sign * AXIAL_LS_CURVE(1, row, 2)) << mode << " " << k;
            EXPECT_EQ(move[mode](k), sign * AXIAL_LS_CURVE(1, row, 1)) << mode << " " << k;
            EXPECT_GT(load[mode](k), 0.0);
            if (k > 1) {
                EXPECT_GT(move[mode](k), move[mode](k - 1));
            }
        }
    }
    // No warning anywhere.
    EXPECT_EQ(text(RESULTS_FILE), "");
    EXPECT_EQ(text(RUNTIME_FILE), "");
}

TEST_F(AxialLsCurve, ListingsFollowTheirLayouts) {
    generate(1, 1, 1);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> unit20 = AXIAL_TEST_LINES(text(SOIL_CURVES_LISTING_FILE));
    const std::vector<std::string> want20 = AXIAL_TEST_LINES(expected_file("axial_ls_unit20.txt"));
    ASSERT_EQ(unit20.size(), want20.size());
    for (size_t i = 0; i < want20.size(); ++i) EXPECT_EQ(unit20[i], want20[i]) << "unit 20 line " << i + 1;

    const std::vector<std::string> unit27 = AXIAL_TEST_LINES(text(AXIAL_DETAIL_FILE));
    const std::vector<std::string> want27 = AXIAL_TEST_LINES(expected_file("axial_ls_unit27.txt"));
    ASSERT_EQ(unit27.size(), want27.size());
    for (size_t i = 0; i < want27.size(); ++i) EXPECT_EQ(unit27[i], want27[i]) << "unit 27 line " << i + 1;
}

TEST_F(AxialLsCurve, LaterEntryOfTheSamePropertyReplacesTheRows) {
    generate(1, 1, 1);
    ASSERT_EQ(status, 0);
    // A second pile of property 1 whose ground lies 100 deeper: less shaft
    // and less overburden at the tip, so a softer curve replaces the first.
    AXIAL_TEST_PILE(3, 1, -24.0, 124.0);
    const double before = AXIAL_LS_CURVE(1, 19, 2);
    generate(1, 3, 2);
    ASSERT_EQ(status, 0);
    EXPECT_LT(AXIAL_LS_CURVE(1, 19, 2), before);
    EXPECT_EQ(AXIAL_LS_CURVE(1, 19, 2), load[2](9));
    EXPECT_EQ(AXIAL_LS_CURVE(1, 1, 2), -load[1](9));
}

// Sections that end above the tip: the segments below the last section take
// its bottom stiffness, as if a section of that constant stiffness went on
// to the tip.
TEST(AxialLsCurveSections, BelowTheLastSectionTheBottomStiffnessHolds) {
    AXIAL_TEST_MODEL();
    AXIAL_TEST_PILE(3, 3, -24.0, 24.0);
    AXIAL_TEST_PROPERTY(3, 480.0, 20, 1);
    AXIAL_TEST_SECTION(3, 300.0, 18.0, 29e6, 30.0, 20.0);
    AXIAL_TEST_PILE(4, 4, -24.0, 24.0);
    AXIAL_TEST_PROPERTY(4, 480.0, 20, 1);
    AXIAL_TEST_SECTION(4, 300.0, 18.0, 29e6, 30.0, 20.0);
    AXIAL_TEST_SECTION(4, 480.0, 18.0, 29e6, 20.0, 20.0);
    for (int mode : {1, 2}) {
        int status = 0, n3 = 0, n4 = 0;
        LS_HALF_ARRAY load3, move3, load4, move4;
        COMPUTE_AXIAL_LS_CURVE(3, mode, 1, 3, status, n3, load3, move3);
        COMPUTE_AXIAL_LS_CURVE(4, mode, 2, 4, status, n4, load4, move4);
        ASSERT_EQ(status, 0);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(load3(k), load4(k)) << mode << " " << k;
            EXPECT_EQ(move3(k), move4(k)) << mode << " " << k;
        }
    }
}

// The ninth tip movement: 2 in (50.8 mm) or a twentieth of the diameter.
TEST(AxialLsCurveMovements, NinthTipMovementFollowsTheDiameter) {
    struct Case {
        int unit_system;
        double diameter;
        double ninth;
        double eighth;
    };
    const Case cases[] = {
        {1, 60.0, 3.0, 1.0},
        {1, 24.0, 2.0, 1.0},
        {2, 1.5, 0.07500000000000001, 0.0254},
        {2, 0.6, 0.0508, 0.0254},
    };
    for (const Case& c : cases) {
        AXIAL_TEST_RUN(c.unit_system, 3);
        AXIAL_TEST_SOIL(CLAY_OVER_SAND);
        AXIAL_TEST_PILE(1, 1, -24.0, 24.0);
        AXIAL_TEST_PROPERTY(1, 480.0, 10, 1);
        AXIAL_TEST_SECTION(1, 480.0, c.diameter, 29e6, 30.0, 30.0);
        int status = 0, n = 0;
        LS_HALF_ARRAY load, move;
        COMPUTE_AXIAL_LS_CURVE(1, 2, 1, 1, status, n, load, move);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(AXIAL_LS_CURVE(1, 19, 3), c.ninth) << c.diameter;
        EXPECT_EQ(AXIAL_LS_CURVE(1, 18, 3), c.eighth) << c.diameter;
        EXPECT_EQ(AXIAL_LS_CURVE(1, 11, 3), c.unit_system == 2 ? 1e-4 * 0.0254 : 1e-4) << c.diameter;
    }
}

// A driven pile whose tip stands in clay (X = 176) with no e50 or no
// strength: the warning block on the results file and the runtime log, the
// t-z listing of mode 1 already written, nothing stored.
TEST_F(AxialLsCurve, ClayTipWithoutE50OrStrengthStops) {
    struct Case {
        double e50, c;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {1e-20, 2.5, ZORVA_STATUS_LS_CURVE_NO_E50, "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"},
        {0.01, 0.0, ZORVA_STATUS_LS_CURVE_NO_COHESION,
         "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE"},
    };
    for (const Case& c : cases) {
        SetUp();
        AXIAL_TEST_SOIL({{1, 0.0, 240.0, 0.035, 0.035, c.c, c.c, 0.0, 0.0, c.e50, c.e50},
                         {4, 240.0, 720.0, 0.04, 0.04, 0.0, 0.0, 32.0, 36.0, 0.0, 0.0}});
        AXIAL_TEST_PILE(3, 3, -24.0, 24.0);
        AXIAL_TEST_PROPERTY(3, 200.0, 10, 1);
        AXIAL_TEST_SECTION(3, 200.0, 18.0, 29e6, 30.0, 30.0);
        status = 0;
        generate(3, 3, 1);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(npts[1], -1);
        EXPECT_EQ(load[1](1), -1.0);
        for (int r = 1; r <= 19; ++r) EXPECT_EQ(AXIAL_LS_CURVE(3, r, 2), 0.0);
        const std::string block = "\n" + std::string(29, ' ') + "**** WARNING ****\n     " + c.message + "\n";
        EXPECT_EQ(text(RESULTS_FILE), block);
        EXPECT_EQ(text(RUNTIME_FILE), block);
        const std::vector<std::string> unit20 = AXIAL_TEST_LINES(text(SOIL_CURVES_LISTING_FILE));
        ASSERT_EQ(unit20.size(), 6u + 8u * 11u);  // headings and the t-z curves of the 8 grid points
        EXPECT_EQ(unit20[2], "     T-Z CURVES, PILE PROPERTY:  1");
        EXPECT_EQ(text(AXIAL_DETAIL_FILE), "");
        TearDown();
    }
}

// The tip below the deepest layer: the strength lookup at the tip ends the
// routine with its status.
TEST_F(AxialLsCurve, TipBelowTheProfileEndsWithTheLookupStatus) {
    AXIAL_TEST_PILE(3, 3, -24.0, 24.0);
    AXIAL_TEST_PROPERTY(3, 800.0, 10, 1);
    AXIAL_TEST_SECTION(3, 800.0, 18.0, 29e6, 30.0, 30.0);
    generate(3, 3, 1);
    EXPECT_EQ(status, ZORVA_STATUS_DEPTH_BEYOND_COHESION);
    EXPECT_EQ(npts[1], -1);
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(AXIAL_LS_CURVE(3, r, 1), 0.0);
    EXPECT_EQ(text(AXIAL_DETAIL_FILE), "");
}

// A segment whose midpoint movement never settles (here a section of
// negative stiffness makes the estimate jump between two values) ends the
// generation with the non-convergence status after its iteration limit.
TEST_F(AxialLsCurve, SegmentThatDoesNotSettleStops) {
    PILE_SECTIONS.SECT_E_TOP(1, 2) = -1000.0;
    generate(1, 1, 1);
    EXPECT_EQ(status, ZORVA_STATUS_AXIAL_NOT_CONVERGED);
    EXPECT_EQ(npts[1], -1);
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(AXIAL_LS_CURVE(1, r, 2), 0.0);
    // The listing stops before the table.
    const std::string unit20 = text(SOIL_CURVES_LISTING_FILE);
    EXPECT_EQ(unit20.find("TOP  LOAD"), std::string::npos);
}

}  // namespace
