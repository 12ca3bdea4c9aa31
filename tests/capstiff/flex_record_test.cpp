// The text records of the flexibility scratch files: the printed form of
// every value (compared with what a formatted write of the same layout
// gives), the value a free-form read takes back (the printed eight digits,
// not the double written), and the records a level run leaves in both files
// with the marks of the columns that were not estimated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "capstiff/flex_fixture.h"
#include "fileio/line_source.h"
#include "report/flex_record.h"

namespace {

class FlexRecord : public FlexFixture {};

struct RoundTrip {
    double value;
    const char* field;  // the 18-character field as printed
};

TEST_F(FlexRecord, OneValueRoundTrip) {
    const RoundTrip cases[] = {
        {1.23456789012e-105, "    1.23456789-105"},  // exponent beyond 99 prints without its letter
        {0.999999999999, "     1.0000000    "},      // rounds to eight digits: reads back as exactly 1
        {-12345.678901, "    -12345.679    "},
        {0.1, "    0.10000000    "},
        {99999999.4, "     99999999.    "},
        {1.0e8, "    1.00000000E+08"},
        {0.0, "     0.0000000    "},
        {1.0 / 3.0, "    0.33333333    "},
        {-2.5e-7, "   -2.50000000E-07"},
        {7.0 / 3.0e5, "    2.33333333E-05"},
    };
    OPEN_FLEX_SCRATCH_FILE();
    int tag = 0;
    for (const auto& c : cases) WRITE_FLEX_RECORD(FLEX_SCRATCH_FILE, ++tag, &c.value, 1);

    std::string expected;
    tag = 0;
    for (const auto& c : cases) {
        char head[32];
        std::snprintf(head, sizeof head, "     %5d  ", ++tag);
        expected += std::string(head) + c.field + "\n";
    }
    const std::string text = file(FLEX_SCRATCH_FILE);
    ASSERT_EQ(text, expected);

    StringLineSource src(text);
    for (int k = 1; k <= int(std::size(cases)); ++k) {
        const std::string field = cases[k - 1].field;
        std::string number = field;
        // The value a reader must see: the printed digits, with the letter
        // of a three-digit exponent restored for strtod.
        const auto sign = number.find_first_of("+-", number.find_first_not_of(" -") + 1);
        if (sign != std::string::npos && number[sign - 1] != 'E') number.insert(sign, "E");
        double v = -99.0;
        int t = 0;
        SCOPED_TRACE(field);
        ASSERT_EQ(READ_FLEX_RECORD(src, t, &v, 1), ReadStatus::OK);
        EXPECT_EQ(t, k);
        EXPECT_EQ(v, std::strtod(number.c_str(), nullptr));
    }
}

TEST_F(FlexRecord, SevenValuesAndShortReads) {
    const double values[7] = {0.5, -1.5e-3, 0.0, 1.0, 123.456789012, -9.87654321e9, 1.0e-14};
    OPEN_FLEX_CURVE_SCRATCH_FILE();
    WRITE_FLEX_RECORD(FLEX_CURVE_SCRATCH_FILE, -3, values, 7);
    WRITE_FLEX_RECORD(FLEX_CURVE_SCRATCH_FILE, 4, values, 0);
    WRITE_FLEX_RECORD(FLEX_CURVE_SCRATCH_FILE, 5, values, 2);
    const std::string text = file(FLEX_CURVE_SCRATCH_FILE);
    EXPECT_EQ(text,
              "        -3      0.50000000          -1.50000000E-03        0.0000000            1.0000000          "
              "  123.45679          -9.87654321E+09       1.00000000E-14\n"
              "         4\n"
              "         5      0.50000000          -1.50000000E-03\n");

    // A reader that asks for fewer values than the record holds drops the
    // rest of the line; one that asks for more than it holds gets nothing
    // from the next record.
    StringLineSource src(text);
    double v[7];
    int t = 0;
    ASSERT_EQ(READ_FLEX_RECORD(src, t, v, 2), ReadStatus::OK);
    EXPECT_EQ(t, -3);
    EXPECT_EQ(v[0], 0.5);
    EXPECT_EQ(v[1], -1.5e-3);
    ASSERT_EQ(READ_FLEX_RECORD(src, t, v, 0), ReadStatus::OK);
    EXPECT_EQ(t, 4);
    EXPECT_NE(READ_FLEX_RECORD(src, t, v, 3), ReadStatus::OK);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(READ_FLEX_RECORD(src, t, v, 1), ReadStatus::END_OF_FILE);
}

// The records of the level runs of one degree of freedom (2 of 3 in a 2D
// model): a solved level, a level of no force, a level without solution;
// then a skipped degree of freedom.
TEST_F(FlexRecord, LevelRunRecordsAndMarks) {
    OPEN_FLEX_SCRATCH_FILE();
    OPEN_FLEX_CURVE_SCRATCH_FILE();
    const double u1[3] = {0.002, -0.5, 1.0e-4};
    WRITE_FLEX_LEVEL_RECORDS(2, 1, 3, 4000.0, u1);
    const double u2[3] = {3.0e-9, 0.0, -2.0e-10};
    WRITE_FLEX_LEVEL_RECORDS(2, 2, 3, 0.0, u2);  // no force: the displacements themselves
    WRITE_FLEX_FAILURE_RECORDS(2, 3, 3);
    WRITE_FLEX_UNIT_RECORD(3, 1, 3);

    EXPECT_EQ(file(FLEX_CURVE_SCRATCH_FILE),
              "         1       4000.0000           2.00000000E-03      -0.50000000           1.00000000E-04\n"
              "         1      5.00000000E-07      -1.25000000E-04       2.50000000E-08\n"
              "         2       0.0000000           3.00000000E-09        0.0000000          -2.00000000E-10\n"
              "         2      3.00000000E-09        0.0000000          -2.00000000E-10\n"
              "        -3       0.0000000            0.0000000            0.0000000            0.0000000    \n"
              "        -3       0.0000000            0.0000000            0.0000000    \n");
    EXPECT_EQ(file(FLEX_SCRATCH_FILE),
              "         1      5.00000000E-07      -1.25000000E-04       2.50000000E-08\n"
              "         2      3.00000000E-09        0.0000000          -2.00000000E-10\n"
              "         3       0.0000000            1.0000000            0.0000000    \n"
              "         1       0.0000000            0.0000000            1.0000000    \n");
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(2, 1), 0);
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(2, 2), 0);
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(2, 3), 1);
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(3, 1), 1);
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(7, 1), 0);   // outside the table: never marked
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(1, 26), 0);

    // A new case starts with every column estimated.
    OPEN_FLEX_SCRATCH_FILE();
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(2, 3), 0);
    EXPECT_EQ(FLEX_COLUMN_NOT_ESTIMATED(3, 1), 0);
}

// The force below which no quotient is formed is tested on the force that
// divides: 1e-14 as a single-precision value.
TEST_F(FlexRecord, NoForceThreshold) {
    OPEN_FLEX_SCRATCH_FILE();
    const double u[3] = {1.0e-20, 2.0e-20, 0.0};
    WRITE_FLEX_LEVEL_RECORDS(1, 1, 3, 9.99e-15, u);  // below: displacements
    WRITE_FLEX_LEVEL_RECORDS(1, 2, 3, 1.0e-14, u);   // 1e-14 as a double is above the float 1e-14: quotients
    WRITE_FLEX_LEVEL_RECORDS(1, 3, 3, -9.99e-15, u);
    EXPECT_EQ(file(FLEX_SCRATCH_FILE),
              "         1      1.00000000E-20       2.00000000E-20        0.0000000    \n"
              "         2      1.00000000E-06       2.00000000E-06        0.0000000    \n"
              "         3      1.00000000E-20       2.00000000E-20        0.0000000    \n");
}

}  // namespace
