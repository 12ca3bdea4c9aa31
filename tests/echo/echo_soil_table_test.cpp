// Table F (the soil data table) as printed in the echo file, compared with
// text written from the layouts, the values recomputed by hand from the soil
// rules: whole tables in English and SI units, the marks of the estimated
// values with their notes, a run without soil layers, and the stop on a
// depth beyond the profile.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/soil_layer_input.h"
#include "model/soil_profile.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// Joins the expected lines into one text and ends each with a newline, the last one included, so a
// comparison also fails when the echo lacks its final newline or carries an extra one. An empty
// string in the list stands for a blank line.
std::string lines(std::initializer_list<const char*> ls) {
    std::string out;
    for (const char* l : ls) out += std::string(l) + "\n";
    return out;
}

// The values of one row of a soil layer, in internal units (friction angle in
// degrees, as the input gives it).
struct Row {
    // Zero is the default for each value and means "not given" to the table, which is what
    // triggers an estimate where a rule exists. A test therefore leaves a field out to ask for an
    // estimate. Designated initializers must follow the order of declaration here, and that order
    // also matches the columns that run() fills, so a new or moved field needs a change there too.
    double gamma = 0, strength = 0, phi = 0, k = 0, rock_modulus = 0, e50 = 0, j = 0, side = 0, tip = 0;
};

// One layer as a test writes it: two rows of values, one for the top and one for the bottom. The
// same field can print under another label depending on the code. For weak rock (code 9) strength
// prints as uniaxial compressive strength, e50 as KRM and j as RQD in percent. For an elastic
// subgrade (code 12) strength prints as the maximum stress transfer.
struct Layer {
    // Codes as the expected texts name them: 1 soft clay, 2 stiff clay with free water, 3 stiff
    // clay without it, 4 sand, 5 user curves, 6 vuggy limestone, 7 silt, 8 API sand, 9 weak rock,
    // 10 stiff clay with initial k, 11 liquefied sand, 12 elastic subgrade, 13 soft clay with user
    // J, 14 modified soft clay. Another code prints no model line.
    int code;
    // X coordinates along the depth axis, in inches for English runs and metres for SI runs.
    // Nothing here checks that bottom exceeds top, and the last test relies on that to build a
    // layer that runs upward.
    double top, bottom;
    Row t, b;
};

// A pile of its own property: head coordinate, length, axial method and
// load-settlement curve (0: generated).
struct Pile {
    // The tip lies at head + length, for example 24 + 576 = 600 in. That depth decides which
    // layers show estimated tip resistance.
    double head, length;
    // In these tests method 1 is a driven pile, which brings the marks (P) and (R), and method 2
    // is a drilled shaft, which brings (S) and (T). A nonzero curve number stands for a user
    // curve.
    int method, ls_curve;
};

// Drives the table writer through the program's global records: input goes in through the records,
// output comes back through a real file. Because that storage is shared by the whole process,
// tests must go through run(), which resets it first, rather than count on what an earlier test
// left behind.
class EchoSoilTable : public ::testing::Test {
protected:
    // Clears the storage, sets the unit system, the soil layers and the
    // piles, builds the soil profile and writes Table F. Returns the echo.
    std::string run(int unit_system, int kips, const std::vector<Layer>& layers, const std::vector<Pile>& piles,
                    int& status) {
        // The reset has to come before the assignments below, since it clears the storage they
        // write to. It also keeps layers and piles of an earlier call from leaking in, which
        // matters in the test that calls run() once per case.
        RESET_ALL_STORAGE();
        // The constants are set by hand because the test calls the table writer directly instead
        // of going through a whole program run. They must be in place before the profile is built
        // and the table is written.
        NUMERIC_CONSTANTS.PI = 3.141592653589793;
        NUMERIC_CONSTANTS.EPS_1E6 = 1e-6;
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = unit_system;
        INPUT_CONTROL_RECORD.KIPS_FLAG = kips;
        // The label routine takes -1 for SI, while the control record holds 2 for the same system,
        // hence the conversion. With kips set, the expected labels change from LBS to KIP and the
        // printed forces are divided by 1000.
        SET_UNIT_LABELS(unit_system == 2 ? -1 : unit_system, kips);

        SoilLayerInput& in = SOIL_LAYER_INPUT;
        in.NUM_SOIL_LAYERS_IN = int(layers.size());
        // The input records count layers, rows and values from 1, while the vectors count from 0,
        // hence the L - 1 on the vector side. With no layers the loop is skipped and the count of
        // 0 is what selects the "NO SOIL LAYERS DEFINED" line.
        for (int L = 1; L <= int(layers.size()); ++L) {
            const Layer& y = layers[std::size_t(L - 1)];
            in.LAYER_SOIL_MODEL(L) = y.code;
            // Two rows (top and bottom) of nine values each. These counts must agree with the
            // loops below and with the size of the values array.
            in.LAYER_NROWS(L) = 2;
            in.LAYER_NVALS(L) = 9;
            in.LAYER_DATA(L, 1) = y.top;
            in.LAYER_DATA(L, 2) = y.bottom;
            for (int r = 1; r <= 2; ++r) {
                const Row& v = r == 1 ? y.t : y.b;
                // The position in this array is the value number handed to layer_value_column, so
                // the order carries meaning: swapping two entries would print, say, a modulus as a
                // strain without any error from the compiler.
                const double values[9] = {v.gamma, v.strength, v.phi, v.k, v.rock_modulus, v.e50, v.j, v.side, v.tip};
                // Columns 1 and 2 of a layer hold its top and bottom coordinates, so the column of
                // value k in row r comes from the same helper the program declares for its input,
                // rather than from arithmetic repeated here.
                for (int k = 1; k <= 9; ++k) in.LAYER_DATA(L, layer_value_column(r, k)) = values[k - 1];
            }
        }
        // Must follow the layer input, from which the profile is built, and come before the table,
        // whose side-friction lookup searches the profile by depth. It is called for zero layers
        // too.
        BUILD_SOIL_PROFILE();

        PILE_GEOM.NPILE = int(piles.size());
        for (int p = 1; p <= int(piles.size()); ++p) {
            const Pile& q = piles[std::size_t(p - 1)];
            PILE_GEOM.PILE_HEAD_X(p) = q.head;
            // Each pile points to a property with its own number, so the length and the axial
            // method below, which are stored by property and not by pile, can be indexed with the
            // same p. If two piles shared a property, the later one would overwrite the length and
            // method of the earlier one.
            PILE_GEOM.PILE_PROPERTY(p) = p;
            PILE_GEOM.PILE_LS_CURVE(p) = q.ls_curve;
            PILE_SECTIONS.SECT_TYPE_LENGTH(p) = q.length;
            PILE_SECTIONS.AXIAL_PILE_METHOD(p) = q.method;
        }

        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a string. The file name is the same in each call, so opening has
        // to start a new file; otherwise the text of an earlier case would stand in front of the
        // current one.
        EXPECT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
        ECHO_SOIL_TABLE(status);
        // The unit is closed before the file is read back, so that output still held in a buffer
        // reaches the file. This also holds for the run that stops early, whose partial table is
        // compared as well.
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }
    RunFolder folder;
};

TEST_F(EchoSoilTable, NoSoilLayers) {
    int status = 0;
    // The pile has a generated curve, which would ask for axial estimates if there were soil. With
    // no layers the table still consists of its title and one line, without ground surface, marks
    // or notes, and the status stays 0.
    const std::string text = run(1, 0, {}, {{0.0, 240.0, 1, 0}}, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, lines({"", "", "", "     * TABLE F *   SOIL DATA", "", "       NO SOIL LAYERS DEFINED"}));
}

// English units, forces in pounds. A driven pile with a generated curve
// (tip at 200 in, layer 2) and a drilled shaft with a user curve (tip at
// 600 in, the boundary of layers 5 and 6): side friction and tip resistance
// show the driven estimates (P, R) with a second line of drilled-shaft
// estimates (S, T). The unit weight is 0.04 pci throughout.
//
// The side friction and tip resistance at the bottom of a layer are looked
// up by interval, so they take the lower layer's top value: the bottom of
// layer 2 is not estimated (layer 3 gives 2 psi) and shows its own 0.5 psi,
// while the bottom of layer 4 is estimated from the silt rule with the
// strength of the rock below (500 psi) and the friction angle of 32 degrees.
TEST_F(EchoSoilTable, EnglishProfileOfSixLayers) {
    // In lb/in3. The table shows it per cubic foot: 0.04 x 1728 = 69.12. Strengths and frictions
    // in psi are multiplied by 144, so 2 psi prints as 288, and depths in inches are divided by
    // 12. Subgrade moduli stay in lb/in3 and rock strengths in lb/in2. The constant weight keeps
    // the overburden easy to follow: 0.04 times the depth, or 4.8 psi at 120 in.
    const double g = 0.04;
    // The layers follow one another without gaps, so each inner boundary is the bottom of one
    // layer and the top of the next. Values differ on purpose on the two sides of a boundary, such
    // as 6 psi above and 500 psi below 480 in, so that the text shows which side a lookup took.
    // Fields left out in one row and given in the other put a mark on one column and not on the
    // other.
    const std::vector<Layer> layers = {
        {1, 0, 120, {.gamma = g, .strength = 2}, {.gamma = g, .strength = 3, .e50 = 0.01}},
        // Sand keeps neither cohesion nor e50: no lines for them.
        {4, 120, 240, {.gamma = g, .strength = 7, .phi = 31, .e50 = 0.01}, {.gamma = g, .phi = 36, .side = 0.5}},
        {2, 240, 360, {.gamma = g, .strength = 10, .e50 = 0.005, .side = 2},
         {.gamma = g, .strength = 12, .k = 800, .e50 = 0.004, .side = 2.5}},
        {7, 360, 480, {.gamma = g, .strength = 5, .phi = 29, .e50 = 0.02, .side = 1},
         {.gamma = g, .strength = 6, .phi = 32, .side = 1.2}},
        {9, 480, 600, {.gamma = g, .strength = 500, .rock_modulus = 50000, .e50 = 0.0005, .j = 50},
         {.gamma = g, .strength = 600, .rock_modulus = 60000, .e50 = 0.0004, .j = 60}},
        {12, 600, 720, {.gamma = g, .k = 100}, {.gamma = g, .strength = 5, .k = 120}},
    };
    int status = 0;
    // Pile 1 is driven, with its tip at 0 + 200 in; pile 2 is a drilled shaft with its tip at 24 +
    // 576 = 600 in. The generated curve of pile 1 matters: a lone pile with a user curve gets no
    // axial estimates, as a case in MarksAndNotes shows. The tip depths explain why layers 2, 5
    // and 6 show tip estimates while layers 1, 3 and 4 print plain zeros.
    const std::string text = run(1, 0, layers, {{0.0, 200.0, 1, 0}, {24.0, 576.0, 2, 5}}, status);
    EXPECT_EQ(status, 0);
    // The adjacent literals mirror the printed fields: 8 blanks, a label of 31 characters, a unit
    // of 12, the top value in 14, its mark in 4, then the bottom value and its mark, and one
    // closing blank. An unmarked top value keeps four blanks in place of the mark, but an unmarked
    // bottom value has none. A second line of estimates starts with 51 blanks, which is 8 + 31 +
    // 12. The trailing blanks are part of the comparison.
    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE F *   SOIL DATA",
        "",
        "",
        "     SOILS INFORMATION",
        "",
        "         GROUND SURFACE          =      0.00000  FT",
        "",
        "         6 LAYER(S) OF SOIL",
        "",
        "         LAYER  1",
        "         THE SOIL IS A SOFT CLAY",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       10.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
        "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       288.000" "    " "       432.000" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "     0.0200000" " (E)" "   1.00000E-02" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       288.000" " (P)" "       273.221" " (P)" " ",
        "                                                   " "       158.400" " (S)" "       237.600" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  2",
        "         THE SOIL IS A SAND",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       (FT) " "       10.0000" "    " "       20.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
        "        " " FRICTION ANGLE                " "  (DEGREES) " "       31.0000" "    " "       36.0000" " ",
        "        " " P-Y SUBGRADE MODULUS          " "(LBS/IN**3) " "       44.5952" " (K)" "       96.5743" " (K)" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       269.879" " (P)" "       72.0000" " ",
        "                                                   " "       741.722" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       16589.1" " (R)" "       58061.2" " (R)" " ",
        "                                                   " "       31996.8" " (T)" "       80000.6" " (T)" " ",
        "",
        "         LAYER  3",
        "         THE SOIL IS A STIFF CLAY WITH FREE WATER",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       (FT) " "       20.0000" "    " "       30.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
        "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       1440.00" "    " "       1728.00" " ",
        "        " " P-Y SUBGRADE MODULUS          " "(LBS/IN**3) " "       500.000" " (K)" "       800.000" " ",
        "                                                   " "       200.000" " (C)" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "   5.00000E-03" "    " "   4.00000E-03" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       288.000" "    " "       360.000" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  4",
        "         THE SOIL IS A SILT",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       (FT) " "       30.0000" "    " "       40.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
        "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       720.000" "    " "       864.000" " ",
        "        " " FRICTION ANGLE                " "  (DEGREES) " "       29.0000" "    " "       32.0000" " ",
        "        " " P-Y SUBGRADE MODULUS          " "(LBS/IN**3) " "       270.000" " (K)" "       310.000" " (K)" " ",
        "                                                   " "       120.000" " (C)" "       160.000" " (C)" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "     0.0200000" "    " "   1.00000E-02" " (E)" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       144.000" "    " "       17064.0" " (P)" " ",
        "                                                   " "              " "    " "       41386.6" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  5",
        "         THE LAYER IS A WEAK ROCK",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       (FT) " "       40.0000" "    " "       50.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
        "        " " UNIAXIAL COMPRESSIVE STRENGTH " "(LBS/IN**2) " "       500.000" "    " "       600.000" " ",
        "        " " YOUNG MODULUS,ER              " "(LBS/IN**2) " "       50000.0" "    " "       60000.0" " ",
        "        " " KRM                           " "            " "   5.00000E-04" "    " "   4.00000E-04" " ",
        "        " " RQD                           " "        (%) " "       50.0000" "    " "       60.0000" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       7200.00" " (P)" "       8640.00" " (P)" " ",
        "                                                   " "       7200.00" " (S)" "       8640.00" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "   6.48000E+05" " (R)" "   7.77600E+05" " (R)" " ",
        "                                                   " "   6.48000E+05" " (T)" "   7.77600E+05" " (T)" " ",
        "",
        "         LAYER  6",
        "         THE SOIL IS AN ELASTIC SUBGRADE WITH MAXIMUM STRESS TRANSFER",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       (FT) " "       50.0000" "    " "       60.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
        "        " " MAXIMUM STRESS TRANSFER       " "(LBS/FT**2) " "       0.00000" "    " "       720.000" " ",
        "        " " ELASTIC SUBGRADE MODULUS      " "(LBS/IN**3) " "       100.000" "    " "       120.000" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       0.00000" " (P)" "       0.00000" " (P)" " ",
        "                                                   " "       0.00000" " (S)" "       0.00000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "   7.77600E+05" " (R)" "       6480.00" " (R)" " ",
        "                                                   " "   7.77600E+05" " (T)" "       6480.00" " (T)" " ",
        "",
        "       Notes :  Program estimated values for listed parameters",
        "                if zero input values were entered:",
        "                (E) STRAIN AT 50% STRESS",
        "                (K) P-Y SUBGRADE MODULUS for Static Loading",
        "                (C) P-Y SUBGRADE MODULUS for Cyclic Loading",
        "                (P) ULTIMATE UNIT SIDE FRICTION for Driven Piles",
        "                (S) ULTIMATE UNIT SIDE FRICTION for Drilled Shafts",
        "                (R) ULTIMATE UNIT TIP RESISTANCE for Driven Piles",
        "                (T) ULTIMATE UNIT TIP RESISTANCE for Drilled Shafts",
    });
    // Traces for the marked values: the driven side friction at the bottom of layer 1 has c = 3
    // and overburden 4.8 psi, ratio 0.625, so 0.5 x 0.625^-0.5 x 3 = 1.897 psi, or 273.221 psf;
    // the shaft value is 0.55 x 3 = 1.65 psi, or 237.6 psf. At the bottom of layer 4 the shaft
    // value adds a clay part 0.55 x 500 and a sand part (1.5 - 0.135 x sqrt(40 ft)) x 19.2 psi,
    // together 287.407 psi, or 41386.6 psf. Rock gives 10 percent of its strength as side friction
    // and 9 times its strength at the tip.
    EXPECT_EQ(text, expected);
}

// SI units, ten layers, two drilled shafts with generated curves (tips at
// 4 m in layer 2 and 8.5 m in layer 5): estimates marked (S) and (T) on one
// line. The unit weight is 9 kN/m3 (below the water table) throughout; the
// soil surface is at 1.5 m. Ten layers print the count in two columns.
TEST_F(EchoSoilTable, SiProfileOfTenLayers) {
    // SI input is printed without conversion, so 9 stays 9.00000. Overburden counts from the soil
    // surface at 1.5 m and not from zero: at 5 m it is 9 x 3.5 = 31.5 kN/m2.
    const double g = 9.0;
    // Together with the six-layer test this list reaches the model lines of codes 1 to 14, and
    // code 15 covers the missing model line. Layer 7 has zero strength in both rows, which gives
    // the short elastic-subgrade line; one nonzero strength is enough for the long one. Layers 8,
    // 9 and 10 show that depth, unit weight, side friction and tip resistance print whatever the
    // model.
    const std::vector<Layer> layers = {
        {14, 1.5, 3, {.gamma = g, .strength = 20, .j = 0.5, .tip = 100},
         {.gamma = g, .strength = 30, .j = 0.5, .tip = 100}},
        {8, 3, 5, {.gamma = g, .phi = 35, .k = 20000}, {.gamma = g, .phi = 38}},
        {10, 5, 7, {.gamma = g, .strength = 60, .e50 = 0.006}, {.gamma = g, .strength = 80, .k = 150000}},
        // Everything given: no marks, whatever the layers above showed.
        {13, 7, 8, {.gamma = g, .strength = 40, .e50 = 0.01, .j = 0.25, .side = 30},
         {.gamma = g, .strength = 45, .e50 = 0.01, .j = 0.5, .side = 35}},
        {3, 8, 9, {.gamma = g, .strength = 100}, {.gamma = g, .strength = 110}},
        {6, 9, 10, {.gamma = g, .strength = 5000}, {.gamma = g, .strength = 6000}},
        // No strength: the short model line and no maximum stress transfer.
        {12, 10, 11, {.gamma = g, .k = 50000}, {.gamma = g, .k = 60000}},
        {11, 11, 12, {.gamma = g}, {.gamma = g}},
        {5, 12, 13, {.gamma = g}, {.gamma = g}},
        // A code outside 1..14: no model line, only the four common lines.
        {15, 13, 14, {.gamma = g, .strength = 10, .phi = 20}, {.gamma = g, .strength = 10, .phi = 20}},
    };
    int status = 0;
    // Tips at 0 + 4 = 4 m and 0.5 + 8 = 8.5 m. With no driven pile in the run, the shaft estimates
    // move up to the first line, and neither a second line nor the notes (P) and (R) appear.
    // Layers 2 and 5, where the shafts end, are the ones with tip estimates.
    const std::string text = run(2, 0, layers, {{0.0, 4.0, 2, 0}, {0.5, 8.0, 2, 0}}, status);
    EXPECT_EQ(status, 0);
    // Two bottoms show the lookup by interval. Layer 3 prints 0 without a mark, because layer 4
    // gives 30 at its top, so nothing is estimated there. Layer 4 prints 55 with (S) although its
    // own row gives 35: the top of layer 5 has no side friction, so the value is estimated from
    // the strength of 100 found there, 0.55 x 100. In the same way the bottom of layer 5 takes the
    // limestone's 5000, giving 0.55 x 5000 = 2750 and a tip value of 9 x 5000 = 45000.
    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE F *   SOIL DATA",
        "",
        "",
        "     SOILS INFORMATION",
        "",
        "         GROUND SURFACE          =      1.50000   M",
        "",
        "        10 LAYER(S) OF SOIL",
        "",
        "         LAYER  1",
        "         THE SOIL IS A MOD. SOFT CLAY WITH INITIAL K VALUE",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       1.50000" "    " "       3.00000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " UNDRAINED COHESION, C         " "( KN/ M**2) " "       20.0000" "    " "       30.0000" " ",
        "        " " P-Y SUBGRADE MODULUS          " "( KN/ M**3) " "       67861.8" " (K)" "       67861.8" " (K)" " ",
        "                                                   " "       27144.7" " (C)" "       27144.7" " (C)" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "     0.0200000" " (E)" "   1.00000E-02" " (E)" " ",
        "        " " J FACTOR                      " "            " "       0.50000" "    " "       0.50000" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       11.0000" " (S)" "       16.5000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       100.000" "    " "       100.000" " ",
        "",
        "         LAYER  2",
        "         THE SOIL IS A SAND USING API CRITERIA",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       3.00000" "    " "       5.00000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " FRICTION ANGLE                " "  (DEGREES) " "       35.0000" "    " "       38.0000" " ",
        "        " " P-Y SUBGRADE MODULUS          " "( KN/ M**3) " "       20000.0" "    " "       32582.1" " (K)" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       16.2000" " (S)" "       32.8398" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       1530.00" " (T)" "       3830.00" " (T)" " ",
        "",
        "         LAYER  3",
        "         THE SOIL IS A STIFF CLAY WITHOUT FREE WATER, USING INITIAL K VALUE",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       5.00000" "    " "       7.00000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " UNDRAINED COHESION, C         " "( KN/ M**2) " "       60.0000" "    " "       80.0000" " ",
        "        " " P-Y SUBGRADE MODULUS          " "( KN/ M**3) " "   1.35724E+05" " (K)" "   1.50000E+05" " ",
        "                                                   " "       54289.4" " (C)" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "   6.00000E-03" "    " "   7.00000E-03" " (E)" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       33.0000" " (S)" "       0.00000" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  4",
        "         THE SOIL IS A SOFT CLAY WITH USER DEFINED J",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       7.00000" "    " "       8.00000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " UNDRAINED COHESION, C         " "( KN/ M**2) " "       40.0000" "    " "       45.0000" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "   1.00000E-02" "    " "   1.00000E-02" " ",
        "        " " J FACTOR                      " "            " "       0.25000" "    " "       0.50000" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       30.0000" "    " "       55.0000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  5",
        "         THE SOIL IS A STIFF CLAY WITHOUT FREE WATER",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       8.00000" "    " "       9.00000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " UNDRAINED COHESION, C         " "( KN/ M**2) " "       100.000" "    " "       110.000" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "   5.00000E-03" " (E)" "   5.00000E-03" " (E)" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       55.0000" " (S)" "       2750.00" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       900.000" " (T)" "       45000.0" " (T)" " ",
        "",
        "         LAYER  6",
        "         THE LAYER IS A VUGGY LIMESTONE",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       9.00000" "    " "       10.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " UNIAXIAL COMPRESSIVE STRENGTH " "( KN/ M**2) " "       5000.00" "    " "       6000.00" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       500.000" " (S)" "       600.000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  7",
        "         THE SOIL IS AN ELASTIC SUBGRADE",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       10.0000" "    " "       11.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " ELASTIC SUBGRADE MODULUS      " "( KN/ M**3) " "       50000.0" "    " "       60000.0" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       0.00000" " (S)" "       0.00000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  8",
        "         THE SOIL IS A LIQUEFIED SAND",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       11.0000" "    " "       12.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       0.00000" " (S)" "       0.00000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER  9",
        "         THE SOIL-RESISTANCE CURVES SPECIFIED BY THE USER",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       12.0000" "    " "       13.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       0.00000" " (S)" "       0.00000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "         LAYER 10",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       ( M) " "       13.0000" "    " "       14.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "( KN/ M**3) " "       9.00000" "    " "       9.00000" " ",
        "        " " ULTIMATE UNIT SIDE FRICTION   " "( KN/ M**2) " "       0.00000" " (S)" "       0.00000" " (S)" " ",
        "        " " ULTIMATE UNIT TIP RESISTANCE  " "( KN/ M**2) " "       0.00000" "    " "       0.00000" " ",
        "",
        "       Notes :  Program estimated values for listed parameters",
        "                if zero input values were entered:",
        "                (E) STRAIN AT 50% STRESS",
        "                (K) P-Y SUBGRADE MODULUS for Static Loading",
        "                (C) P-Y SUBGRADE MODULUS for Cyclic Loading",
        "                (S) ULTIMATE UNIT SIDE FRICTION for Drilled Shafts",
        "                (T) ULTIMATE UNIT TIP RESISTANCE for Drilled Shafts",
    });
    // Traces for layer 2: at its top the shaft factor 1.5 - 0.135 x sqrt(4.92 ft) slightly exceeds
    // 1.2 and is held at 1.2, so the friction is 1.2 x 13.5 = 16.2. At its bottom the depth below
    // the surface is 3.5 m, or 11.48 ft, the factor is 1.0425, and 1.0425 x 31.5 gives 32.8398.
    // The depth goes into the root in feet even in an SI run. The clay moduli 67861.8 and 27144.7
    // equal 250 and 100 lb/in3, again a static to cyclic ratio of 2.5.
    EXPECT_EQ(text, expected);
}

// One layer each: the ways an estimate is marked, compared from the model
// line to the end of the table (notes included, or their absence).
TEST_F(EchoSoilTable, MarksAndNotes) {
    // A case carries its complete input and the text it expects. The name says which marking rule
    // the case isolates and appears in failure messages.
    struct Case {
        const char* name;
        int unit_system, kips;
        Layer layer;
        // May be empty; the case without piles uses this to show that unmarked zeros are printed
        // when no pile asks for axial estimates.
        std::vector<Pile> piles;
        // Expected lines without their newlines, from the model line to the last line of the file.
        // A case whose block stops at the tip resistance line thereby asserts that no notes
        // follow.
        std::vector<std::string> block;
    };
    // Side friction and tip resistance are filled in where a case looks at k or e50, so that axial
    // marks cannot add lines. Only marks that occur are explained in the notes: the stiff clay
    // gets (K) and (C), the sand just (K). In the driven case the bottom has c = 6 over 4.8 psi,
    // ratio 1.25; above 1 the exponent changes to -0.25, so 0.5 x 1.25^-0.25 x 6 = 2.837 psi, or
    // 408.56 psf. In kips, a strength of 5 psi prints as 5 x 144 / 1000 = 0.72.
    const Case cases[] = {
        {"stiff clay, k estimated at the bottom only: the cyclic line starts after 51 + 18 blanks",
         1, 0, {2, 0, 120, {.gamma = 0.04, .strength = 10, .k = 300, .e50 = 0.005, .side = 2, .tip = 3},
          {.gamma = 0.04, .strength = 20, .e50 = 0.005, .side = 2, .tip = 3}},
         {{0, 60, 1, 5}},
         {
            "         THE SOIL IS A STIFF CLAY WITH FREE WATER",
            "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
            "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       10.0000" " ",
            "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
            "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       1440.00" "    " "       2880.00" " ",
            "        " " P-Y SUBGRADE MODULUS          " "(LBS/IN**3) " "       300.000" "    " "       1000.00" " (K)" " ",
            "                                                   " "              " "    " "       400.000" " (C)" " ",
            "        " " STRAIN AT 50% STRESS          " "            " "   5.00000E-03" "    " "   5.00000E-03" " ",
            "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       288.000" "    " "       288.000" " ",
            "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       432.000" "    " "       432.000" " ",
            "",
            "       Notes :  Program estimated values for listed parameters",
            "                if zero input values were entered:",
            "                (K) P-Y SUBGRADE MODULUS for Static Loading",
            "                (C) P-Y SUBGRADE MODULUS for Cyclic Loading",
         }},
        {"sand above the water table, k estimated at both points: no cyclic line; no cohesion or e50 line",
         1, 0, {4, 0, 120, {.gamma = 0.05, .strength = 5, .phi = 25, .side = 2, .tip = 3},
          {.gamma = 0.05, .strength = 5, .phi = 46, .side = 2, .tip = 3}},
         {{0, 60, 1, 5}},
         {
            "         THE SOIL IS A SAND",
            "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
            "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       10.0000" " ",
            "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       86.4000" "    " "       86.4000" " ",
            "        " " FRICTION ANGLE                " "  (DEGREES) " "       25.0000" "    " "       46.0000" " ",
            "        " " P-Y SUBGRADE MODULUS          " "(LBS/IN**3) " "       9.23113" " (K)" "       394.713" " (K)" " ",
            "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       288.000" "    " "       288.000" " ",
            "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       432.000" "    " "       432.000" " ",
            "",
            "       Notes :  Program estimated values for listed parameters",
            "                if zero input values were entered:",
            "                (K) P-Y SUBGRADE MODULUS for Static Loading",
         }},
        {"soft clay, e50 estimated at both points",
         1, 0, {1, 0, 120, {.gamma = 0.04, .strength = 1, .side = 2, .tip = 3},
          {.gamma = 0.04, .strength = 30, .side = 2, .tip = 3}},
         {{0, 60, 1, 5}},
         {
            "         THE SOIL IS A SOFT CLAY",
            "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
            "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       10.0000" " ",
            "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
            "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       144.000" "    " "       4320.00" " ",
            "        " " STRAIN AT 50% STRESS          " "            " "     0.0200000" " (E)" "   4.00000E-03" " (E)" " ",
            "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       288.000" "    " "       288.000" " ",
            "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       432.000" "    " "       432.000" " ",
            "",
            "       Notes :  Program estimated values for listed parameters",
            "                if zero input values were entered:",
            "                (E) STRAIN AT 50% STRESS",
         }},
        {"driven piles only: one line of driven-pile estimates, no second line",
         1, 0, {1, 0, 120, {.gamma = 0.04, .strength = 4, .e50 = 0.01},
          {.gamma = 0.04, .strength = 6, .e50 = 0.01}},
         {{0, 60, 1, 0}},
         {
            "         THE SOIL IS A SOFT CLAY",
            "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
            "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       10.0000" " ",
            "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
            "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       576.000" "    " "       864.000" " ",
            "        " " STRAIN AT 50% STRESS          " "            " "   1.00000E-02" "    " "   1.00000E-02" " ",
            "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       91.0736" " (P)" "       408.560" " (P)" " ",
            "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       5184.00" " (R)" "       7776.00" " (R)" " ",
            "",
            "       Notes :  Program estimated values for listed parameters",
            "                if zero input values were entered:",
            "                (P) ULTIMATE UNIT SIDE FRICTION for Driven Piles",
            "                (R) ULTIMATE UNIT TIP RESISTANCE for Driven Piles",
         }},
        {"no generated load-settlement curve: zeros shown as given, no axial marks",
         1, 0, {1, 0, 120, {.gamma = 0.04, .strength = 4, .e50 = 0.01},
          {.gamma = 0.04, .strength = 6, .e50 = 0.01}},
         {{0, 60, 1, 3}},
         {
            "         THE SOIL IS A SOFT CLAY",
            "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
            "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       10.0000" " ",
            "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
            "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       576.000" "    " "       864.000" " ",
            "        " " STRAIN AT 50% STRESS          " "            " "   1.00000E-02" "    " "   1.00000E-02" " ",
            "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       0.00000" "    " "       0.00000" " ",
            "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       0.00000" "    " "       0.00000" " ",
         }},
        {"no piles: zeros shown as given, no axial marks",
         1, 0, {1, 0, 120, {.gamma = 0.04, .strength = 4, .e50 = 0.01},
          {.gamma = 0.04, .strength = 6, .e50 = 0.01}},
         {},
         {
            "         THE SOIL IS A SOFT CLAY",
            "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
            "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       10.0000" " ",
            "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
            "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       576.000" "    " "       864.000" " ",
            "        " " STRAIN AT 50% STRESS          " "            " "   1.00000E-02" "    " "   1.00000E-02" " ",
            "        " " ULTIMATE UNIT SIDE FRICTION   " "(LBS/FT**2) " "       0.00000" "    " "       0.00000" " ",
            "        " " ULTIMATE UNIT TIP RESISTANCE  " "(LBS/FT**2) " "       0.00000" "    " "       0.00000" " ",
         }},
        {"forces in kips; an elastic subgrade with a strength at the top only",
         1, 1, {12, 24, 120, {.gamma = 0.04, .strength = 5, .k = 100, .side = 2, .tip = 3},
          {.gamma = 0.04, .k = 150, .side = 2.5, .tip = 3.5}},
         {{0, 60, 1, 0}},
         {
            "         THE SOIL IS AN ELASTIC SUBGRADE WITH MAXIMUM STRESS TRANSFER",
            "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
            "        " " X COORDINATE                  " "       (FT) " "       2.00000" "    " "       10.0000" " ",
            "        " " EFFECTIVE UNIT WEIGHT         " "(KIP/FT**3) " "     0.0691200" "    " "     0.0691200" " ",
            "        " " MAXIMUM STRESS TRANSFER       " "(KIP/FT**2) " "       0.72000" "    " "       0.00000" " ",
            "        " " ELASTIC SUBGRADE MODULUS      " "(KIP/IN**3) " "     0.1000000" "    " "       0.15000" " ",
            "        " " ULTIMATE UNIT SIDE FRICTION   " "(KIP/FT**2) " "       0.28800" "    " "       0.36000" " ",
            "        " " ULTIMATE UNIT TIP RESISTANCE  " "(KIP/FT**2) " "       0.43200" "    " "       0.50400" " ",
         }},
    };
    for (const Case& c : cases) {
        // Adds the case name to failures inside this iteration, including the one raised in run()
        // when the file cannot be opened. Without it, a mismatch would not tell which of the
        // similar blocks failed.
        SCOPED_TRACE(c.name);
        int status = 0;
        // Each call resets the storage and writes the echo file anew, so the cases do not depend
        // on their order.
        const std::string text = run(c.unit_system, c.kips, {c.layer}, c.piles, status);
        EXPECT_EQ(status, 0);
        // The newline in front ties the match to a whole line, and the one at the end makes the
        // text after the match begin exactly at the model line. The title and the ground surface
        // lines are left out, as the whole-table tests already compare them.
        const std::string start = "\n         LAYER  1\n";
        const std::size_t at = text.find(start);
        // This must stop the test instead of going on: npos plus the length of the marker wraps
        // around to a small offset, and the next comparison would then report a meaningless
        // difference. The whole echo is printed to show what was written instead. The stop also
        // skips the remaining cases.
        ASSERT_NE(at, std::string::npos) << text;
        std::string expected;
        for (const std::string& l : c.block) expected += l + "\n";
        // Compares through to the end of the file and not just over the length of the block, so
        // unexpected extra lines, such as notes for an estimate that was not made, fail the case.
        EXPECT_EQ(text.substr(at + start.size()), expected);
    }
}

// Layer 2 runs upward (240 to 120 in), so the bottom of layer 1 lies below
// the deepest profile point: the side-friction lookup sets status 25 and the
// table ends before the side-friction line of layer 1, without notes.
TEST_F(EchoSoilTable, DepthBeyondTheProfileStopsTheTable) {
    // The cohesion and e50 of layer 1 are given, so the lines before the stop carry no marks, and
    // the side friction is left at zero. The values of layer 2 never reach the echo; the layer is
    // there for its reversed depths.
    const std::vector<Layer> layers = {
        {1, 0, 240, {.gamma = 0.04, .strength = 2, .e50 = 0.01}, {.gamma = 0.04, .strength = 3, .e50 = 0.01}},
        {4, 240, 120, {.gamma = 0.04, .phi = 30, .k = 50}, {.gamma = 0.04, .phi = 30, .k = 50}},
    };
    int status = 0;
    // The file is still closed and read after the stop, so the returned text is the part of the
    // table written up to that point.
    const std::string text = run(1, 0, layers, {{0.0, 200.0, 1, 0}}, status);
    EXPECT_EQ(status, ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION);
    // The named constant is compared above and the bare number here, so that a change to the
    // constant's value is noticed and not carried along silently.
    EXPECT_EQ(status, 25);
    // The text ends at the strain line. The whole side-friction line is missing, not just its
    // bottom value, which shows that both values of a line are looked up before any of it is
    // written. The header still announces two layers, since the count is printed before the first
    // lookup.
    const std::string expected = lines({
        "",
        "",
        "",
        "     * TABLE F *   SOIL DATA",
        "",
        "",
        "     SOILS INFORMATION",
        "",
        "         GROUND SURFACE          =      0.00000  FT",
        "",
        "         2 LAYER(S) OF SOIL",
        "",
        "         LAYER  1",
        "         THE SOIL IS A SOFT CLAY",
        "                                                       TOP OF LAYER    BOTTOM OF LAYER ",
        "        " " X COORDINATE                  " "       (FT) " "       0.00000" "    " "       20.0000" " ",
        "        " " EFFECTIVE UNIT WEIGHT         " "(LBS/FT**3) " "       69.1200" "    " "       69.1200" " ",
        "        " " UNDRAINED COHESION, C         " "(LBS/FT**2) " "       288.000" "    " "       432.000" " ",
        "        " " STRAIN AT 50% STRESS          " "            " "   1.00000E-02" "    " "   1.00000E-02" " ",
    });
    EXPECT_EQ(text, expected);
}

}  // namespace
