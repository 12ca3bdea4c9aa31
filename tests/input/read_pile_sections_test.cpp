// Sections 6 to 8 of the input data file: pile groups, pile properties and
// cross sections, read into their storage blocks, and the checks that stop a
// run on input the analysis could not use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_reader.h"
#include "input/input_sections.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"
#include "support/input_fixture.h"
#include "zorva.h"

namespace {

// A record after the three sections: reading it proves that the reader took
// exactly the records of the sections, no more and no fewer.
constexpr int MARKER = 4242;
// Must spell the same number as MARKER, or the check after the sections fails on correct input. It
// is a pointer, not a string object, so a text made of literals alone needs
// std::string(MARKER_LINE) before the two can be joined.
const char* const MARKER_LINE = "4242\n";

// Continues from the point where READ_PILE_SECTIONS left the file. If the sections took one record
// too few, their own data is met here; if they took one too many, the marker is gone. A failed
// read gives -1, which cannot equal MARKER, so the caller's comparison fails without looking at
// st.
int read_marker() {
    int st = 0;
    int marker = 0;
    if (!INPUT_RECORD(st, "MARKER", marker)) return -1;
    return marker;
}

// Two rows of three records each: seven integers, five reals, four reals. The third integer names
// the pile property, so rows 1 and 2 use properties 1 and 2 and the text that follows must define
// both. In row 2 the line "2.5e6 0 1 1" gives four of the five reals, and the fifth is the "1" on
// the line below.
const std::string GROUPS_2D =
    "PILE GROUPS\n"
    "2\n"
    "1 4 1 2 3 4 5\n"
    "1500.0 3.0 0.8 0.9 1.1\n"
    "0.0 -2.5 10.0 1.5\n"
    "3 1 2 0 0 0 6   rest of the line is ignored\n"
    "2.5e6 0 1 1\n"  // a record may continue on the next line
    "1\n"
    "-1.0 2.5 -10.0 0\n";

// Each property gives an item and its section count, then increments, length and type, then one
// line per section with from, to and cross section. Property 2 runs from 0 to 20 on cross section
// 2 and from 20 to 50 on cross section 1, so the text is valid only when at least two cross
// sections follow.
const std::string PROPERTIES =
    "PILE PROPERTIES\n"
    "2\n"
    "11 1\n"
    "60 40.0 1\n"
    "0.0 40.0 1\n"
    "12 2\n"
    "80 50.0 2\n"
    "0.0 20.0 2\n"
    "20.0 50.0 1\n";

// Cross section 1: elastic, not tapered, every value its column number + 0.5.
// Cross section 2: nonlinear, every value its column number (+ 0.5 for the
// reals), except the counts: 2 rebars, 1 strand, 3 list values.
const std::string CROSS_SECTIONS =
    "CROSS SECTIONS\n"
    "2\n"
    "3 7 1 0\n"
    "PIPE16 is a pipe\n"
    "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5\n"
    "9.5 10.5 11.5 12.5 13.5 14.5 15.5 16.5 17.5 18.5 0\n"
    "12 3 37.5 1 5\n"
    "'PIPE 16 STD'\n"
    "4 9 0 1\n"
    "'DRILLED SHAFT 36'\n"
    "1.5 10.5 11.5 12.5 14.5 15.5 16.5 17.5\n"
    "2 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5\n"
    "11.5 12.5 13.5 14.5 15.5 16.5 1 2 3 4\n"
    "W8X31 extra words\n"
    "5 6 7 8 2 17.5 18.5 19.5 20.5 21.5 10\n"
    "11 12 13 14 15 16 22.5 23.5 24.5 25.5\n"
    "3.0 4.0\n"
    "-3.0 4.5\n"
    "17 18 19 20 1 26.5 27.5 28.5 29.5 30.5\n"
    "0.0 -5.0\n"
    "3 23 24 31.5 32.5\n"
    "1.25\n"
    "2.25\n"
    "3.25\n"
    "25 26 27 28 29 30 31 32 33.5 34.5 35.5\n";

// Joins the three texts into one file and compares the storage blocks item by item. The cross
// section values are numbered by column, so a value stored one place off shows up as a mismatch in
// that column.
TEST(ReadPileSections, TwoDimensionalModel) {
    InputFixture fx(GROUPS_2D + PROPERTIES + CROSS_SECTIONS + MARKER_LINE);
    // Chooses the layout of the group rows. It is set after the fixture is built, since that
    // clears the storage, and before the read, which depends on it.
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    PILE_PROPERTY_INPUT.PROP_SECT_FROM(2, 0) = 9.0;  // the reader sets column 0 whatever it held
    int st = 0;
    READ_PILE_SECTIONS(st);
    // An assertion, not an expectation: after a failed read the blocks may be only partly filled,
    // and the comparisons below would bury the one useful message.
    ASSERT_EQ(st, 0) << InputFixture::error_detail();
    EXPECT_EQ(read_marker(), MARKER);

    const PileGroupInput& G = PILE_GROUP_INPUT;
    EXPECT_EQ(G.NUM_GROUPS_2D, 2);
    // The two layouts have separate counts and arrays, so a 2D read must leave the 3D count at 0.
    EXPECT_EQ(G.NUM_GROUPS_3D, 0);
    const int int1[7] = {1, 4, 1, 2, 3, 4, 5};
    const int int2[7] = {3, 1, 2, 0, 0, 0, 6};
    // Storage columns count from 1 and the C++ arrays from 0, hence c - 1. Row 2 also shows that
    // the words after its seventh integer are skipped: column 7 holds 6, and the next record still
    // begins with 2.5e6.
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(G.GROUP2D_INT(1, c), int1[c - 1]) << c;
        EXPECT_EQ(G.GROUP2D_INT(2, c), int2[c - 1]) << c;
    }
    const double a1[5] = {1500.0, 3.0, 0.8, 0.9, 1.1};
    // The last 1.0 stands on a line of its own in the text. A reader that ended the record at the
    // line end would not find it here, and the four reals checked next would be out of step.
    const double a2[5] = {2.5e6, 0.0, 1.0, 1.0, 1.0};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(G.GROUP2D_REAL_A(1, c), a1[c - 1]) << c;
        EXPECT_EQ(G.GROUP2D_REAL_A(2, c), a2[c - 1]) << c;
    }
    const double b1[4] = {0.0, -2.5, 10.0, 1.5};
    const double b2[4] = {-1.0, 2.5, -10.0, 0.0};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(G.GROUP2D_REAL_B(1, c), b1[c - 1]) << c;
        EXPECT_EQ(G.GROUP2D_REAL_B(2, c), b2[c - 1]) << c;
    }

    const PilePropertyInput& P = PILE_PROPERTY_INPUT;
    EXPECT_EQ(P.NUM_PILE_PROPS, 2);
    // The items are 11 and 12 while the slots are 1 and 2: a property is stored by its order in
    // the file, and its item is only kept as a value.
    EXPECT_EQ(P.PROP_ITEM_1(1), 11);
    EXPECT_EQ(P.PROP_NSECT(1), 1);
    EXPECT_EQ(P.PROP_NINC(1), 60);
    EXPECT_EQ(P.PROP_LENGTH(1), 40.0);
    EXPECT_EQ(P.PROP_PILE_TYPE(1), 1);
    EXPECT_EQ(P.PROP_SECT_TO(1, 1), 40.0);
    EXPECT_EQ(P.PROP_SECT_XSEC(1, 1), 1);
    EXPECT_EQ(P.PROP_ITEM_1(2), 12);
    EXPECT_EQ(P.PROP_NSECT(2), 2);
    EXPECT_EQ(P.PROP_NINC(2), 80);
    EXPECT_EQ(P.PROP_LENGTH(2), 50.0);
    EXPECT_EQ(P.PROP_PILE_TYPE(2), 2);
    // This slot held 9.0 before the read, so the 0.0 has to come from the reader. Column 0 lies
    // before the first section, whose own start is in column 1.
    EXPECT_EQ(P.PROP_SECT_FROM(2, 0), 0.0);
    EXPECT_EQ(P.PROP_SECT_FROM(2, 1), 0.0);
    EXPECT_EQ(P.PROP_SECT_TO(2, 1), 20.0);
    EXPECT_EQ(P.PROP_SECT_XSEC(2, 1), 2);
    EXPECT_EQ(P.PROP_SECT_FROM(2, 2), 20.0);
    EXPECT_EQ(P.PROP_SECT_TO(2, 2), 50.0);
    EXPECT_EQ(P.PROP_SECT_XSEC(2, 2), 1);

    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    EXPECT_EQ(X.NUM_CROSS_SECTIONS, 2);
    // Elastic section: the first of the four integers is discarded.
    EXPECT_EQ(X.XSEC_NUMBER(1), 7);
    // From the record "3 7 1 0": 7 is the number, 1 the shape, and the final 0 marks the section
    // as elastic, which decides the layout of the records after the name.
    EXPECT_EQ(X.XSEC_SHAPE(1), 1);
    EXPECT_EQ(X.XSEC_NONLINEAR(1), 0);
    EXPECT_EQ(X.XSEC_NAME(1).view(), FText<80>("PIPE16").view());  // an unquoted name keeps its first word
    // The 18 values come from two records, of eight and of ten, and the 0 after the last one is
    // the taper flag. With that flag at 0 the file gives no bottom values, and column k is copied
    // to column k + 18: the 1.5 of column 1 appears again in column 19.
    for (int k = 1; k <= 18; ++k) {
        EXPECT_EQ(X.XSEC_ELASTIC(1, k), k + 0.5) << k;
        EXPECT_EQ(X.XSEC_ELASTIC(1, k + 18), k + 0.5) << k;  // not tapered: bottom = top
    }
    // The record "12 3 37.5 1 5" mixes types: the family, an integer, the real that goes to column
    // 37, then two more integers. Column 37 stands outside the top and bottom pairs in columns 1
    // to 36.
    EXPECT_EQ(X.XSEC_ELASTIC(1, 37), 37.5);
    EXPECT_EQ(X.XSEC_TAPERED(1), 0);
    EXPECT_EQ(X.XSEC_AISC_FAMILY(1), 12);
    EXPECT_EQ(X.XSEC_ITEM_E2(1), 3);
    EXPECT_EQ(X.XSEC_ITEM_E4(1), 1);
    EXPECT_EQ(X.XSEC_ITEM_E5(1), 5);
    EXPECT_EQ(X.XSEC_AISC_NAME(1).view(), FText<80>("PIPE 16 STD").view());

    // Nonlinear section.
    EXPECT_EQ(X.XSEC_NUMBER(2), 9);
    EXPECT_EQ(X.XSEC_SHAPE(2), 0);
    // The final 1 of "4 9 0 1" selects the nonlinear layout: one record of eight elastic reals
    // instead of the eighteen with a taper flag, then the records of the nonlinear values.
    EXPECT_EQ(X.XSEC_NONLINEAR(2), 1);
    EXPECT_EQ(X.XSEC_NAME(2).view(), FText<80>("DRILLED SHAFT 36").view());  // quoted: blanks kept
    EXPECT_EQ(X.XSEC_NL_KIND(2), 2);
    EXPECT_EQ(X.XSEC_NL_NAME(2).view(), FText<80>("W8X31").view());
    // The eight elastic reals of a nonlinear section go to columns 1, 10 to 12 and 14 to 17, and
    // each is copied 18 columns on, so 10.5 is expected in columns 10 and 28. Column 13 is not
    // given, hence column 31 stays 0 too. The bound of 36 keeps column 37 out of the copies.
    for (int c = 1; c <= 37; ++c) {
        const bool given = c == 1 || c == 10 || c == 11 || c == 12 || c == 14 || c == 15 || c == 16 || c == 17;
        const bool copied = c > 18 && c <= 36 && (c - 18 == 1 || (c - 18 >= 10 && c - 18 <= 17 && c - 18 != 13));
        const double expect = given ? c + 0.5 : copied ? c - 18 + 0.5 : 0.0;
        EXPECT_EQ(X.XSEC_ELASTIC(2, c), expect) << c;
    }
    for (int c = 1; c <= 35; ++c) EXPECT_EQ(X.XSEC_NL_REAL(2, c), c + 0.5) << c;
    for (int c = 1; c <= 32; ++c) {
        // Columns 9, 21 and 22 hold the counts of rebars, strands and list values. They decide how
        // many lines are read next, so they cannot carry their column number as the other integers
        // do.
        const int expect = c == 9 ? 2 : c == 21 ? 1 : c == 22 ? 3 : c;
        EXPECT_EQ(X.XSEC_NL_INT(2, c), expect) << c;
    }
    // The indices are section, coordinate and bar, so the line "-3.0 4.5" of bar 2 lands in (2, 1,
    // 2) and (2, 2, 2).
    EXPECT_EQ(X.XSEC_REBAR_XY(2, 1, 1), 3.0);
    EXPECT_EQ(X.XSEC_REBAR_XY(2, 2, 1), 4.0);
    EXPECT_EQ(X.XSEC_REBAR_XY(2, 1, 2), -3.0);
    EXPECT_EQ(X.XSEC_REBAR_XY(2, 2, 2), 4.5);
    // Only two bars are given. A 0 in slot 3 shows that reading stopped at the count and did not
    // take the start of the next record for a bar.
    EXPECT_EQ(X.XSEC_REBAR_XY(2, 1, 3), 0.0);
    EXPECT_EQ(X.XSEC_STRAND_XY(2, 1, 1), 0.0);
    EXPECT_EQ(X.XSEC_STRAND_XY(2, 2, 1), -5.0);
    EXPECT_EQ(X.XSEC_NL_LIST3(2, 1), 1.25);
    EXPECT_EQ(X.XSEC_NL_LIST3(2, 2), 2.25);
    EXPECT_EQ(X.XSEC_NL_LIST3(2, 3), 3.25);
    EXPECT_EQ(X.XSEC_NL_LIST3(2, 4), 0.0);

    const std::string log = fx.runtime_log();
    // The header is written in a field of 80 characters: "PILE GROUPS" has 11, so 69 blanks stand
    // between it and the line end.
    EXPECT_NE(log.find("     READING PILE GROUPS" + std::string(80 - 11, ' ') + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("     READING PILE PROPERTIES"), std::string::npos) << log;
    EXPECT_NE(log.find("     READING CROSS SECTIONS"), std::string::npos) << log;
    // For a missing text find returns npos, the largest value, which could make a comparison pass
    // by accident. The three checks above rule that out, so these compare real positions.
    EXPECT_LT(log.find("READING PILE GROUPS"), log.find("READING PILE PROPERTIES"));
    EXPECT_LT(log.find("READING PILE PROPERTIES"), log.find("READING CROSS SECTIONS"));
}

// Covers branches the 2D test leaves out: group rows of ten integers and two records of seven
// reals, a tapered section with bottom values of its own, and a nonlinear section with strands but
// no rebars and an empty list.
TEST(ReadPileSections, ThreeDimensionalModelWithTaperedAndPrestressedSections) {
    // The taper flag is the 1 after 18.5, and it is what makes the two records from 19.5 to 36.5
    // belong to the same section. Were it 0, the reader would take 19.5 for the first integer of
    // the next record and stop.
    const std::string text =
        "PILE GROUPS 3D\n"
        "1\n"
        "1 3 1 2 0 4 5 8 6 7\n"
        "1000 2000 0.5 0.6 0.7 0.8 1.2\n"
        "-1 2 3 10 80 5 0.5\n"
        "PILE PROPERTIES\n"
        "1\n"
        "5 1\n"
        "40 25.0 2\n"
        "0 25 2\n"
        "CROSS SECTIONS\n"
        "2\n"
        "0 11 2 0\n"
        "\"TAPERED BOX\"\n"
        "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5\n"
        "9.5 10.5 11.5 12.5 13.5 14.5 15.5 16.5 17.5 18.5 1\n"
        "19.5 20.5 21.5 22.5 23.5 24.5 25.5 26.5\n"
        "27.5 28.5 29.5 30.5 31.5 32.5 33.5 34.5 35.5 36.5\n"
        "0 0 0.375 0 0\n"
        "NONE\n"
        "0 12 0 1\n"
        "PRESTRESSED\n"
        "18 254 0 0 0 0 0 4000\n"
        "4 0 0 18 0 1.5 0 0 0 0 0\n"
        "5 4 0 0 0 0 0 0 0 0\n"
        "NONE\n"
        "0 0 0 0 0 0 0 0 0 0 0\n"  // no rebars: no coordinate records follow
        "0 0 0 0 0 0 0 0 0 0\n"
        "0 0 0 0 3 0.153 0.5 0 270 30\n"
        "0 6\n"
        "6 0\n"
        "-6 0\n"
        "0 0 0 0 0\n"  // an empty third list
        "0 0 0 0 0 0 0 0 0 0 9.5\n" +
        std::string(MARKER_LINE);
    InputFixture fx(text);
    // In this layout the first two integers of a row are both head connections, each limited to 1
    // to 3, and the third is still the pile property.
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 3;
    int st = 0;
    READ_PILE_SECTIONS(st);
    ASSERT_EQ(st, 0) << InputFixture::error_detail();
    EXPECT_EQ(read_marker(), MARKER);

    const PileGroupInput& G = PILE_GROUP_INPUT;
    EXPECT_EQ(G.NUM_GROUPS_3D, 1);
    EXPECT_EQ(G.NUM_GROUPS_2D, 0);
    const int ints[10] = {1, 3, 1, 2, 0, 4, 5, 8, 6, 7};
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(G.GROUP3D_INT(1, c), ints[c - 1]) << c;
    const double a[7] = {1000, 2000, 0.5, 0.6, 0.7, 0.8, 1.2};
    const double b[7] = {-1, 2, 3, 10, 80, 5, 0.5};
    for (int c = 1; c <= 7; ++c) {
        EXPECT_EQ(G.GROUP3D_REAL_A(1, c), a[c - 1]) << c;
        EXPECT_EQ(G.GROUP3D_REAL_B(1, c), b[c - 1]) << c;
    }
    EXPECT_EQ(PILE_PROPERTY_INPUT.PROP_SECT_XSEC(1, 1), 2);

    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    EXPECT_EQ(X.XSEC_TAPERED(1), 1);
    // A reader that ignored the taper flag and copied the top would leave 1.5 in column 19, where
    // 19.5 is expected.
    for (int k = 1; k <= 36; ++k) EXPECT_EQ(X.XSEC_ELASTIC(1, k), k + 0.5) << k;  // bottom as given
    EXPECT_EQ(X.XSEC_ELASTIC(1, 37), 0.375);
    EXPECT_EQ(X.XSEC_NAME(1).view(), FText<80>("TAPERED BOX").view());

    EXPECT_EQ(X.XSEC_NL_KIND(2), 4);
    // The record "18 254 0 0 0 0 0 4000" fills columns 1, 10, 11, 12, 14, 15, 16 and 17 in that
    // order. Its eighth value is therefore found in column 17, and the copy of it in column 35.
    EXPECT_EQ(X.XSEC_ELASTIC(2, 1), 18.0);
    EXPECT_EQ(X.XSEC_ELASTIC(2, 10), 254.0);
    EXPECT_EQ(X.XSEC_ELASTIC(2, 17), 4000.0);
    EXPECT_EQ(X.XSEC_ELASTIC(2, 19), 18.0);
    EXPECT_EQ(X.XSEC_ELASTIC(2, 35), 4000.0);
    // The kind comes first in its record, so in "4 0 0 18" the 18 is real number 3. The record "5
    // 4" starts at real 11, which puts the 4 in column 12.
    EXPECT_EQ(X.XSEC_NL_REAL(2, 3), 18.0);
    EXPECT_EQ(X.XSEC_NL_REAL(2, 12), 4.0);
    EXPECT_EQ(X.XSEC_NL_INT(2, 9), 0);
    // The strand count is the fifth value of its record, after four integers, and reals 26 to 30
    // follow it on the same line.
    EXPECT_EQ(X.XSEC_NL_INT(2, 21), 3);
    EXPECT_EQ(X.XSEC_NL_INT(2, 22), 0);
    EXPECT_EQ(X.XSEC_NL_REAL(2, 26), 0.153);
    EXPECT_EQ(X.XSEC_NL_REAL(2, 29), 270.0);
    EXPECT_EQ(X.XSEC_NL_REAL(2, 30), 30.0);
    // The strands are (0, 6), (6, 0) and (-6, 0). Only the coordinates that are not 0 are
    // compared, because an untouched slot would also hold 0.
    EXPECT_EQ(X.XSEC_STRAND_XY(2, 2, 1), 6.0);
    EXPECT_EQ(X.XSEC_STRAND_XY(2, 1, 2), 6.0);
    EXPECT_EQ(X.XSEC_STRAND_XY(2, 1, 3), -6.0);
    // This is the last value of the last record, so its arrival in the last column shows that the
    // records after the zero counts stayed in step.
    EXPECT_EQ(X.XSEC_NL_REAL(2, 35), 9.5);
}

// A dimension other than 2 or 3 gives a pile group section of its header
// line alone (the control record is checked before this section is read).
TEST(ReadPileSections, OtherDimensionReadsGroupHeaderOnly) {
    // The properties header directly follows the groups header. A reader that looked for a group
    // count would meet the word PILE instead of an integer and return a status other than 0.
    InputFixture fx("PILE GROUPS\nPILE PROPERTIES\n0\nCROSS SECTIONS\n0\n" + std::string(MARKER_LINE));
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 0;
    int st = 0;
    READ_PILE_SECTIONS(st);
    ASSERT_EQ(st, 0) << InputFixture::error_detail();
    EXPECT_EQ(read_marker(), MARKER);
    EXPECT_EQ(PILE_GROUP_INPUT.NUM_GROUPS_2D, 0);
    EXPECT_EQ(PILE_GROUP_INPUT.NUM_GROUPS_3D, 0);
}

// Builds one nonlinear cross section of kind 1 with all values 0 except the three counts and what
// they announce. Bar k lies at (k, -k), strand k at (2k, 0), and list value k is k.5, so the last
// entry can be predicted from the count. A count of -1 is written as it is but adds no lines,
// since the loops do not run.
std::string nonlinear_section(int nrebar, int nstrand, int nlist) {
    std::string s = "1 1 0 1\nNL\n0 0 0 0 0 0 0 0\n1 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\nNONE\n";
    s += "0 0 0 0 " + std::to_string(nrebar) + " 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n";
    for (int k = 1; k <= nrebar; ++k) s += std::to_string(k) + " " + std::to_string(-k) + "\n";
    s += "0 0 0 0 " + std::to_string(nstrand) + " 0 0 0 0 0\n";
    for (int k = 1; k <= nstrand; ++k) s += std::to_string(2 * k) + " 0\n";
    s += std::to_string(nlist) + " 0 0 0 0\n";
    for (int k = 1; k <= nlist; ++k) s += std::to_string(k) + ".5\n";
    s += "0 0 0 0 0 0 0 0 0 0 0\n";
    return s;
}

// Every count at its limit: 2500 group rows, a property of 20 sections (with
// the slot after the last section for its end marker), 100 rebars, strands
// and list values.
TEST(ReadPileSections, CountsAtTheirLimits) {
    std::string text = "PILE GROUPS\n2500\n";
    // The last integer of each row is its own number, so finding 2500 in column 7 of row 2500
    // shows that no row was lost or shifted.
    for (int i = 1; i <= 2500; ++i) text += "1 1 1 0 0 0 " + std::to_string(i) + "\n0 3 1 1 1\n0 0 0 0\n";
    text += "PILE PROPERTIES\n1\n1 20\n100 40.0 1\n";
    // Section j runs from 2(j - 1) to 2j. Section 20 therefore covers 38 to 40 and ends at the
    // property's length of 40; the 100 increments are at their upper limit as well.
    for (int j = 1; j <= 20; ++j) text += std::to_string(2 * (j - 1)) + " " + std::to_string(2 * j) + " 1\n";
    text += "CROSS SECTIONS\n1\n" + nonlinear_section(100, 100, 100) + MARKER_LINE;
    InputFixture fx(text);
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    int st = 0;
    READ_PILE_SECTIONS(st);
    ASSERT_EQ(st, 0) << InputFixture::error_detail();
    EXPECT_EQ(read_marker(), MARKER);

    EXPECT_EQ(PILE_GROUP_INPUT.NUM_GROUPS_2D, 2500);
    EXPECT_EQ(PILE_GROUP_INPUT.GROUP2D_INT(2500, 7), 2500);
    const PilePropertyInput& P = PILE_PROPERTY_INPUT;
    EXPECT_EQ(P.PROP_NSECT(1), 20);
    EXPECT_EQ(P.PROP_NINC(1), 100);
    EXPECT_EQ(P.PROP_SECT_FROM(1, 20), 38.0);
    EXPECT_EQ(P.PROP_SECT_TO(1, 20), 40.0);
    EXPECT_EQ(P.PROP_SECT_FROM(MAX_PILE_PROPS, MAX_PROP_SECTIONS + 1), 0.0);  // the marker's slot exists
    EXPECT_EQ(P.PROP_SECT_TO(MAX_PILE_PROPS, MAX_PROP_SECTIONS + 1), 0.0);
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    EXPECT_EQ(X.XSEC_NL_INT(1, 9), 100);
    EXPECT_EQ(X.XSEC_NL_INT(1, 21), 100);
    EXPECT_EQ(X.XSEC_NL_INT(1, 22), 100);
    // Entry 100 in each list: bar (100, -100), strand (200, 0) and value 100.5.
    EXPECT_EQ(X.XSEC_REBAR_XY(1, 2, 100), -100.0);
    EXPECT_EQ(X.XSEC_STRAND_XY(1, 1, 100), 200.0);
    EXPECT_EQ(X.XSEC_NL_LIST3(1, 100), 100.5);
}

// Values of an earlier reading are cleared before the cross sections are read:
// the elastic and nonlinear values of the sections read, and the coordinates
// and lists of every section slot.
TEST(ReadPileSections, CrossSectionValuesClearedBeforeReading) {
    InputFixture fx("PILE GROUPS\n0\nPILE PROPERTIES\n0\nCROSS SECTIONS\n1\n" + nonlinear_section(0, 0, 0));
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
    CrossSectionInput& X = CROSS_SECTION_INPUT;
    // These writes come after the fixture is built, which would otherwise clear them. Only section
    // 1 is read, yet slots 50 and 100 are filled too, to see that the clearing of coordinates and
    // lists goes beyond the sections in the file.
    X.XSEC_ELASTIC(1, 2) = 5.0;
    X.XSEC_ELASTIC(1, 37) = 5.0;
    X.XSEC_NL_REAL(1, 32) = 5.0;
    X.XSEC_REBAR_XY(100, 2, 100) = 5.0;
    X.XSEC_STRAND_XY(50, 1, 1) = 5.0;
    X.XSEC_NL_LIST3(100, 100) = 5.0;
    int st = 0;
    READ_PILE_SECTIONS(st);
    ASSERT_EQ(st, 0) << InputFixture::error_detail();
    // A nonlinear section gives no value for column 2 or column 37, so a 0 in them comes from the
    // clearing and not from the text.
    EXPECT_EQ(X.XSEC_ELASTIC(1, 2), 0.0);
    EXPECT_EQ(X.XSEC_ELASTIC(1, 37), 0.0);
    EXPECT_EQ(X.XSEC_NL_REAL(1, 32), 0.0);
    EXPECT_EQ(X.XSEC_REBAR_XY(100, 2, 100), 0.0);
    EXPECT_EQ(X.XSEC_STRAND_XY(50, 1, 1), 0.0);
    EXPECT_EQ(X.XSEC_NL_LIST3(100, 100), 0.0);
}

// ---- Malformed input ------------------------------------------------------

const std::string G2 = "PILE GROUPS\n1\n1 1 1 0 0 0 0\n0 3 1 1 1\n0 0 0 0\n";
const std::string G3 = "PILE GROUPS\n1\n1 2 1 0 0 0 0 0 0 0\n0 0 1 1 1 1 1\n0 0 0 0 90 0 0\n";
const std::string P1 = "PILE PROPERTIES\n1\n1 1\n50 30.0 1\n0 30 1\n";
// One elastic section without taper. Cases append it when the fault lies in a reference to a cross
// section, because such a reference can be judged only once the number of cross sections is known.
const std::string X1 =
    "CROSS SECTIONS\n1\n1 1 0 0\nPIPE\n24 23 0 0 0 0 0 0\n0 10 100 100 0 0 0 0 29000 0 0\n0 0 0 0 0\nNONE\n";

// Completes a 2D row with valid reals, so that a case can vary the seven integers alone.
std::string group2d_row(const std::string& ints) { return ints + "\n0 3 1 1 1\n0 0 0 0\n"; }
std::string group3d_row(const std::string& ints) { return ints + "\n0 0 1 1 1 1 1\n0 0 0 0 90 0 0\n"; }
// Puts the three parts on their own lines. The caller must keep the section count in head in step
// with the lines in sections, and must end each of those lines itself.
std::string property(const std::string& head, const std::string& inc, const std::string& sections) {
    return "PILE PROPERTIES\n1\n" + head + "\n" + inc + "\n" + sections;
}

// The text up to the line `line` (the file ends there).
std::string cut_before(const std::string& text, const std::string& line) { return text.substr(0, text.find(line)); }

// One faulty input and what is expected of it. The text need not go on beyond the fault, since
// reading stops there.
struct BadCase {
    const char* name;
    int dim;
    std::string text;
    int status;
    const char* section;             // header named in the message
    const char* detail;              // the key detail line (a part of it)
    const char* position = nullptr;  // where the message places the failure, when checked
};

TEST(ReadPileSections, MalformedInputStopsWithLocatedMessage) {
    const std::vector<BadCase> cases = {
        // 42: the file ends early.
        {"ends in a group row", 2, "PILE GROUPS\n1\n1 1 1 0 0\n", ZORVA_STATUS_INPUT_ENDS_EARLY, "PILE GROUPS",
         "THE FILE ENDS WHERE AN INTEGER WAS EXPECTED",
         "RECORD 2 OF THE SECTION (INTEGERS OF GROUP ROW 1), LINE 3 OF THE FILE"},
        {"ends before the cross sections", 2, G2 + P1, ZORVA_STATUS_INPUT_ENDS_EARLY, "PILE PROPERTIES",
         "LINE 11 OF THE FILE: THE FILE ENDS WHERE A SECTION HEADER LINE WAS EXPECTED",
         "AFTER SECTION: PILE PROPERTIES"},
        {"ends in the rebars", 2, G2 + P1 + "CROSS SECTIONS\n1\n" + cut_before(nonlinear_section(2, 0, 0), "2 -2\n"),
         ZORVA_STATUS_INPUT_ENDS_EARLY, "CROSS SECTIONS", "(REBAR 2 OF CROSS SECTION 1)"},
        // 43: a value that cannot be read as its type.
        {"real for an integer", 2, "PILE GROUPS\n1\n1 1.5 1 0 0 0 0\n", ZORVA_STATUS_INPUT_BAD_VALUE, "PILE GROUPS",
         "EXPECTED AN INTEGER, FOUND \"1.5\"", "RECORD 2 OF THE SECTION (INTEGERS OF GROUP ROW 1), LINE 3 OF THE FILE"},
        {"text for a real", 2, G2 + property("1 1", "50 long 1", "0 30 1\n"), ZORVA_STATUS_INPUT_BAD_VALUE,
         "PILE PROPERTIES", "EXPECTED A REAL NUMBER, FOUND \"long\"",
         "RECORD 3 OF THE SECTION (INCREMENTS, LENGTH AND TYPE OF PILE PROPERTY 1), LINE 9 OF THE FILE"},
        // 44: a count outside its storage.
        {"2D group rows", 2, "PILE GROUPS\n2501\n", ZORVA_STATUS_INPUT_COUNT, "PILE GROUPS",
         "NUMBER OF GROUP ROWS IS 2501; IT MUST BE FROM 0 TO 2500"},
        {"3D group rows", 3, "PILE GROUPS\n2501\n", ZORVA_STATUS_INPUT_COUNT, "PILE GROUPS",
         "NUMBER OF GROUP ROWS IS 2501; IT MUST BE FROM 0 TO 2500"},
        {"negative group rows", 2, "PILE GROUPS\n-1\n", ZORVA_STATUS_INPUT_COUNT, "PILE GROUPS",
         "NUMBER OF GROUP ROWS IS -1; IT MUST BE FROM 0 TO 2500"},
        {"properties", 2, G2 + "PILE PROPERTIES\n51\n", ZORVA_STATUS_INPUT_COUNT, "PILE PROPERTIES",
         "NUMBER OF PILE PROPERTIES IS 51; IT MUST BE FROM 0 TO 50"},
        {"sections of a property", 2, G2 + property("1 21", "50 30.0 1", ""), ZORVA_STATUS_INPUT_COUNT,
         "PILE PROPERTIES", "NUMBER OF SECTIONS OF PILE PROPERTY 1 IS 21; IT MUST BE FROM 1 TO 20"},
        {"negative sections of a property", 2, G2 + property("1 -1", "50 30.0 1", ""), ZORVA_STATUS_INPUT_COUNT,
         "PILE PROPERTIES", "NUMBER OF SECTIONS OF PILE PROPERTY 1 IS -1; IT MUST BE FROM 1 TO 20"},
        {"cross sections", 2, G2 + P1 + "CROSS SECTIONS\n101\n", ZORVA_STATUS_INPUT_COUNT, "CROSS SECTIONS",
         "NUMBER OF CROSS SECTIONS IS 101; IT MUST BE FROM 0 TO 100"},
        {"rebars", 2, G2 + P1 + "CROSS SECTIONS\n1\n" + nonlinear_section(101, 0, 0), ZORVA_STATUS_INPUT_COUNT,
         "CROSS SECTIONS", "NUMBER OF REBARS OF CROSS SECTION 1 IS 101; IT MUST BE FROM 0 TO 100"},
        {"negative rebars", 2, G2 + P1 + "CROSS SECTIONS\n1\n" + nonlinear_section(-1, 0, 0), ZORVA_STATUS_INPUT_COUNT,
         "CROSS SECTIONS", "NUMBER OF REBARS OF CROSS SECTION 1 IS -1"},
        {"strands", 2, G2 + P1 + "CROSS SECTIONS\n1\n" + nonlinear_section(0, 101, 0), ZORVA_STATUS_INPUT_COUNT,
         "CROSS SECTIONS", "NUMBER OF STRANDS OF CROSS SECTION 1 IS 101; IT MUST BE FROM 0 TO 100"},
        {"list values", 2, G2 + P1 + "CROSS SECTIONS\n1\n" + nonlinear_section(0, 0, 101), ZORVA_STATUS_INPUT_COUNT,
         "CROSS SECTIONS", "NUMBER OF LIST VALUES OF CROSS SECTION 1 IS 101; IT MUST BE FROM 0 TO 100"},
        // 45: a head connection code outside 1 to 3.
        {"2D connection 0", 2, "PILE GROUPS\n1\n" + group2d_row("0 1 1 0 0 0 0"), ZORVA_STATUS_INPUT_OPTION,
         "PILE GROUPS", "HEAD CONNECTION OF GROUP ROW 1 IS 0; IT MUST BE 1, 2 OR 3"},
        {"2D connection 4", 2, "PILE GROUPS\n2\n" + group2d_row("1 1 1 0 0 0 0") + group2d_row("4 1 1 0 0 0 0"),
         ZORVA_STATUS_INPUT_OPTION, "PILE GROUPS", "HEAD CONNECTION OF GROUP ROW 2 IS 4; IT MUST BE 1, 2 OR 3"},
        {"3D connection Z-Z", 3, "PILE GROUPS\n1\n" + group3d_row("4 1 1 0 0 0 0 0 0 0"), ZORVA_STATUS_INPUT_OPTION,
         "PILE GROUPS", "HEAD CONNECTION Z-Z OF GROUP ROW 1 IS 4; IT MUST BE 1, 2 OR 3"},
        {"3D connection Y-Y", 3, "PILE GROUPS\n1\n" + group3d_row("3 0 1 0 0 0 0 0 0 0"), ZORVA_STATUS_INPUT_OPTION,
         "PILE GROUPS", "HEAD CONNECTION Y-Y OF GROUP ROW 1 IS 0; IT MUST BE 1, 2 OR 3"},
        {"nonlinear flag 2", 2, G2 + P1 + "CROSS SECTIONS\n1\n1 1 0 2\nNL\n", ZORVA_STATUS_INPUT_OPTION,
         "CROSS SECTIONS", "NONLINEAR FLAG OF CROSS SECTION 1 IS 2; IT MUST BE 0 OR 1"},
        {"nonlinear kind 11", 2, G2 + P1 + "CROSS SECTIONS\n1\n1 1 0 1\nNL\n0 0 0 0 0 0 0 0\n11 0 0 0 0 0 0 0 0 0 0\n",
         ZORVA_STATUS_INPUT_OPTION, "CROSS SECTIONS", "KIND OF NONLINEAR CROSS SECTION 1 IS 11; IT MUST BE 1 TO 10"},
        // 46: values the analysis cannot use.
        {"no increments", 2, G2 + property("1 1", "0 30.0 1", "0 30 1\n"), ZORVA_STATUS_INPUT_VALUE, "PILE PROPERTIES",
         "INCREMENTS OF PILE PROPERTY 1: THE NUMBER IS 0; IT MUST BE FROM 1 TO 100"},
        {"too many increments", 2, G2 + property("1 1", "101 30.0 1", "0 30 1\n"), ZORVA_STATUS_INPUT_VALUE,
         "PILE PROPERTIES", "INCREMENTS OF PILE PROPERTY 1: THE NUMBER IS 101; IT MUST BE FROM 1 TO 100"},
        {"no sections", 2, G2 + property("1 0", "50 30.0 1", ""), ZORVA_STATUS_INPUT_VALUE, "PILE PROPERTIES",
         "NUMBER OF SECTIONS OF PILE PROPERTY 1: A PILE PROPERTY NEEDS AT LEAST ONE SECTION"},
        {"section of zero length", 2, G2 + property("1 2", "50 30.0 1", "0 10 1\n10 10 1\n"), ZORVA_STATUS_INPUT_VALUE,
         "PILE PROPERTIES", "SECTION 2 OF PILE PROPERTY 1: THE SECTION HAS ZERO LENGTH (FROM = TO)",
         "RECORD 5 OF THE SECTION (SECTION 2 OF PILE PROPERTY 1), LINE 11 OF THE FILE"},
        {"property beyond the count", 2,
         "PILE GROUPS\n2\n" + group2d_row("1 1 1 0 0 0 0") + group2d_row("1 1 2 0 0 0 0") + P1,
         ZORVA_STATUS_INPUT_VALUE, "PILE GROUPS",
         "GROUP ROW 2: ITS PILE PROPERTY IS 2; IT MUST BE FROM 1 TO 1 (THE NUMBER OF PILE PROPERTIES)",
         "RECORD 5 OF THE SECTION (INTEGERS OF GROUP ROW 2), LINE 6 OF THE FILE"},
        {"property 0 in 3D", 3, "PILE GROUPS\n1\n" + group3d_row("1 1 0 0 0 0 0 0 0 0") + P1, ZORVA_STATUS_INPUT_VALUE,
         "PILE GROUPS", "GROUP ROW 1: ITS PILE PROPERTY IS 0; IT MUST BE FROM 1 TO 1",
         "RECORD 2 OF THE SECTION (INTEGERS OF GROUP ROW 1), LINE 3 OF THE FILE"},
        {"rows without properties", 2, G2 + "PILE PROPERTIES\n0\n", ZORVA_STATUS_INPUT_VALUE, "PILE GROUPS",
         "GROUP ROW 1: ITS PILE PROPERTY IS 1, BUT THERE ARE NO PILE PROPERTIES"},
        {"cross section beyond the count", 2, G2 + property("1 2", "50 30.0 1", "0 10 1\n10 30 2\n") + X1,
         ZORVA_STATUS_INPUT_VALUE, "PILE PROPERTIES",
         "SECTION 2 OF PILE PROPERTY 1: ITS CROSS SECTION IS 2; IT MUST BE FROM 1 TO 1 (THE NUMBER OF CROSS "
         "SECTIONS)",
         "RECORD 5 OF THE SECTION (SECTION 2 OF PILE PROPERTY 1), LINE 11 OF THE FILE"},
        {"no cross sections", 2, G2 + P1 + "CROSS SECTIONS\n0\n", ZORVA_STATUS_INPUT_VALUE, "PILE PROPERTIES",
         "SECTION 1 OF PILE PROPERTY 1: ITS CROSS SECTION IS 1, BUT THERE ARE NO CROSS SECTIONS"},
        {"cross section 0", 2, G2 + property("1 1", "50 30.0 1", "0 30 0\n") + X1, ZORVA_STATUS_INPUT_VALUE,
         "PILE PROPERTIES", "SECTION 1 OF PILE PROPERTY 1: ITS CROSS SECTION IS 0; IT MUST BE FROM 1 TO 1"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that counts stored by one case cannot influence the
        // next.
        InputFixture fx(c.text);
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = c.dim;
        int st = 0;
        READ_PILE_SECTIONS(st);
        EXPECT_EQ(st, c.status);
        const std::string detail = InputFixture::error_detail();
        // The line end in the search text makes the whole header match. The search also accepts
        // "AFTER SECTION: PILE PROPERTIES", the form used when the file ends before the next
        // header.
        EXPECT_NE(detail.find(std::string("SECTION: ") + c.section + "\n"), std::string::npos) << detail;
        if (c.position) {
            EXPECT_NE(detail.find(c.position), std::string::npos) << detail;
        }
        EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
    }
}

// A count that fails its check is not stored.
TEST(ReadPileSections, CountOutsideItsLimitIsNotStored) {
    {
        // The file ends right after the count. The expected status is that of a bad count and not
        // of an early end, so the check has to come before any row is read.
        InputFixture fx("PILE GROUPS\n2501\n");
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
        int st = 0;
        READ_PILE_SECTIONS(st);
        EXPECT_EQ(st, ZORVA_STATUS_INPUT_COUNT);
        EXPECT_EQ(PILE_GROUP_INPUT.NUM_GROUPS_2D, 0);
    }
    {
        InputFixture fx(G2 + P1 + "CROSS SECTIONS\n1\n" + nonlinear_section(101, 0, 0));
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
        int st = 0;
        READ_PILE_SECTIONS(st);
        EXPECT_EQ(st, ZORVA_STATUS_INPUT_COUNT);
        // Column 9 is the rebar count. Left at 0, it cannot lead later code past the 100 slots for
        // bars.
        EXPECT_EQ(CROSS_SECTION_INPUT.XSEC_NL_INT(1, 9), 0);
    }
    {
        InputFixture fx(G2 + property("1 1", "0 30.0 1", "0 30 1\n"));
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = 2;
        int st = 0;
        READ_PILE_SECTIONS(st);
        EXPECT_EQ(st, ZORVA_STATUS_INPUT_VALUE);
        EXPECT_EQ(PILE_PROPERTY_INPUT.PROP_NINC(1), 0);
    }
}

}  // namespace
