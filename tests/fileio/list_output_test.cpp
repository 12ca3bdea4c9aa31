// Free-form output: exact lines, and a table of cases compared byte for byte
// with the output of the same list-directed writes compiled by gfortran.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fileio/gfortran_oracle.h"
#include "fileio/list_output.h"

namespace {

// Checks the record layout of free-form output in two independent ways. The first tests pass C++
// arguments through list_line, which starts from an empty string, so the text compared is exactly
// one record with its newline. The last test keeps each value beside a Fortran expression for it,
// writes every case once through FORMAT_LIST and once as a write statement of a generated program,
// and compares the two outputs. Both sides are built in the same loop, so a given line of either
// output belongs to the same case.
template <class... A>
std::string list_line(const A&... a) {
    std::string out;
    FORMAT_LIST_ARGS(out, a...);
    return out;
}

// A record that opens with text gets one leading blank, so four blanks print as five. Adjacent
// texts are joined with no separator. An empty text still yields the leading blank, while a record
// with no items is a bare newline.
TEST(ListOutput, TextLines) {
    EXPECT_EQ(list_line("- ANALYSIS STARTED"), " - ANALYSIS STARTED\n");
    EXPECT_EQ(list_line("    "), "     \n");
    EXPECT_EQ(list_line("     "), "      \n");
    EXPECT_EQ(list_line(), "\n");
    EXPECT_EQ(list_line("a", "b"), " ab\n");
    EXPECT_EQ(list_line(""), " \n");
}

TEST(ListOutput, IntegersAndSeparators) {
    EXPECT_EQ(list_line("    ", 17, ", UNKNOWN CODE"), "               17 , UNKNOWN CODE\n");
    EXPECT_EQ(list_line("    ", -5, ", UNKNOWN CODE"), "               -5 , UNKNOWN CODE\n");
    EXPECT_EQ(list_line("    ", 100, ", UNKNOWN CODE"), "              100 , UNKNOWN CODE\n");
    EXPECT_EQ(list_line(1, 2, "a", "b", 3), "           1           2 ab           3\n");
    // The lowest value is a subtraction because 2147483648 does not fit an int, and the plain
    // literal would pass a wider type.
    EXPECT_EQ(list_line(2147483647, -2147483647 - 1), "  2147483647 -2147483648\n");
    // The empty text uses up the record's leading blank and the integer adds its own 12 columns,
    // so the 1 lands in column 13, not 12.
    EXPECT_EQ(list_line("", 1), "            1\n");
}

// A real takes 26 columns. The fixed form ends in five blanks where the exponent form has five
// characters such as E-300, which is why the 3 after 1.5 stands 17 columns further on: 5 blanks
// and 12 of integer.
TEST(ListOutput, Reals) {
    EXPECT_EQ(list_line("text", 1.5, 3, "x"),
              " text   1.5000000000000000                3 x\n");
    EXPECT_EQ(list_line(0.0, 1.0, -1.0),
              "   0.0000000000000000        1.0000000000000000       -1.0000000000000000     \n");
    EXPECT_EQ(list_line(1e-300, 1e300, 0.1),
              "   1.0000000000000000E-300   1.0000000000000001E+300  0.10000000000000001     \n");
    EXPECT_EQ(list_line(123456789.123), "   123456789.12300000     \n");
    const double huge = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::min();
    EXPECT_EQ(list_line(huge, tiny, -huge),
              "   1.7976931348623157E+308   2.2250738585072014E-308  -1.7976931348623157E+308\n");
    const double inf = std::numeric_limits<double>::infinity();
    // These are set against the right edge of the 26 columns, with no blanks after them.
    EXPECT_EQ(list_line(std::numeric_limits<double>::quiet_NaN(), inf, -inf),
              "                       NaN                  Infinity                 -Infinity\n");
    EXPECT_EQ(list_line(-0.0), "  -0.0000000000000000     \n");
    // Upper edge of the fixed form: 99999999999999984 is the largest double below 1e17, while 1e17
    // itself would need 18 digits and takes the exponent form.
    EXPECT_EQ(list_line(-0.1, 99999999999999984.0, 1e16, 1e17),
              " -0.10000000000000001        99999999999999984.        10000000000000000.    "
              "    1.0000000000000000E+017\n");
    // Lower edge: a nonzero value just under 0.1 already takes the exponent form.
    EXPECT_EQ(list_line(0.099999999999999, 5e-324),
              "   9.9999999999999006E-002   4.9406564584124654E-324\n");
    EXPECT_EQ(list_line(1.5, "a", 2.5, 1),
              "   1.5000000000000000      a   2.5000000000000000                1\n");
}

// The leading blank belongs to each record, whether or not the string already holds text.
TEST(ListOutput, AppendsToOutput) {
    std::string out = "x\n";
    FORMAT_LIST_ARGS(out, 7);
    FORMAT_LIST_ARGS(out, "y");
    EXPECT_EQ(out, "x\n           7\n y\n");
}

// ---- comparison with gfortran ------------------------------------------

// One item with its C++ value and its Fortran expression.
struct Item {
    // For a text item only the kind counts here; the pointer is set when the case is written.
    FmtArg arg;
    std::string fortran;
    std::string text;  // storage of a text item
};

// The Fortran literal has no kind suffix, so v must lie in the range of the default integer.
Item int_item(long long v) {
    Item it{fmt_arg(v), "", ""};
    // Fortran applies the minus to 2147483648, which is past huge(1), so the lowest value is built
    // by subtraction.
    it.fortran = v == -2147483648LL ? "(-huge(1)-1)" : std::to_string(v);
    return it;
}

Item real_item(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[64];
    // The exact bits, so that NaN, infinities and subnormals reach gfortran unchanged.
    std::snprintf(buf, sizeof buf, "transfer(int(z'%016" PRIX64 "',8),1d0)", bits);
    return Item{fmt_arg(v), buf, ""};
}

Item text_item(const std::string& s) {
    // The argument points at a placeholder, since copying the item into a case would leave a
    // pointer to its own text on the old string.
    Item it{fmt_arg(""), "'", s};
    for (char c : s) {
        it.fortran.push_back(c);
        // A quote inside a Fortran literal is doubled: it's becomes 'it''s'.
        if (c == '\'') it.fortran.push_back('\'');
    }
    it.fortran.push_back('\'');
    return it;
}

TEST(ListOutput, MatchesGfortran) {
    SKIP_WITHOUT_GFORTRAN();

    std::vector<std::vector<Item>> cases;
    const double inf = std::numeric_limits<double>::infinity();
    const double dmax = std::numeric_limits<double>::max();
    const double dmin = std::numeric_limits<double>::min();
    const double sub = std::numeric_limits<double>::denorm_min();

    // Lines the reports depend on.
    cases.push_back({text_item("- ANALYSIS STARTED")});
    cases.push_back({text_item("    ")});
    cases.push_back({text_item("     ")});
    for (long long code : {17LL, -5LL, 100LL, 0LL, 123456LL})
        cases.push_back({text_item("    "), int_item(code), text_item(", UNKNOWN CODE")});
    cases.push_back({text_item("text"), real_item(1.5), int_item(3), text_item("x")});
    cases.push_back({});
    cases.push_back({text_item("it's"), text_item(""), text_item("b")});
    cases.push_back({int_item(1), text_item(""), int_item(2)});
    cases.push_back({real_item(2.5), text_item("m"), real_item(-3.25), int_item(-1)});

    // Special and boundary reals.
    const double reals[] = {0.0, -0.0, 1.0, -1.0, 1e-300, 1e300, 0.1, -0.1, 123456789.123,
                            dmax, -dmax, dmin, sub, -sub, inf, -inf,
                            std::numeric_limits<double>::quiet_NaN(), 0.5, 12.5, 1e-5,
                            std::nextafter(0.1, 0.0), std::nextafter(0.1, 1.0), 1e16, 1e17,
                            std::nextafter(1e17, 0.0), std::nextafter(1e17, 1e300), 1e15, 1e-100,
                            1e100, 9.5, 99.99999999999999, 1.0 / 3.0, -2.0 / 3.0, 1e-10,
                            4503599627370496.5, 0.30000000000000004};
    for (double x : reals) cases.push_back({real_item(x)});

    // Integers at the edges of the default integer.
    for (long long v : {0LL, 1LL, -1LL, 2147483647LL,
                        -2147483648LL, 1000000000LL, -999999999LL})
        cases.push_back({int_item(v), text_item("t")});

    // Random doubles: random bit patterns cover every exponent; random
    // decimals around 0.1 and 1e17 exercise the choice of the fixed form.
    std::mt19937_64 rng(20240611);
    for (int k = 0; k < 150; ++k) {
        double x;
        const std::uint64_t bits = rng();
        std::memcpy(&x, &bits, sizeof x);
        cases.push_back({real_item(x), int_item(std::int32_t(std::uint32_t(rng())))});
    }
    std::uniform_real_distribution<double> mant(1.0, 10.0);
    for (int k = 0; k < 150; ++k) {
        // The exponent runs from -20 to 20, well past both ends of the fixed form.
        const int e = int(rng() % 41) - 20;
        const double x = mant(rng) * std::pow(10.0, e);
        cases.push_back({real_item(rng() % 2 ? x : -x), text_item("|")});
    }

    std::string source = "program list_cases\nimplicit none\n";
    std::string expected_cpp;
    for (const auto& c : cases) {
        source += "write(*,*)";
        std::vector<FmtArg> args;
        for (std::size_t k = 0; k < c.size(); ++k) {
            source += (k == 0 ? " " : ", ") + c[k].fortran;
            FmtArg a = c[k].arg;
            // Points at the string inside the case, which outlives the FORMAT_LIST call below.
            if (a.kind == FmtArg::TEXT) a = fmt_arg(std::string_view(c[k].text));
            args.push_back(a);
        }
        source += "\n";
        FORMAT_LIST(expected_cpp, args.data(), int(args.size()));
    }
    source += "end program list_cases\n";

    std::string fortran_out;
    ASSERT_TRUE(RUN_FORTRAN(source, fortran_out)) << fortran_out;

    // Compare line by line so that a failure names the case.
    std::istringstream a(expected_cpp), b(fortran_out);
    std::string la, lb;
    int line = 0;
    // If our lines run out first the test stops here; surplus ones are caught after the loop.
    while (std::getline(b, lb)) {
        ++line;
        ASSERT_TRUE(std::getline(a, la)) << "missing line " << line;
        EXPECT_EQ(la, lb) << "case " << line;
    }
    EXPECT_FALSE(std::getline(a, la)) << "extra lines from FORMAT_LIST";
    // getline reads a last line alike with or without its newline; this comparison tells them
    // apart.
    EXPECT_EQ(expected_cpp, fortran_out);
}

}  // namespace
