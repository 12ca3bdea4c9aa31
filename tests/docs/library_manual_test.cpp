// The manual of the library against the code: its program listings are the
// example programs verbatim, its entry and request code are those of the
// engine's header, its status table holds every status the engine has and
// no other, and its table of run files names the files the host names.
//
// A program listing opens with a line "```<language> <path>" and closes with
// a line "```"; the text between is the file at <path>, byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "docs/manual_text.h"
#include "names_records.h"

namespace {

using manual_text::codes_of;
using manual_text::read_file;
using manual_text::split_lines;
using manual_text::table_after;

const std::string kManual = "docs/library.md";

std::string source_file(const std::string& relative) { return read_file(std::string(ZORVA_SOURCE_DIR) + "/" + relative); }

// The program listings of a manual, by path: "```c examples/x.c" opens one.
// A listing that is not closed is kept with the text "<not closed>".
std::map<std::string, std::string> program_listings(const std::string& manual) {
    static const std::regex opener("```[a-z]+ (\\S+)");
    std::map<std::string, std::string> listings;
    const std::vector<std::string> doc = split_lines(manual);
    for (std::size_t i = 0; i < doc.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(doc[i], m, opener)) continue;
        std::string text;
        std::size_t j = i + 1;
        while (j < doc.size() && doc[j] != "```") text += doc[j++] + "\n";
        listings[m[1]] = j == doc.size() ? "<not closed>" : text;
        i = j;
    }
    return listings;
}

TEST(LibraryManual, ProgramListingsAreTheExamplesVerbatim) {
    const std::string manual = source_file(kManual);
    ASSERT_FALSE(manual.empty()) << kManual << " not found";
    const std::map<std::string, std::string> listings = program_listings(manual);
    for (const std::string path : {"examples/minimal_host.c", "examples/python_host.py"}) {
        SCOPED_TRACE(path);
        const auto it = listings.find(path);
        ASSERT_NE(it, listings.end()) << "no listing of " << path;
        EXPECT_TRUE(it->second == source_file(path)) << "the listing is not the file";
    }
    EXPECT_EQ(listings.size(), 2u) << "a listing of a file the test does not know";
}

// The statuses a table's rows stand for: "4", "3, 13", "22 to 27", "-1".
std::set<int> table_codes(const std::vector<std::vector<std::string>>& rows) {
    std::set<int> codes;
    for (const auto& cells : rows) {
        if (cells.empty()) continue;
        std::size_t from = 0;
        while (from <= cells[0].size()) {
            const std::size_t comma = cells[0].find(',', from);
            const std::size_t end = comma == std::string::npos ? cells[0].size() : comma;
            for (const int c : codes_of(cells[0].substr(from, end - from))) codes.insert(c);
            from = end + 1;
        }
    }
    return codes;
}

TEST(LibraryManual, EntryAndStatusesAreTheEnginesOwn) {
    const std::string manual = source_file(kManual);
    const std::string header = source_file("engine/zorva.h");
    ASSERT_FALSE(manual.empty());
    ASSERT_FALSE(header.empty());

    std::smatch m;
    ASSERT_TRUE(std::regex_search(header, m, std::regex("#define ZORVA_REQUEST_CODE (\\d+)")));
    EXPECT_NE(manual.find("#define ZORVA_REQUEST_CODE " + m[1].str() + "\n"), std::string::npos);
    ASSERT_NE(header.find(" int IZORVA(int code);"), std::string::npos);
    EXPECT_NE(manual.find("\nint IZORVA(int code);\n"), std::string::npos);

    // Every named status of the header, and the internal failure, which has
    // no name there.
    std::set<int> engine_codes = {-1};
    const std::regex define("#define ZORVA_STATUS_\\w+ (-?\\d+)");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), define); it != std::sregex_iterator(); ++it)
        engine_codes.insert(std::stoi((*it)[1].str()));
    ASSERT_GT(engine_codes.size(), 40u);
    EXPECT_EQ(table_codes(table_after(manual, "## Status codes")), engine_codes);
}

TEST(LibraryManual, RunFileTableNamesTheHostsFiles) {
    const std::string manual = source_file(kManual);
    std::map<int, std::string> listed;
    for (const auto& cells : table_after(manual, "### The run files")) {
        ASSERT_GE(cells.size(), 3u);
        listed[std::stoi(cells[0])] = cells[2];
    }
    std::map<int, std::string> hosts;
    for (int record = zorva_host::kFirstRunFileRecord; record <= zorva_host::kNamesRecordCount; ++record)
        hosts[record] = "`" + zorva_host::run_file_name("", record) + "`";
    EXPECT_EQ(listed, hosts);
}

// The checks find what they are for: a listing that lost a line, a status
// row taken out (a row of two codes and one of a range).
TEST(LibraryManual, ChecksFindAChangedManual) {
    const std::string manual = source_file(kManual);
    const std::string c_file = source_file("examples/minimal_host.c");
    ASSERT_FALSE(c_file.empty());
    std::string changed = manual;
    changed.erase(changed.find("#include <dlfcn.h>\n"), 19);
    EXPECT_FALSE(program_listings(changed).at("examples/minimal_host.c") == c_file);

    const auto codes_without = [&](const std::string& row) {
        std::string cut = manual;
        const std::size_t at = cut.find("\n" + row);
        EXPECT_NE(at, std::string::npos) << row;
        cut.erase(at, cut.find('\n', at + 1) - at);
        return table_codes(table_after(cut, "## Status codes"));
    };
    const std::set<int> all = table_codes(table_after(manual, "## Status codes"));
    EXPECT_EQ(all.size() - codes_without("| 3, 13 |").size(), 2u);
    EXPECT_EQ(all.size() - codes_without("| 22 to 27 |").size(), 6u);
}

}  // namespace
