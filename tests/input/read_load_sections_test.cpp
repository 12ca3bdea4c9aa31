// Sections 3 to 5 of the input data file: load cases, load combinations and
// the sets of distributed load.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "input/input_reader.h"
#include "input/input_sections.h"
#include "model/dist_load_sets.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "support/input_fixture.h"
#include "zorva.h"

namespace {

// A name line of 90 characters with 3 leading blanks.
const std::string kLongName = "   CASE ONE " + std::string(68, 'A') + "0123456789";

// Two cases (the first with every kind of entry, the second with none and a
// CASE_SPEC_FLAG of 2), one combination whose two case counts differ, two
// sets of distributed load; then the header of the next section.
std::string full_text() {
    // The records must stand in exactly the order in which the reader takes them, because the
    // counts and flags decide how many follow. For example, the envelope flag 1 in "2 1 2 3 99"
    // brings the line of 25 columns, while the flag 0 in "1 0 4 5 0" brings none. "25*6" is the
    // repeat form for 25 values of 6. A record that lacks values continues on the next line, and
    // text after its last value is ignored. CASE_SPEC_FLAG, the eighth value of the option record,
    // is 1 in case 1 and so brings the four records that end with "7.0 8.0 9.0".
    return "LOAD CASES\n"
           "2 1 2 3 99\n"
           "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25\n"
           // case 1
           "11 12 4 1 0 100 50\n"
           "0.001 0.0002 1.0 0.1\n" +
           kLongName + "\n"
           "5 3 1 0 8 9 1 1\n"
           "2 4 1.5 1 0.01 0.002 1 0 1\n"
           "77\n"
           "25*6\n"
           "2\n"
           "100 200 300 400 500 600 1.5 2.5 3.5\n"
           "-1 -2 -3 -4 -5 -6\n"  // a load record spread over two lines
           "-7 -8 -9 trailing text is ignored\n"
           "1\n"
           "1 1 2 5 1 2 0.5 1 0.25\n"
           "3\n"
           "0.25\n"
           "0.5\n"
           "1.0\n"
           "1 0 1 0 1 0\n"
           "0.1 10 0.2 20 0.3 30\n"
           "0.4 40 0.5 50 0.6 60\n"
           "7.0 8.0 9.0\n"
           // case 2
           "0 0 0 0 0 0 0\n"
           "0 0 0 0\n"
           "SECOND\n"
           "0 0 0 0 0 0 0 2\n"
           "0 1 1.0 0 0 0 0 1 0\n"
           "0\n"
           "25*9\n"
           "0\n"
           "0\n"
           "0\n"
           "LOAD COMBINATIONS\n"
           "1 0 4 5 0\n"
           "1 0 2 1 3 40 60\n"
           "0.01 0.02 0.5 0.05\n"
           "COMB ONE\n"
           "0.9 0.75 5\n"
           "2 3 1 0.001 0.0002 1 0 0\n"
           "0\n"
           "25*4\n"
           "2\n"
           "2 1.25\n"
           "1 0.9\n"
           "DISTRIBUTED LOAD SETS\n"
           "2\n"
           "3\n"
           "0 0\n"
           "10 5\n"
           "20 0\n"
           "1\n"
           "0 1.5\n"
           "PILE GROUPS\n";
}

// Reads sections 3 to 5 and then the next header, which shows that the
// sections consumed exactly their own records.
int read_then_next_header() {
    // The first failure is returned at once, so a status from the load sections is not hidden by a
    // second one from the header. If a count were misread, the reader would stop at a wrong line
    // and the header check would fail instead of passing by accident.
    int st = 0;
    READ_LOAD_SECTIONS(st);
    if (st != 0) return st;
    INPUT_SECTION_HEADER(st, "SECTION 6, PILE GROUPS (ALWAYS PRESENT)");
    return st;
}

// Feeds the full text through the reader and compares the stored tables with it. The numbers
// within a record are mostly distinct, so that two swapped slots show up. The tables are global
// and indexed from 1, hence the k - 1 into the local arrays of expected values.
TEST(ReadLoadSections, ValuesLandInTheirSlots) {
    // The fixture has to exist before the read, since it supplies the text; it stays alive to the
    // end of the test because the log is taken from it last.
    InputFixture fx(full_text());
    // An ASSERT rather than an EXPECT: after a failed read the tables are only partly filled, and
    // the comparisons below would bury the real message.
    ASSERT_EQ(read_then_next_header(), 0) << InputFixture::error_detail();
    const LoadCaseTable& T = LOAD_CASE_TABLE;
    const EnvelopeOptions& E = ENVELOPE_OPTIONS;

    EXPECT_EQ(T.NUM_LOAD_CASES, 2);
    EXPECT_EQ(E.CASE_ENV_FLAG, 1);
    EXPECT_EQ(E.CASE_ENV_PRINT, 2);
    EXPECT_EQ(E.CASE_ENV_STEP, 3);
    // The column record holds 1 to 25 in order, so slot k must hold k; a shift by one place would
    // fail at every k.
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(E.CASE_ENV_COLUMNS(k), k);

    // Case 1.
    const int ci[] = {11, 12, 4, 1, 0, 100, 50};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(T.CASE_CONTROL_INT(1, k), ci[k - 1]) << k;
    // Reals are compared exactly, not within a tolerance. The reader must therefore turn "0.001"
    // into the same double as the compiler does for the literal.
    EXPECT_EQ(T.CASE_CONTROL_REAL(1, 1), 0.001);
    EXPECT_EQ(T.CASE_CONTROL_REAL(1, 2), 0.0002);
    EXPECT_EQ(T.CASE_CONTROL_REAL(1, 3), 1.0);
    EXPECT_EQ(T.CASE_CONTROL_REAL(1, 4), 0.1);
    // The name has 12 characters up to the blank after ONE, then 68 letters A, which makes 80. The
    // cut thus drops exactly the ten digits at the end.
    EXPECT_EQ(T.CASE_NAME(1).view(), kLongName.substr(0, 80));  // leading blanks kept, cut to 80
    const int oi[] = {5, 3, 1, 0, 8, 9, 1};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(T.CASE_OPTION_INT(1, k), oi[k - 1]) << k;
    // The option record has eight values: seven go to CASE_OPTION_INT and the last one to
    // CASE_SPEC_FLAG. The two final values of the record are both 1.
    EXPECT_EQ(T.CASE_SPEC_FLAG(1), 1);
    // From here to CASE_EI_PREV_FLAG the values come from the single record "2 4 1.5 1 0.01 0.002
    // 1 0 1", which mixes integers and reals; each value goes to its own array.
    EXPECT_EQ(T.CASE_PRINT_OPTION(1), 2);
    EXPECT_EQ(T.CASE_PRINT_STEP(1), 4);
    EXPECT_EQ(T.CASE_SCALE(1), 1.5);
    EXPECT_EQ(T.CASE_ALT_TOL_FLAG(1), 1);
    EXPECT_EQ(T.CASE_ALT_TOL_DISP(1), 0.01);
    EXPECT_EQ(T.CASE_ALT_TOL_ROT(1), 0.002);
    EXPECT_EQ(T.CASE_AXIAL_VAR_FLAG(1), 1);
    EXPECT_EQ(T.CASE_SKIP_FLAG(1), 0);
    EXPECT_EQ(T.CASE_EI_PREV_FLAG(1), 1);
    // One item, "25*6", has to fill all 25 slots.
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(T.CASE_COLUMNS(1, k), 6);
    // The counts are asserted before their entries, so a wrong count stops the test before slots
    // that were not read are compared.
    ASSERT_EQ(T.CASE_NCONC(1), 2);
    const double c1[] = {100, 200, 300, 400, 500, 600, 1.5, 2.5, 3.5};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(T.CASE_CONC_LOAD(1, 1, k), c1[k - 1]) << k;
        // The second load is -1 to -9, so value k is -k. Its first six values are on one line and
        // the last three on the next, which checks that a record is continued across the line end.
        EXPECT_EQ(T.CASE_CONC_LOAD(1, 2, k), -double(k)) << k;
    }
    ASSERT_EQ(T.CASE_NDIST(1), 1);
    const int di[] = {1, 1, 2, 5, 1, 2};
    // The first six values of the record are integers; the sixth is the number of the set in the Y
    // direction. The factor for Y, the set for Z and the factor for Z follow.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(T.CASE_DIST_INT(1, 1, k), di[k - 1]) << k;
    EXPECT_EQ(T.CASE_DIST_FACTOR_Y(1, 1), 0.5);
    EXPECT_EQ(T.CASE_DIST_SET_Z(1, 1), 1);
    EXPECT_EQ(T.CASE_DIST_FACTOR_Z(1, 1), 0.25);
    ASSERT_EQ(T.CASE_NLEVEL(1), 3);
    EXPECT_EQ(T.CASE_LEVEL(1, 1), 0.25);
    EXPECT_EQ(T.CASE_LEVEL(1, 2), 0.5);
    EXPECT_EQ(T.CASE_LEVEL(1, 3), 1.0);
    // Three levels were given, so the fourth slot must hold 0 and not, say, the first value of the
    // record that follows the levels.
    EXPECT_EQ(T.CASE_LEVEL(1, 4), 0.0);
    const double sa[] = {0.1, 10, 0.2, 20, 0.3, 30};
    const double sb[] = {0.4, 40, 0.5, 50, 0.6, 60};
    for (int k = 1; k <= 6; ++k) {
        // The flags are 1 0 1 0 1 0, which equals k % 2 for k from 1 to 6.
        EXPECT_EQ(T.CASE_SPEC_DOF(1, k), k % 2) << k;
        EXPECT_EQ(T.CASE_SPEC_A(1, k), sa[k - 1]) << k;
        EXPECT_EQ(T.CASE_SPEC_B(1, k), sb[k - 1]) << k;
    }
    EXPECT_EQ(T.CASE_SPEC_POINT(1, 1), 7.0);
    EXPECT_EQ(T.CASE_SPEC_POINT(1, 2), 8.0);
    EXPECT_EQ(T.CASE_SPEC_POINT(1, 3), 9.0);

    // Case 2: no entries; CASE_SPEC_FLAG 2 reads no prescribed-displacement records.
    EXPECT_EQ(T.CASE_NAME(2).view(), "SECOND" + std::string(74, ' '));
    EXPECT_EQ(T.CASE_SPEC_FLAG(2), 2);
    EXPECT_EQ(T.CASE_PRINT_STEP(2), 1);
    EXPECT_EQ(T.CASE_SKIP_FLAG(2), 1);
    EXPECT_EQ(T.CASE_COLUMNS(2, 25), 9);
    EXPECT_EQ(T.CASE_NCONC(2), 0);
    EXPECT_EQ(T.CASE_NDIST(2), 0);
    EXPECT_EQ(T.CASE_NLEVEL(2), 0);
    // The slots of prescribed displacements must be 0 here. Had the reader taken these records for
    // a flag of 2, it would have run into the LOAD COMBINATIONS header.
    EXPECT_EQ(T.CASE_SPEC_DOF(2, 1), 0);
    EXPECT_EQ(T.CASE_SPEC_POINT(2, 1), 0.0);

    // The combination: the second case count (2) replaces the first (5).
    const LoadCombinationTable& C = LOAD_COMBINATION_TABLE;
    EXPECT_EQ(C.NUM_LOAD_COMBS, 1);
    EXPECT_EQ(E.COMB_ENV_FLAG, 0);
    // The print option and the step are stored even though the envelope flag is 0; only the column
    // record is absent.
    EXPECT_EQ(E.COMB_ENV_PRINT, 4);
    EXPECT_EQ(E.COMB_ENV_STEP, 5);
    EXPECT_EQ(E.COMB_ENV_COLUMNS(1), 0);
    const int mi[] = {1, 0, 2, 1, 3, 40, 60};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(C.COMB_CONTROL_INT(1, k), mi[k - 1]) << k;
    EXPECT_EQ(C.COMB_CONTROL_REAL(1, 1), 0.01);
    EXPECT_EQ(C.COMB_CONTROL_REAL(1, 4), 0.05);
    EXPECT_TRUE(C.COMB_NAME(1) == "COMB ONE");
    EXPECT_EQ(C.COMB_RF(1, 1), 0.9);
    EXPECT_EQ(C.COMB_RF(1, 2), 0.75);
    EXPECT_EQ(C.COMB_PRINT_INT(1, 1), 2);
    EXPECT_EQ(C.COMB_PRINT_INT(1, 2), 3);
    EXPECT_EQ(C.COMB_PRINT_INT(1, 3), 1);
    EXPECT_EQ(C.COMB_ALT_TOL_DISP(1), 0.001);
    EXPECT_EQ(C.COMB_ALT_TOL_ROT(1), 0.0002);
    EXPECT_EQ(C.COMB_AXIAL_VAR_FLAG(1), 1);
    EXPECT_EQ(C.COMB_SKIP_FLAG(1), 0);
    EXPECT_EQ(C.COMB_EI_PREV_FLAG(1), 0);
    EXPECT_EQ(C.COMB_COLUMNS(1, 1), 4);
    EXPECT_EQ(C.COMB_COLUMNS(1, 25), 4);
    // The first count, 5, comes with the resistance factors. Only two records of case and factor
    // follow, so a reader that looped to 5 would take the next section header for a number.
    ASSERT_EQ(C.COMB_NCASES(1), 2);
    // The combination lists case 2 before case 1, and that order is kept: entry 1 holds case 2
    // with 1.25 and entry 2 holds case 1 with 0.9.
    EXPECT_EQ(C.COMB_CASE_NO(1, 1), 2);
    EXPECT_EQ(C.COMB_CASE_FACTOR(1, 1), 1.25);
    EXPECT_EQ(C.COMB_CASE_NO(1, 2), 1);
    EXPECT_EQ(C.COMB_CASE_FACTOR(1, 2), 0.9);

    const DistLoadSets& D = DIST_LOAD_SETS;
    EXPECT_EQ(D.NUM_DLSETS, 2);
    ASSERT_EQ(D.DLSET_NPTS(1), 3);
    EXPECT_EQ(D.DLSET_DEPTH(1, 2), 10.0);
    EXPECT_EQ(D.DLSET_LOAD(1, 2), 5.0);
    EXPECT_EQ(D.DLSET_DEPTH(1, 3), 20.0);
    // The second set has a single point, so its point count must be taken from its own record and
    // not carried over from the three points of the first set.
    ASSERT_EQ(D.DLSET_NPTS(2), 1);
    EXPECT_EQ(D.DLSET_DEPTH(2, 1), 0.0);
    EXPECT_EQ(D.DLSET_LOAD(2, 1), 1.5);

    const std::string pad(80, ' ');
    // Builds the expected log line, with the header filled to 80 characters: "LOAD CASES" has 10
    // and gets 70 blanks. A header longer than 80 would make substr throw.
    auto reading = [&](const std::string& h) { return "     READING " + h + pad.substr(h.size()) + "\n"; };
    // Comparing the whole log also fixes the order of the sections and shows that nothing else was
    // logged. The last entry comes from the header read in read_then_next_header.
    EXPECT_EQ(fx.runtime_log(), reading("LOAD CASES") + reading("LOAD COMBINATIONS") +
                                    reading("DISTRIBUTED LOAD SETS") + reading("PILE GROUPS"));
}

// No envelopes, no cases, no combinations, no sets: each section is its
// header and its first record, and the envelope columns keep their content.
TEST(ReadLoadSections, EmptySectionsReadOnlyTheirFirstRecord) {
    // The second value of the first two sections is the envelope flag. It is 0 for cases and -1
    // for combinations, so that a negative flag is also shown to bring no column record.
    InputFixture fx("LOAD CASES\n0 0 1 1 0\n"
                    "LOAD COMBINATIONS\n0 -1 0 0 0\n"
                    "DISTRIBUTED LOAD SETS\n0\n"
                    "PILE GROUPS\n");
    // 42 and 43 occur nowhere in the input, so they can survive only if the reader leaves the
    // columns alone. They must be set before the read.
    ENVELOPE_OPTIONS.CASE_ENV_COLUMNS(1) = 42;
    ENVELOPE_OPTIONS.COMB_ENV_COLUMNS(1) = 43;
    ASSERT_EQ(read_then_next_header(), 0) << InputFixture::error_detail();
    EXPECT_EQ(LOAD_CASE_TABLE.NUM_LOAD_CASES, 0);
    EXPECT_EQ(LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS, 0);
    EXPECT_EQ(DIST_LOAD_SETS.NUM_DLSETS, 0);
    EXPECT_EQ(ENVELOPE_OPTIONS.CASE_ENV_COLUMNS(1), 42);
    EXPECT_EQ(ENVELOPE_OPTIONS.COMB_ENV_COLUMNS(1), 43);
    EXPECT_EQ(ENVELOPE_OPTIONS.COMB_ENV_FLAG, -1);
    EXPECT_NE(fx.runtime_log().find("READING PILE GROUPS"), std::string::npos);
}

// A small valid file with one case, one combination and one set; the
// records that the tables below alter are fields.
struct Doc {
    // The first value is the number of load cases. It is also the upper limit for the case number
    // in comb_case.
    std::string cases_first = "1 0 0 0 0";
    // The sixth and seventh values are the iteration limits of the cap and of the piles; comb_ints
    // has the same layout.
    std::string case_ints = "0 0 0 0 0 0 0";
    // The third value is the initial load increment, where 0 is accepted; comb_reals has the same
    // layout.
    std::string case_reals = "0 0 0 0";
    std::string comb_ints = "0 0 0 0 0 0 0";
    std::string comb_reals = "0 0 0 0";
    // The second value is the foundation stiffness option. The last is CASE_SPEC_FLAG, kept at 0
    // because text() writes no records of prescribed displacement.
    std::string option = "1 0 0 0 0 0 0 0";
    // The text holds one conc record, whatever this count says. A larger valid count needs further
    // records in conc; the same holds for ndist with dist and for nlevel with levels.
    std::string nconc = "1";
    std::string conc = "1 2 3 4 5 6 7 8 9";
    std::string ndist = "1";
    // The sixth value is SET_Y and the eighth SET_Z. Both name set 1, the one set that sets_first
    // announces.
    std::string dist = "1 1 1 1 1 1 1.0 1 1.0";
    std::string nlevel = "0";
    std::string levels;  // one line per level, each ending in a newline
    std::string combs_first = "1 0 0 0 0";
    // Two resistance factors, then the first count of cases; count2 is read later and replaces it.
    std::string rf = "1.0 1.0 1";
    std::string count2 = "1";
    std::string comb_case = "1 1.0";
    std::string sets_first = "1";
    std::string npts = "1";
    // The points of the set, one line of depth and load for each, with their own newlines. Their
    // number has to agree with npts.
    std::string tail = "0 1.0\n";

    std::string text() const {
        // Puts the fields between fixed records in the order of the file. levels gets no newline
        // of its own here: when it is empty, an added one would put a blank line before the next
        // header and shift the line numbers that other tests expect.
        return "LOAD CASES\n" + cases_first + "\n" + case_ints + "\n" + case_reals + "\nCASE\n" + option +
               "\n0 1 1.0 0 0 0 0 0 0\n0\n25*0\n" + nconc + "\n" + conc + "\n" + ndist + "\n" + dist + "\n" +
               nlevel + "\n" + levels + "LOAD COMBINATIONS\n" + combs_first + "\n" + comb_ints + "\n" + comb_reals +
               "\nCOMB\n" +
               rf + "\n0 0 0 0 0 0 0 0\n0\n25*0\n" + count2 + "\n" + comb_case + "\nDISTRIBUTED LOAD SETS\n" +
               sets_first + "\n" + npts + "\n" + tail;
    }
};

std::string levels(int n) {
    // Level k is written as k.0, so the last level equals the count and one comparison shows that
    // all were read in step. For n = 0 the result is empty.
    std::string s;
    for (int k = 1; k <= n; ++k) s += std::to_string(k) + ".0\n";
    return s;
}

// Shows that the unaltered document is valid. Without this, a refusal in the tests below could
// come from the base text and not from the altered field.
TEST(ReadLoadSections, BaseDocumentReads) {
    InputFixture fx(Doc().text());
    int st = 0;
    READ_LOAD_SECTIONS(st);
    EXPECT_EQ(st, 0) << InputFixture::error_detail();
}

// Level counts with and without a foundation stiffness option: only a count
// of 11 with an option above 0 leaves no room before the 12 control values.
TEST(ReadLoadSections, LevelCountAgainstStiffnessOption) {
    struct Row {
        // The status is 0 for an accepted pair, 45 for a count that clashes with the option and 44
        // for a count out of range.
        int option, nlevel, status;
    };
    // The pairs stand on both sides of each limit: 10, 11 and 12 levels with an option, 25 and 26
    // with and without one. With option 11 and 26 levels the result is 44, the status of the range
    // and not that of the option.
    const Row rows[] = {
        {0, 11, 0}, {-1, 11, 0}, {0, 25, 0}, {1, 10, 0}, {3, 0, 0},   {11, 12, 0},
        {11, 25, 0}, {1, 11, 45}, {10, 11, 45}, {11, 11, 45}, {12, 11, 45}, {0, 26, 44}, {11, 26, 44},
    };
    for (const Row& r : rows) {
        Doc d;
        d.option = "1 " + std::to_string(r.option) + " 0 0 0 0 0 0";
        d.nlevel = std::to_string(r.nlevel);
        // The level lines must follow the count; with fewer lines the reader would meet the LOAD
        // COMBINATIONS header where it expects a real.
        d.levels = levels(r.nlevel);
        InputFixture fx(d.text());
        int st = 0;
        READ_LOAD_SECTIONS(st);
        EXPECT_EQ(st, r.status) << "option " << r.option << " levels " << r.nlevel << "\n"
                                << InputFixture::error_detail();
        if (r.status == 0) {
            EXPECT_EQ(LOAD_CASE_TABLE.CASE_NLEVEL(1), r.nlevel);
            // Levels are numbered from 1, so with a count of 0 there is no last level to look at.
            if (r.nlevel > 0) {
                EXPECT_EQ(LOAD_CASE_TABLE.CASE_LEVEL(1, r.nlevel), double(r.nlevel));
            }
        } else {
            // The pair of option 1 and 11 levels comes after one that stored 25, so this also
            // fails if a count from an earlier row is still there.
            EXPECT_EQ(LOAD_CASE_TABLE.CASE_NLEVEL(1), 0) << "a refused count is not stored";
        }
    }
}

TEST(ReadLoadSections, MalformedInput) {
    // Each row makes one change to a fresh valid document and names the status and a part of the
    // message. The match is on a part, so the rows need not repeat the section and line that stand
    // in front.
    struct Row {
        const char* name;
        std::function<void(Doc&)> change;
        int status;
        const char* detail;  // a part of the detail lines
    };
    const Row rows[] = {
        {"file ends inside the last point", [](Doc& d) { d.tail = "0\n"; }, ZORVA_STATUS_INPUT_ENDS_EARLY,
         "THE FILE ENDS WHERE A REAL NUMBER WAS EXPECTED"},
        {"letter in a load", [](Doc& d) { d.conc = "1 2 x 4 5 6 7 8 9"; }, ZORVA_STATUS_INPUT_BAD_VALUE,
         "EXPECTED A REAL NUMBER, FOUND \"x\""},
        {"real for a count", [](Doc& d) { d.nconc = "1.5"; }, ZORVA_STATUS_INPUT_BAD_VALUE,
         "EXPECTED AN INTEGER, FOUND \"1.5\""},
        {"too many cases", [](Doc& d) { d.cases_first = "101 0 0 0 0"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF LOAD CASES IS 101; IT MUST BE FROM 0 TO 100"},
        {"negative case count", [](Doc& d) { d.cases_first = "-1 0 0 0 0"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF LOAD CASES IS -1; IT MUST BE FROM 0 TO 100"},
        {"too many concentrated loads", [](Doc& d) { d.nconc = "101"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF CONCENTRATED LOADS OF LOAD CASE 1 IS 101; IT MUST BE FROM 0 TO 100"},
        {"too many distributed loads", [](Doc& d) { d.ndist = "101"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF DISTRIBUTED LOADS OF LOAD CASE 1 IS 101; IT MUST BE FROM 0 TO 100"},
        {"too many levels", [](Doc& d) { d.nlevel = "26"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF LEVEL VALUES OF LOAD CASE 1 IS 26; IT MUST BE FROM 0 TO 25"},
        {"11 levels with a stiffness option",
         [](Doc& d) {
             // Three fields change together: 11 levels are refused only with an option above 0,
             // and the eleven level lines keep the rest of the text in step, so that the pair is
             // the sole reason for the refusal.
             d.option = "1 11 0 0 0 0 0 0";
             d.nlevel = "11";
             d.levels = levels(11);
         },
         ZORVA_STATUS_INPUT_OPTION,
         "NUMBER OF LEVEL VALUES OF LOAD CASE 1 IS 11; IT MUST BE 0 TO 10 OR 12 TO 25 WITH FOUNDATION STIFFNESS "
         "OPTION 11"},
        {"too many combinations", [](Doc& d) { d.combs_first = "101 0 0 0 0"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF LOAD COMBINATIONS IS 101; IT MUST BE FROM 0 TO 100"},
        {"first case count of a combination too large", [](Doc& d) { d.rf = "1.0 1.0 101"; },
         ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF LOAD CASES OF LOAD COMBINATION 1 (WITH THE RESISTANCE FACTORS) IS 101; IT MUST BE FROM 0 TO 100"},
        {"second case count of a combination too large", [](Doc& d) { d.count2 = "101"; },
         ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF LOAD CASES OF LOAD COMBINATION 1 (REPEATED) IS 101; IT MUST BE FROM 0 TO 100"},
        {"second case count negative", [](Doc& d) { d.count2 = "-3"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF LOAD CASES OF LOAD COMBINATION 1 (REPEATED) IS -3"},
        {"combination names case 2 of 1", [](Doc& d) { d.comb_case = "2 1.0"; }, ZORVA_STATUS_INPUT_VALUE,
         "CASE 1 OF LOAD COMBINATION 1: THE LOAD CASE NUMBER IS 2; IT MUST BE FROM 1 TO 1"},
        {"combination names case 0", [](Doc& d) { d.comb_case = "0 1.0"; }, ZORVA_STATUS_INPUT_VALUE,
         "THE LOAD CASE NUMBER IS 0"},
        // Values the analysis cannot carry through, and loadings that would
        // not end: every real within 1.0E-30 to 1.0E+15 in magnitude (or 0),
        // iteration limits up to 1000, a first load increment of 1.0E-3 or more.
        {"load beyond 1.0E+15", [](Doc& d) { d.conc = "1 2 3 4 5 -1.0000001E15 7 8 9"; },
         ZORVA_STATUS_INPUT_VALUE,
         "CONCENTRATED LOAD 1 OF LOAD CASE 1: VALUE 6 OF THE RECORD IS -1.000000E+15; NO VALUE MAY EXCEED 1.0E+15 IN "
         "MAGNITUDE"},
        {"tolerance below 1.0E-30", [](Doc& d) { d.case_reals = "0 9.9E-31 0 0"; }, ZORVA_STATUS_INPUT_VALUE,
         "VALUE 2 OF THE RECORD IS 9.900000E-31; A VALUE OTHER THAN ZERO MUST BE AT LEAST 1.0E-30 IN MAGNITUDE"},
        {"factor of a combination beyond 1.0E+15", [](Doc& d) { d.comb_case = "1 1.0E300"; },
         ZORVA_STATUS_INPUT_VALUE, "VALUE 2 OF THE RECORD IS 1.000000E+300"},
        {"cap iteration limit above 1000", [](Doc& d) { d.case_ints = "0 0 0 0 0 1001 100"; },
         ZORVA_STATUS_INPUT_VALUE,
         "CONTROL INTEGERS OF LOAD CASE 1: THE ITERATION LIMIT OF THE CAP IS 1001; IT MAY NOT EXCEED 1000"},
        {"pile iteration limit of a combination above 1000", [](Doc& d) { d.comb_ints = "0 0 0 0 0 100 2147483647"; },
         ZORVA_STATUS_INPUT_VALUE,
         "CONTROL INTEGERS OF LOAD COMBINATION 1: THE ITERATION LIMIT OF THE PILES IS 2147483647; IT MAY NOT EXCEED "
         "1000"},
        {"first load increment below 1.0E-3", [](Doc& d) { d.case_reals = "0 0 0.000999 0"; },
         ZORVA_STATUS_INPUT_VALUE,
         "CONTROL REALS OF LOAD CASE 1: THE INITIAL LOAD INCREMENT IS 9.990000E-04; ABOVE 0 IT MUST BE AT LEAST "
         "1.0E-03"},
        {"first load increment of a combination below 1.0E-3", [](Doc& d) { d.comb_reals = "0 0 1.0E-30 0"; },
         ZORVA_STATUS_INPUT_VALUE, "CONTROL REALS OF LOAD COMBINATION 1: THE INITIAL LOAD INCREMENT IS 1.000000E-30"},
        {"too many sets", [](Doc& d) { d.sets_first = "2501"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF SETS OF DISTRIBUTED LOAD IS 2501; IT MUST BE FROM 0 TO 2500"},
        {"too many points in a set", [](Doc& d) { d.npts = "102"; }, ZORVA_STATUS_INPUT_COUNT,
         "NUMBER OF POINTS OF DISTRIBUTED LOAD SET 1 IS 102; IT MUST BE FROM 0 TO 101"},
        {"entry names set 2 of 1", [](Doc& d) { d.dist = "1 1 1 1 1 2 1.0 0 1.0"; }, ZORVA_STATUS_INPUT_VALUE,
         "DISTRIBUTED LOAD 1 OF LOAD CASE 1: SET_Y IS 2 AND SET_Z IS 0; A SET NUMBER MUST BE FROM 0 (NO SET) TO 1"},
    };
    for (const Row& r : rows) {
        Doc d;
        r.change(d);
        InputFixture fx(d.text());
        int st = 0;
        READ_LOAD_SECTIONS(st);
        // EXPECT lets the remaining rows run after one has failed; the name tells which row it
        // was.
        EXPECT_EQ(st, r.status) << r.name;
        EXPECT_NE(InputFixture::error_detail().find(r.detail), std::string::npos)
            << r.name << "\n" << InputFixture::error_detail();
    }
}

// A file that ends before a section header, and one that ends within a name.
TEST(ReadLoadSections, FileEndsEarly) {
    {
        std::string text = Doc().text();
        InputFixture fx(text.substr(0, text.find("LOAD COMBINATIONS")));
        int st = 0;
        READ_LOAD_SECTIONS(st);
        EXPECT_EQ(st, ZORVA_STATUS_INPUT_ENDS_EARLY);
        EXPECT_EQ(InputFixture::error_detail(),
                  "AFTER SECTION: LOAD CASES\n"
                  "LINE 15 OF THE FILE: THE FILE ENDS WHERE A SECTION HEADER LINE WAS EXPECTED, THAT OF SECTION 4, "
                  "LOAD COMBINATIONS (ALWAYS PRESENT)\n");
    }
    {
        std::string text = Doc().text();
        // The search includes the newline, so it passes over "LOAD CASES" and finds the name line.
        // The text then ends after the control reals, which are record 3, and the name is reported
        // as record 4.
        InputFixture fx(text.substr(0, text.find("CASE\n")));
        int st = 0;
        READ_LOAD_SECTIONS(st);
        EXPECT_EQ(st, ZORVA_STATUS_INPUT_ENDS_EARLY);
        EXPECT_NE(InputFixture::error_detail().find("RECORD 4 OF THE SECTION (NAME OF LOAD CASE 1)"),
                  std::string::npos)
            << InputFixture::error_detail();
    }
}

// The whole message of one failure: section, record within the section, line.
TEST(ReadLoadSections, MessageLocatesTheRecord) {
    Doc d;
    d.option = "1 5 0 0 0 0 0 0";
    d.nlevel = "11";
    InputFixture fx(d.text());
    int st = 0;
    READ_LOAD_SECTIONS(st);
    EXPECT_EQ(st, ZORVA_STATUS_INPUT_OPTION);
    EXPECT_EQ(InputFixture::error_detail(),
              "SECTION: LOAD CASES\n"
              "RECORD 13 OF THE SECTION (NUMBER OF LEVEL VALUES OF LOAD CASE 1), LINE 14 OF THE FILE\n"
              "NUMBER OF LEVEL VALUES OF LOAD CASE 1 IS 11; IT MUST BE 0 TO 10 OR 12 TO 25 WITH FOUNDATION "
              "STIFFNESS OPTION 5 (13 OR MORE: THE LEVELS AND THEN 12 CONTROL VALUES)\n");
}

// In three dimensions the set in the Z direction must exist as well; in two
// dimensions it is not used and not checked.
TEST(ReadLoadSections, SetInZDirectionCheckedInThreeDimensions) {
    for (int dim : {2, 3}) {
        Doc d;
        // SET_Y is 1 and exists; SET_Z is 5 while the file holds one set. Only the Z direction can
        // therefore cause a refusal.
        d.dist = "1 1 1 1 1 1 1.0 5 1.0";
        InputFixture fx(d.text());
        // The dimension is shared state that the reader consults, not part of this text, so it has
        // to be set before the read.
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = dim;
        int st = 0;
        READ_LOAD_SECTIONS(st);
        EXPECT_EQ(st, dim == 3 ? ZORVA_STATUS_INPUT_VALUE : 0) << dim << "\n" << InputFixture::error_detail();
    }
}

// An empty value or a slash leaves the stored words as they are.
TEST(ReadLoadSections, EmptyValuesKeepStoredWords) {
    Doc d;
    // The first value is 1, the second is empty and the third is 3; the slash then ends the
    // record, so values 4 to 9 are not given.
    d.conc = "1,,3 /";
    d.count2 = "/";  // the second case count keeps the first one
    d.rf = "0.5 0.6 1";
    InputFixture fx(d.text());
    // Marks for one slot passed over by the empty value and one cut off by the slash. They are
    // negative, unlike anything in the record, and must be stored before the read.
    LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 2) = -2.0;
    LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 9) = -9.0;
    int st = 0;
    READ_LOAD_SECTIONS(st);
    ASSERT_EQ(st, 0) << InputFixture::error_detail();
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 1), 1.0);
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 2), -2.0);
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 3), 3.0);
    EXPECT_EQ(LOAD_CASE_TABLE.CASE_CONC_LOAD(1, 1, 9), -9.0);
    // The count of 1 comes from the third value of rf, since the slash gave no new one. The case
    // record was then read by that count, as the next line shows.
    EXPECT_EQ(LOAD_COMBINATION_TABLE.COMB_NCASES(1), 1);
    EXPECT_EQ(LOAD_COMBINATION_TABLE.COMB_CASE_NO(1, 1), 1);
}

}  // namespace
