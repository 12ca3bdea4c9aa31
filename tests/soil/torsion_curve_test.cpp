// Generated pile-head torque-rotation curves: the nine points of a drilled
// shaft in clay over sand against the independent computation of
// tests/soil/axial_ls_reference.py, the listing on the soil-curves listing
// file against its layouts, the tip twists, and the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "soil/axial/torsion_curve.h"
#include "soil/axial_test_model.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// Head torque, head twist and tip twist of pile 2 for the nine tip twists,
// from tests/soil/axial_ls_reference.py.
const double REFERENCE_POINTS[9][3] = {
    {10169.797877617024, 1.5741168952533818e-05, 5.555555415210418e-06},
    {101697.98617567221, 0.0001574117009785462, 5.555555819430285e-05},
    {508489.8953607515, 0.0007870584499173323, 0.0002777777715689606},
    {1016979.790721503, 0.0015741168998346646, 0.0005555555431379213},
    {4239266.673037876, 0.007256700406708689, 0.002777777819169892},
    {5989650.267051947, 0.012183297719430216, 0.005555555638339784},
    {7622499.257855712, 0.036494280243952876, 0.027777777777777776},
    {7589086.2793994425, 0.06423722097055194, 0.05555555555555555},
    {7546691.76381457, 0.11975560231735631, 0.1111111111111111},
};

class TorsionCurve : public ::testing::Test {
protected:
    void SetUp() override {
        AXIAL_TEST_MODEL();
        for (int unit : {SOIL_CURVES_LISTING_FILE, RESULTS_FILE, RUNTIME_FILE}) {
            ASSERT_EQ(UNIT_OPEN(unit, folder.path(name(unit)), UnitMode::WRITE_NEW), 0);
        }
    }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    static std::string name(int unit) { return "unit" + std::to_string(unit); }
    std::string text(int unit) {
        UNIT_CLOSE(unit);
        return folder.read_file(name(unit));
    }

    // Mode 1 and then mode 2 of property t's curve from pile p.
    void generate(int t, int p) {
        for (int mode : {1, 2}) {
            npts[mode] = -1;
            torque[mode].fill(-1.0);
            twist[mode].fill(-1.0);
            COMPUTE_TORSION_TR_CURVE(t, mode, 1, p, status, npts[mode], torque[mode], twist[mode]);
            if (status != 0) return;
        }
    }

    RunFolder folder;
    int status = 0;
    int npts[3] = {};
    LS_HALF_ARRAY torque[3], twist[3];
};

TEST_F(TorsionCurve, DrilledShaftMatchesTheIndependentComputation) {
    generate(2, 2);
    ASSERT_EQ(status, 0);
    for (int mode : {1, 2}) {
        EXPECT_EQ(npts[mode], 9);
        for (int k = 1; k <= 9; ++k) {
            EXPECT_TRUE(AXIAL_WITHIN(torque[mode](k), REFERENCE_POINTS[k - 1][0], 1e-12))
                << mode << " " << k << ": " << torque[mode](k);
            EXPECT_TRUE(AXIAL_WITHIN(twist[mode](k), REFERENCE_POINTS[k - 1][1], 1e-12))
                << mode << " " << k << ": " << twist[mode](k);
        }
    }
    // Both modes give the same points.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(torque[1](k), torque[2](k));
        EXPECT_EQ(twist[1](k), twist[2](k));
    }
    EXPECT_EQ(text(RESULTS_FILE), "");
    EXPECT_EQ(text(RUNTIME_FILE), "");
}

TEST_F(TorsionCurve, ListingFollowsItsLayouts) {
    generate(2, 2);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> got = AXIAL_TEST_LINES(text(SOIL_CURVES_LISTING_FILE));
    const std::vector<std::string> want = AXIAL_TEST_LINES(
        READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/tests/soil/expected/torsion_tr_unit20.txt")));
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

// A pile that lies wholly above the first grid point (its ground is below
// its tip) transmits no torque: the head twists are the tip twists, the tip
// movements over the radius (times 0.0254 in SI), the ninth never raised.
TEST(TorsionCurveTwists, TipTwistsOfAPileAboveTheGround) {
    struct Case {
        int unit_system;
        double diameter;
    };
    const Case cases[] = {{1, 24.0}, {2, 0.6}};
    const float moves[9] = {1e-4f, 0.001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.5f, 1.0f, 2.0f};
    for (const Case& c : cases) {
        AXIAL_TEST_RUN(c.unit_system, 3);
        AXIAL_TEST_SOIL(CLAY_OVER_SAND);
        AXIAL_TEST_PILE(1, 1, -100.0, 200.0);
        AXIAL_TEST_PROPERTY(1, 50.0, 5, 2);
        AXIAL_TEST_SECTION(1, 50.0, c.diameter, 29e6, 30.0, 30.0, 1e9, 1e9);
        int status = 0, n = 0;
        LS_HALF_ARRAY torque, twist;
        COMPUTE_TORSION_TR_CURVE(1, 2, 1, 1, status, n, torque, twist);
        ASSERT_EQ(status, 0);
        for (int k = 1; k <= 9; ++k) {
            double theta = sp(moves[k - 1]) / (c.diameter / 2.0);
            if (c.unit_system == 2) theta = theta * sp(0.0254f);
            EXPECT_EQ(twist(k), theta) << c.unit_system << " " << k;
            EXPECT_EQ(torque(k), 0.0);
        }
    }
}

// Sections that end above the tip: the segments below the last section take
// its bottom rigidity.
TEST(TorsionCurveSections, BelowTheLastSectionTheBottomRigidityHolds) {
    AXIAL_TEST_MODEL();
    AXIAL_TEST_PILE(3, 3, -12.0, 36.0);
    AXIAL_TEST_PROPERTY(3, 600.0, 12, 2);
    AXIAL_TEST_SECTION(3, 350.0, 36.0, 4e6, 1000.0, 1000.0, 4e11, 3e11);
    AXIAL_TEST_PILE(4, 4, -12.0, 36.0);
    AXIAL_TEST_PROPERTY(4, 600.0, 12, 2);
    AXIAL_TEST_SECTION(4, 350.0, 36.0, 4e6, 1000.0, 1000.0, 4e11, 3e11);
    AXIAL_TEST_SECTION(4, 600.0, 36.0, 4e6, 1000.0, 1000.0, 3e11, 3e11);
    int status = 0, n3 = 0, n4 = 0;
    LS_HALF_ARRAY torque3, twist3, torque4, twist4;
    COMPUTE_TORSION_TR_CURVE(3, 2, 1, 3, status, n3, torque3, twist3);
    COMPUTE_TORSION_TR_CURVE(4, 2, 2, 4, status, n4, torque4, twist4);
    ASSERT_EQ(status, 0);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(torque3(k), torque4(k)) << k;
        EXPECT_EQ(twist3(k), twist4(k)) << k;
    }
}

// A section without torsional rigidity: the error line on the results file
// and the runtime log, then the run stops with status 37 before any twist.
TEST_F(TorsionCurve, SectionWithoutRigidityStops) {
    struct Case {
        double top, bottom;
    };
    const Case cases[] = {{0.0, 3e11}, {1e-6, 1e-6}, {1e-6, 3e11}};
    for (const Case& c : cases) {
        SetUp();
        PILE_SECTIONS.SECT_GJ_TOP(2, 1) = c.top;
        PILE_SECTIONS.SECT_GJ_BOT(2, 1) = c.bottom;
        status = 0;
        npts[2] = -1;
        COMPUTE_TORSION_TR_CURVE(2, 2, 1, 2, status, npts[2], torque[2], twist[2]);
        EXPECT_EQ(status, ZORVA_STATUS_TORSIONAL_RIGIDITY_ZERO);
        EXPECT_EQ(npts[2], -1);
        const std::string block = "\n\n       ERROR!!!     GJ(TORSIONAL RIGIDITY) IS ZERO\n\n\n";
        EXPECT_EQ(text(RESULTS_FILE), block);
        EXPECT_EQ(text(RUNTIME_FILE), block);
        EXPECT_EQ(text(SOIL_CURVES_LISTING_FILE), "");  // mode 2: no table
        TearDown();
    }
}

// A tapered section whose rigidity falls to zero only at its bottom (the
// tip): no error line, and the curve of a rigidity interpolated down to zero,
// from tests/soil/axial_ls_reference.py.
TEST_F(TorsionCurve, RigidityZeroOnlyAtTheBottomStillGivesTheCurve) {
    const double reference[9][2] = {
        {18267.425906334403, 3.412942419299917e-05},  {182674.27235464603, 0.00034129426676241675},
        {913371.2979749804, 0.0017064712146164433},   {1868499.1907689592, 0.0035035665528558298},
        {5512873.069191975, 0.013683110405248465},    {6746571.074087337, 0.019956240568299755},
        {7609522.4245815985, 0.04516666863394467},    {7584587.682668036, 0.07289330230721956},
        {7542208.812403046, 0.12838068805364986},
    };
    PILE_SECTIONS.SECT_GJ_BOT(2, 1) = 0.0;
    generate(2, 2);
    ASSERT_EQ(status, 0);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(AXIAL_WITHIN(torque[2](k), reference[k - 1][0], 1e-12)) << k << ": " << torque[2](k);
        EXPECT_TRUE(AXIAL_WITHIN(twist[2](k), reference[k - 1][1], 1e-12)) << k << ": " << twist[2](k);
    }
    EXPECT_EQ(text(RESULTS_FILE), "");
    EXPECT_EQ(text(RUNTIME_FILE), "");
}

// A driven pile whose clay tip has no e50 or no strength: status 34 or 35
// with the warning block on the results file and then the runtime log, in
// mode 1 already (its tip area is 1e-4), after the T-q listing.
TEST_F(TorsionCurve, ClayTipWithoutE50OrStrengthStops) {
    struct Case {
        double e50, c;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {1e-20, 2.5, ZORVA_STATUS_TORQUE_CURVE_NO_E50, "THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE"},
        {0.01, 0.0, ZORVA_STATUS_TORQUE_CURVE_NO_COHESION,
         "THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, TR CURVE"},
    };
    for (const Case& c : cases) {
        SetUp();
        AXIAL_TEST_SOIL({{1, 0.0, 240.0, 0.035, 0.035, c.c, c.c, 0.0, 0.0, c.e50, c.e50},
                         {4, 240.0, 720.0, 0.04, 0.04, 0.0, 0.0, 32.0, 36.0, 0.0, 0.0}});
        PILE_SECTIONS.AXIAL_PILE_METHOD(2) = 1;
        PILE_SECTIONS.SECT_TYPE_LENGTH(2) = 200.0;
        PILE_SECTIONS.SECT_TO(2, 1) = 200.0;
        status = 0;
        generate(2, 2);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(npts[1], -1);
        const std::string block = "\n" + std::string(29, ' ') + "**** WARNING ****\n     " + c.message + "\n";
        EXPECT_EQ(text(RESULTS_FILE), block);
        EXPECT_EQ(text(RUNTIME_FILE), block);
        const std::vector<std::string> unit20 = AXIAL_TEST_LINES(text(SOIL_CURVES_LISTING_FILE));
        ASSERT_EQ(unit20.size(), 6u + 6u * 11u);  // headings and the curves of the 6 grid points
        EXPECT_EQ(unit20[2], "     T-q CURVES, PILE PROPERTY:  1");
        TearDown();
    }
}

// A drilled shaft or a sand tip is not checked.
TEST_F(TorsionCurve, OnlyDrivenPilesWithClayTipsAreChecked) {
    AXIAL_TEST_SOIL({{1, 0.0, 240.0, 0.035, 0.035, 0.0, 0.0, 0.0, 0.0, 0.01, 0.01},
                     {4, 240.0, 720.0, 0.04, 0.04, 0.0, 0.0, 32.0, 36.0, 0.0, 0.0}});
    PILE_SECTIONS.SECT_TYPE_LENGTH(2) = 200.0;  // a drilled shaft in clay without strength
    PILE_SECTIONS.SECT_TO(2, 1) = 200.0;
    generate(2, 2);
    EXPECT_EQ(status, 0);
    PILE_SECTIONS.AXIAL_PILE_METHOD(2) = 1;  // a driven pile with its tip in sand
    PILE_SECTIONS.SECT_TYPE_LENGTH(2) = 600.0;
    PILE_SECTIONS.SECT_TO(2, 1) = 600.0;
    generate(2, 2);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text(RESULTS_FILE), "");
}

}  // namespace
