// One item of a formatted or free-form write: an integer, a real or a text.
// Reads: none; writes: none.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "base/ftext.h"

struct FmtArg {
    enum Kind : unsigned char { INT, REAL, TEXT };
    Kind kind;
    long long i;
    double r;
    const char* s;
    int len;
};

inline FmtArg fmt_arg(int v) { return FmtArg{FmtArg::INT, v, 0.0, nullptr, 0}; }
inline FmtArg fmt_arg(long v) { return FmtArg{FmtArg::INT, v, 0.0, nullptr, 0}; }
inline FmtArg fmt_arg(long long v) { return FmtArg{FmtArg::INT, v, 0.0, nullptr, 0}; }
inline FmtArg fmt_arg(double v) { return FmtArg{FmtArg::REAL, 0, v, nullptr, 0}; }
inline FmtArg fmt_arg(std::string_view v) {
    return FmtArg{FmtArg::TEXT, 0, 0.0, v.data(), int(v.size())};
}
inline FmtArg fmt_arg(const char* v) { return fmt_arg(std::string_view(v)); }
inline FmtArg fmt_arg(const std::string& v) { return fmt_arg(std::string_view(v)); }
template <int N>
inline FmtArg fmt_arg(const FText<N>& v) {
    return FmtArg{FmtArg::TEXT, 0, 0.0, v.data(), N};
}
// A single character (A1 items).
inline FmtArg fmt_char(const char& c) { return FmtArg{FmtArg::TEXT, 0, 0.0, &c, 1}; }
