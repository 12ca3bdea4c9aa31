// The field writers: the choice of fixed or exponential notation, the open
// line shared with layout writes, and the line-buffer forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fileio/units.h"
#include "report/field_writers.h"
#include "support/run_folder.h"

namespace {

class FieldWriters : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(UNIT_OPEN(32, folder.path("echo"), UnitMode::WRITE_NEW), 0); }
    std::string text() {
        UNIT_CLOSE(32);
        return folder.read_file("echo");
    }
    RunFolder folder;
};

TEST_F(FieldWriters, RealFieldChoosesNotationByMagnitude) {
    struct Case {
        double x;
        const char* printed;  // in 10 columns, 3 digits
    };
    const Case cases[] = {
        {123.456, "     123.5"}, {999.9, "     999.9"},   {1000.0, " 1.000E+03"}, {2.5, "     2.500"},
        {-2.5, "    -2.500"},    {0.5, "     0.500"},     {0.1, "   0.10000"},  {0.05, "   0.05000"},
        {0.01, " 1.000E-02"},    {0.0100001, "   0.01000"}, {1e-60, "     0.000"}, {0.0, "     0.000"},
        {-0.0, "     0.000"},    {-1e-51, "     0.000"},  {9.99, "     9.990"}, {12.5, "     12.50"},
        {-0.004, "-4.000E-03"},  {1.0e100, " 1.000+100"},
    };
    for (const Case& c : cases) {
        WRITE_REAL_FIELD(32, 10, 3, c.x);
        END_OUTPUT_LINE(32);
    }
    std::string expected;
    for (const Case& c : cases) expected += std::string(c.printed) + " \n";
    EXPECT_EQ(text(), expected);
}

TEST(FieldChoice, BoundsAreSinglePrecisionPowers) {
    char layout[24];
    // 10^-2 in single precision lies just below 0.01: 0.01 passes the lower
    // bound and is sent to exponential notation by the digit count (e = -3).
    EXPECT_EQ(CHOOSE_REAL_LAYOUT(10, 3, 0.01, 1, layout), 0.01);
    EXPECT_STREQ(layout, "(1P,E10.03,\\)");
    CHOOSE_REAL_LAYOUT(10, 3, 0.0099999998, 1, layout);
    EXPECT_STREQ(layout, "(1P,E10.03,\\)");
    CHOOSE_REAL_LAYOUT(12, 4, 0.5, 3, layout);
    EXPECT_STREQ(layout, "(F12.04,\\)");
    CHOOSE_REAL_LAYOUT(12, 4, 0.1, 3, layout);  // the buffer form's lower bound is 10^(3-D)
    EXPECT_STREQ(layout, "(1P,E12.04,\\)");
    CHOOSE_REAL_LAYOUT(12, 4, 9999.0, 3, layout);
    EXPECT_STREQ(layout, "(F12.01,\\)");
    EXPECT_EQ(CHOOSE_REAL_LAYOUT(12, 4, -1e-55, 3, layout), 0.0);
    EXPECT_STREQ(layout, "(F12.04,\\)");
}

TEST_F(FieldWriters, FieldsBuildOneLineWithLayoutWrites) {
    WRITE_BLANKS(32, 3);
    WRITE_BLANKS(32, 0);
    WRITE_BLANKS(32, -2);
    WRITE_INT_FIELD(32, 5, -42);
    WRITE_TEXT10_FIELD(32, FText<10>("LABEL"));
    WRITE_TEXT6_FIELD(32, FText<6>("ABCDEFGH"));
    WRITE_CHAR3(32, FText<3>("xy"));  // blank-padded to its three columns
    WRITE_CHAR3(32, FText<3>("abc"));
    WRITE_TRIMMED_TEXT(32, FText<256>("  lead and trail   "));
    WRITE_TRIMMED_TEXT(32, FText<256>(""));
    WRITE_LAYOUT(32, "(I3,$)", 7);
    WRITE_INT_FIELD(32, 2, 123);  // too wide: asterisks
    END_OUTPUT_LINE(32);
    END_OUTPUT_LINE(32);
    WRITE_BLANKS(32, 2);
    UNIT_CLOSE(32);  // closing ends the open line
    EXPECT_EQ(folder.read_file("echo"),
              "     -42 LABEL       ABCDEF xy abc  lead and trail  7** \n \n  \n");
}

TEST(LineBuffer, AppendsFieldsAndNeverWritesPastTheEnd) {
    FText<500> line;
    int pos = 0;
    APPEND_BLANKS_TO_LINE(line, 1, pos);
    APPEND_REAL_TO_LINE(line, 12, 4, 1234.5678, pos);
    APPEND_REAL_TO_LINE(line, 12, 4, 0.05, pos);
    APPEND_REAL_TO_LINE(line, 12, 4, 0.0, pos);
    EXPECT_EQ(pos, 37);
    EXPECT_EQ(std::string(line.view().substr(0, pos)), "       1234.6  5.0000E-02      0.0000");
    APPEND_BLANKS_TO_LINE(line, -5, pos);  // a count below 1 changes nothing
    APPEND_BLANKS_TO_LINE(line, 0, pos);
    EXPECT_EQ(pos, 37);

    char small[16];
    std::fill(small, small + 16, '#');
    int p = 10;
    APPEND_REAL_TO_LINE(small, 15, 12, 4, 2.0, p);  // would end at 22: cut at the buffer's end
    EXPECT_EQ(p, 22);
    EXPECT_EQ(std::string(small, 16), "##########     #");
    APPEND_BLANKS_TO_LINE(small, 15, 40, p);
    EXPECT_EQ(p, 62);
    EXPECT_EQ(small[15], '#');
}

}  // namespace
