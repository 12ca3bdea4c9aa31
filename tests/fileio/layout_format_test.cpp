// FORMAT_LAYOUT behaviour that gfortran cannot show: our decisions where it
// differs or stops with an error, bad layouts, the cache and threads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "fileio/layout.h"

namespace {

std::string fmt(std::string_view layout) {
    std::string out;
    FORMAT_LAYOUT(out, layout, nullptr, 0);
    return out;
}

template <class... A>
std::string fmt(std::string_view layout, const A&... a) {
    std::string out;
    FORMAT_LAYOUT_ARGS(out, layout, a...);
    return out;
}

// nX before $ writes its blanks: the next write continues the line after them.
TEST(LayoutOpenLine, BlanksBeforeDollarAreKept) {
    std::string out;
    FORMAT_LAYOUT_ARGS(out, "(5X,I4,4X,$)", 7);
    FORMAT_LAYOUT_ARGS(out, "(F10.3)", 13.5);
    EXPECT_EQ(out, "        7        13.500\n");
    EXPECT_EQ(fmt("(3X,\\)"), "   ");
    EXPECT_EQ(fmt("(3X,$,I2)"), "   ");  // stops at I2 with the line open
    // X after the $ is again a trailing X.
    EXPECT_EQ(fmt("(I2,$,3X)", 1), " 1\n");
}

TEST(LayoutOpenLine, AppendsToExistingText) {
    std::string out = "abc";
    FORMAT_LAYOUT_ARGS(out, "(I3,\\)", 5);
    FORMAT_LAYOUT_ARGS(out, "(A)", "de");
    EXPECT_EQ(out, "abc  5de\n");
}

// S and SS keep the sign rule of every other field: no plus sign.
TEST(LayoutItems, SignControlSWritesNoPlusSign) {
    EXPECT_EQ(fmt("(/,5X,'CURVE',S)"), "\n     CURVE\n");
    EXPECT_EQ(fmt("(S,I4,SS,F6.2)", 7, 1.5), "   7  1.50\n");
    EXPECT_EQ(fmt("(SP,I4)", 7), "LAYOUT ERROR: (SP,I4)\n");  // never used: not supported
}

TEST(LayoutErrors, UnparsableLayoutWritesOneErrorLine) {
    const char* bad[] = {
        "(I5",        "(Q5)",       "(F10)",       "(I0)",     "(E10.3E0)", "(,I5)",     "(I5,,I3)",
        "(I5,)",      "('abc)",     "(3$)",        "(-1X)",    "(0I5)",     "(I99999)",  "(F10.)",
        "(E10)",      "(P)",        "(1PX2)",      ")",        "",          "   ",       "I5)",
        "(A0)",       "(3'ab')",    "(2(I3)",      "(G10.3E)x",
    };
    for (const char* layout : bad) {
        std::string out = "before\n";
        FORMAT_LAYOUT_ARGS(out, layout, 1, 2.0);
        EXPECT_EQ(out, std::string("before\nLAYOUT ERROR: ") + layout + "\n") << layout;
    }
    // Nesting deeper than the limit.
    const std::string deep = std::string(40, '(') + "I3" + std::string(40, ')');
    EXPECT_EQ(fmt(deep, 1), "LAYOUT ERROR: " + deep + "\n");
    EXPECT_EQ(fmt(std::string(8, '(') + "I3" + std::string(8, ')'), 1), "  1\n");
}

TEST(LayoutErrors, TextAfterTheClosingParenthesisIsIgnored) {
    EXPECT_EQ(fmt("(I3) trailing words", 5), "  5\n");
    EXPECT_EQ(fmt("  (I3)", 5), "  5\n");
}

TEST(LayoutItems, ItemsOfAnotherKindAreConverted) {
    EXPECT_EQ(fmt("(I5,I5,I5)", 2.7, -2.7, 1e300), "    2   -2*****\n");
    EXPECT_EQ(fmt("(I5)", std::nan("")), "*****\n");
    EXPECT_EQ(fmt("(F6.2,E10.3,G10.3)", 3, 1000, 5), "  3.00 0.100E+04         5\n");
    EXPECT_EQ(fmt("(A,A5,A2)", 42, 1.5, 12345), "42  1.512\n");
    EXPECT_EQ(fmt("(I5,F4.1)", "ab", "abcdef"), "   ababcd\n");
}

TEST(LayoutItems, ScaleFactorOutOfRangeAndZeroDigitsGiveAsterisks) {
    // E with k <= -d or k >= d+2, and G with d = 0, have no valid form.
    EXPECT_EQ(fmt("(E10.0,-3P,E10.3,5P,E10.3,G10.0)", 1.5, 1.5, 1.5, 1.5), std::string(40, '*') + "\n");
}

TEST(LayoutItems, LeftoverItemsWithoutDataDescriptorStop) {
    EXPECT_EQ(fmt("('abc')", 1, 2), "abc\n");
    // The reversion part holds no data descriptor: no endless loop.
    EXPECT_EQ(fmt("(I3,('x'))", 1, 2, 3), "  1x\n");
    EXPECT_EQ(fmt("()"), "\n");
    EXPECT_EQ(fmt("(5X)"), "\n");
}

TEST(LayoutItems, NullArgumentListWritesUpToFirstDataDescriptor) {
    std::string out;
    FORMAT_LAYOUT(out, "('a',I3,'b')", nullptr, 3);
    EXPECT_EQ(out, "a\n");
}

TEST(LayoutItems, RunawayRepeatCountsEnd) {
    // 32767^3 passes over an empty literal: the writer gives up and ends the record.
    EXPECT_EQ(fmt("(32767(32767(32767(''))))"), "\n");
    // 32767^3 copies of a text: cut at 64 MiB.
    const std::string text(64, 'x');
    const std::string out = fmt("(32767(32767(32767('" + text + "'))))");
    EXPECT_GE(out.size(), std::size_t(64) << 20);
    EXPECT_LE(out.size(), (std::size_t(64) << 20) + text.size() + 1);
    EXPECT_EQ(out.back(), '\n');
    // Blanks of X add up to at most 16 Mi before the next text.
    EXPECT_EQ(fmt("(32767(32767X),'a')").size(), (std::size_t(1) << 24) + 2);
    // A long write that makes progress is not cut.
    std::vector<FmtArg> many(3000, fmt_arg(1));  // 6 million steps in all
    std::string line;
    FORMAT_LAYOUT(line, "(1000(''),I1,$)", many.data(), int(many.size()));
    EXPECT_TRUE(line == std::string(many.size(), '1')) << line.size();
}

TEST(LayoutCache, ManyDistinctLayoutsStayCorrect) {
    // More distinct layouts than the cache keeps: the surplus is parsed per call.
    for (int n = 0; n < 5000; ++n) {
        const std::string layout = "(I6,'#" + std::to_string(n) + "')";
        ASSERT_EQ(fmt(layout, n), std::string(6 - std::to_string(n).size(), ' ') + std::to_string(n) +
                                      "#" + std::to_string(n) + "\n");
    }
    EXPECT_EQ(fmt("(F8.3)", 1.0), "   1.000\n");
}

TEST(LayoutCache, LayoutBuiltInAReusedBufferIsReadByContent) {
    // Field writers build their layout at run time in one buffer.
    char buf[32];
    std::string out;
    for (int w = 8; w <= 12; w += 4) {
        std::snprintf(buf, sizeof buf, "(F%02d.%02d,\\)", w, 3);
        FORMAT_LAYOUT_ARGS(out, buf, 2.5);
    }
    EXPECT_EQ(out, "   2.500       2.500");
}

TEST(LayoutThreads, ConcurrentWritersGiveTheSameBytes) {
    const char* layouts[] = {"(A24,I5,A4,I5,A3)", "(1P,E10.3,\\)", "6(1X,G15.8)", "(F10.3,\\)",
                             "(15X,'Date:  January ',I2.2,', ',I4)"};
    auto table = [&](int salt) {
        std::string out;
        for (int row = 0; row < 200; ++row) {
            const double v = (row - 100) * 1.37 + salt * 1e-3;
            FORMAT_LAYOUT_ARGS(out, layouts[0], "     Execution Time    :", row, "sec", row * 7, " ms");
            FORMAT_LAYOUT_ARGS(out, layouts[1], v);
            FORMAT_LAYOUT_ARGS(out, layouts[2], v, v * 1e6, v * 1e-6, -v, 0.0, v / 3);
            FORMAT_LAYOUT_ARGS(out, layouts[3], v);
            FORMAT_LAYOUT_ARGS(out, layouts[4], row % 31, 2000 + row);
            // A layout of its own per thread and row, as field writers build them.
            char buf[32];
            std::snprintf(buf, sizeof buf, "(F%02d.%d,\\)", 12 + salt % 5, row % 6);
            FORMAT_LAYOUT_ARGS(out, buf, v);
        }
        return out;
    };
    constexpr int THREADS = 8;
    std::vector<std::string> expected(THREADS), got(THREADS);
    std::vector<std::thread> pool;
    for (int t = 0; t < THREADS; ++t) {
        pool.emplace_back([&, t] {
            for (int rep = 0; rep < 5; ++rep) got[std::size_t(t)] = table(t);
        });
    }
    for (std::thread& th : pool) th.join();
    // The same tables written by one thread, after the others parsed the layouts.
    for (int t = 0; t < THREADS; ++t) expected[std::size_t(t)] = table(t);
    for (int t = 0; t < THREADS; ++t) EXPECT_EQ(got[std::size_t(t)], expected[std::size_t(t)]) << t;
}

}  // namespace
