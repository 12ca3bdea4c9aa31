// The manual of the input file against the example inputs: the annotated
// listing of each example, read block after block, is the example file line
// for line, and every block is followed by its explanation.
//
// A listing block opens with a line "```listing <path>" and closes with a
// line "```"; the lines between are lines of the file at <path>, verbatim.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kOpen = "```listing ";
const std::string kClose = "```";

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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

}  // namespace
