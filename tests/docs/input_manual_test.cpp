// The manual of the input file against the example inputs: the annotated
// listing of each example, read block after block, is the example file line
// for line, and every block is followed by its explanation. And against the
// engine: every code the reader accepts, taken from the engine's own tables
// and constants, has its row in the manual's table of that code.
//
// A listing block opens with a line "```listing <path>" and closes with a
// line "```"; the lines between are lines of the file at <path>, verbatim.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/ftext.h"
#include "docs/manual_text.h"
#include "model/load_type_name.h"
#include "model/print_every_copy.h"
#include "model/result_labels.h"
#include "model/stiffness_parameters.h"
#include "model/unit_labels.h"
#include "report/unit_labels.h"

namespace {

using manual_text::codes_of;
using manual_text::read_file;
using manual_text::split_lines;
using manual_text::table_after;

const std::string kOpen = "```listing ";
const std::string kClose = "```";

struct Listings {
    std::map<std::string, std::vector<std::string>> lines;  // per path, in order
    std::vector<std::string> faults;                        // malformed blocks
};

// Gathers the listing blocks of a manual. A block that is not closed, or one
// that is not followed by a line of text before the next block or heading, is
// a fault.
Listings parse_listings(const std::string& manual) {
    Listings out;
    const std::vector<std::string> doc = split_lines(manual);
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].rfind(kOpen, 0) != 0) continue;
        const std::string path = doc[i].substr(kOpen.size());
        const size_t open_line = i + 1;
        size_t j = i + 1;
        while (j < doc.size() && doc[j] != kClose) out.lines[path].push_back(doc[j++]);
        if (j == doc.size()) {
            out.faults.push_back("block at line " + std::to_string(open_line) + " is not closed");
            break;
        }
        // The explanation: the first non-blank line after the block must be
        // prose, not another block or a heading.
        size_t k = j + 1;
        while (k < doc.size() && doc[k].empty()) ++k;
        if (k == doc.size() || doc[k].rfind("```", 0) == 0 || doc[k].rfind("#", 0) == 0)
            out.faults.push_back("block at line " + std::to_string(open_line) + " has no explanation");
        i = j;
    }
    return out;
}

// Empty when the listed lines are the file's lines, in order and complete;
// otherwise the first difference.
std::string compare_listing(const std::vector<std::string>& listed, const std::vector<std::string>& file) {
    const size_t n = std::min(listed.size(), file.size());
    for (size_t i = 0; i < n; ++i) {
        if (listed[i] != file[i])
            return "file line " + std::to_string(i + 1) + " is \"" + file[i] + "\", the listing has \"" + listed[i] +
                   "\"";
    }
    if (listed.size() < file.size())
        return "the listing ends before file line " + std::to_string(n + 1) + " \"" + file[n] + "\"";
    if (listed.size() > file.size()) return "the listing has lines after the end of the file: \"" + listed[n] + "\"";
    return "";
}

TEST(InputManual, AnnotatedListingsAreTheExamplesLineForLine) {
    const std::string root = ZORVA_SOURCE_DIR;
    const std::string manual = read_file(root + "/docs/input.md");
    ASSERT_FALSE(manual.empty()) << "docs/input.md not found";
    const Listings found = parse_listings(manual);
    for (const std::string& fault : found.faults) ADD_FAILURE() << fault;

    const std::vector<std::string> examples = {"examples/example2d.inp", "examples/example3d.inp"};
    for (const std::string& path : examples) {
        SCOPED_TRACE(path);
        const std::vector<std::string> file = split_lines(read_file(root + "/" + path));
        ASSERT_FALSE(file.empty());
        const auto it = found.lines.find(path);
        ASSERT_NE(it, found.lines.end()) << "no listing of " << path << " in docs/input.md";
        EXPECT_EQ(compare_listing(it->second, file), "");
    }
    // A listing of any other path would be checked against nothing.
    for (const auto& [path, lines] : found.lines) {
        EXPECT_TRUE(path == examples[0] || path == examples[1]) << "listing of an unknown file: " << path;
    }
}

// The checks themselves, on small manuals: each fault a manual can have is
// found, and a good manual passes.
TEST(InputManual, ListingCheckFindsEachKindOfFault) {
    const std::vector<std::string> file = {"TITLE", "* HEADER", "1 2 3"};
    struct Case {
        const char* name;
        const char* manual;
        bool compare_fails;
        bool malformed;
    };
    const Case cases[] = {
        {"good, two blocks", "```listing f\nTITLE\n* HEADER\n```\n\nTitle.\n\n```listing f\n1 2 3\n```\nRecord.\n",
         false, false},
        {"a line missing", "```listing f\nTITLE\n1 2 3\n```\nText.\n", true, false},
        {"two lines swapped", "```listing f\n* HEADER\nTITLE\n1 2 3\n```\nText.\n", true, false},
        {"a line changed", "```listing f\nTITLE\n* HEADER\n1 2 4\n```\nText.\n", true, false},
        {"a line too many", "```listing f\nTITLE\n* HEADER\n1 2 3\n4\n```\nText.\n", true, false},
        {"the last lines missing", "```listing f\nTITLE\n```\nText.\n", true, false},
        {"a block without explanation", "```listing f\nTITLE\n* HEADER\n```\n```listing f\n1 2 3\n```\nText.\n",
         false, true},
        {"explanation replaced by a heading", "```listing f\nTITLE\n* HEADER\n1 2 3\n```\n\n## Next\n", false, true},
        {"a block not closed", "```listing f\nTITLE\n* HEADER\n1 2 3\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Listings found = parse_listings(c.manual);
        EXPECT_EQ(!found.faults.empty(), c.malformed);
        const auto it = found.lines.find("f");
        ASSERT_NE(it, found.lines.end());
        EXPECT_EQ(!compare_listing(it->second, file).empty(), c.compare_fails);
    }
}

// The codes of CODES that have no row in the table after HEADING, and for
// the codes with a text of their own (TEXTS, same order, "" for none) those
// whose row does not hold that text.
std::vector<std::string> missing_codes(const std::string& manual, const std::string& heading,
                                       const std::vector<int>& codes, const std::vector<std::string>& texts = {}) {
    std::map<int, std::string> rows;
    for (const auto& cells : table_after(manual, heading)) {
        if (cells.empty()) continue;
        std::string whole;
        for (const std::string& c : cells) whole += c + " | ";
        for (const int code : codes_of(cells[0])) rows[code] = whole;
    }
    std::vector<std::string> missing;
    for (size_t k = 0; k < codes.size(); ++k) {
        const auto row = rows.find(codes[k]);
        if (row == rows.end()) {
            missing.push_back(heading + ": no row for " + std::to_string(codes[k]));
        } else if (k < texts.size() && !texts[k].empty() && row->second.find(texts[k]) == std::string::npos) {
            missing.push_back(heading + ": the row of " + std::to_string(codes[k]) + " does not say \"" + texts[k] +
                              "\"");
        }
    }
    return missing;
}

std::vector<int> range(int first, int last) {
    std::vector<int> codes;
    for (int c = first; c <= last; ++c) codes.push_back(c);
    return codes;
}

std::string trimmed(std::string_view text) {
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    return std::string(text.substr(a, text.find_last_not_of(' ') - a + 1));
}

// Every code the engine gives a meaning of its own, with its table heading.
std::vector<std::string> codes_missing_from(const std::string& manual) {
    std::vector<std::string> missing;
    const auto add = [&missing](const std::vector<std::string>& more) {
        missing.insert(missing.end(), more.begin(), more.end());
    };

    // Load types: every code whose name is not the generic one, with its name.
    FText<32> generic;
    GET_LOAD_TYPE_NAME(-1, generic);
    std::vector<int> types;
    std::vector<std::string> names;
    for (int code = -100; code <= 1000; ++code) {
        FText<32> name;
        GET_LOAD_TYPE_NAME(code, name);
        if (name.trimmed() == generic.trimmed()) continue;
        types.push_back(code);
        names.push_back(std::string(name.trimmed()));
    }
    add(missing_codes(manual, "#### Load type codes", types, names));

    add(missing_codes(manual, "#### Print options", {PRINT_CAP_ONLY, PRINT_PILE_TOPS, PRINT_ALONG_PILES}));

    // Stiffness options: none, every flexibility option, the first option of
    // the levels.
    std::vector<int> options = range(0, MAX_FLEXIBILITY_OPTION + 1);
    add(missing_codes(manual, "#### Foundation stiffness options", options));

    // The control values of the levels; the row of the method names both
    // methods.
    std::vector<std::string> control_texts(STIFFNESS_CONTROL_VALUES);
    control_texts[0] = std::to_string(STIFFNESS_BY_TARGET) + " target deflection";
    add(missing_codes(manual, "#### Control values of the stiffness levels", range(1, STIFFNESS_CONTROL_VALUES),
                      control_texts));
    const auto method_row = table_after(manual, "#### Control values of the stiffness levels");
    if (method_row.empty() || method_row[0].size() < 2 ||
        method_row[0][1].find(std::to_string(STIFFNESS_BY_LEVELS)) == std::string::npos)
        missing.push_back("the method row does not name the load-level method " + std::to_string(STIFFNESS_BY_LEVELS));

    // Result columns, each with its heading words in three dimensions.
    SET_UNIT_LABELS(1, 0);
    SET_RESULT_LABELS(3);
    std::vector<std::string> headings;
    for (int q = 1; q <= MAX_RESULT_QUANTITIES; ++q)
        headings.push_back(trimmed(RESULT_LABELS.RESULT_HEAD1(q).view()) + " " +
                           trimmed(RESULT_LABELS.RESULT_HEAD2(q).view()));
    add(missing_codes(manual, "## Result columns", range(1, MAX_RESULT_QUANTITIES), headings));
    return missing;
}

TEST(InputManual, EveryCodeTheReaderAcceptsIsListed) {
    const std::string manual = read_file(std::string(ZORVA_SOURCE_DIR) + "/docs/input.md");
    ASSERT_FALSE(manual.empty()) << "docs/input.md not found";
    for (const std::string& fault : codes_missing_from(manual)) ADD_FAILURE() << fault;
}

// The check on a manual with one row taken out of each table: each table
// reports its lost code.
TEST(InputManual, CodeCheckFindsARowTakenOut) {
    const std::string manual = read_file(std::string(ZORVA_SOURCE_DIR) + "/docs/input.md");
    ASSERT_FALSE(manual.empty());
    struct Case {
        std::string row;    // the start of the row taken out
        std::string fault;  // the start of the fault it gives
    };
    const std::vector<Case> cases = {
        {"| 7 | Soils, Hsl |", "#### Load type codes: no row for 7"},
        {"| 2 | as 1,", "#### Print options: no row for 2"},
        {"| 1 to 10 |", "#### Foundation stiffness options: no row for 1"},
        {"| 12 | target method only", "#### Control values of the stiffness levels: no row for 12"},
        {"| 17 | - | SOIL REACT", "## Result columns: no row for 17"},
        {"| 11 | Temperature", "#### Load type codes: no row for 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const size_t at = manual.find("\n" + c.row);
        ASSERT_NE(at, std::string::npos);
        const size_t end = manual.find('\n', at + 1);
        const std::string cut = manual.substr(0, at) + manual.substr(end);
        const std::vector<std::string> faults = codes_missing_from(cut);
        ASSERT_FALSE(faults.empty());
        EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
    }
    // A changed heading word is found too.
    std::string changed = manual;
    const size_t at = changed.find("| 9 | BENDING MOMENT | MOMENT z-DIR |");
    ASSERT_NE(at, std::string::npos);
    changed.replace(changed.find("MOMENT z-DIR", at), 12, "MOMENT Z-DIR");
    const std::vector<std::string> faults = codes_missing_from(changed);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("the row of 9"), std::string::npos) << faults[0];
}

}  // namespace
