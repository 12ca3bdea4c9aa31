// FORMAT_LAYOUT against fixed expected texts and against gfortran.
//
// Every case is one or more writes (a layout and its items); the output of a
// case is the concatenation of its writes. The cases with an expected text
// run without a compiler; when gfortran is there, all cases (those and a
// large generated table) are compiled into one Fortran program that writes
// the same items with the same layouts, and the bytes must agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fileio/gfortran_oracle.h"
#include "fileio/layout.h"

namespace {

struct Item {
    FmtArg::Kind kind;
    long long i = 0;
    double r = 0.0;
    std::string s;
};
Item I(long long v) { return Item{FmtArg::INT, v, 0.0, {}}; }
Item R(double v) { return Item{FmtArg::REAL, 0, v, {}}; }
Item T(std::string v) { return Item{FmtArg::TEXT, 0, 0.0, std::move(v)}; }

struct Write {
    std::string layout;
    std::vector<Item> items;
};

struct Case {
    std::vector<Write> writes;
    std::optional<std::string> expected;
};

std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

std::string ours(const Case& c) {
    std::string out;
    for (const Write& w : c.writes) {
        std::vector<FmtArg> args;
        for (const Item& it : w.items) {
            FmtArg a{it.kind, it.i, it.r, nullptr, 0};
            if (it.kind == FmtArg::TEXT) {
                a.s = it.s.data();
                a.len = int(it.s.size());
            }
            args.push_back(a);
        }
        FORMAT_LAYOUT(out, w.layout, args.data(), int(args.size()));
    }
    return out;
}

std::string describe(const Case& c) {
    std::string d;
    for (const Write& w : c.writes) d += w.layout + " ";
    return d;
}

// Cases with their expected text, checked against gfortran when written.
std::vector<Case> known_cases() {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Case> t = {
        // Report lines as the writers use them.
        {{{"(5X,'READING ',A80)", {T("INPUT.DAT")}}}, blanks(5) + "READING " + blanks(71) + "INPUT.DAT\n"},
        {{{"(/,/,/,/,17X,'*****',5X,'SUMMARY FOR LOAD CASES AND COMBINATIONS ',5X,'*****')", {}}},
         "\n\n\n\n" + blanks(17) + "*****     SUMMARY FOR LOAD CASES AND COMBINATIONS      *****\n"},
        {{{"(A24,I5,A4,I5,A3)", {T("     Execution Time    :"), I(59), T("sec"), I(999), T(" ms")}}},
         "     Execution Time    :   59 sec  999 ms\n"},
        {{{"(A24,F10.3,A4)", {T("     Serial processing :"), R(1.25), T(" sec")}}},
         "     Serial processing :     1.250 sec\n"},
        {{{"(A24,I3,A1,I2)", {T("     Number Processors :"), I(4), T("/"), I(8)}}},
         "     Number Processors :  4/ 8\n"},
        {{{"(15X,'Date:  January ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
           {I(5), I(2024), I(9), I(3), I(0)}}},
         blanks(15) + "Date:  January 05, 2024     Time:  09:03:00\n"},
        {{{"(5X,73('='),/,/,20X,'  ZORVA for Windows, Version ',A12,/,/)", {T("1.0")}}},
         blanks(5) + std::string(73, '=') + "\n\n" + blanks(20) + "  ZORVA for Windows, Version " +
             blanks(9) + "1.0\n\n\n"},
        // Field writers: the line stays open.
        {{{"(1P,E10.3,\\)", {R(1000.0)}}}, " 1.000E+03"},
        {{{"(F10.3,\\)", {R(-2.5)}}}, "    -2.500"},
        {{{"(I5,\\)", {I(42)}}}, "   42"},
        {{{"(' ',\\)", {}}, {"(A1,\\)", {T("x")}}, {"(' ')", {}}}, " x \n"},
        {{{"(I3,$)", {I(1)}}, {"(I3,3X)", {I(2)}}}, "  1  2\n"},
        {{{"(I3,$)", {I(1), I(2), I(3)}}}, "  1  2  3"},
        // Groups, repeat counts, reversion.
        {{{"3(I8,2X)", {I(1), I(2), I(3), I(4)}}}, "       1         2         3\n       4\n"},
        {{{"(3I10)", {I(1), I(2), I(3), I(4)}}}, "         1         2         3\n         4\n"},
        {{{"20A4", {T("TITL"), T("E OF"), T(" RUN")}}}, "TITLE OF RUN\n"},
        {{{"(I2,2(I3,1X),I1)", {I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8), I(9)}}},
         " 1  2   3 4\n  5   6 7\n  8   9\n"},
        {{{"(2(I3,/))", {I(1), I(2), I(3)}}}, "  1\n  2\n\n  3\n\n"},
        {{{"(1P,2(E10.3,1X),F5.1)", {R(1), R(2), R(3), R(4), R(5), R(6)}}},
         " 1.000E+00  2.000E+00  30.0\n 4.000E+00  5.000E+00  60.0\n"},
        // X at the end of a record writes nothing; items running out.
        {{{"(I3,4X,/,I3,2X)", {I(1), I(2)}}}, "  1\n  2\n"},
        {{{"(I2,2X,'a',I2,'b')", {I(1)}}}, " 1  a\n"},
        {{{"('abc',I5,'def')", {}}}, "abc\n"},
        {{{"(1X,I3,2(/))", {I(1)}}}, "   1\n\n\n"},
        // F: ties to even, sign of a value rounding to zero, dropped zero.
        {{{"(F5.2,F5.2,F6.3,F5.3,F4.1,F3.1)", {R(0.125), R(0.375), R(-0.0001), R(-0.5), R(0.0), R(-0.01)}}},
         " 0.12 0.38-0.000-.500 0.0-.0\n"},
        {{{"(F5.0,F5.0,F5.0,F2.0,F1.0,F10.3)", {R(2.5), R(0.4), R(-0.4), R(0.2), R(0.2), R(1e30)}}},
         "   2.   0.  -0.0.*" + std::string(10, '*') + "\n"},
        // E: exponent forms, scale factors.
        {{{"(E9.2,E10.3,E9.3,E8.3,E10.3E3)", {R(123.4), R(0.0), R(-1.0), R(1.0), R(0.0)}}},
         " 0.12E+03 0.000E+00-.100E+01.100E+010.000E+000\n"},
        {{{"(1P,E10.3,E10.3,E9.3,E11.3)", {R(1.0e100), R(1.0e-100), R(-1.0), R(5e-324)}}},
         " 1.000+100 1.000-100*********  4.941-324\n"},
        {{{"(-1P,E10.3,F10.3,2P,E10.3,F10.3)", {R(1.0), R(1.25), R(1.23456), R(1.0)}}},
         " 0.010E+02     0.125 12.35E-01   100.000\n"},
        // G: fixed or exponential form by magnitude; zero.
        {{{"(G10.3,G10.3,G10.3,G10.3)", {R(0.0), R(0.09996), R(999.6), R(99.95)}}},
         "  0.00     0.100     0.100E+04  100.    \n"},
        {{{"(1P,G10.3,G10.3,G12.4E3)", {R(999.6), R(1.0), R(1.5)}}}, " 9.996E+02  1.00      1.500     \n"},
        {{{"6(1X,G15.8)", {R(0.0), R(1e-5), R(0.1), R(12345678.4), R(-99999999.6)}}},
         "   0.0000000      0.10000000E-04  0.10000000       12345678.     -0.10000000E+09\n"},
        // I and I.m.
        {{{"(I5,I2.2,I3.0,I3,I5.3,I2.2)", {I(-42), I(5), I(0), I(1000), I(-7), I(123)}}},
         "  -4205   *** -007**\n"},
        // A and Aw wider and narrower than the text.
        {{{"(A8,A3,A,A1)", {T("xyz"), T("abcdef"), T("hi  "), T("q")}}}, "     xyzabchi  q\n"},
        // Literals: doubled delimiters, commas left out, blanks and case.
        {{{"(2X'it''s'1X\"q\"\"z\",a)", {T("end")}}}, "  it's q\"zend\n"},
        {{{"( i 3 , 2 x , 1 p e 1 0 . 3 )", {I(1), R(2.0)}}}, "  1   2.000E+00\n"},
        {{{"(1PE10.3,2X'abc'2X,F6.1)", {R(1e5), R(2.5)}}}, " 1.000E+05  abc    25.0\n"},
        // Infinity and NaN.
        {{{"(F10.3,E10.3,G10.3,F3.1,F2.1,F4.1,F8.1)", {R(inf), R(inf), R(inf), R(inf), R(inf), R(-inf), R(-inf)}}},
         "  Infinity  Infinity  InfinityInf**-Inf    -Inf\n"},
        {{{"(F10.3,E10.3,F3.1,F2.1)", {R(nan), R(nan), R(nan), R(nan)}}}, "       NaN       NaNNaN**\n"},
    };
    // The field-choice examples of the real-number writer, as the layouts
    // the rule picks for them.
    const struct {
        const char* layout;
        double value;
        const char* printed;
    } choice[] = {
        {"(F10.1,\\)", 123.456, "     123.5"},  {"(F10.1,\\)", 999.9, "     999.9"},
        {"(1P,E10.3,\\)", 1000.0, " 1.000E+03"}, {"(F10.3,\\)", 2.5, "     2.500"},
        {"(F10.3,\\)", -2.5, "    -2.500"},     {"(F10.3,\\)", 0.5, "     0.500"},
        {"(F10.5,\\)", 0.1, "   0.10000"},      {"(F10.5,\\)", 0.05, "   0.05000"},
        {"(1P,E10.3,\\)", 0.01, " 1.000E-02"},  {"(F10.5,\\)", 0.0100001, "   0.01000"},
        {"(F10.3,\\)", 0.0, "     0.000"},
    };
    for (const auto& c : choice) t.push_back(Case{{{c.layout, {R(c.value)}}}, std::string(c.printed)});
    return t;
}

// A wide table for the oracle only: numbers of many magnitudes under F, E and
// G with and without scale factors, integers, texts, and pseudo-random reals.
std::vector<Case> oracle_cases() {
    std::vector<Case> t;
    const double reals[] = {0.0,     -0.0,     1e-5,       0.001234, 0.05,       0.0625,   0.1,
                            0.125,   0.375,    0.5,        0.9999,   0.99996,    1.0,      1.5,
                            2.5,     3.5,      9.9995,     99.95,    123.456,    999.9,    1000.0,
                            12345.678, 1e10,   1.5e-10,    -0.0001,  -2.5,       -123.456, 1e100,
                            1e-100,  5e-324,   1.7976931348623157e308, 0.0100001, -0.96, 1e-50,
                            999.5,   0.9995,   0.09995,    9.999499999999998};
    const char* real_layouts[] = {"(F10.3)",   "(F8.0)",        "(F12.6)",      "(F30.10)",
                                  "(E10.3)",   "(E12.4E3)",     "(E15.7E1)",    "(1P,E10.3)",
                                  "(1P,E12.5)", "(-1P,E11.3)",  "(2P,E12.4)",   "(G10.3)",
                                  "(G15.8)",   "(G12.4E3)",     "(1P,G12.5)",   "(-1P,G12.4)",
                                  "(1P,F10.3)", "(-1P,F10.3)",  "(-2P,F10.0)",  "(-3P,F12.1)",
                                  "(G10.1)",   "(3P,F12.2)",    "(F10.3,\\)"};
    for (const char* layout : real_layouts) {
        for (double v : reals) t.push_back(Case{{{layout, {R(v)}}}, std::nullopt});
    }
    const long long ints[] = {0, 7, -7, 12345, -12345, 2147483647, std::numeric_limits<long long>::min(),
                              std::numeric_limits<long long>::max()};
    const char* int_layouts[] = {"(I1)", "(I5)", "(I8.6)", "(I3.0)", "(I12)", "(I20)", "(G10.3)", "(3X,I4,2X)"};
    for (const char* layout : int_layouts) {
        for (long long v : ints) t.push_back(Case{{{layout, {I(v)}}}, std::nullopt});
    }
    const char* texts[] = {"", "x", "hello", "hello world  ", "it's"};
    const char* text_layouts[] = {"(A)", "(A1)", "(A5)", "(A12)", "(2X,A,2X)", "(A,'|')"};
    for (const char* layout : text_layouts) {
        for (const char* s : texts) t.push_back(Case{{{layout, {T(s)}}}, std::nullopt});
    }
    // Reals of random digits and magnitudes (fixed seed): rounding of the
    // exact binary value in every notation.
    std::mt19937_64 gen(20240521);
    const char* random_layouts[] = {"(F20.6)", "(E15.7)", "(1P,E16.8)", "(G14.6)", "(1P,G14.6)", "(F12.2)"};
    for (int n = 0; n < 60; ++n) {
        const std::uint64_t bits = gen();
        const double mantissa = double(bits >> 11) / 9007199254740992.0;  // [0, 1)
        const int expo = int(gen() % 25) - 12;
        double v = mantissa;
        for (int j = 0; j < (expo < 0 ? -expo : expo); ++j) v = expo < 0 ? v / 10 : v * 10;
        if (gen() & 1) v = -v;
        for (const char* layout : random_layouts) t.push_back(Case{{{layout, {R(v)}}}, std::nullopt});
    }
    // Several items, groups and reversion with fewer and more items.
    for (int n = 0; n <= 7; ++n) {
        std::vector<Item> items;
        for (int j = 1; j <= n; ++j) items.push_back(j % 2 ? I(j) : I(-10 * j));
        t.push_back(Case{{{"(' [',I4,2(1X,I3,'|'),']',2X)", items}}, std::nullopt});
        t.push_back(Case{{{"(I3,/,2(I4),/)", items}}, std::nullopt});
        t.push_back(Case{{{"('a',2(' b',I2,2(' c',I2)),' d')", items}}, std::nullopt});
    }
    return t;
}

// ---- The Fortran program --------------------------------------------------

std::string fortran_int(long long v) {
    if (v == std::numeric_limits<long long>::min()) return "(-9223372036854775807_8-1)";
    if (v >= -2147483647LL && v <= 2147483647LL) return std::to_string(v);
    return std::to_string(v) + "_8";
}

std::string fortran_text(const std::string& s) {
    std::string r = "'";
    for (char c : s) {
        r += c;
        if (c == '\'') r += '\'';
    }
    return r + "'";
}

std::string fortran_item(const Item& it) {
    switch (it.kind) {
    case FmtArg::INT:
        return fortran_int(it.i);
    case FmtArg::REAL: {
        // The exact bit pattern, so the compiler reads no decimal text.
        std::int64_t bits;
        std::memcpy(&bits, &it.r, sizeof bits);
        const std::string lit = bits == std::numeric_limits<std::int64_t>::min()
                                    ? "(-9223372036854775807_8-1)"
                                    : std::to_string(bits) + "_8";
        return "transfer(" + lit + ", 0d0)";
    }
    default:
        return fortran_text(it.s);
    }
}

// The layout as a Fortran format: in parentheses, and with the open-line
// descriptor written '$' (gfortran does not know the backslash).
std::string fortran_format(const std::string& layout) {
    const std::size_t first = layout.find_first_not_of(' ');
    if (first == std::string::npos || layout[first] != '(') return fortran_format("(" + layout + ")");
    std::string f;
    char quote = 0;
    for (char c : layout) {
        if (quote == 0 && (c == '\'' || c == '"')) {
            quote = c;
        } else if (quote != 0 && c == quote) {
            quote = 0;  // a doubled delimiter closes and reopens: same result
        } else if (quote == 0 && c == '\\') {
            c = '$';
        }
        f += c;
    }
    return fortran_text(f);
}

const char* const CASE_END = "\x01" "END\n";

std::string fortran_program(const std::vector<Case>& cases) {
    std::string p = "program layout_oracle\n  implicit none\n";
    for (const Case& c : cases) {
        for (const Write& w : c.writes) {
            p += "  write(*, " + fortran_format(w.layout) + ")";
            for (std::size_t j = 0; j < w.items.size(); ++j) {
                p += (j == 0 ? " " : ", ") + fortran_item(w.items[j]);
            }
            p += "\n";
        }
        p += "  write(*, '(A)') achar(1)//'END'\n";
    }
    return p + "end program layout_oracle\n";
}

std::vector<std::string> split_cases(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    const std::size_t mark = std::strlen(CASE_END);
    for (std::size_t at; (at = text.find(CASE_END, start)) != std::string::npos; start = at + mark) {
        parts.push_back(text.substr(start, at - start));
    }
    return parts;
}

void compare_with_gfortran(const std::vector<Case>& cases) {
    std::string output;
    ASSERT_TRUE(RUN_FORTRAN(fortran_program(cases), output)) << output;
    const std::vector<std::string> theirs = split_cases(output);
    ASSERT_EQ(theirs.size(), cases.size());
    for (std::size_t j = 0; j < cases.size(); ++j) {
        EXPECT_EQ(ours(cases[j]), theirs[j]) << "case " << j << ": " << describe(cases[j]);
    }
}

TEST(LayoutKnown, MatchesExpectedText) {
    for (const Case& c : known_cases()) {
        EXPECT_EQ(ours(c), *c.expected) << describe(c);
    }
}

TEST(LayoutOracle, KnownCasesAgreeWithGfortran) {
    SKIP_WITHOUT_GFORTRAN();
    compare_with_gfortran(known_cases());
}

TEST(LayoutOracle, WideTableAgreesWithGfortran) {
    SKIP_WITHOUT_GFORTRAN();
    compare_with_gfortran(oracle_cases());
}

}  // namespace
