// Values read back from the text files of a whole run.
#pragma once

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
