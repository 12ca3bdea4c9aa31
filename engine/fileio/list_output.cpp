// Free-form (list-directed) output with the widths and separators of the
// reference compiler:
//   - the record begins with one blank;
//   - one blank separates two items, except that a text directly following a
//     text is written with nothing between them;
//   - an integer takes a field of 11 characters, right-aligned;
//   - a real takes 25 characters in the G form with 17 significant digits:
//     for 0.1 <= |x| < 1e17 (and for 0) a fixed form right-aligned in 20
//     characters followed by 5 blanks, otherwise d.dddddddddddddddddE+eee
//     right-aligned in 25; NaN and infinities right-aligned in 25;
//   - texts are written as they are.
#include "fileio/list_output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int INT_WIDTH = 11;
constexpr int REAL_WIDTH = 25;
constexpr int REAL_FIXED_WIDTH = 20;  // REAL_WIDTH less the exponent's room
constexpr int REAL_DIGITS = 17;

void append_right(std::string& out, const char* s, int len, int width) {
    if (len < width) out.append(std::size_t(width - len), ' ');
    out.append(s, std::size_t(len));
}

void append_int(std::string& out, long long v) {
    char buf[32];
    const int len = std::snprintf(buf, sizeof buf, "%lld", v);
    append_right(out, buf, len, INT_WIDTH);
}

void append_real(std::string& out, double x) {
    if (std::isnan(x)) {
        append_right(out, "NaN", 3, REAL_WIDTH);
        return;
    }
    const bool neg = std::signbit(x);
    if (std::isinf(x)) {
        if (neg)
            append_right(out, "-Infinity", 9, REAL_WIDTH);
        else
            append_right(out, "Infinity", 8, REAL_WIDTH);
        return;
    }
    // The exact binary value rounded to 17 significant digits: d.dddde+xx.
    char sci[40];
    std::snprintf(sci, sizeof sci, "%.*e", REAL_DIGITS - 1, std::fabs(x));
    char digits[REAL_DIGITS];
    digits[0] = sci[0];
    for (int k = 1; k < REAL_DIGITS; ++k) digits[k] = sci[k + 1];
    const int e10 = std::atoi(sci + REAL_DIGITS + 2);  // after "d." + 16 digits + 'e'
    const bool is_zero = (x == 0.0);

    char buf[40];
    int len = 0;
    if (neg) buf[len++] = '-';
    if (is_zero || (e10 >= -1 && e10 < REAL_DIGITS)) {
        // Fixed form: the 17 digits with the point placed by the exponent.
        const int ex = is_zero ? 0 : e10;
        if (ex < 0) {
            buf[len++] = '0';
            buf[len++] = '.';
            for (int k = 0; k < REAL_DIGITS; ++k) buf[len++] = digits[k];
        } else {
            for (int k = 0; k <= ex; ++k) buf[len++] = digits[k];
            buf[len++] = '.';
            for (int k = ex + 1; k < REAL_DIGITS; ++k) buf[len++] = digits[k];
        }
        append_right(out, buf, len, REAL_FIXED_WIDTH);
        out.append(std::size_t(REAL_WIDTH - REAL_FIXED_WIDTH), ' ');
        return;
    }
    buf[len++] = digits[0];
    buf[len++] = '.';
    for (int k = 1; k < REAL_DIGITS; ++k) buf[len++] = digits[k];
    len += std::snprintf(buf + len, sizeof buf - std::size_t(len), "E%c%03d", e10 < 0 ? '-' : '+',
                         std::abs(e10));
    append_right(out, buf, len, REAL_WIDTH);
}

}  // namespace

void FORMAT_LIST(std::string& out, const FmtArg* args, int nargs) {
    bool prev_text = false;
    for (int k = 0; k < nargs; ++k) {
        const FmtArg& a = args[k];
        const bool text = (a.kind == FmtArg::TEXT);
        if (k == 0 || !(text && prev_text)) out.push_back(' ');
        switch (a.kind) {
            case FmtArg::INT:
                append_int(out, a.i);
                break;
            case FmtArg::REAL:
                append_real(out, a.r);
                break;
            case FmtArg::TEXT:
                if (a.len > 0) out.append(a.s, std::size_t(a.len));
                break;
        }
        prev_text = text;
    }
    out.push_back('\n');
}
