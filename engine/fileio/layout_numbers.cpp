// Field writers of the data edit descriptors I, F, E, G and A.
//
// Reals are rounded from their exact binary value, half to even, the way the
// C library's %e and %f conversions round; the digits are then placed by the
// rules of formatted output: a field too narrow is filled with '*', a negative
// value keeps its sign even when it rounds to zero, the zero before the point
// is written only when it fits, and exponents of three digits lose their
// letter.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "fileio/layout_impl.h"

namespace layout_detail {
namespace {

// Scratch text for the digits of one number; grows when a layout asks for
// very wide fields and is then reused by the thread.
std::string& scratch() {
    thread_local std::string s(512, '\0');
    return s;
}

// a with PRECISION digits after the point, in fixed or scientific form, into
// the scratch text (grown when needed): the bytes of printf's %.*f and %.*e
// in the "C" locale, exactly rounded, without printf's multi-precision
// arithmetic (the number fields of the large tables spend most of their
// time here).
std::string_view print(std::chars_format form, int precision, double a) {
    std::string& s = scratch();
    for (;;) {
        // One byte stays free behind the digits: it ends the text with a NUL
        // (the exponent is read with atoi) and gives the callers room for a
        // carry.
        const std::to_chars_result r = std::to_chars(s.data(), s.data() + s.size() - 1, a, form, precision);
        if (r.ec == std::errc()) {
            *r.ptr = '\0';
            return std::string_view(s.data(), std::size_t(r.ptr - s.data()));
        }
        s.resize(2 * s.size());
    }
}

// a >= 0 (finite) rounded half to even to p digits after the decimal point
// (p may be negative), as the decimal digits of the integer a * 10^p without
// leading zeros: "" when the value rounds to zero. Lives in the scratch text.
std::string_view round_units(double a, int p) {
    std::string& s = scratch();
    if (p >= 0) {
        const std::string_view t = print(std::chars_format::fixed, p, a);
        std::size_t n = t.size();
        const std::size_t dot = t.find('.');
        if (dot != std::string_view::npos) {  // drop the point
            std::memmove(s.data() + dot, s.data() + dot + 1, n - dot - 1);
            --n;
        }
        std::size_t first = 0;
        while (first < n && s[first] == '0') ++first;
        return std::string_view(s.data() + first, n - first);
    }
    // Rounding left of the point: round the exact integer part by hand; the
    // fraction only decides ties.
    const double ip = std::floor(a);
    const bool has_fraction = a != ip;
    const std::string_view t = print(std::chars_format::fixed, 0, ip);
    const std::size_t n = t.size();
    const std::size_t drop = std::size_t(-p);
    if (n < drop || ip == 0.0) return {};  // below half a unit
    const std::size_t keep = n - drop;
    // The dropped digits against half a unit: 1 above, 0 equal, -1 below.
    int cmp = t[keep] > '5' ? 1 : (t[keep] < '5' ? -1 : 0);
    for (std::size_t j = keep + 1; j < n && cmp == 0; ++j) {
        if (t[j] != '0') cmp = 1;
    }
    if (cmp == 0 && has_fraction) cmp = 1;
    const bool last_odd = keep > 0 && ((t[keep - 1] - '0') & 1) != 0;
    // Room for a carry at the front: the kept digits move one place right
    // (the scratch text holds n + 1 characters at least).
    char* digits = s.data();
    std::memmove(digits + 1, digits, keep);
    digits[0] = '0';
    if (cmp > 0 || (cmp == 0 && last_odd)) {
        std::size_t j = keep;
        while (digits[j] == '9') digits[j--] = '0';
        ++digits[j];
    }
    std::size_t first = 0;
    while (first <= keep && digits[first] == '0') ++first;
    return std::string_view(digits + first, keep + 1 - first);
}

// Infinity and NaN in a field of w: "Infinity", "Inf" or "NaN", right-aligned.
void put_nonfinite(std::string& out, double x, int w) {
    const char* text;
    if (std::isnan(x)) {
        text = "NaN";
    } else if (x < 0) {
        text = w >= 9 ? "-Infinity" : "-Inf";
    } else {
        text = w >= 8 ? "Infinity" : "Inf";
    }
    const int len = int(std::strlen(text));
    if (len > w) {
        PUT_STARS(out, w);
        return;
    }
    out.append(std::size_t(w - len), ' ');
    out.append(text, std::size_t(len));
}

// Fw.d of x (finite) with scale factor k; false (nothing written) when the
// value does not fit.
bool try_fixed(std::string& out, double x, int w, int d, int k) {
    const bool neg = std::signbit(x);
    const double a = std::fabs(x);
    // A first look at the size: integer digits alone wider than the field.
    if (a != 0.0 && std::log10(a) + k > double(w) + 1.0) return false;
    if (d + 1 + (neg ? 1 : 0) > w) return false;
    const std::string_view u = round_units(a, d + k);  // the value times 10^d
    const int ulen = int(u.size());
    const int intlen = ulen > d ? ulen - d : 0;
    int len = (neg ? 1 : 0) + intlen + 1 + d;
    bool zero = false;
    if (intlen == 0 && (len + 1 <= w || d == 0)) {
        zero = true;
        ++len;
    }
    if (len > w) return false;
    out.append(std::size_t(w - len), ' ');
    if (neg) out.push_back('-');
    if (zero) out.push_back('0');
    out.append(u.data(), std::size_t(intlen));
    out.push_back('.');
    if (ulen < d) {
        out.append(std::size_t(d - ulen), '0');
        out.append(u.data(), std::size_t(ulen));
    } else {
        out.append(u.data() + intlen, std::size_t(d));
    }
    return true;
}

// The significant digits of a > 0 rounded to n digits, and the exponent x of
// the rounded value in d.ddd form. The digits live in the scratch text.
std::string_view significant(double a, int n, int& x) {
    const std::string_view t = print(std::chars_format::scientific, n - 1, a);
    const std::size_t epos = t.find('e');
    x = std::atoi(t.data() + epos + 1);
    std::string& s = scratch();
    if (n > 1) std::memmove(s.data() + 1, s.data() + 2, std::size_t(n - 1));  // drop the point
    return std::string_view(s.data(), std::size_t(n));
}

// 10^n by repeated multiplication (n >= 0) or its reciprocal, as the
// reference compiler computes its G boundaries.
double power_of_ten(int n) {
    if (n < 0) return 1.0 / power_of_ten(-n);
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= 10.0;
    return r;
}

}  // namespace

void PUT_STARS(std::string& out, int w) {
    if (w > 0) out.append(std::size_t(w), '*');
}

void PUT_INT(std::string& out, long long v, int w, int m) {
    const bool neg = v < 0;
    unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char digits[24];
    int n = 0;
    if (!(u == 0 && m == 0)) {
        do {
            digits[n++] = char('0' + u % 10);
            u /= 10;
        } while (u != 0);
    }
    const int zeros = m > n ? m - n : 0;
    const int len = (neg ? 1 : 0) + zeros + n;
    if (len > w) {
        PUT_STARS(out, w);
        return;
    }
    out.append(std::size_t(w - len), ' ');
    if (neg) out.push_back('-');
    out.append(std::size_t(zeros), '0');
    while (n > 0) out.push_back(digits[--n]);
}

void PUT_FIXED(std::string& out, double x, int w, int d, int k) {
    if (!std::isfinite(x)) {
        put_nonfinite(out, x, w);
    } else if (!try_fixed(out, x, w, d, k)) {
        PUT_STARS(out, w);
    }
}

void PUT_EXP(std::string& out, double x, int w, int d, int e, int k) {
    if (!std::isfinite(x)) {
        put_nonfinite(out, x, w);
        return;
    }
    // The scale factor must leave at least one significant digit.
    if (k <= -d || k >= d + 2) {
        PUT_STARS(out, w);
        return;
    }
    const bool neg = std::signbit(x);
    const double a = std::fabs(x);
    const int n = k > 0 ? d + 1 : d + k;  // significant digits written
    // Sign, mantissa and the shortest exponent wider than the field: no digits needed.
    if ((neg ? 1 : 0) + (k > 0 ? d + 2 : d + 1) + 3 > w) {
        PUT_STARS(out, w);
        return;
    }
    std::string_view digits;
    int expo = 0;
    if (a == 0.0) {
        std::string& s = scratch();
        if (s.size() < std::size_t(n)) s.resize(std::size_t(n));
        std::memset(s.data(), '0', std::size_t(n));
        digits = std::string_view(s.data(), std::size_t(n));
    } else {
        int x10 = 0;
        digits = significant(a, n, x10);
        expo = x10 + 1 - k;
    }
    // Exponent part: E and two digits, or the sign and three digits without
    // the letter; with Ee, E and e digits.
    const int ae = expo < 0 ? -expo : expo;
    char eb[12];
    const int edigits = std::snprintf(eb, sizeof eb, "%d", ae);
    int ewidth;
    bool letter = true;
    if (e > 0) {
        ewidth = e;
    } else if (ae <= 99) {
        ewidth = 2;
    } else {
        ewidth = 3;
        letter = false;
    }
    if (edigits > ewidth) {
        PUT_STARS(out, w);
        return;
    }
    const int elen = (letter ? 1 : 0) + 1 + ewidth;
    // Mantissa: 0.[zeros]ddd without a scale factor or with k <= 0, else
    // k digits before the point.
    const int before = k > 0 ? k : 0;
    const int zeros = k < 0 ? -k : 0;
    int len = (neg ? 1 : 0) + before + 1 + zeros + (n - before) + elen;
    bool zero = false;
    if (before == 0 && len + 1 <= w) {
        zero = true;
        ++len;
    }
    if (len > w) {
        PUT_STARS(out, w);
        return;
    }
    out.append(std::size_t(w - len), ' ');
    if (neg) out.push_back('-');
    if (zero) out.push_back('0');
    out.append(digits.data(), std::size_t(before));
    out.push_back('.');
    out.append(std::size_t(zeros), '0');
    out.append(digits.data() + before, std::size_t(n - before));
    if (letter) out.push_back('E');
    out.push_back(expo < 0 ? '-' : '+');
    out.append(std::size_t(ewidth - edigits), '0');
    out.append(eb, std::size_t(edigits));
}

// Gw.d chooses between Fw'.d' + blanks and Ew.d by magnitude. The boundaries
// (0.1 and the powers of ten, less half a unit in the d-th digit) are computed
// and compared in double precision, the way the reference compiler does it;
// only values within rounding error of a boundary see the difference.
void PUT_GENERAL(std::string& out, double x, int w, int d, int e, int k) {
    if (!std::isfinite(x)) {
        put_nonfinite(out, x, w);
        return;
    }
    const double m = std::fabs(x);
    const double exp_d = power_of_ten(d);
    const double r_sc = 1.0 - 0.5 / exp_d;
    if (d < 1 || (m > 0.0 && (m < 0.1 * r_sc || 0.5 >= exp_d - m))) {
        PUT_EXP(out, x, w, d, e, k);
        return;
    }
    // mid - 1 digits before the point: the smallest mid with
    // m < 10^(mid-1) * r_sc, found by bisection as the reference does.
    int mid = 0, low = 0, high = d + 1, lbound = 0, ubound = d + 1;
    while (low <= high) {
        mid = (low + high) / 2;
        const double temp = power_of_ten(mid - 1) * r_sc;
        if (m < temp) {
            ubound = mid;
            if (ubound == lbound + 1) break;
            high = mid - 1;
        } else if (m > temp) {
            lbound = mid;
            if (ubound == lbound + 1) {
                ++mid;
                break;
            }
            low = mid + 1;
        } else {
            ++mid;
            break;
        }
    }
    const int decimals = m == 0.0 ? d - 1 : d + 1 - mid;
    // Fixed form, unscaled, followed by blanks where the exponent would be.
    const int blanks = e > 0 ? e + 2 : 4;
    if (w - blanks < 1 || decimals < 0 || !try_fixed(out, x, w - blanks, decimals, 0)) {
        PUT_STARS(out, w);
        return;
    }
    out.append(std::size_t(blanks), ' ');
}

void PUT_TEXT(std::string& out, const char* s, int len, int w) {
    if (len < 0 || s == nullptr) len = 0;
    if (w < 0) {
        out.append(s == nullptr ? "" : s, std::size_t(len));
    } else if (w >= len) {
        out.append(std::size_t(w - len), ' ');
        out.append(s == nullptr ? "" : s, std::size_t(len));
    } else {
        out.append(s, std::size_t(w));
    }
}

}  // namespace layout_detail
