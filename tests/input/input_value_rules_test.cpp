// The signs of the input's physical quantities, over whole input files: each
// real written in an example input (and in the inputs of the whole-run
// tests) is changed to -1 in turn and the file is read. The outcome of every
// change (status and message) must be the one listed in
// tests/input/expected/negative_values.txt. How that list was made: the
// program's first run wrote its lines; then the status of every line, soil
// layers and all, was derived apart from the program by
// tests/input/tools/negative_values_outcomes.py, which walks the five inputs
// record by record as docs/input.md lays them out, names each real by its
// record and place, and gives -1 the outcome of the sign rules of
// docs/input.md (its table of values whose sign is fixed, the soil-model
// table, and the older checks of a record: a pile length above 0, the
// smallest load increment, increasing curvatures, the plate's ranges). The
// script agrees with all 1024 lines, and make test runs it against the list
// (test input.negative_values_outcomes). The script also checks the value's
// place in its record that a refusal names ("VALUE k OF THE RECORD IS");
// the rest of each message's wording is the program's and is not derived.
// When soil layers written upward or overlapping came to be refused, 17
// lines (a layer's top or bottom changed to -1) went from 0 to 46: their
// status was first derived by the script from the depth rule of
// docs/input.md (a layer's bottom below its top, its top at or below the
// bottom of the layer before it); their messages were then written by the
// program's run, and the script checks in each what docs/input.md says it
// names, derived from the input file: the layer's number, its depths as
// written with -1.0 in place and the file's unit, and for an overlap the
// layer before, its depths and the line of its depth record. The connecting
// words of those messages are the program's.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/read_input.h"
#include "model/run_error_detail.h"
#include "model/run_file_names.h"
#include "support/input_fixture.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

const std::string SOURCE = ZORVA_SOURCE_DIR;

const char* const INPUTS[] = {
    "examples/example2d.inp",   "examples/example3d.inp",   "examples/example3d_plate.inp",
    "tests/runs/one_pile_2d.inp", "tests/runs/results2d.inp",
};

// A token is written as a real when it holds a point or an exponent.
bool written_as_real(const std::string& t) {
    bool digit = false, mark = false;
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char c = t[k];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.') {
            mark = true;
        } else if ((c == 'E' || c == 'e') && digit && k + 1 < t.size()) {
            mark = true;
        } else if (!((c == '-' || c == '+') && (k == 0 || t[k - 1] == 'E' || t[k - 1] == 'e'))) {
            return false;
        }
    }
    return digit && mark;
}

struct Token {
    int line;    // 1-based line of the file
    int index;   // 1-based value on that line
    std::size_t begin, end;
};

// The reals of a line of values: lines that begin with a letter, '*' or a
// quote (titles, section headers, names) hold none.
std::vector<Token> reals_of(const std::string& text, int line_no) {
    std::vector<Token> out;
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return out;
    const char c = text[first];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')) return out;
    int index = 0;
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && (text[k] == ' ' || text[k] == ',' || text[k] == '\t')) ++k;
        if (k >= text.size()) break;
        const std::size_t b = k;
        while (k < text.size() && text[k] != ' ' && text[k] != ',' && text[k] != '\t') ++k;
        ++index;
        if (written_as_real(text.substr(b, k - b))) out.push_back({line_no, index, b, k});
    }
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// Status and the last detail line (the message) of reading the text.
std::string outcome_of(const std::string& text) {
    InputFixture fx(text);
    RUN_FILE_NAMES.PATH(24) = fx.folder.path("run.crv");
    int st = 0;
    READ_INPUT(st);
    if (st == 0) return "0";
    std::string detail = InputFixture::error_detail();
    if (!detail.empty() && detail.back() == '\n') detail.pop_back();
    const std::size_t nl = detail.rfind('\n');
    return std::to_string(st) + " " + (nl == std::string::npos ? detail : detail.substr(nl + 1));
}

TEST(InputValueRules, EveryRealOfTheExampleInputsChangedToMinusOne) {
    std::string actual;
    int changes = 0, refused = 0;
    for (const char* name : INPUTS) {
        const std::vector<std::string> lines = lines_of(READ_WHOLE_FILE(SOURCE + "/" + name));
        ASSERT_FALSE(lines.empty()) << name;
        ASSERT_EQ(outcome_of(joined(lines)), "0") << name;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            for (const Token& t : reals_of(lines[l], int(l) + 1)) {
                std::vector<std::string> changed = lines;
                changed[l] = lines[l].substr(0, t.begin) + "-1" + lines[l].substr(t.end);
                const std::string outcome = outcome_of(joined(changed));
                ++changes;
                if (outcome != "0") ++refused;
                actual += std::string(name) + ":" + std::to_string(t.line) + ":" + std::to_string(t.index) + " " +
                          lines[l].substr(t.begin, t.end - t.begin) + " -> " + outcome + "\n";
            }
        }
    }
    const std::string expected_path = SOURCE + "/tests/input/expected/negative_values.txt";
    const std::string expected = READ_WHOLE_FILE(expected_path);
    if (actual != expected) {
        std::ofstream(testing::TempDir() + "negative_values.actual") << actual;
        ADD_FAILURE() << "the outcomes differ from " << expected_path << "; this run's are in "
                      << testing::TempDir() + "negative_values.actual";
    }
    // Most reals of the examples are loads, coordinates, tolerances and the
    // like; a good share are quantities with a sign.
    EXPECT_GT(changes, 300);
    EXPECT_GT(refused, 100);
    std::printf("%d reals changed to -1, %d refused\n", changes, refused);
}

// The minimal input with its soil layers replaced and, after the generation
// list, the given sections (user curves need control item 6 or 7).
std::string with_soil(const std::string& layers, const std::string& control = "1 2 0 0 0 0 0",
                      const std::string& tail = "") {
    std::string text = MINIMAL_INPUT;
    text.replace(text.find("1 2 0 0 0 0 0"), 13, control);
    text.replace(text.find("SOIL LAYERS\n0\n"), 15, "SOIL LAYERS\n" + layers);
    return text + tail;
}

// The values of a soil layer keep their sign rule only in the models that
// read them as magnitudes: each of the nine values of the top row of a layer
// of each model is written -1 in turn. The table below is the review of what
// each model reads: the unit weight always; the strength where it is a
// cohesion or a rock strength (the elastic subgrade reads 0 or less as "no
// maximum", sand and the user curves do not read it); the friction angle of
// sand and silt; k only where it is not estimated (the elastic subgrade); the
// rock modulus, krm and RQD of the weak rock; e50 where no estimate is made
// (the elastic subgrade, a code outside 1 to 14); J where it is the J factor;
// the side friction and tip resistance where they are taken as given.
TEST(InputValueRules, LayerValuesRefusedOnlyWhereTheModelReadsAMagnitude) {
    struct Refused {
        int value;
        const char* quantity;
    };
    struct Case {
        int model;
        std::vector<Refused> refused;
    };
    const Refused gamma{1, "THE EFFECTIVE UNIT WEIGHT"}, strength{2, "THE STRENGTH"}, phi{3, "THE FRICTION ANGLE"},
        side{8, "THE ULTIMATE UNIT SIDE FRICTION"}, tip{9, "THE ULTIMATE UNIT TIP RESISTANCE"},
        j{7, "THE J FACTOR"}, e50{6, "E50"};
    const Case cases[] = {
        {1, {gamma, strength}},
        {2, {gamma, strength}},
        {3, {gamma, strength}},
        {4, {gamma, phi}},
        {5, {gamma, side}},
        {6, {gamma, strength}},
        {7, {gamma, strength, phi}},
        {8, {gamma, phi}},
        {9,
         {gamma, strength, {5, "YOUNG'S MODULUS OF THE ROCK"}, {6, "KRM OF THE WEAK ROCK"},
          {7, "RQD OF THE WEAK ROCK"}}},
        {10, {gamma, strength}},
        {11, {gamma}},
        {12, {gamma, {4, "THE SUBGRADE MODULUS K"}, e50, side, tip}},
        {13, {gamma, strength, j}},
        {14, {gamma, strength, j}},
        {15, {gamma, strength, e50, side, tip}},
    };
    const double given[] = {60, 500, 30, 100, 5000, 0.005, 50, 200, 900};
    for (const Case& c : cases) {
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE("model " + std::to_string(c.model) + ", value " + std::to_string(k));
            std::ostringstream row;
            for (int v = 1; v <= 9; ++v) row << (v == k ? -1.0 : given[v - 1]) << (v < 9 ? " " : "\n");
            std::ostringstream bottom;
            for (int v = 1; v <= 9; ++v) bottom << given[v - 1] << (v < 9 ? " " : "\n");
            const std::string layer = "1\n1 " + std::to_string(c.model) + "\n0 10\n2 9\n" + row.str() + bottom.str();
            std::string expected = "0";
            for (const Refused& r : c.refused) {
                if (r.value != k) continue;
                expected = "46 VALUE ROW 1 OF SOIL LAYER 1: VALUE " + std::to_string(k) +
                           " OF THE RECORD IS -1.000000E+00; " + r.quantity + " MUST BE 0 OR MORE";
            }
            EXPECT_EQ(outcome_of(with_soil(layer)), expected);
        }
    }
}

// A weak rock has no estimate of its rock modulus or its krm: both are
// needed above 0 at the top and the bottom of the layer.
TEST(InputValueRules, WeakRockNeedsItsModulusAndKrm) {
    const std::string where = "SOIL LAYER 1 (WEAK ROCK, SOIL MODEL 9): ";
    const std::string need = "; A WEAK ROCK NEEDS IT ABOVE 0 AT ITS TOP AND ITS BOTTOM";
    struct Case {
        const char* name;
        std::string layer;
        std::string outcome;
    };
    const Case cases[] = {
        {"modulus and krm given", "1\n1 9\n0 10\n2 7\n60 1000 0 0 5000 0.0005 50\n60 1000 0 0 6000 0.0005 50\n", "0"},
        {"modulus 0 at the bottom", "1\n1 9\n0 10\n2 7\n60 1000 0 0 5000 0.0005 50\n60 1000 0 0 0 0.0005 50\n",
         "46 " + where + "YOUNG'S MODULUS OF THE ROCK (VALUE 5) IS 0 AT THE BOTTOM OF THE LAYER" + need},
        {"krm 0 at the top", "1\n1 9\n0 10\n2 7\n60 1000 0 0 5000 0 50\n60 1000 0 0 5000 0.0005 50\n",
         "46 " + where + "KRM (VALUE 6) IS 0 AT THE TOP OF THE LAYER" + need},
        {"one row: the bottom is not given", "1\n1 9\n0 10\n1 7\n60 1000 0 0 5000 0.0005 50\n",
         "46 " + where + "YOUNG'S MODULUS OF THE ROCK (VALUE 5) IS 0 AT THE BOTTOM OF THE LAYER (NOT GIVEN)" + need},
        {"krm not given", "1\n1 9\n0 10\n2 5\n60 1000 0 0 5000\n60 1000 0 0 5000\n",
         "46 " + where + "KRM (VALUE 6) IS 0 AT THE TOP OF THE LAYER (NOT GIVEN)" + need},
        {"a negative modulus is a sign fault first", "1\n1 9\n0 10\n2 7\n60 1000 0 0 -5 0.0005 50\n",
         "46 VALUE ROW 1 OF SOIL LAYER 1: VALUE 5 OF THE RECORD IS -5.000000E+00; YOUNG'S MODULUS OF THE ROCK MUST BE "
         "0 OR MORE"},
        {"another model needs neither", "1\n1 1\n0 10\n2 7\n60 1000 0 0 0 0 0\n60 1000 0 0 0 0 0\n", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome_of(with_soil(c.layer)), c.outcome);
    }
}

// A point of a user axial or torsion curve resists its motion: its load
// (torque) never has the sign opposite to its displacement (rotation); a
// curve over uplift and bearing reads as written.
TEST(InputValueRules, UserCurvePointsResistTheirMotion) {
    const std::string ls = "USER LOAD-SETTLEMENT CURVES\n1\n1 3\n";
    EXPECT_EQ(outcome_of(with_soil("0\n", "1 2 0 0 0 1 0", ls + "-100 -0.5\n0 0\n250 1.0\n")), "0");
    EXPECT_EQ(outcome_of(with_soil("0\n", "1 2 0 0 0 1 0", ls + "-100 -0.5\n0 0\n-250 1.0\n")),
              "46 POINT 3 OF USER LOAD-SETTLEMENT CURVE 1: VALUE 1 OF THE RECORD IS -2.500000E+02 AND VALUE 2 IS "
              "1.000000E+00; THE LOAD OF A POINT MUST HAVE THE SIGN OF ITS DISPLACEMENT");
    std::string three_d = with_soil("0\n", "1 3 0 0 0 0 1", "TORSION LIST\n0\nUSER TORQUE-ROTATION CURVES\n1\n1 2\n"
                                                          "0 0\n5000 -0.01\n");
    EXPECT_EQ(outcome_of(three_d), "46 POINT 2 OF USER TORQUE-ROTATION CURVE 1: VALUE 1 OF THE RECORD IS 5.000000E+03 "
                                   "AND VALUE 2 IS -1.000000E-02; THE TORQUE OF A POINT MUST HAVE THE SIGN OF ITS "
                                   "ROTATION");
}

// A record that cannot be read after a comma between two digits asks whether
// it was a decimal comma, quoting the text (and naming its line when the
// record went on over another line).
TEST(InputValueRules, UnreadableRecordAfterADigitCommaNamesTheComma) {
    std::string text = MINIMAL_INPUT;
    text.replace(text.find("PILE CAP\n0 0 0 0 0 0\n"), 21, "PILE CAP\n6,0 4.0\n1.2 0.0 0.0 0\n");
    EXPECT_EQ(outcome_of(text),
              "43 EXPECTED AN INTEGER, FOUND \"0.0\"; A DECIMAL COMMA? THE FREE FORMAT READS '6,0' (LINE 6) AS TWO "
              "VALUES");
    text = MINIMAL_INPUT;
    text.replace(text.find("PILE CAP\n0 0 0 0 0 0\n"), 21, "PILE CAP\n6 4 1 0 0 1.5\n");
    EXPECT_EQ(outcome_of(text), "43 EXPECTED AN INTEGER, FOUND \"1.5\"");  // no comma, no word of one
}

// Lines after the last section are not read: the first one that holds
// anything is named in the log and the echo, and the run goes on.
TEST(InputValueRules, LinesAfterTheLastSectionAreNamed) {
    const std::string warning =
        "     WARNING: LINE 25 OF THE INPUT DATA FILE: \"P-Y MODIFIERS\" FOLLOWS THE LAST SECTION THE CONTROL RECORD CALLS "
        "FOR (LOAD-SETTLEMENT CURVES TO GENERATE); IT IS NOT READ, NOR ANY LINE AFTER IT.\n";
    {
        InputFixture fx(std::string(MINIMAL_INPUT) + "\n   \nP-Y MODIFIERS\n1 12\n2 0.5\n");
        UNIT_OPEN(ECHO_FILE, fx.folder.path("run.echo"), UnitMode::WRITE_NEW);
        RUN_FILE_NAMES.PATH(24) = fx.folder.path("run.crv");
        int st = 0;
        READ_INPUT(st);
        EXPECT_EQ(st, 0);
        UNIT_CLOSE(ECHO_FILE);
        const std::string log = fx.runtime_log();
        EXPECT_NE(log.find("GENERATE" + std::string(46, ' ') + "\n" + warning), std::string::npos) << log;
        EXPECT_NE(fx.folder.read_file("run.echo").find(warning), std::string::npos);
    }
    // Only blank lines after it: nothing to say.
    InputFixture fx(std::string(MINIMAL_INPUT) + "\n  \t \n\n");
    RUN_FILE_NAMES.PATH(24) = fx.folder.path("run.crv");
    int st = 0;
    READ_INPUT(st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(fx.runtime_log().find("WARNING"), std::string::npos);
}

}  // namespace
