// The depths of the soil layers, tried on the examples and their twins in
// the other unit system (2D and 3D, English and SI): a layer written bottom
// first, or without thickness, and a layer that begins above the bottom of
// the one before it stop the run at input, naming the layers, their depths
// and lines; a gap between two layers is analysed and warned of; layers
// written to touch are taken as they are, whatever their digits.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/read_input.h"
#include "model/run_file_names.h"
#include "support/input_fixture.h"
#include "support/run_file_values.h"
#include "support/whole_run.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

std::string deck(const char* relative) { return READ_WHOLE_FILE((fs::path(ZORVA_SOURCE_DIR) / relative).string()); }

const char* const EXAMPLE_2D = "examples/example2d.inp";          // English, layers 10-25-50-90 ft
const char* const EXAMPLE_2D_SI = "tests/runs/example2d_in_si.inp";  // its SI twin, 3.048-7.62-15.24-27.432 m
const char* const EXAMPLE_3D = "examples/example3d.inp";          // SI, layers 0-3-12-30 m
const char* const EXAMPLE_3D_ENGLISH = "tests/runs/example3d_in_english.inp";

// The deck with line LINE (1-based) replaced by TEXT (none when LINE is 0).
std::string with_line(const char* relative, int line, const char* text) {
    std::istringstream in(deck(relative));
    std::string out;
    int n = 0;
    for (std::string l; std::getline(in, l);) out += (++n == line ? std::string(text) : l) + "\n";
    EXPECT_LE(line, n);
    return out;
}

const std::string FIRST_OR_BELOW = "; EACH LAYER BEGINS AT OR BELOW THE BOTTOM OF THE LAYER BEFORE IT";

std::string gap_warning(int line, const std::string& top, const std::string& bottom_above, int line_above,
                        const std::string& unit) {
    return "     WARNING: LINE " + std::to_string(line) + " OF THE INPUT DATA FILE: SOIL LAYER 2 BEGINS AT X = " + top +
           " " + unit + ", BELOW THE BOTTOM OF SOIL LAYER 1 AT X = " + bottom_above + " " + unit + " (LINE " +
           std::to_string(line_above) + "): NO LAYER IS GIVEN FROM X = " + bottom_above + " TO " + top + " " + unit +
           ". THE PILE STATIONS THERE TAKE THE P-Y CURVES OF SOIL LAYER 1, WITH SOIL VALUES VARYING LINEARLY FROM "
           "ITS BOTTOM TO THE TOP OF SOIL LAYER 2.\n";
}

TEST(SoilLayerDepths, EachLayoutOfTheLayersIsRefusedWarnedOrTaken) {
    struct Case {
        const char* name;
        const char* deck;
        int line;  // the line replaced (0: the deck as it is)
        const char* text;
        int status;
        std::string detail;   // the detail lines of the failure (status 46)
        std::string warning;  // the warning in the runtime log (status 0), or none
    };
    const std::string layer1 = "SECTION: * SOIL LAYERS\nRECORD 3 OF THE SECTION (DEPTHS OF SOIL LAYER 1), LINE 105 OF THE FILE\n";
    const std::string layer2 = "SECTION: * SOIL LAYERS\nRECORD 8 OF THE SECTION (DEPTHS OF SOIL LAYER 2), LINE 110 OF THE FILE\n";
    const std::string layer3 = "SECTION: * SOIL LAYERS\nRECORD 13 OF THE SECTION (DEPTHS OF SOIL LAYER 3), LINE 115 OF THE FILE\n";
    const std::string layer2_3d = "SECTION: * SOIL LAYERS\nRECORD 8 OF THE SECTION (DEPTHS OF SOIL LAYER 2), LINE 87 OF THE FILE\n";
    const std::string layer3_3d = "SECTION: * SOIL LAYERS\nRECORD 13 OF THE SECTION (DEPTHS OF SOIL LAYER 3), LINE 92 OF THE FILE\n";
    const Case cases[] = {
        // As written, the layers touch: each top repeats the bottom above it,
        // in the SI and English twins with all their digits.
        {"2D English as written", EXAMPLE_2D, 0, "", 0, "", ""},
        {"2D SI as written", EXAMPLE_2D_SI, 0, "", 0, "", ""},
        {"3D SI as written", EXAMPLE_3D, 0, "", 0, "", ""},
        {"3D English as written", EXAMPLE_3D_ENGLISH, 0, "", 0, "", ""},
        // A layer written bottom first.
        {"first layer upward", EXAMPLE_2D, 105, "25.0 10.0", 46,
         layer1 + "DEPTHS OF SOIL LAYER 1: ITS BOTTOM, X = 10.0 FT, LIES ABOVE ITS TOP, X = 25.0 FT; X GROWS DOWNWARD: "
                  "THE TOP IS THE SMALLER DEPTH, GIVEN FIRST\n",
         ""},
        {"last layer upward", EXAMPLE_2D, 115, "90.0 50.0", 46,
         layer3 + "DEPTHS OF SOIL LAYER 3: ITS BOTTOM, X = 50.0 FT, LIES ABOVE ITS TOP, X = 90.0 FT; X GROWS DOWNWARD: "
                  "THE TOP IS THE SMALLER DEPTH, GIVEN FIRST\n",
         ""},
        {"last layer upward, SI", EXAMPLE_2D_SI, 115, "27.432 15.24", 46,
         layer3 + "DEPTHS OF SOIL LAYER 3: ITS BOTTOM, X = 15.24 M, LIES ABOVE ITS TOP, X = 27.432 M; X GROWS "
                  "DOWNWARD: THE TOP IS THE SMALLER DEPTH, GIVEN FIRST\n",
         ""},
        // A layer without thickness.
        {"zero thickness, 3D", EXAMPLE_3D, 87, "3.0 3.0", 46,
         layer2_3d + "DEPTHS OF SOIL LAYER 2: THE LAYER HAS NO THICKNESS (TOP = BOTTOM)\n", ""},
        // A layer that begins above the bottom of the one before it.
        {"second layer from 20 ft over the first's 25", EXAMPLE_2D, 110, "20.0 50.0", 46,
         layer2 + "DEPTHS OF SOIL LAYER 2: THE LAYER, X = 20.0 TO 50.0 FT, OVERLAPS SOIL LAYER 1, X = 10.0 TO 25.0 FT "
                  "(LINE 105), FROM X = 20.0 TO 25.0 FT" + FIRST_OR_BELOW + "\n",
         ""},
        {"third layer one millimetre into the second, SI", EXAMPLE_2D_SI, 115, "15.239 27.432", 46,
         layer3 + "DEPTHS OF SOIL LAYER 3: THE LAYER, X = 15.239 TO 27.432 M, OVERLAPS SOIL LAYER 2, X = 7.62 TO 15.24 "
                  "M (LINE 110), FROM X = 15.239 TO 15.24 M" + FIRST_OR_BELOW + "\n",
         ""},
        {"third layer over the whole second, 3D", EXAMPLE_3D, 92, "2.0 30.0", 46,
         layer3_3d + "DEPTHS OF SOIL LAYER 3: THE LAYER, X = 2.0 TO 30.0 M, OVERLAPS SOIL LAYER 2, X = 3.0 TO 12.0 M "
                     "(LINE 87), FROM X = 3.0 TO 12.0 M" + FIRST_OR_BELOW + "\n",
         ""},
        {"second layer above the first, touching it", EXAMPLE_2D_SI, 110, "0.0 3.048", 46,
         layer2 + "DEPTHS OF SOIL LAYER 2: THE LAYER, X = 0.0 TO 3.048 M, LIES ABOVE SOIL LAYER 1, X = 3.048 TO 7.62 M "
                  "(LINE 105)" + FIRST_OR_BELOW + "\n",
         ""},
        // A gap between two layers: analysed, and warned of.
        {"gap from 25 to 30 ft", EXAMPLE_2D, 110, "30.0 50.0", 0, "", gap_warning(110, "30.0", "25.0", 105, "FT")},
        {"gap of a millimetre, SI", EXAMPLE_2D_SI, 110, "7.621 15.24", 0, "",
         gap_warning(110, "7.621", "7.62", 105, "M")},
        {"gap from 3 to 3.5 m, 3D", EXAMPLE_3D, 87, "3.5 12.0", 0, "", gap_warning(87, "3.5", "3.0", 82, "M")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputFixture fx(c.line == 0 ? deck(c.deck) : with_line(c.deck, c.line, c.text));
        UNIT_OPEN(ECHO_FILE, fx.folder.path("run.echo"), UnitMode::WRITE_NEW);
        RUN_FILE_NAMES.PATH(24) = fx.folder.path("run.crv");  // the curve file, opened by the reading
        int status = 0;
        READ_INPUT(status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(InputFixture::error_detail(), c.detail);
        const std::string log = fx.runtime_log();
        UNIT_CLOSE(ECHO_FILE);
        const std::string echo = fx.folder.read_file("run.echo");
        if (c.warning.empty()) {
            EXPECT_EQ(log.find("WARNING"), std::string::npos) << log;
            continue;
        }
        EXPECT_EQ(COUNT_OF(log, c.warning), 1) << log;
        EXPECT_EQ(COUNT_OF(echo, c.warning), 1) << echo;
        EXPECT_EQ(COUNT_OF(log, "WARNING"), 1) << log;
    }
}

// A gap runs through the analysis: the 2D example with no layer from 25 to
// 30 ft ends normally, its runtime log and echo warning of the gap.
TEST(SoilLayerDepths, AGapIsAnalysed) {
    const WholeRun run = RUN_WHOLE_INPUT(with_line(EXAMPLE_2D, 110, "30.0 50.0"));
    EXPECT_EQ(run.status, 0);
    const std::string warning = gap_warning(110, "30.0", "25.0", 105, "FT");
    EXPECT_EQ(COUNT_OF(run.file("run.log"), warning), 1);
    EXPECT_EQ(COUNT_OF(run.file("run.echo"), warning), 1);
}

}  // namespace
