// Which lines each kind of cross section prints, and from which storage
// column: every real column k of a section holds k (XSEC_NL_REAL) or 100 + k
// (XSEC_ELASTIC of a nonlinear section), so a line shows where its value came
// from. Also the moment-curvature set numbers and stored values that the
// input reader would reject.
#include <sstream>
#include <string>
#include <vector>

#include "echo/cross_section_fixture.h"
#include "echo/echo_steps.h"
#include "model/user_mphi_curves.h"

namespace {

using namespace xsec_test;

// Strips blanks only, at both ends; a text of nothing but blanks gives an empty string. For "  AB
// " the first kept position is 2 and the last is 3, so 3 - 2 + 1 = 2 characters remain.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Reads word by word, so column widths drop out of the comparison: "  1.00000     19.0000 IN"
// becomes "1.00000 19.0000 IN".
std::string collapse(const std::string& s) {
    std::istringstream in(s);
    std::string word, out;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

// The lines of section 1 after its TYPE line, up to the properties table, as
// "LABEL=rest" with the blanks of the rest collapsed; lines without a colon as
// their collapsed text; empty lines dropped.
std::string section_lines(const std::string& echo) {
    std::istringstream in(echo);
    std::string line, out;
    bool inside = false;
    while (std::getline(in, line)) {
        // The properties table repeats values of the section in another layout, so reading ends at
        // its title.
        if (line.find("PILE CROSS SECTIONS PROPERTIES") != std::string::npos) break;
        // Everything up to and including the heading's TYPE line is skipped. The later "CROSS
        // SECTION TYPE  :" line doesn't match, having only two blanks before its colon, and so it
        // is kept as the first item.
        if (!inside) {
            inside = line.find(" TYPE                : ") != std::string::npos;
            continue;
        }
        if (trim(line).empty()) continue;
        // The first colon separates label and value. A line without one, such as the title over
        // the top and bottom columns of a tapered section, is kept whole.
        const auto colon = line.find(':');
        std::string item = colon == std::string::npos
                               ? collapse(line)
                               : trim(line.substr(0, colon)) + "=" + collapse(line.substr(colon + 1));
        out += (out.empty() ? "" : "|") + item;
    }
    return out;
}

// A case lists only what differs from the common filling: integer columns not named stay zero from
// the reset, and real columns not named keep their column number.
struct NonlinearCase {
    int kind;
    std::vector<std::pair<int, int>> ints;  // (column of XSEC_NL_INT, value)
    std::vector<std::pair<int, double>> reals;  // overrides of XSEC_NL_REAL
};

// Each case is printed through the whole echo and reduced to one string, so a missing line, an
// extra line, a changed order or a value from the wrong column all fail. An expected 12.0000 means
// real column 12, and 117.000 means column 17 of XSEC_ELASTIC.
TEST_F(CrossSectionEcho, NonlinearKindsPrintTheirLinesFromTheirColumns) {
    const char* S = " LBS/IN**2";
    const std::string fc = std::string("CONCRETE FC=12.0000") + S;
    const std::string eq = std::string("EQ. YOUNG MODULUS=117.000") + S;
    const std::string steel = std::string("ES STEEL=13.0000") + S + "|FY STEEL=14.0000" + S;
    // The number of bars comes from integer column 9, the other values from real columns 18, 17,
    // 20 and 21. A count of zero drops the whole group, as the second case of kind 2 shows.
    const std::string rebars =
        std::string("NUMBER REBARS=3|DIAMETER REINF.=18.0000 IN|AREA REINFORCEMENT=17.0000 IN**2|") +
        "ES REINFORCEMENT=20.0000" + S + "|FY REINFORCEMENT=21.0000" + S;
    // The casing takes its strengths from columns 13 and 14, the same ones the steel lines use, so
    // a shaft with both prints these values twice.
    const std::string casing = std::string("DIAMETER CASING=8.00000 IN|THICKNESS CASING=9.00000 IN|ES CASING=13.0000") +
                               S + "|FY CASING=14.0000" + S;
    // The flange thickness comes from column 7 and the web from column 6, the reverse of their
    // printed order. Elastic sections use columns 7 and 8 for the same two lines.
    const std::string ih = "EXTERNAL WIDTH=1.00000 IN|EXTERNAL DEPTH=2.00000 IN|FLANGE THICKNESS=7.00000 IN|"
                           "WEB THICKNESS=6.00000 IN";
    const std::string pipe = "DIAMETER STEEL=10.0000 IN|THICKNESS STEEL=11.0000 IN";
    // Integer column 21 holds the number of strands; at zero all strand lines are left out, as in
    // the case of kind 5.
    const std::string strands =
        std::string("NUMBER STRANDS=2|DIAMETER STRAND=27.0000 IN|AREA STRAND=26.0000 IN**2|") + "FU STRAND=29.0000" +
        S + "|INITIAL PRESS. FORCE=30.0000 LBS";
    const std::string shaft =
        "CROSS SECTION TYPE=ROUND CONC. SHAFT, CASING (AND STEEL SECTION)|CONCRETE DIAMETER=3.00000 IN|";
    const std::string name = "AISC SECTION NAME=W8X31";
    const std::string equiv = "EQUIVALENT DIAMETER=101.000 IN";

    const std::vector<NonlinearCase> cases = {
        {1, {{9, 3}}, {}},
        {2, {{9, 3}}, {}},
        {2, {{9, 0}}, {}},
        {3, {{1, 0}}, {}},
        {3, {{1, 0}}, {{8, 0.0}}},
        {3, {{1, 0}}, {{9, 0.0}}},
        {3, {{1, 1}, {9, 3}}, {}},
        {3, {{1, 2}}, {}},
        {3, {{1, 3}, {3, 12}}, {}},
        {3, {{1, 3}, {3, 0}}, {}},
        {3, {{1, 5}}, {}},
        {3, {{1, -1}}, {}},
        {4, {{21, 2}}, {}},
        {5, {{21, 0}}, {}},
        {6, {{21, 2}}, {}},
        {7, {}, {}},
        {8, {{2, 0}}, {}},
        {8, {{2, 7}}, {}},
        {9, {{29, 0}, {3, 12}}, {}},
        {9, {{29, 1}, {3, 3}}, {}},
        {10, {{27, 0}}, {}},
        {10, {{27, 4}}, {}},
    };
    // Entries pair with the cases by position, so a case added or moved above needs the same
    // change here.
    const std::vector<std::string> expected = {
        "CROSS SECTION TYPE=RECTANGULAR CONCRETE PILE|" + equiv +
            "|EXTERNAL WIDTH=1.00000 IN|EXTERNAL DEPTH=2.00000 IN|" + fc + "|" + rebars + "|" + eq,
        "CROSS SECTION TYPE=ROUND CONCRETE SHAFT|EXTERNAL DIAMETER=3.00000 IN|" + fc + "|" + rebars + "|" + eq,
        "CROSS SECTION TYPE=ROUND CONCRETE SHAFT|EXTERNAL DIAMETER=3.00000 IN|" + fc + "|" + eq,
        shaft + fc + "|" + casing + "|" + eq,
        shaft + fc + "|" + eq,  // no casing diameter
        shaft + fc + "|" + eq,  // no casing wall
        shaft + fc + "|" + casing + "|" + pipe + "|" + steel + "|" + rebars + "|" + eq,
        shaft + fc + "|" + casing + "|" + ih + "|" + steel + "|" + eq,
        shaft + fc + "|" + casing + "|AISC SECTION NAME=W8X31|" + pipe + "|" + steel + "|" + eq,
        shaft + fc + "|" + casing + "|" + name + "|" + ih + "|" + steel + "|" + eq,
        shaft + fc + "|" + casing + "|" + steel + "|" + eq,  // an unknown steel type: its strengths only
        shaft + fc + "|" + casing + "|" + eq,
        "CROSS SECTION TYPE=ROUND PRESTRESSED PILE|EXTERNAL DIAMETER=3.00000 IN|VOID DIAMETER=4.00000 IN|" + fc + "|" +
            strands + "|" + eq,
        "CROSS SECTION TYPE=SQUARE PRESTRESSED PILE|" + equiv +
            "|EXTERNAL WIDTH=1.00000 IN|CORNER CHAMFER=5.00000 IN|VOID DIAMETER=4.00000 IN|" + fc + "|" + eq,
        "CROSS SECTION TYPE=OCTOGONAL PRESTRESSED PILE|" + equiv +
            "|EXTERNAL WIDTH=1.00000 IN|VOID DIAMETER=4.00000 IN|" + fc + "|" + strands + "|" + eq,
        "CROSS SECTION TYPE=STEEL PIPE PILE|" + pipe + "|" + steel,
        "CROSS SECTION TYPE=STEEL I SECTION PILE|" + equiv + "|" + ih + "|" + steel,
        "CROSS SECTION TYPE=STEEL H SECTION PILE|" + equiv + "|" + ih + "|" + steel,
        "CROSS SECTION TYPE=STEEL AISC SECTION PILE|" + name + "|" + equiv + "|" + pipe + "|" + steel,
        "CROSS SECTION TYPE=STEEL AISC SECTION PILE|" + name + "|" + ih + "|" + steel,
        "CROSS SECTION TYPE=USER DEFINED EI|" + equiv + std::string("|YOUNG MODULUS=117.000") + S,
        "CROSS SECTION TYPE=USER DEFINED EI|" + equiv,
    };
    // Guards the indexing below: with fewer expected strings than cases, expected[i] would read
    // past the end.
    ASSERT_EQ(cases.size(), expected.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const NonlinearCase& c = cases[i];
        RESET_ALL_STORAGE();
        run(1, 2);
        CrossSectionInput& x = XS();
        x.NUM_CROSS_SECTIONS = 1;
        x.XSEC_NONLINEAR(1) = 1;
        x.XSEC_NL_KIND(1) = c.kind;
        x.XSEC_NL_NAME(1) = "W8X31";
        for (int k = 1; k <= 35; ++k) x.XSEC_NL_REAL(1, k) = k;
        for (int k = 1; k <= 37; ++k) x.XSEC_ELASTIC(1, k) = 100 + k;
        // The overrides have to follow the filling loops; before them, a zero meant for real
        // column 8 would be replaced by 8 and the casing lines would come back.
        for (auto [k, v] : c.ints) x.XSEC_NL_INT(1, k) = v;
        for (auto [k, v] : c.reals) x.XSEC_NL_REAL(1, k) = v;
        EXPECT_EQ(section_lines(echo()), expected[i]) << "case " << i << ", kind " << c.kind;
    }
}

// Works like the nonlinear test, but each XSEC_ELASTIC column k holds plain k. Shape, taper and
// AISC family decide which lines appear.
TEST_F(CrossSectionEcho, ElasticShapesPrintTheirLinesFromTheirColumns) {
    struct Case {
        int shape, tapered, family, external;
        std::string lines;
    };
    // Young's modulus comes from column 17 and the shear modulus from column 9; shape 0 prints
    // only the first.
    const std::string young = "YOUNG MODULUS=17.0000 LBS/IN**2";
    const std::string shear = "SHEAR MODULUS=9.00000 LBS/IN**2";
    const std::string ih = "EXTERNAL WIDTH=3.00000 IN|EXTERNAL DEPTH=4.00000 IN|FLANGE THICKNESS=7.00000 IN|"
                           "WEB THICKNESS=8.00000 IN";
    const std::string equiv = "EQUIVALENT DIAMETER=1.00000 IN";
    const std::string aisc = "|AISC SECTION NAME=W12X50|";
    // The bottom value of a tapered section lies 18 columns after the top value: 1 and 19 for the
    // diameter, 9 and 27 for the shear modulus, 17 and 35 for Young's modulus.
    const std::string tapered_ih = "TAPERED SECTION TOP BOTTOM|EQUIVALENT DIAMETER=1.00000 19.0000 IN|"
                                   "EXTERNAL WIDTH=3.00000 21.0000 IN|EXTERNAL DEPTH=4.00000 22.0000 IN|"
                                   "FLANGE THICKNESS=7.00000 25.0000 IN|WEB THICKNESS=8.00000 26.0000 IN|"
                                   "YOUNG MODULUS=17.0000 35.0000 LBS/IN**2|SHEAR MODULUS=9.00000 27.0000 LBS/IN**2";
    // Column 1 is printed under either label: the shape 5 rows with the last number 1 expect
    // EXTERNAL DIAMETER, the other shape 5 rows EQUIVALENT DIAMETER. Family 12 prints an inner
    // diameter and the thickness from column 37, and family 7 gets no letters in parentheses. With
    // a taper the family no longer matters: shape 5 with family 12 prints as an H section.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, "CROSS SECTION TYPE=GENERAL SECTION|" + equiv + "|" + young},  // no shear for shape 0
        {1, 0, 0, 0,
         "CROSS SECTION TYPE=CIRCULAR PIPE|EXTERNAL DIAMETER=1.00000 IN|INTERNAL DIAMETER=2.00000 IN|" + young + "|" +
             shear},
        {2, 0, 0, 0,
         "CROSS SECTION TYPE=RECTANGULAR PIPE|" + equiv +
             "|EXTERNAL WIDTH=3.00000 IN|EXTERNAL DEPTH=4.00000 IN|INTERNAL WIDTH=5.00000 IN|"
             "INTERNAL DEPTH=6.00000 IN|" + young + "|" + shear},
        {3, 0, 0, 0, "CROSS SECTION TYPE=I SECTION|" + equiv + "|" + ih + "|" + young + "|" + shear},
        {4, 0, 0, 0, "CROSS SECTION TYPE=H SECTION|" + equiv + "|" + ih + "|" + young + "|" + shear},
        {5, 0, 0, 0, "CROSS SECTION TYPE=AISC SECTION (W)" + aisc + equiv + "|" + ih + "|" + young + "|" + shear},
        {5, 0, 1, 0, "CROSS SECTION TYPE=AISC SECTION (M)" + aisc + equiv + "|" + ih + "|" + young + "|" + shear},
        {5, 0, 2, 0, "CROSS SECTION TYPE=AISC SECTION (S)" + aisc + equiv + "|" + ih + "|" + young + "|" + shear},
        {5, 0, 3, 1,
         "CROSS SECTION TYPE=AISC SECTION (HP)" + aisc + "EXTERNAL DIAMETER=1.00000 IN|" + ih + "|" + young + "|" +
             shear},
        {5, 0, 11, 1,
         "CROSS SECTION TYPE=AISC SECTION (HSS)" + aisc + "EXTERNAL DIAMETER=1.00000 IN|" + ih + "|" + young + "|" +
             shear},
        {5, 0, 12, 0,
         "CROSS SECTION TYPE=AISC SECTION (PIPE)" + aisc + equiv +
             "|INTERNAL DIAMETER=2.00000 IN|THICKNESS=37.0000 IN|" + young + "|" + shear},
        {5, 0, 7, 0, "CROSS SECTION TYPE=AISC SECTION" + aisc + equiv + "|" + ih + "|" + young + "|" + shear},
        {6, 0, 0, 0, young + "|" + shear},   // an unknown shape: no shape line, no dimensions
        {-1, 0, 0, 0, young + "|" + shear},
        {0, 1, 0, 0,
         "CROSS SECTION TYPE=GENERAL SECTION|TAPERED SECTION TOP BOTTOM|EQUIVALENT DIAMETER=1.00000 19.0000 IN|"
         "YOUNG MODULUS=17.0000 35.0000 LBS/IN**2"},
        {2, 1, 0, 0,
         "CROSS SECTION TYPE=RECTANGULAR PIPE|TAPERED SECTION TOP BOTTOM|EQUIVALENT DIAMETER=1.00000 19.0000 IN|"
         "EXTERNAL WIDTH=3.00000 21.0000 IN|EXTERNAL DEPTH=4.00000 22.0000 IN|INTERNAL WIDTH=5.00000 23.0000 IN|"
         "INTERNAL DEPTH=6.00000 24.0000 IN|YOUNG MODULUS=17.0000 35.0000 LBS/IN**2|"
         "SHEAR MODULUS=9.00000 27.0000 LBS/IN**2"},
        {3, 1, 0, 0, "CROSS SECTION TYPE=I SECTION|" + tapered_ih},
        {5, 1, 12, 0, "CROSS SECTION TYPE=H SECTION|" + tapered_ih},  // tapered: any other shape is an H
        {9, 1, 0, 0, "CROSS SECTION TYPE=H SECTION|" + tapered_ih},
    };
    for (const Case& c : cases) {
        RESET_ALL_STORAGE();
        run(1, 3);
        CrossSectionInput& x = XS();
        x.NUM_CROSS_SECTIONS = 1;
        x.XSEC_SHAPE(1) = c.shape;
        x.XSEC_TAPERED(1) = c.tapered;
        x.XSEC_AISC_FAMILY(1) = c.family;
        x.XSEC_ITEM_E4(1) = c.external;
        x.XSEC_AISC_NAME(1) = "W12X50";
        for (int k = 1; k <= 37; ++k) x.XSEC_ELASTIC(1, k) = k;
        EXPECT_EQ(section_lines(echo()), c.lines)
            << "shape " << c.shape << ", tapered " << c.tapered << ", family " << c.family;
    }
}

// A user-defined EI section prints its modulus when a direction of the
// analysis has no moment-curvature set (constant EI).
TEST_F(CrossSectionEcho, UserEiSectionPrintsItsModulusOnlyForAConstantEi) {
    struct Case {
        int dim, set_z, set_y;
        bool modulus;
    };
    // Sets 2 and 0 show the rule: in 3D the missing second set brings out the modulus, while in 2D
    // only the first set counts and the modulus stays hidden. In reverse, 0 and 3 print it in 2D
    // as well.
    for (const Case c : {Case{3, 0, 3, true}, Case{3, 2, 3, false}, Case{3, 2, 0, true}, Case{3, 0, 0, true},
                         Case{2, 2, 0, false}, Case{2, 0, 3, true}}) {
        RESET_ALL_STORAGE();
        run(1, c.dim);
        CrossSectionInput& x = XS();
        x.NUM_CROSS_SECTIONS = 1;
        x.XSEC_NONLINEAR(1) = 1;
        x.XSEC_NL_KIND(1) = 10;
        x.XSEC_NL_INT(1, 27) = c.set_z;
        x.XSEC_NL_INT(1, 28) = c.set_y;
        x.XSEC_ELASTIC(1, 1) = 24.0;
        x.XSEC_ELASTIC(1, 17) = 4.0e6;
        // The separator belongs to the optional part, so the expected text has no trailing bar
        // when the modulus is absent.
        const std::string modulus = c.modulus ? "|YOUNG MODULUS=4.00000E+06 LBS/IN**2" : "";
        EXPECT_EQ(section_lines(echo()), "CROSS SECTION TYPE=USER DEFINED EI|EQUIVALENT DIAMETER=24.0000 IN" + modulus)
            << c.dim << "D, sets " << c.set_z << " and " << c.set_y;
    }
}

// Numbers are handed out after the user's own sets. With 2 user sets, the 2D sections 1, 3 and 5
// get 3, 4 and 5; in 3D each takes two in a row: 3 and 4, 5 and 6, 7 and 8. The elastic section 2
// gets none.
TEST_F(CrossSectionEcho, MomentCurvatureSetNumbersFollowTheUserSets) {
    struct Case {
        int dim;
        int kinds[5];     // 0: an elastic section
        int set_z[5];     // XSEC_NL_INT(j, 27) afterwards
        int set_y[5];     // XSEC_NL_INT(j, 28) afterwards
    };
    // Sections 1..5; section 4 is a user-defined EI section with input sets 1 and 2.
    const Case cases[] = {
        {2, {2, 0, 7, 10, 1}, {3, 0, 4, 1, 5}, {0, 0, 0, 2, 0}},
        {3, {2, 0, 7, 10, 1}, {3, 0, 5, 1, 7}, {4, 0, 6, 2, 8}},
    };
    for (const Case& c : cases) {
        RESET_ALL_STORAGE();
        run(1, c.dim);
        USER_MPHI_CURVES.NUM_USER_MPHI = 2;
        CrossSectionInput& x = XS();
        x.NUM_CROSS_SECTIONS = 5;
        for (int j = 1; j <= 5; ++j) {
            x.XSEC_NONLINEAR(j) = c.kinds[j - 1] == 0 ? 0 : 1;
            x.XSEC_NL_KIND(j) = c.kinds[j - 1];
        }
        // Section 4 brings its own set numbers, and the assignment must neither change them nor
        // count them. The second one stays 2 even in the 2D case.
        x.XSEC_NL_INT(4, 27) = 1;
        x.XSEC_NL_INT(4, 28) = 2;
        ASSIGN_MPHI_SET_NUMBERS();
        for (int j = 1; j <= 5; ++j) {
            EXPECT_EQ(x.XSEC_NL_INT(j, 27), c.set_z[j - 1]) << c.dim << "D, section " << j;
            EXPECT_EQ(x.XSEC_NL_INT(j, 28), c.set_y[j - 1]) << c.dim << "D, section " << j;
        }
    }
}

// Values the input reader rejects can still be stored by other means; the
// echo prints what the rules give for them and never leaves the arrays.
TEST_F(CrossSectionEcho, UncheckedValuesStayInsideTheArrays) {
    run(1, 2);
    CrossSectionInput& x = XS();
    x.NUM_CROSS_SECTIONS = 3;
    x.XSEC_NONLINEAR(1) = 1;
    // Neither kind 11 nor kind 0 has lines of its own, yet both sections keep their heading and a
    // row in the properties table.
    x.XSEC_NL_KIND(1) = 11;  // no type line, no dimensions
    x.XSEC_NONLINEAR(2) = 1;
    x.XSEC_NL_KIND(2) = 0;
    // The flag is tested in two ways: a 2 is enough for the nonlinear heading and the pipe lines,
    // but not for a set number or a table row. Hence the expected text ends with rows 1 and 2
    // only.
    x.XSEC_NONLINEAR(3) = 2;  // printed as nonlinear, no set number, no row
    x.XSEC_NL_KIND(3) = 7;
    ASSIGN_MPHI_SET_NUMBERS();
    EXPECT_EQ(x.XSEC_NL_INT(3, 27), 0);
    const std::string nl_header = "\n" + B(5) + "  SECT" + B(11) + "DIAM,IN" + B(5) + "AREA,IN**2" + B(4) +
                                  "  I,IN**4" + B(4) + " EI INDEX " + B(4) + " Mn,LBS-IN" + B(5) + " Vn,LBS\n";
    // No dimensions were stored, so every value in a row is zero and only the section number
    // varies.
    auto row = [](const char* j) {
        return B(5) + R(5, j) + B(1) + B(5) + R(14, "0.00000") + R(14, "0.00000") + R(14, "0.00000") + B(5) +
               R(5, "0") + R(14, "0.00000") + R(14, "0.00000") + " \n";
    };
    EXPECT_EQ(echo(), ECHO_TITLE + heading(1, "", true) + heading(2, "", true) + heading(3, "", true) +
                          type_line(" STEEL PIPE PILE            ") +
                          V(" DIAMETER STEEL      : ", {"0.00000"}, "IN") +
                          V(" THICKNESS STEEL     : ", {"0.00000"}, "IN") +
                          V(" ES STEEL            : ", {"0.00000"}, "LBS/IN**2") +
                          V(" FY STEEL            : ", {"0.00000"}, "LBS/IN**2") + PROPERTIES_TITLE +
                          NONLINEAR_TITLE + nl_header + row("1") + row("2"));

    // A count beyond the arrays is taken up to their size; a negative one as none.
    RESET_ALL_STORAGE();
    run(1, 2);
    // The count exceeds the arrays by 50, while the loop below fills only the entries that exist.
    // The reference x still refers to the same storage after the reset.
    x.NUM_CROSS_SECTIONS = MAX_CROSS_SECTIONS + 50;
    for (int j = 1; j <= MAX_CROSS_SECTIONS; ++j) {
        x.XSEC_NONLINEAR(j) = 1;
        x.XSEC_NL_KIND(j) = 1;
    }
    ASSIGN_MPHI_SET_NUMBERS();
    // With no user sets after the reset and one number per section in 2D, section j gets number j,
    // so the last section holds MAX_CROSS_SECTIONS.
    EXPECT_EQ(x.XSEC_NL_INT(MAX_CROSS_SECTIONS, 27), MAX_CROSS_SECTIONS);
    const std::string all = echo();
    std::size_t headings = 0;
    // Each section prints this label once in its heading. The search resumes one character after
    // the last match, so no heading is counted twice.
    for (auto p = all.find(" CROSS SECTION       : "); p != std::string::npos;
         p = all.find(" CROSS SECTION       : ", p + 1))
        ++headings;
    EXPECT_EQ(headings, std::size_t(MAX_CROSS_SECTIONS));

    // The sections filled above are still stored, so the bare titles show that the negative count
    // alone suppresses them. The subtitles of the elastic and nonlinear tables disappear as well.
    x.NUM_CROSS_SECTIONS = -3;
    ASSIGN_MPHI_SET_NUMBERS();
    EXPECT_EQ(echo(), ECHO_TITLE + PROPERTIES_TITLE);
}

}  // namespace
