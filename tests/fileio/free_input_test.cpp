// Free-format records and fixed-width text records.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "fileio/free_input.h"

namespace {

TEST(StringLineSource, SplitsLinesAndStripsCarriageReturn) {
    // The third line is empty, the fourth holds only a carriage return and so becomes empty too,
    // and the last one counts although no newline ends it.
    StringLineSource src("a\r\nb c\n\n\r\nlast");
    std::string line;
    std::vector<std::string> lines;
    while (src.next_line(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b c", "", "", "last"}));

    // A newline closes its line and does not open another, so "x\n" is one line and not two.
    StringLineSource ends_with_newline("x\n");
    ASSERT_TRUE(ends_with_newline.next_line(line));
    EXPECT_EQ(line, "x");
    EXPECT_FALSE(ends_with_newline.next_line(line));

    // A text of no characters has no lines at all, which differs from one empty line.
    StringLineSource empty("");
    EXPECT_FALSE(empty.next_line(line));
}

// One record read into items described by a string of kinds: 'i' an
// integer, 'r' a real, 't' a 6-character text. Before the read every
// integer and real is -1 and every text "??????", so that the words left
// unchanged are visible in the rendered result.
struct Slots {
    // Each kind has room for eight values, so a kinds string may hold at most eight of the same
    // letter. The items refer to these arrays, so a copied Slots would still read into the arrays
    // of the first one.
    int i[8];
    double r[8];
    FText<6> t[8];
    std::vector<FreeItem> items;
    std::string kinds;

    explicit Slots(const std::string& k) : kinds(k) {
        // Each kind has its own counter: "iri" uses i[0], r[0] and i[1], in that item order.
        // render() must count in the same way to find the values again.
        int ni = 0, nr = 0, nt = 0;
        for (char c : kinds) {
            if (c == 'i') {
                i[ni] = -1;
                items.push_back(free_item(i[ni++]));
            } else if (c == 'r') {
                r[nr] = -1.0;
                items.push_back(free_item(r[nr++]));
            } else {
                // Any letter other than 'i' and 'r' ends up here as a text, both in this loop and
                // in render().
                t[nt] = "??????";
                items.push_back(free_item(t[nt++]));
            }
        }
    }
    // The values in item order, separated by blanks; texts between bars.
    std::string render() const {
        std::string s;
        int ni = 0, nr = 0, nt = 0;
        // The longest output of "%.17g" for a finite double has 24 characters, such as
        // -1.5000000000000201e-310, so 40 leaves room to spare.
        char buf[40];
        for (char c : kinds) {
            if (!s.empty()) s += ' ';
            if (c == 'i') {
                s += std::to_string(i[ni++]);
            } else if (c == 'r') {
                // Seventeen significant digits tell any two different doubles apart, so comparing
                // the rendered text is as strict as comparing the values. This is why 0.1 shows up
                // in the tables as 0.10000000000000001. The sign of a negative zero is visible
                // too, as -0.
                std::snprintf(buf, sizeof buf, "%.17g", r[nr++]);
                s += buf;
            } else {
                s += '|' + t[nt++].str() + '|';
            }
        }
        return s;
    }
};

struct RecordCase {
    const char* input;
    const char* kinds;
    ReadStatus status;
    const char* values;  // rendered after the read
    int line;            // line_number() after the read
};

// Statuses are compared by name so that a failed check prints a readable word. The "?" after the
// switch covers a value that is none of the enumerators.
const char* status_name(ReadStatus s) {
    switch (s) {
        case ReadStatus::OK:
            return "OK";
        case ReadStatus::END_OF_FILE:
            return "END_OF_FILE";
        case ReadStatus::BAD_VALUE:
            return "BAD_VALUE";
    }
    return "?";
}

constexpr ReadStatus OK = ReadStatus::OK;
constexpr ReadStatus END = ReadStatus::END_OF_FILE;
constexpr ReadStatus BAD = ReadStatus::BAD_VALUE;

// Reads each case's input as one record and checks the status, the stored
// values and the line reached.
template <std::size_t N>
void check_record_cases(const RecordCase (&cases)[N]) {
    // N is deduced from the array itself, so a case added to a table is picked up without a count
    // to keep in step.
    for (const auto& c : cases) {
        StringLineSource src(c.input);
        // Source and reader are new for each case, so line numbers start again and nothing pending
        // carries over from the case before.
        FreeRecordReader rd(src);
        Slots s(c.kinds);
        const ReadStatus st = rd.read_record(s.items.data(), int(s.items.size()));
        SCOPED_TRACE(std::string("input \"") + c.input + "\" kinds " + c.kinds);
        EXPECT_STREQ(status_name(st), status_name(c.status));
        // The values are checked whatever the status is, because items filled before the end of
        // the file keep what they received.
        EXPECT_EQ(s.render(), c.values);
        EXPECT_EQ(rd.line_number(), c.line);
    }
}

TEST(FreeRecordReader, ValuesSeparatorsRepeatsAndSlash) {
    // The end of a line separates values like a blank, so in "1\n,2,3" the comma still belongs to
    // the 1 and no value is empty. In "1,\n,3" the first comma has already closed the 1, so the
    // second one leaves an empty value and the result is 1 -1 3. A repeat count with nothing after
    // it stands for that many empty values: "2*,9" skips two items and stores 9 in the third.
    // Repeats beyond the last item are dropped, as in "5*1" read into three.
    const RecordCase cases[] = {
        // Separators: blanks, tabs, a comma with blanks around it.
        {"1 2 3", "iii", OK, "1 2 3", 1},
        {"1,2,3", "iii", OK, "1 2 3", 1},
        {"  1 ,  2 ,3  ", "iii", OK, "1 2 3", 1},
        {"1\t2 \t ,\t3", "iii", OK, "1 2 3", 1},
        {"1 2 3\r", "iii", OK, "1 2 3", 1},
        // Empty values leave their words unchanged.
        {"1,,3", "iii", OK, "1 -1 3", 1},
        {"1, ,3", "iii", OK, "1 -1 3", 1},
        {",2,3", "iii", OK, "-1 2 3", 1},
        {"  , 2 3", "iii", OK, "-1 2 3", 1},
        {",,", "ii", OK, "-1 -1", 1},
        {",,\n3", "iii", OK, "-1 -1 3", 2},
        {"1,,,4", "iiii", OK, "1 -1 -1 4", 1},
        // A record goes on over lines; empty lines give nothing.
        {"1\n2\n3", "iii", OK, "1 2 3", 3},
        {"1\n\n   \n\t\n2 3 99 junk", "iii", OK, "1 2 3", 5},
        {"\n\n7 8 9", "iii", OK, "7 8 9", 3},
        {"1,\n,3", "iii", OK, "1 -1 3", 2},
        {"1\n,2,3", "iii", OK, "1 2 3", 2},
        // Text after the last value is dropped, whatever it is.
        {"1 2 3 'unclosed 0*5 , , /", "iii", OK, "1 2 3", 1},
        // Repeat counts.
        {"3*7", "iii", OK, "7 7 7", 1},
        {"5*1", "iii", OK, "1 1 1", 1},
        {"2*5 7", "iri", OK, "5 5 7", 1},
        {"2*,9", "iii", OK, "-1 -1 9", 1},
        {"2* 9", "iii", OK, "-1 -1 9", 1},
        {"1 2*", "iii", OK, "1 -1 -1", 1},
        {"3*", "i", OK, "-1", 1},
        {"2*'a b' c", "ttt", OK, "|a b   | |a b   | |c     |", 1},
        {"2147483647*4", "ii", OK, "4 4", 1},
        // A slash ends the record.
        {"1/", "iii", OK, "1 -1 -1", 1},
        {"1 / 5 6", "iii", OK, "1 -1 -1", 1},
        {"/", "iii", OK, "-1 -1 -1", 1},
        {"1,/", "iii", OK, "1 -1 -1", 1},
        {"1 2\n/", "iii", OK, "1 2 -1", 2},
        {"2*/ 5", "iii", OK, "-1 -1 -1", 1},
        {"2*8/", "iii", OK, "8 8 -1", 1},
        {"abc/def", "tt", OK, "|abc   | |??????|", 1},
    };
    check_record_cases(cases);
}

TEST(FreeRecordReader, NumbersAndTexts) {
    // A quoted empty text is a value and fills its item with blanks, unlike an empty value, which
    // would leave the question marks. Quotes also protect separators: 'a b,c/d' is one text of
    // seven characters, cut to "a b,c/". A star with no digits before it is plain text, and a
    // number read into a text item is taken as its characters. For reals, D and E exponents are
    // equal, and a number too small for a double becomes zero with its sign kept.
    const RecordCase cases[] = {
        {"-7 +8 0 -0", "iiii", OK, "-7 8 0 0", 1},
        {"2147483647 -2147483648", "ii", OK, "2147483647 -2147483648", 1},
        {"5. .5 1e5 +3", "rrrr", OK, "5 0.5 100000 3", 1},
        {"1.0D-3 2d2 -4.5E+1 7e-0", "rrrr", OK, "0.001 200 -45 7", 1},
        {"0.1 -1.5e-310 1e-400 -1e-400", "rrrr", OK,
         "0.10000000000000001 -1.5000000000000201e-310 0 -0", 1},
        {"123456789012345678901234567890", "r", OK, "1.2345678901234568e+29", 1},
        {"1.7976931348623157e308", "r", OK, "1.7976931348623157e+308", 1},
        // Texts: one word, or quoted with doubled quotes; cut or padded.
        {"abc", "t", OK, "|abc   |", 1},
        {"toolongword", "t", OK, "|toolon|", 1},
        {"'a b,c/d'", "t", OK, "|a b,c/|", 1},
        {"'it''s' \"say \"\"hi\"\"\"", "tt", OK, "|it's  | |say \"h|", 1},
        {"'' \"\"", "tt", OK, "|      | |      |", 1},
        {"'x'/", "tt", OK, "|x     | |??????|", 1},
        {"\"don't\",next", "tt", OK, "|don't | |next  |", 1},
        {"* -* 1.5 3", "tttt", OK, "|*     | |-*    | |1.5   | |3     |", 1},
        {"3 'pile a' 2.5", "itr", OK, "3 |pile a| 2.5", 1},
    };
    check_record_cases(cases);
}

// Two things the reader notes beside the values of a record read OK: the
// first real written as a number other than zero that reads as 0 (below the
// smallest double), and each line where a comma stands between two digits
// with no blank ("6,0", read as two values, almost always a decimal comma).
TEST(FreeRecordReader, UnderflowAndDigitCommasAreNoted) {
    struct Case {
        const char* input;
        const char* kinds;
        const char* values;
        // Counted from 0 over the items of the record; -1 means that no real underflowed.
        int underflow_item;
        const char* underflow_text;
        const char* commas;  // "line:text" of each, separated by ';'
    };
    // 0e-400 and 0.000D-999 are true zeros and are passed over, so the third number of that case
    // is the one noted, as item 2. A line gives one note at most: "4,25,7" has two such commas but
    // only "4,25" is listed. The text is noted with its repeat count, as in "3*1,5". In "6,0" only
    // the 6 is wanted, yet the comma behind it is still noted.
    const Case cases[] = {
        {"0.1 1e-400 -1e-400", "rrr", "0.10000000000000001 0 -0", 1, "1e-400", ""},
        {"0e-400 0.000D-999 -00.00010e-397", "rrr", "0 0 -0", 2, "-00.00010e-397", ""},
        {"2*1E-999", "rr", "0 0", 0, "1E-999", ""},
        {"-1.5e-310 1e-300", "rr", "-1.5000000000000201e-310 1e-300", -1, "", ""},
        {"6,0", "r", "6", -1, "", "1:6,0"},
        {"1,5 2 , 3\n4,25,7", "rrrrrrr", "1 5 2 3 4 25 7", -1, "", "1:1,5;2:4,25"},
        {"3*1,5", "rrrr", "1 1 1 5", -1, "", "1:3*1,5"},
        {"1,,2 'a',5 7, 8 9 ,1", "rrrtrrrr", "1 -1 2 |a     | 5 7 8 9", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        StringLineSource src(c.input);
        FreeRecordReader rd(src);
        Slots s(c.kinds);
        // The notes are checked for records read OK, so any other status ends the test here.
        ASSERT_EQ(rd.read_record(s.items.data(), int(s.items.size())), ReadStatus::OK);
        EXPECT_EQ(s.render(), c.values);
        EXPECT_EQ(rd.underflow_item(), c.underflow_item);
        EXPECT_EQ(rd.underflow_text(), c.underflow_text);
        std::string commas;
        for (const auto& d : rd.digit_commas())
            commas += (commas.empty() ? "" : ";") + std::to_string(d.line) + ":" + d.text;
        EXPECT_EQ(commas, c.commas);
    }
}

// A failed read keeps the values stored before the offending one, and the item that failed keeps
// its old value, as do those after it.
struct BadCase {
    const char* input;
    const char* kinds;
    const char* values;    // what is stored before the failure
    const char* bad_text;  // the offending text
    const char* expected;
    int line;
};

TEST(FreeRecordReader, BadValues) {
    // The limits are those of a 32-bit int: 2147483648 fails, while the table of good numbers
    // accepts 2147483647. A repeat count must lie between 1 and that same limit. If the count
    // itself is wrong, the whole word is reported, as "0*5"; if it is valid, only the value is, so
    // "3*x" reports "x". An unclosed quote reports everything to the end of the line, whereas text
    // glued to a closing quote reports up to the next blank.
    const BadCase cases[] = {
        {"5.", "i", "-1", "5.", "an integer", 1},
        {"1e3", "i", "-1", "1e3", "an integer", 1},
        {"2147483648", "i", "-1", "2147483648", "an integer", 1},
        {"-2147483649", "i", "-1", "-2147483649", "an integer", 1},
        {"99999999999999999999999", "i", "-1", "99999999999999999999999", "an integer", 1},
        {"12a", "i", "-1", "12a", "an integer", 1},
        {"+", "i", "-1", "+", "an integer", 1},
        {"--1", "i", "-1", "--1", "an integer", 1},
        {"'5'", "i", "-1", "'5'", "an integer", 1},
        {"*", "i", "-1", "*", "an integer", 1},
        {"-*", "i", "-1", "-*", "an integer", 1},
        {"0*5", "i", "-1", "0*5", "an integer", 1},
        {"00*5", "i", "-1", "00*5", "an integer", 1},
        {"2147483648*5", "i", "-1", "2147483648*5", "an integer", 1},
        {"99999999999999999999*5", "r", "-1", "99999999999999999999*5", "a real number", 1},
        {"1 2 x", "iii", "1 2 -1", "x", "an integer", 1},
        {"1\n\n2,\n 3.5", "iii", "1 2 -1", "3.5", "an integer", 4},
        {"abc", "r", "-1", "abc", "a real number", 1},
        {"1e400", "r", "-1", "1e400", "a real number", 1},
        {"-1.0D+999", "r", "-1", "-1.0D+999", "a real number", 1},
        {"1.2.3", "r", "-1", "1.2.3", "a real number", 1},
        {"1e", "r", "-1", "1e", "a real number", 1},
        {"1e+", "r", "-1", "1e+", "a real number", 1},
        {".", "r", "-1", ".", "a real number", 1},
        {"-.e5", "r", "-1", "-.e5", "a real number", 1},
        {"0x10", "r", "-1", "0x10", "a real number", 1},
        {"inf", "r", "-1", "inf", "a real number", 1},
        {"nan", "r", "-1", "nan", "a real number", 1},
        {"1-5", "r", "-1", "1-5", "a real number", 1},
        {"1.5 3*x", "rr", "1.5 -1", "x", "a real number", 1},
        // A quote without its closing quote on the line, text glued to a quote.
        {"'abc", "t", "|??????|", "'abc", "a text", 1},
        {"ok 'abc, def", "tt", "|ok    | |??????|", "'abc, def", "a text", 1},
        {"'abc'def x", "t", "|??????|", "'abc'def", "a text", 1},
        {"\"", "t", "|??????|", "\"", "a text", 1},
    };
    for (const auto& c : cases) {
        StringLineSource src(c.input);
        FreeRecordReader rd(src);
        Slots s(c.kinds);
        const ReadStatus st = rd.read_record(s.items.data(), int(s.items.size()));
        SCOPED_TRACE(std::string("input \"") + c.input + "\" kinds " + c.kinds);
        EXPECT_STREQ(status_name(st), "BAD_VALUE");
        EXPECT_EQ(s.render(), c.values);
        EXPECT_EQ(rd.bad_text(), c.bad_text);
        EXPECT_STREQ(rd.expected(), c.expected);
        EXPECT_EQ(rd.line_number(), c.line);
    }
}

TEST(FreeRecordReader, EndOfFile) {
    const RecordCase cases[] = {
        {"", "i", END, "-1", 0},
        {"\n\n", "ii", END, "-1 -1", 2},
        {"1", "ii", END, "1 -1", 1},
        {"1,", "ii", END, "1 -1", 1},
        {"1 2\n\n3", "iiri", END, "1 2 3 -1", 3},
        {"2*4", "iii", END, "4 4 -1", 1},
    };
    check_record_cases(cases);
    StringLineSource src("1\n");
    FreeRecordReader rd(src);
    int a = 0;
    double b = 0;
    EXPECT_EQ(rd.read(a, b), ReadStatus::END_OF_FILE);
    // The reader names the kind of the item it could not fill, here the second one. No text was at
    // fault, so bad_text() is empty.
    EXPECT_STREQ(rd.expected(), "a real number");
    EXPECT_EQ(rd.bad_text(), "");
}

TEST(FreeRecordReader, EveryRecordBeginsOnANewLine) {
    // The rest of a line, pending repeats and values after a slash are
    // dropped when the next record begins.
    StringLineSource src(
        "1 2 3 4 junk\n"
        "3*5\n"
        "6, 7 / 8\n"
        "title line, not values\n"
        "9\n"
        "  10 11\n");
    FreeRecordReader rd(src);
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(rd.read(a, b), ReadStatus::OK);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    ASSERT_EQ(rd.read(a, b), ReadStatus::OK);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(rd.line_number(), 2);
    ASSERT_EQ(rd.read(a, b, c), ReadStatus::OK);
    EXPECT_EQ(a, 6);
    EXPECT_EQ(b, 7);
    // The slash ends the record before the third item, so c keeps its 0 and the 8 is ignored.
    EXPECT_EQ(c, 0);
    FText<10> title;
    // read_text() takes the line as it stands, so blank and comma do not separate anything. The
    // line is cut to the 10 characters of the title.
    ASSERT_EQ(rd.read_text(title), ReadStatus::OK);
    EXPECT_EQ(title.view(), "title line");
    EXPECT_EQ(rd.line_number(), 4);
    // A record of no values skips one line.
    ASSERT_EQ(rd.read_record(nullptr, 0), ReadStatus::OK);
    ASSERT_EQ(rd.read(a), ReadStatus::OK);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(rd.line_number(), 6);
    EXPECT_EQ(rd.read(a), ReadStatus::END_OF_FILE);
    EXPECT_EQ(rd.read_text(title), ReadStatus::END_OF_FILE);
    // A read that meets the end of the file leaves its argument alone.
    EXPECT_EQ(a, 10);
}

TEST(FreeRecordReader, RecordOverThreeLinesReadsAsOneLine) {
    const std::string one = "1 2 0 0 0 0 0 3 0 1 0 0 1 0 1 0 1 0 0 1 1 trailing words\n";
    const std::string three =
        "1 2 0 0 0 0 0\n"
        "3 0 1 0 0 1 0\n"
        "1 0 1 0 0 1 1 trailing words\n";
    // Both layouts must give the same 21 values, so a record is bounded by the number of items
    // asked for and not by the line.
    for (const std::string& text : {one, three}) {
        StringLineSource src(text + "2.5, 3.5\n");
        FreeRecordReader rd(src);
        int v[21];
        FreeItem items[21];
        for (int k = 0; k < 21; ++k) {
            // No expected value is -9, so an item the reader missed cannot pass as correct.
            v[k] = -9;
            items[k] = free_item(v[k]);
        }
        ASSERT_EQ(rd.read_record(items, 21), ReadStatus::OK);
        const int want[21] = {1, 2, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1};
        for (int k = 0; k < 21; ++k) EXPECT_EQ(v[k], want[k]) << "value " << k + 1;
        double y = 0, z = 0;
        ASSERT_EQ(rd.read(y, z), ReadStatus::OK);
        EXPECT_EQ(y, 2.5);
        EXPECT_EQ(z, 3.5);
    }
}

TEST(FreeRecordReader, FixedText) {
    StringLineSource src("short\r\n0123456789ABC\n\n\tTab 'q' , /");
    FreeRecordReader rd(src);
    // The buffer gets exactly 10 characters and no terminator, which is why its length is given
    // whenever a string is made from it.
    char buf[10];
    ASSERT_EQ(rd.read_fixed_text(buf, 10), ReadStatus::OK);
    EXPECT_EQ(std::string(buf, 10), "short     ");
    ASSERT_EQ(rd.read_fixed_text(buf, 10), ReadStatus::OK);
    EXPECT_EQ(std::string(buf, 10), "0123456789");
    ASSERT_EQ(rd.read_fixed_text(buf, 10), ReadStatus::OK);
    // An empty line is a record of its own here and gives ten blanks. Reading values would skip
    // over it.
    EXPECT_EQ(std::string(buf, 10), "          ");
    ASSERT_EQ(rd.read_fixed_text(buf, 10), ReadStatus::OK);
    // Tab, quotes and comma are kept as plain characters, and the tab counts as one.
    EXPECT_EQ(std::string(buf, 10), "\tTab 'q' ,");
    EXPECT_EQ(rd.line_number(), 4);
    EXPECT_EQ(rd.read_fixed_text(buf, 10), ReadStatus::END_OF_FILE);
    // Meeting the end of the file does not advance the line number.
    EXPECT_EQ(rd.line_number(), 4);
}

// A UTF-8 byte-order mark that opens the file is not part of its first line,
// whether that line is read as a text or as values; the same bytes further
// on are text like any other.
TEST(FreeRecordReader, ByteOrderMarkOpeningTheFileIsDropped) {
    const std::string bom = "\xEF\xBB\xBF";
    {
        StringLineSource src(bom + "TITLE\n" + bom + "X\n");
        FreeRecordReader rd(src);
        char buf[8];
        ASSERT_EQ(rd.read_fixed_text(buf, 8), ReadStatus::OK);
        EXPECT_EQ(std::string(buf, 8), "TITLE   ");
        ASSERT_EQ(rd.read_fixed_text(buf, 8), ReadStatus::OK);
        // Three bytes of the mark, the X and four blanks fill the eight characters.
        EXPECT_EQ(std::string(buf, 8), bom + "X    ");
    }
    {
        StringLineSource src(bom + "1 2.5\n");
        FreeRecordReader rd(src);
        int i = 0;
        double x = 0.0;
        // Were the mark kept, it would be glued to the 1 and the first value would not be an
        // integer.
        ASSERT_EQ(rd.read(i, x), ReadStatus::OK);
        EXPECT_EQ(i, 1);
        EXPECT_EQ(x, 2.5);
    }
}

TEST(FreeRecordReader, LongLines) {
    const std::string word(100000, 'w');
    const std::string digits(100000, '7');
    // The four lines hold a long word, a number far beyond an int, a quoted text behind 50000
    // blanks, and nothing but commas.
    StringLineSource src(word + "\n" + digits + "\n" + std::string(50000, ' ') + "'" + word + "'\n" +
                         std::string(100000, ',') + "\n");
    FreeRecordReader rd(src);
    FText<4> t;
    ASSERT_EQ(rd.read(t), ReadStatus::OK);
    EXPECT_EQ(t.view(), "wwww");
    int i = 3;
    EXPECT_EQ(rd.read(i), ReadStatus::BAD_VALUE);
    // The offending text is kept whole, however long it is.
    EXPECT_EQ(rd.bad_text().size(), digits.size());
    EXPECT_EQ(i, 3);
    // After a bad value the next read starts on a new line, so the reader can go on.
    ASSERT_EQ(rd.read(t), ReadStatus::OK);
    EXPECT_EQ(t.view(), "wwww");
    double r = 1.0;
    ASSERT_EQ(rd.read(r, i), ReadStatus::OK);  // two empty values
    EXPECT_EQ(r, 1.0);
    EXPECT_EQ(i, 3);
}

TEST(FreeRecordReader, ArbitraryInputNeverBreaksTheReader) {
    // Random lines of the characters that matter to the reader; every read
    // must end with a status, and the line number must never go back.
    const char alphabet[] = "0123456789*/,'\" \t.eEdD+-xa\r";
    // The fixed seed and the plain remainders give the same inputs on every run, so a failure can
    // be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int nlines = int(rng() % 6);
        for (int l = 0; l < nlines; ++l) {
            const int len = int(rng() % 30);
            // The subtraction leaves out the terminating zero of the alphabet.
            for (int k = 0; k < len; ++k) text += alphabet[rng() % (sizeof alphabet - 1)];
            text += '\n';
        }
        StringLineSource src(text);
        FreeRecordReader rd(src);
        int last_line = 0;
        // A text has at most five lines, so eight records are enough to drive the reader to its
        // end. A bad value does not stop the loop, which also tries reading on after a failure.
        for (int rec = 0; rec < 8; ++rec) {
            // The empty string asks for a record of no values.
            const char* kinds[] = {"i", "r", "t", "iri", "ttt", "rrrrr", ""};
            Slots s(kinds[rng() % 7]);
            const ReadStatus st = rd.read_record(s.items.data(), int(s.items.size()));
            EXPECT_GE(rd.line_number(), last_line);
            last_line = rd.line_number();
            if (st == ReadStatus::BAD_VALUE) {
                EXPECT_STRNE(rd.expected(), "");
            }
            if (st == ReadStatus::END_OF_FILE) break;
        }
    }
}

}  // namespace
