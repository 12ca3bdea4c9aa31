// Support of the results-writer tests: a small model whose pile results are
// stored by the pile stores, the run files of a temporary folder, and field
// formatters of the test's own (C formatting, not the engine's layout
// interpreter) from which the expected lines are built descriptor by
// descriptor.
#pragma once

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline Lines lines_of(const std::string& text) {
    Lines out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

inline std::string blanks(int n) { return std::string(std::size_t(n > 0 ? n : 0), ' '); }

inline std::string cfmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// Iw.
inline std::string iw(int w, int v) {
    char b[32];
    std::snprintf(b, sizeof b, "%*d", w, v);
    return b;
}

// The field-choice rule of the shared real writer: zero and tiny values as
// F(w.d) of 0; outside [10^(low-d), 10^d) (single-precision bounds) or with
// too many decimals 1PE(w.d); else F(w.d - e).
inline std::string rf(int w, int d, double x, int low = 1) {
    char b[64];
    if (x == 0.0 || std::fabs(x) < 1e-50) {
        std::snprintf(b, sizeof b, "%*.*f", w, d, 0.0);
        return b;
    }
    const double a = std::fabs(x);
    const double lo = float(std::pow(10.0, low - d));
    const double hi = float(std::pow(10.0, d));
    int dd = d;
    bool e_form = a <= lo || a >= hi;
    if (!e_form) {
        int e = int(std::log10(a));
        if (e < 0) e -= 1;
        dd = d - e;
        e_form = dd > d + 2;
    }
    if (e_form) {
        std::snprintf(b, sizeof b, "%*.*E", w, d, x);
    } else {
        std::snprintf(b, sizeof b, "%*.*f", w, dd, x);
    }
    return b;
}

// 1P,Gw.d for values away from the rounding edges: F(w-4).(d-k) and four
// blanks for 0.1 <= |x| < 10^d, 10^(k-1) <= |x| < 10^k; 1PEw.d otherwise.
inline std::string g1p(int w, int d, double x) {
    char b[64];
    const double a = std::fabs(x);
    if (x == 0.0) {
        std::snprintf(b, sizeof b, "%*.*f    ", w - 4, d - 1, 0.0);
    } else if (a >= 0.1 && a < std::pow(10.0, d)) {
        const int k = int(std::floor(std::log10(a))) + 1;
        std::snprintf(b, sizeof b, "%#*.*f    ", w - 4, d - k, x);  // F8.0 keeps its point
    } else {
        std::snprintf(b, sizeof b, "%*.*E", w, d, x);
    }
    return b;
}

// Ew.d without a scale factor: 0.ddddE+ee.
inline std::string ew(int w, int d, double x) {
    char b[64];
    int e = 0;
    double m = 0.0;
    if (x != 0.0) {
        e = int(std::floor(std::log10(std::fabs(x)))) + 1;
        m = std::fabs(x) / std::pow(10.0, e);
    }
    std::snprintf(b, sizeof b, "%s0.%0*.0fE%+03d", x < 0 ? "-" : "", d, std::round(m * std::pow(10.0, d)), e);
    return blanks(w - int(std::string(b).size())) + b;
}
