#include "fileio/fixed_field_read.h"

#include <cmath>
#include <cstdlib>

bool READ_REAL_COLUMNS(const std::string& LINE, int FIRST, int WIDTH, int D_IMPLIED, double& VALUE) {
    std::string t;
    for (int k = FIRST; k < FIRST + WIDTH && k < int(LINE.size()); ++k) {
        const char c = LINE[std::size_t(k)];
        if (c != ' ') t += c == 'D' || c == 'd' ? 'E' : c;
    }
    if (t.empty()) {
        VALUE = 0.0;
        return true;
    }
    std::size_t e = t.find_first_of("Ee");
    if (e == std::string::npos) {
        // A sign after the first character starts the exponent.
        const std::size_t s = t.find_first_of("+-", 1);
        if (s != std::string::npos) {
            t.insert(s, 1, 'E');
            e = s;
        }
    }
    const std::string mantissa = t.substr(0, e == std::string::npos ? t.size() : e);
    // Only digits, one point and a leading sign in the mantissa; strtod alone
    // would take "inf", "nan" or hexadecimal forms too.
    std::size_t first_digit = mantissa.empty() || mantissa[0] == '+' || mantissa[0] == '-' ? 1 : 0;
    bool digit = false;
    int points = 0;
    for (std::size_t k = first_digit; k < mantissa.size(); ++k) {
        const char c = mantissa[k];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    if (!digit || points > 1) return false;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    if (points == 0) v /= std::pow(10.0, D_IMPLIED);
    VALUE = v;
    return true;
}
