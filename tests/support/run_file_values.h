// Values read back from the text files of a whole run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The numbers on the line after the line holding TITLE in TEXT (the first
// such line); empty when TITLE is not there.
inline std::vector<double> LINE_VALUES_AFTER(const std::string& text, const std::string& title) {
    std::vector<double> out;
    const size_t at = text.find(title);
    if (at == std::string::npos) return out;
    std::istringstream in(text.substr(text.find('\n', at) + 1));
    std::string line;
    std::getline(in, line);
    std::istringstream vals(line);
    double x;
    while (vals >> x) out.push_back(x);
    return out;
}

// TEXT with its first FROM replaced by TO; a FROM that is not there fails
// the test (the text is returned as it is).
inline std::string REPLACED_ONCE(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Number of times NEEDLE occurs in TEXT (occurrences may overlap).
inline int COUNT_OF(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// The text without the lines that carry times, dates or thread counts.
inline std::string WITHOUT_TIME_LINES(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.find("Time") != std::string::npos || line.find("Processors") != std::string::npos ||
            line.find("processing") != std::string::npos || line.find("Date:") != std::string::npos)
            continue;
        out += line + "\n";
    }
    return out;
}

// The lines of TEXT.
inline std::vector<std::string> TEXT_LINES(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Empty when the texts are equal; otherwise the first differing line with
// its number and both versions.
inline std::string FIRST_DIFFERENCE(const std::string& got, const std::string& want) {
    if (got == want) return "";
    const std::vector<std::string> g = TEXT_LINES(got);
    const std::vector<std::string> w = TEXT_LINES(want);
    for (std::size_t i = 0; i < std::max(g.size(), w.size()); ++i) {
        const std::string gl = i < g.size() ? g[i] : "<no line>";
        const std::string wl = i < w.size() ? w[i] : "<no line>";
        if (gl != wl)
            return "first difference at line " + std::to_string(i + 1) + "\n  got:  [" + gl + "]\n  want: [" + wl + "]";
    }
    return "the files differ only in their line ends";
}
