// Piles whose soil springs or generated curves need the widths of their
// sections: a section without diameter stops the run at input, naming it.
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "model/curve_gen_lists.h"
#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/run_error_detail.h"
#include "model/soil_layer_input.h"
#include "zorva.h"

namespace {

// Both piles are rebuilt on cleared storage for each row, with a single zero diameter placed at
// the bottom of pile 1's second section. The wording after "NEEDS IT FOR" then tells which need
// CHECK_PILE_WIDTHS found.
TEST(CheckPileWidths, WhoNeedsTheDiameter) {
    struct Case {
        const char* what;
        int layers, py_set, ls_curve, tr_curve, dim;
        // Holds the tail of the expected second message line, so a row checks the reason for the
        // stop as well as the stop itself.
        const char* need;  // nullptr: accepted
    };
    // A 0 in a curve column asks for the generated curve and a 1 names a user curve. The third and
    // fourth rows differ only in dimension: the generated torsion curve needs the diameter in 3D
    // and is ignored in 2D. The last row has 0 everywhere and still passes, because there are no
    // soil layers.
    const Case cases[] = {
        {"p-y curves from the layers", 1, 0, 1, 1, 2, "ITS P-Y CURVES"},
        {"user p-y, generated axial curve", 1, 1, 0, 1, 2, "ITS GENERATED LOAD-SETTLEMENT CURVE"},
        {"user p-y, generated torsion curve (3D)", 1, 1, 1, 0, 3, "ITS GENERATED TORQUE-ROTATION CURVE"},
        {"user p-y, torsion reference 0 in 2D", 1, 1, 1, 0, 2, nullptr},
        {"user p-y and user curves", 1, 1, 1, 1, 3, nullptr},
        {"no soil layers", 0, 0, 0, 0, 3, nullptr},
    };
    for (const Case& c : cases) {
        // The zero diameter under test is never assigned below; it comes from this reset, which
        // also clears the message lines of the previous row.
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = c.dim;
        INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 1;
        SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = c.layers;
        PileGeom& g = PILE_GEOM;
        g.NPILE = 2;
        for (int p = 1; p <= 2; ++p) {
            g.PILE_PROPERTY(p) = p;
            g.PILE_PY_SET(p) = c.py_set;
            g.PILE_LS_CURVE(p) = 1;
            g.PILE_TR_CURVE(p) = 1;
        }
        // Pile 2 asks for the generated curves; entry 1 of both lists is
        // made from pile 1, whose second section (cross section 7) has no
        // diameter at its bottom.
        g.PILE_LS_CURVE(2) = c.ls_curve;
        g.PILE_TR_CURVE(2) = c.tr_curve;
        // Both lists hold an entry in every row, including the accepted ones. An entry alone
        // therefore demands nothing; a pile has to ask for the curve with a 0.
        CURVE_GEN_LISTS.NUM_LS_GEN = 1;
        CURVE_GEN_LISTS.NUM_TR_GEN = 1;
        CURVE_GEN_LISTS.LS_GEN_PILE(1) = 1;
        CURVE_GEN_LISTS.TR_GEN_PILE(1) = 1;
        PileSections& S = PILE_SECTIONS;
        S.SECT_COUNT(1) = 2;
        S.SECT_XSEC(1, 1) = 3;
        S.SECT_XSEC(1, 2) = 7;
        // Three of pile 1's four diameters are set here; the bottom of section 2 is left at zero
        // on purpose.
        S.SECT_DIAM_TOP(1, 1) = S.SECT_DIAM_BOT(1, 1) = S.SECT_DIAM_TOP(1, 2) = 24.0;
        S.SECT_COUNT(2) = 1;
        // Pile 2 has complete diameters, so a stop can only come from pile 1, even where pile 2 is
        // the one asking for the curve.
        S.SECT_DIAM_TOP(2, 1) = S.SECT_DIAM_BOT(2, 1) = 24.0;
        if (c.py_set == 0) g.PILE_PY_SET(1) = 0;

        int status = 0;
        const bool ok = CHECK_PILE_WIDTHS(status);
        if (c.need == nullptr) {
            EXPECT_TRUE(ok) << c.what;
            EXPECT_EQ(status, 0) << c.what;
            continue;
        }
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(status, ZORVA_STATUS_INPUT_VALUE) << c.what;
        // ASSERT leaves the whole test, remaining rows included, so the two lines are compared
        // only when both were stored.
        ASSERT_EQ(RUN_ERROR_DETAIL.NUM_LINES, 2) << c.what;
        EXPECT_EQ(RUN_ERROR_DETAIL.LINE(1).trimmed(), "    CROSS SECTIONS, CROSS SECTION 7:") << c.what;
        EXPECT_EQ(RUN_ERROR_DETAIL.LINE(2).trimmed(),
                  std::string("    ITS DIAMETER IS ZERO, BUT GROUP ROW 1 (PILE PROPERTY 1, SECTION 2) NEEDS IT FOR ") +
                      c.need)
            << c.what;
    }
}

// Estimated reduction factors divide the spacings by the first section's
// diameter: of pile 1, or of every pile with the average-diameter switch;
// factors as given divide by nothing. Every pile has user p-y curves here.
TEST(CheckPileWidths, EstimatedReductionFactorsNeedTheFirstDiameter) {
    struct Case {
        int mode, average;
        double diam1, diam2;
        int failing_pile;  // 0: accepted
    };
    // The third and fourth rows hold the same diameters, 24 and 0: without the average switch pile
    // 2's zero goes unnoticed, with it pile 2 is reported. Modes 0, 2 and 4 pass even with both
    // diameters zero.
    const Case cases[] = {
        {1, 0, 0.0, 24.0, 1}, {3, 0, 0.0, 24.0, 1}, {1, 0, 24.0, 0.0, 0}, {1, 1, 24.0, 0.0, 2},
        {0, 1, 0.0, 0.0, 0},  {2, 1, 0.0, 0.0, 0},  {4, 1, 0.0, 0.0, 0},  {3, 1, 24.0, 24.0, 0},
    };
    for (const Case& c : cases) {
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
        INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 1;
        INPUT_CONTROL_RECORD.GROUP_FACTOR_MODE = c.mode;
        INPUT_CONTROL_RECORD.GROUP_DIAMETER_AVG_FLAG = c.average;
        SOIL_LAYER_INPUT.NUM_SOIL_LAYERS_IN = 1;
        PileGeom& g = PILE_GEOM;
        g.NPILE = 2;
        PileSections& S = PILE_SECTIONS;
        for (int p = 1; p <= 2; ++p) {
            g.PILE_PROPERTY(p) = p;
            g.PILE_PY_SET(p) = 1;
            // User axial and torsion curves keep the needs of the previous test out of the way,
            // leaving the reduction factors as the only possible reason for a stop.
            g.PILE_LS_CURVE(p) = 1;
            g.PILE_TR_CURVE(p) = 1;
            S.SECT_COUNT(p) = 1;
            S.SECT_XSEC(p, 1) = p;
            S.SECT_DIAM_TOP(p, 1) = S.SECT_DIAM_BOT(p, 1) = p == 1 ? c.diam1 : c.diam2;
        }
        int status = 0;
        const bool ok = CHECK_PILE_WIDTHS(status);
        const std::string what = "mode " + std::to_string(c.mode) + ", average " + std::to_string(c.average);
        if (c.failing_pile == 0) {
            EXPECT_TRUE(ok) << what;
            EXPECT_EQ(status, 0) << what;
            continue;
        }
        EXPECT_FALSE(ok) << what;
        EXPECT_EQ(status, ZORVA_STATUS_INPUT_VALUE) << what;
        ASSERT_EQ(RUN_ERROR_DETAIL.NUM_LINES, 2) << what;
        // One number serves for both the group row and the pile property, because pile p was given
        // property p above.
        const std::string p = std::to_string(c.failing_pile);
        EXPECT_EQ(RUN_ERROR_DETAIL.LINE(2).trimmed(),
                  "    ITS DIAMETER IS ZERO, BUT GROUP ROW " + p + " (PILE PROPERTY " + p +
                      ", SECTION 1) NEEDS IT FOR THE ESTIMATED REDUCTION FACTORS OF CLOSELY SPACED PILES")
            << what;
    }
}

}  // namespace
