// Text helpers of the manual tests: a manual's lines, its tables and the
// codes a table row stands for.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace manual_text {

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rows of the first table after the heading line HEADING (a line of the
// manual equal to it): per row its cells, trimmed. Empty when the heading is
// not found.
inline std::vector<std::vector<std::string>> table_after(const std::string& manual, const std::string& heading) {
    const std::vector<std::string> doc = split_lines(manual);
    std::vector<std::vector<std::string>> rows;
    size_t i = 0;
    while (i < doc.size() && doc[i] != heading) ++i;
    if (i == doc.size()) return rows;
    ++i;
    while (i < doc.size() && doc[i].rfind("|", 0) != 0) {
        if (doc[i].rfind("#", 0) == 0) return rows;  // the next heading: no table
        ++i;
    }
    bool header = true;
    for (; i < doc.size() && doc[i].rfind("|", 0) == 0; ++i) {
        if (header || doc[i].rfind("|---", 0) == 0) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::string cell;
        for (size_t k = 1; k < doc[i].size(); ++k) {
            if (doc[i][k] != '|') {
                cell += doc[i][k];
                continue;
            }
            const size_t a = cell.find_first_not_of(' ');
            const size_t b = cell.find_last_not_of(' ');
            cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
            cell.clear();
        }
        rows.push_back(cells);
    }
    return rows;
}

// The codes a row's first cell stands for: "7", "1 to 10", "11 and above"
// (the first code of an open range stands for it).
inline std::vector<int> codes_of(const std::string& cell) {
    std::istringstream in(cell);
    int first = 0;
    if (!(in >> first)) return {};
    std::string word;
    int last = 0;
    if (in >> word && word == "to" && in >> last) {
        std::vector<int> codes;
        for (int c = first; c <= last; ++c) codes.push_back(c);
        return codes;
    }
    return {first};
}

}  // namespace manual_text
