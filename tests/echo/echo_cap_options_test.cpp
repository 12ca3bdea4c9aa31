// The heading of the echo, Table B and the cap width used by the analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/input_control_record.h"
#include "model/run_title.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace {

// Tests fill the cap and control storage first and then call echo(), which sets the units and
// title, runs ECHO_CAP_OPTIONS into a temporary file and returns its text. Storage is reset once
// per test and not per echo() call, so values set by a test, and those the step itself changes,
// carry over to its next call.
class EchoCapOptions : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
    // Runs the step for a run of the given system and dimension; returns the echo.
    std::string echo(int system, int dim) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = system;
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = dim;
        // The label routine takes a sign instead of the system number: 2 becomes -1, 1 stays 1,
        // and other systems such as 3 or 7 become 0.
        SET_UNIT_LABELS(system == 2 ? -1 : system == 1 ? 1 : 0, INPUT_CONTROL_RECORD.KIPS_FLAG);
        // Word 0 is left out of the clearing, so what the step stores there can still be checked
        // after the call.
        for (int w = 1; w <= 40; ++w) RUN_TITLE(w) = "";
        RUN_TITLE(1) = "TEST";
        RUN_TITLE(2) = " CAP";
        // The file is opened as new on each call, so a second echo() in one test returns only its
        // own text; it is closed before being read back.
        UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW);
        ECHO_CAP_OPTIONS();
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }
    RunFolder folder;
};

// Builds the expected heading for a run without option lines. The title "TEST CAP" takes 8
// characters and the 72 blanks fill it up to 80.
std::string heading(int dim, const char* system) {
    return "\n\n\n\n\n\n                *****     INPUT INFORMATION     *****\n\n\n     TEST CAP" + std::string(72, ' ') +
           "\n\n     ANALYSIS TYPE = " + std::to_string(dim) + "D ANALYSIS\n\n     UNITS SYSTEM  = " + system + "\n";
}

const std::string TABLE_B = "\n\n\n     * TABLE B *  PILE CAP OPTIONS\n";

TEST_F(EchoCapOptions, NoCapNoTableB) {
    EXPECT_EQ(echo(1, 2), heading(2, "ENGL"));
    // The step itself writes this word; echo() sets only words 1 to 40.
    EXPECT_EQ(RUN_TITLE(0), "END ");
    EXPECT_EQ(echo(2, 3), heading(3, "METR"));
    EXPECT_EQ(echo(3, 2), heading(2, "OPEN"));
    // A system number outside the known ones prints four blanks in place of a name.
    EXPECT_EQ(echo(7, 2), heading(2, "    "));
    // These two flags stay set for the next echo() call and together bring three extra lines.
    INPUT_CONTROL_RECORD.BATTER_DEPTH_FLAG = 1;
    INPUT_CONTROL_RECORD.CURVE_EXTEND_FLAG = 1;
    const std::string h = heading(2, "ENGL");
    const std::string at = "D ANALYSIS\n";
    // The option lines stand between the analysis type and the units system, so the heading is cut
    // just after "2D ANALYSIS" and its units line is written again after them.
    EXPECT_EQ(echo(1, 2), h.substr(0, h.find(at) + at.size()) +
                              "\n     ADJUST DEPTH FOR BATTER PILES\n"
                              "\n     GENERATE LOAD-DISP (AND T-R) CURVES BASED ON SOIL PROFILE\n"
                              "\n     EXTEND INTERPOLATION FOR L-DP (AND T-R) CURVES\n"
                              "\n     UNITS SYSTEM  = ENGL\n");
}

// With no embedment and no equivalent diameter, the stored width becomes the plan diagonal:
// sqrt(72² + 96²) = sqrt(14400) = 120. The nonzero dimensions alone are enough to bring out Table
// B.
TEST_F(EchoCapOptions, CapNotEmbeddedIn3dUsesThePlanDiagonal) {
    CAP_DIMENSIONS(1) = 72.0;  // 6 ft, in inches after the conversion
    CAP_DIMENSIONS(2) = 96.0;  // 8 ft
    CAP_DIMENSIONS(3) = 36.0;
    // The table shows the width as given, 96 / 12 = 8.000 ft, although the stored value is 120
    // once the step has returned. A second call would start from the changed width.
    EXPECT_EQ(echo(1, 3), heading(3, "ENGL") + TABLE_B +
                              "\n     LENGTH,YY    ( FT ) =    6.000       \n"
                              "     WIDTH, ZZ    ( FT ) =    8.000       \n"
                              "     THICKNESS,XX ( FT ) =    3.000    \n"
                              "\n     * PILE CAP DIMENSIONS ARE NOT CONSIDERED\n"
                              "       FOR THE PILE GROUP ANALYSIS \n\n");
    EXPECT_EQ(CAP_DIMENSIONS(2), 120.0);  // the diagonal, 10 ft
    EXPECT_EQ(CAP_DIMENSIONS(1), 72.0);
}

TEST_F(EchoCapOptions, EmbeddedCapWithDiameterUsesTheDiameter) {
    // The result must be the same in both dimensions: the diameter 60 wins over the diagonal,
    // which would be 120 in 3D.
    for (int dim : {2, 3}) {
        // The step overwrites the stored width, so each dimension starts again from cleared
        // storage.
        RESET_ALL_STORAGE();
        INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 1;
        CAP_DIMENSIONS(1) = 72.0;
        CAP_DIMENSIONS(2) = 96.0;
        CAP_DIMENSIONS(3) = 36.0;
        CAP_EQ_DIAMETER = 60.0;
        const std::string text = echo(2, dim);  // SI: metres, printed as stored
        EXPECT_EQ(CAP_DIMENSIONS(2), 60.0) << dim;
        EXPECT_EQ(text, heading(dim, "METR") + TABLE_B +
                            "\n     LENGTH,YY    (  M ) =    72.00       \n"
                            "     WIDTH, ZZ    (  M ) =    96.00       \n"
                            "     THICKNESS,XX (  M ) =    36.00    \n"
                            "     EQ. DIAMETER (  M ) =    60.00    \n"
                            "\n     * PILE CAP IS EMBEDDED AND PASSIVE EARTH\n"
                            "       RESISTANCE IN FRONT OF PILE CAP WILL BE CONSIDERED\n\n");
    }
}

// Three calls share one storage and change only the model fields between them, so each difference
// in the text belongs to the fields just changed. The cap dimensions stay zero, which shows that
// the embedment option alone brings out Table B.
TEST_F(EchoCapOptions, EmbeddedCapModelLines) {
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 2;
    EmbeddedCapInput& e = EMBEDDED_CAP_INPUT;
    e.EMB_CAP_MODEL = 1;
    e.EMB_CAP_INCREMENTS = 10;
    e.EMB_CAP_SOIL_MODEL = 2;
    e.EMB_CAP_FHD_PARAMS(1) = 100.0;
    e.EMB_CAP_FHD_PARAMS(2) = 20.0;
    e.EMB_CAP_FHD_PARAMS(3) = 0.5;
    const std::string embedded =
        "\n     * PILE CAP IS EMBEDDED AND PASSIVE EARTH\n"
        "       RESISTANCE IN FRONT OF PILE CAP WILL BE CONSIDERED\n\n";
    const std::string dims =
        "\n     LENGTH,YY    ( FT ) =    0.000       \n"
        "     WIDTH, ZZ    ( FT ) =    0.000       \n"
        "     THICKNESS,XX ( FT ) =    0.000    \n";
    EXPECT_EQ(echo(1, 3), heading(3, "ENGL") + TABLE_B + dims + embedded +
                              "     - USING EQUIVALENT LATERAL SPRING\n"
                              "       INCREMENTS =    10\n"
                              "     - USE FHD MODEL, PARAMETERS:    \n"
                              "       K50    (LBS/IN/IN) =    100.0       \n"
                              "       F ULT  (LBS/IN)    =    20.00       \n"
                              "       Y MAX  (IN)        =   0.5000    \n");
    // With model 0 the load line replaces the spring line and the increments line disappears,
    // though 10 is still stored. Soil model 1 likewise leaves the stored FHD parameters unprinted.
    e.EMB_CAP_MODEL = 0;
    e.EMB_CAP_SOIL_MODEL = 1;
    EXPECT_EQ(echo(1, 3), heading(3, "ENGL") + TABLE_B + dims + embedded +
                              "     - USING EQUIVALENT LATERAL LOAD\n"
                              "     - USE FHD MODEL BASED ON SOIL PARAMETERS\n");
    e.EMB_CAP_SOIL_MODEL = 0;
    INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = 3;  // embedded, without the model lines
    EXPECT_EQ(echo(1, 3), heading(3, "ENGL") + TABLE_B + dims + embedded);
}

// Two dimensions take the cap's soil at option 1 only: above it Table B
// announces nothing and carries the warning (also in the runtime log) in
// place of the model lines.
TEST_F(EchoCapOptions, TwoDimensionsAboveOptionOneWarnInstead) {
    // The log stays open across both passes of the loop and collects both warnings, while the echo
    // file starts anew each time. That is why the echo is compared with one warning and the log
    // with two.
    ASSERT_EQ(UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW), 0);
    const std::string dims =
        "\n     LENGTH,YY    ( FT ) =    0.000       \n"
        "     WIDTH, ZZ    ( FT ) =    0.000       \n"
        "     THICKNESS,XX ( FT ) =    0.000    \n";
    for (const int embed : {2, 3}) {
        INPUT_CONTROL_RECORD.CAP_EMBED_OPTION = embed;
        const std::string warning = "     WARNING: CONTROL ITEM 3 IS " + std::to_string(embed) +
                                    ": A TWO-DIMENSIONAL ANALYSIS TAKES THE PASSIVE RESISTANCE OF AN EMBEDDED CAP "
                                    "ONLY WITH ITEM 3 = 1; THE SOIL IN FRONT OF THE CAP IS NOT COUNTED.\n";
        EXPECT_EQ(echo(1, 2), heading(2, "ENGL") + TABLE_B + dims + warning) << embed;
    }
    // The log has to be closed before its text is read back.
    UNIT_CLOSE(RUNTIME_FILE);
    EXPECT_EQ(folder.read_file("run.log"),
              "     WARNING: CONTROL ITEM 3 IS 2: A TWO-DIMENSIONAL ANALYSIS TAKES THE PASSIVE RESISTANCE OF AN "
              "EMBEDDED CAP ONLY WITH ITEM 3 = 1; THE SOIL IN FRONT OF THE CAP IS NOT COUNTED.\n"
              "     WARNING: CONTROL ITEM 3 IS 3: A TWO-DIMENSIONAL ANALYSIS TAKES THE PASSIVE RESISTANCE OF AN "
              "EMBEDDED CAP ONLY WITH ITEM 3 = 1; THE SOIL IN FRONT OF THE CAP IS NOT COUNTED.\n");
}

}  // namespace
