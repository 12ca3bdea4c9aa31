// Where an input error points: edits of one small 2D model of four piles
// (tests/runs/input_places/four_piles_2d.inp), each run through IZORVA. A
// value that names an entry of another table is checked once that table is
// read, or when the piles are built, and the message names the section, the
// record and the line where the value itself stands, and the group row as the
// input numbers it; a data line read as a section header, a missing section
// and a soil value row one value short are named as such. Numbers after the
// last value of a record are warned of in the runtime log and the echo. An
// empty file, a file that ends in its titles, a byte-order mark and a
// section left out of the 2D example are named as what they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "input/read_input.h"
#include "support/input_fixture.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/whole_run.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

const fs::path INPUT_DIR = fs::path(ZORVA_SOURCE_DIR) / "tests" / "runs" / "input_places";

std::string base_input() { return READ_WHOLE_FILE((INPUT_DIR / "four_piles_2d.inp").string()); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// One edit of the model: line LINE (1-based) becomes TEXT, or goes when TEXT
// is null.
struct Edit {
    int line;
    const char* text;
};

std::string edited(const std::vector<Edit>& edits) {
    std::vector<std::string> lines = lines_of(base_input());
    std::vector<Edit> order = edits;
    std::sort(order.begin(), order.end(), [](const Edit& a, const Edit& b) { return a.line > b.line; });
    for (const Edit& e : order) {
        EXPECT_LE(e.line, int(lines.size()));
        if (e.line > int(lines.size())) continue;
        if (e.text == nullptr) {
            lines.erase(lines.begin() + (e.line - 1));
        } else {
            lines[std::size_t(e.line - 1)] = e.text;
        }
    }
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

struct Outcome {
    int status = -1;
    std::vector<std::string> message;  // the log's lines after "* ERROR IN ANALYSIS *", trimmed
    std::string log;
    std::string echo;
};

// The log's lines after "* ERROR IN ANALYSIS *", trimmed.
std::vector<std::string> message_of(const std::string& text) {
    std::vector<std::string> message;
    const std::vector<std::string> log = lines_of(text);
    auto at = std::find_if(log.begin(), log.end(),
                           [](const std::string& l) { return trim(l) == "* ERROR IN ANALYSIS *"; });
    if (at != log.end()) {
        for (++at; at != log.end(); ++at) message.push_back(trim(*at));
    }
    return message;
}

Outcome run(const std::string& input) {
    RunFolder folder;
    folder.write_names(folder.default_names());
    folder.write_file("run.inp", input);
    Outcome o;
    o.status = IZORVA(ZORVA_REQUEST_CODE);
    o.log = folder.read_file("run.log");
    o.echo = folder.read_file("run.echo");
    o.message = message_of(o.log);
    return o;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(InputErrorPlaces, TheModelAsWrittenRunsWithoutAWarning) {
    const Outcome o = run(base_input());
    EXPECT_EQ(o.status, 0) << joined(o.message);
    EXPECT_EQ(o.log.find("WARNING: LINE"), std::string::npos) << o.log;
}

struct Case {
    const char* name;
    std::vector<Edit> edits;
    int status;
    // Lines of the message, in this order (each the whole line, trimmed).
    std::vector<std::string> lines;
};

TEST(InputErrorPlaces, EachMessageNamesTheLineOfTheValueAtFault) {
    const std::vector<Case> cases = {
        {"a group row names a pile property the input does not hold",
         {{33, "2 1 2 0 0 0 1"}},
         46,
         {"SECTION: * PILE GROUPS", "RECORD 5 OF THE SECTION (INTEGERS OF GROUP ROW 2), LINE 33 OF THE FILE",
          "GROUP ROW 2: ITS PILE PROPERTY IS 2; IT MUST BE FROM 1 TO 1 (THE NUMBER OF PILE PROPERTIES)"}},
        {"a pile section names a cross section the input does not hold",
         {{47, "20.0 50.0 3"}},
         46,
         {"SECTION: * PILE PROPERTIES", "RECORD 5 OF THE SECTION (SECTION 2 OF PILE PROPERTY 1), LINE 47 OF THE FILE",
          "SECTION 2 OF PILE PROPERTY 1: ITS CROSS SECTION IS 3; IT MUST BE FROM 1 TO 2 (THE NUMBER OF CROSS "
          "SECTIONS)"}},
        {"a distributed-load entry names a set the input does not hold",
         {{19, "1 1 1 4 1 3 1.0 0 0.0"}},
         46,
         {"SECTION: * LOAD CASES", "RECORD 12 OF THE SECTION (DISTRIBUTED LOAD 1 OF LOAD CASE 1), LINE 19 OF THE FILE",
          "DISTRIBUTED LOAD 1 OF LOAD CASE 1: SET_Y IS 3 AND SET_Z IS 0; A SET NUMBER MUST BE FROM 0 (NO SET) TO 1 "
          "(THE NUMBER OF SETS OF DISTRIBUTED LOAD)"}},
        {"a group row names generated curve 0",
         {{36, "2 1 1 0 0 0 0"}},
         46,
         {"SECTION: * PILE GROUPS", "RECORD 8 OF THE SECTION (INTEGERS OF GROUP ROW 3), LINE 36 OF THE FILE",
          "GROUP ROW 3: GENERATED AXIAL LOAD-SETTLEMENT CURVE 0 IS NOT IN THE GENERATION LIST, WHICH HAS 1 "
          "ENTRIES"}},
        {"the generation list is empty",
         {{75, "0"}, {76, nullptr}},
         46,
         {"SECTION: * PILE GROUPS", "RECORD 2 OF THE SECTION (INTEGERS OF GROUP ROW 1), LINE 30 OF THE FILE",
          "GROUP ROW 1: GENERATED AXIAL LOAD-SETTLEMENT CURVE 1 IS NOT IN THE GENERATION LIST, WHICH HAS 0 "
          "ENTRIES"}},
        {"a cross section without a diameter",
         {{58, "0.0 15.25 0.0 0.0 0.0 0.0 0.0 0.0"}},
         46,
         {"SECTION: * CROSS SECTIONS", "RECORD 10 OF THE SECTION (DIMENSIONS OF CROSS SECTION 2), LINE 58 OF THE FILE",
          "ITS DIAMETER IS ZERO, BUT GROUP ROW 1 (PILE PROPERTY 1, SECTION 2) NEEDS IT FOR ITS P-Y CURVES"}},
        {"the count of group rows one too small",
         {{29, "3"}},
         43,
         {"SECTION: 2 1 1 0 0 0 1", "RECORD 1 OF THE SECTION (NUMBER OF PILE PROPERTIES), LINE 40 OF THE FILE",
          "EXPECTED AN INTEGER, FOUND \"0.0\"",
          "LINE 39, READ AS A SECTION HEADER LINE, DOES NOT LOOK LIKE ONE: IT HOLDS ONLY NUMBERS. A COUNT OF THE "
          "SECTION BEFORE IT (* PILE GROUPS) MAY BE ONE TOO SMALL, OR A HEADER LINE IS MISSING"}},
        {"the moment-curvature section left out",
         {{77, nullptr}, {78, nullptr}, {79, nullptr}, {80, nullptr}},
         42,
         {"AFTER SECTION: * LOAD-SETTLEMENT CURVES TO GENERATE",
          "LINE 77 OF THE FILE: THE FILE ENDS WHERE A SECTION HEADER LINE WAS EXPECTED, THAT OF SECTION 17, "
          "MOMENT-CURVATURE DATA OF THE CROSS SECTIONS (PRESENT BECAUSE THE NUMBER OF CROSS SECTIONS IS 2)"}},
        {"a soil value row one value short, the layer after it",
         {{67, "50.0 400.0 0.0 0.0 0.0 0.02 0.0 0.0"}},
         43,
         {"SECTION: * SOIL LAYERS", "RECORD 5 OF THE SECTION (VALUE ROW 1 OF SOIL LAYER 1), LINE 67 OF THE FILE",
          "THE RECORD HOLDS 8 VALUES ON LINE 67 WHERE 9 ARE EXPECTED: IT TOOK THE REST FROM LINE 68, AND THE RECORDS "
          "AFTER IT ARE READ A LINE LATE",
          "READING STOPPED AT RECORD 7 (LABEL AND SOIL MODEL OF SOIL LAYER 2), LINE 73 OF THE FILE: EXPECTED AN "
          "INTEGER, FOUND \"62.5\""}},
        {"the last soil value row one value short",
         {{73, "62.5 0.0 36.0 60.0 0.0 0.0 0.0 0.0"}},
         43,
         {"SECTION: * SOIL LAYERS", "RECORD 11 OF THE SECTION (VALUE ROW 2 OF SOIL LAYER 2), LINE 73 OF THE FILE",
          "THE RECORD HOLDS 8 VALUES ON LINE 73 WHERE 9 ARE EXPECTED; VALUE 9, LOOKED FOR ON LINE 74: EXPECTED A "
          "REAL NUMBER, FOUND \"*\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = run(edited(c.edits));
        EXPECT_EQ(o.status, c.status);
        // The expected lines stand in the message in their order.
        auto from = o.message.begin();
        for (const std::string& line : c.lines) {
            const auto at = std::find(from, o.message.end(), line);
            EXPECT_NE(at, o.message.end()) << "missing: " << line << "\nmessage:\n" << joined(o.message);
            if (at != o.message.end()) from = at + 1;
        }
    }
}

// The lines of a deck from FIRST to LAST (1-based) left out.
std::string without_lines(const std::string& text, int first, int last) {
    std::string out;
    int n = 0;
    for (const std::string& l : lines_of(text)) {
        ++n;
        if (n < first || n > last) out += l + "\n";
    }
    return out;
}

// What a newcomer meets first: an empty file, a file of its first title
// only, a byte-order mark that an editor put before the first title, and a
// section left out, which makes the next header line read as its own and
// the values after it land in the wrong tables. Each message says what is
// so: the file is empty, the line where a record was looked for, and the
// section that may be missing when a header line read in a section's place
// names a later one (only then: a header of other words gives no such hint).
// No file of the run holds the byte-order mark.
TEST(InputErrorPlaces, WhatANewcomerMeetsFirstIsNamedAsSuch) {
    const std::string example = READ_WHOLE_FILE((fs::path(ZORVA_SOURCE_DIR) / "examples" / "example2d.inp").string());
    const std::string titles = lines_of(base_input())[0] + "\n" + lines_of(base_input())[1] + "\n";
    const std::string bom = "\xEF\xBB\xBF";
    const std::string ends_early = "THE INPUT DATA FILE ENDS BEFORE A RECORD IS COMPLETE";
    struct Case {
        const char* name;
        std::string input;
        int status;
        std::vector<std::string> lines;  // as in EachMessageNamesTheLineOfTheValueAtFault
    };
    const std::vector<Case> cases = {
        {"an empty file", "", 42,
         {ends_early, "SECTION: TITLE LINES", "RECORD 1 OF THE SECTION (FIRST TITLE LINE), LINE 1 OF THE FILE",
          "THE FILE IS EMPTY; AN INPUT DATA FILE BEGINS WITH TWO TITLE LINES"}},
        {"the first title only", lines_of(base_input())[0] + "\n", 42,
         {ends_early, "SECTION: TITLE LINES", "RECORD 2 OF THE SECTION (SECOND TITLE LINE), LINE 2 OF THE FILE",
          "THE FILE ENDS WHERE A LINE OF TEXT WAS EXPECTED"}},
        {"the titles and the control header only", titles + "* CONTROL PARAMETERS\n", 42,
         {ends_early, "SECTION: * CONTROL PARAMETERS", "RECORD 1 OF THE SECTION (CONTROL RECORD), LINE 4 OF THE FILE",
          "THE FILE ENDS WHERE AN INTEGER WAS EXPECTED"}},
        {"a byte-order mark before the first title", bom + base_input(), 0, {}},
        {"the distributed load sets left out", without_lines(example, 57, 62), 43,
         {"SECTION: * PILE PROPERTIES",
          "THE HEADER LINE READ FOR SECTION 5 (DISTRIBUTED LOAD SETS), LINE 57, IS \"* PILE GROUPS\", THE NAME OF "
          "SECTION 6: SECTION 5 (DISTRIBUTED LOAD SETS) MAY BE MISSING FROM THE FILE"}},
        {"the distributed load sets and the pile groups left out", without_lines(example, 57, 76), 43,
         {"THE HEADER LINE READ FOR SECTION 5 (DISTRIBUTED LOAD SETS), LINE 57, IS \"* PILE PROPERTIES\", THE NAME "
          "OF SECTION 7: SECTIONS 5 (DISTRIBUTED LOAD SETS) AND 6 (PILE GROUPS) MAY BE MISSING FROM THE FILE"}},
        {"the printed p-y curves left out, which the control record calls for", without_lines(example, 119, 125), 43,
         {"THE HEADER LINE READ FOR SECTION 10 (PRINTED P-Y CURVES), LINE 119, IS \"* LOAD-SETTLEMENT CURVES TO "
          "GENERATE\", THE NAME OF SECTION 12: SECTION 10 (PRINTED P-Y CURVES) MAY BE MISSING FROM THE FILE"}},
        // The header read for section 5 names none; the next one, read for
        // section 6, names section 7: section 5 or 6 is missing.
        {"a section left out before a header of other words",
         edited({{23, nullptr}, {24, nullptr}, {25, nullptr}, {26, nullptr}, {27, nullptr}, {28, "* THE PILE ROWS"}}),
         43,
         {"SECTION: * PILE PROPERTIES",
          "THE HEADER LINE READ FOR SECTION 6 (PILE GROUPS), LINE 37, IS \"* PILE PROPERTIES\", THE NAME OF SECTION "
          "7: ONE OF SECTIONS 5 (DISTRIBUTED LOAD SETS) AND 6 (PILE GROUPS) MAY BE MISSING FROM THE FILE"}},
        // Header lines of other words give no such hint.
        {"a section left out, the headers after it of other words",
         edited({{23, nullptr}, {24, nullptr}, {25, nullptr}, {26, nullptr}, {27, nullptr}, {28, "* ROWS"},
                 {42, "* PROPERTIES"}, {48, "* SECTIONS"}}),
         43, {"SECTION: * PROPERTIES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WholeRun r = RUN_WHOLE_INPUT(c.input);
        EXPECT_EQ(r.status, c.status);
        const std::vector<std::string> message = message_of(r.file("run.log"));
        auto from = message.begin();
        for (const std::string& line : c.lines) {
            const auto found = std::find(from, message.end(), line);
            EXPECT_NE(found, message.end()) << "missing: " << line << "\nmessage:\n" << joined(message);
            if (found != message.end()) from = found + 1;
        }
        const bool hint = std::any_of(c.lines.begin(), c.lines.end(), [](const std::string& l) {
            return l.find("MAY BE MISSING") != std::string::npos;
        });
        if (!hint) {
            EXPECT_EQ(joined(message).find("MAY BE MISSING"), std::string::npos) << joined(message);
        }
        for (std::size_t k = 0; k < r.names.size(); ++k) {
            EXPECT_EQ(r.texts[k].find(bom), std::string::npos) << r.names[k];
            EXPECT_EQ(r.texts[k].find("\\xEF"), std::string::npos) << r.names[k];
        }
        if (c.status == 0) {
            EXPECT_NE(r.file("run.log").find("\n            FOUR PILES UNDER A BENT,"), std::string::npos);
            EXPECT_NE(r.file("run.out").find("FOUR PILES UNDER A BENT,"), std::string::npos);
        }
    }
}

// A record given one value too many: the number left over is not read, and
// the runtime log and the echo say so once, naming the line. A remark in
// words after the values stays silent.
TEST(InputErrorPlaces, NumbersAfterTheLastValueOfARecordAreWarned) {
    const std::string warning =
        "WARNING: LINE 17 OF THE INPUT DATA FILE: \"0.0\" FOLLOWS THE LAST VALUE OF THE RECORD (CONCENTRATED LOAD 1 "
        "OF LOAD CASE 1) AND IS NOT READ. A RECORD TAKES A FIXED NUMBER OF VALUES: CHECK THAT NONE IS WRITTEN TWICE "
        "OR LEFT OUT.";
    const Outcome slip = run(edited({{17, "400000.0 0.0 20000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0"}}));
    EXPECT_EQ(slip.status, 0) << joined(slip.message);
    EXPECT_EQ(COUNT_OF(slip.log, warning), 1) << slip.log;
    EXPECT_EQ(COUNT_OF(slip.echo, warning), 1);
    EXPECT_EQ(COUNT_OF(slip.log, "WARNING: LINE"), 1);

    const Outcome remark = run(edited({{17, "400000.0 20000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 DEAD LOAD, 2 GIRDERS"},
                                       {30, "2 1 1 0 0 0 1 / 1 2 3"}}));
    EXPECT_EQ(remark.status, 0) << joined(remark.message);
    EXPECT_EQ(remark.log.find("WARNING: LINE"), std::string::npos) << remark.log;
}

// Every input of the examples and the tests reads without such a warning:
// none of them writes numbers after a record's values, but for one input
// kept from fuzzing whose sections are shuffled (its control record takes a
// line of 25 integers). Only the input data file is read.
TEST(InputErrorPlaces, NoExampleOrTestInputHasNumbersLeftOver) {
    std::vector<fs::path> inputs;
    for (const char* dir : {"examples", "tests"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(ZORVA_SOURCE_DIR) / dir)) {
            if (e.is_regular_file() && e.path().extension() == ".inp") inputs.push_back(e.path());
        }
    }
    std::sort(inputs.begin(), inputs.end());
    EXPECT_GE(inputs.size(), 10u);
    std::vector<std::string> warned;
    for (const fs::path& p : inputs) {
        InputFixture fx(READ_WHOLE_FILE(p.string()));
        int st = 0;
        READ_INPUT(st);
        if (fx.runtime_log().find("AND IS NOT READ. A RECORD TAKES") != std::string::npos)
            warned.push_back(p.filename().string());
    }
    EXPECT_EQ(warned, std::vector<std::string>{"shuffled_sections_3d.inp"});
}

}  // namespace
