// The cross-section echo and its properties table, whole, for elastic and
// nonlinear sections in English and SI units. The expected lines are built
// from the layouts: a value line is 5 blanks, its 23-character label, R(13.5)
// fields, a blank and the unit label; property rows are B/I/R fields and end
// with a blank.
#include "echo/cross_section_fixture.h"
#include "echo/echo_steps.h"
#include "input/convert_input_units.h"
#include "model/cross_section_input.h"
#include "run/run_steps.h"

namespace {

using namespace xsec_test;

// The blanks before each colon are part of the text under test, since every test compares the
// whole echo with EXPECT_EQ. One blank more or less in a label here fails each test that uses it.
const std::string EQUIV = " EQUIVALENT DIAMETER : ";
const std::string EXT_WIDTH = " EXTERNAL WIDTH      : ";
const std::string EXT_DEPTH = " EXTERNAL DEPTH      : ";
const std::string EXT_DIAM = " EXTERNAL DIAMETER   : ";
const std::string INT_DIAM = " INTERNAL DIAMETER   : ";
const std::string FLANGE = " FLANGE THICKNESS    : ";
const std::string WEB = " WEB THICKNESS       : ";
const std::string YOUNG = " YOUNG MODULUS       : ";
const std::string SHEAR = " SHEAR MODULUS       : ";
const std::string FC = " CONCRETE FC         : ";
const std::string EQ_YOUNG = " EQ. YOUNG MODULUS   : ";
const std::string ES_STEEL = " ES STEEL            : ";
const std::string FY_STEEL = " FY STEEL            : ";
// Captions for a two-column value block. Where it appears, after the type line of a tapered
// section, the V lines below take two values in this order, top first and bottom second.
const std::string TAPERED = B(5) + " TAPERED SECTION       " + "         TOP                  BOTTOM\n";

// The newline in front is part of the expected text, so this follows type_line directly with no
// separator added by the caller. It is used for the elastic AISC shape and for the nonlinear AISC
// kind alike.
std::string aisc_name_line(const std::string& name) {
    return "\n" + B(5) + " AISC SECTION NAME   : " + A32(name) + "\n";
}

// Columns of XSEC_ELASTIC and of XSEC_NL_REAL given as (column, value) pairs.
void set_elastic(int j, std::initializer_list<std::pair<int, double>> values) {
    // Writes straight into the shared input and touches only the columns listed. A second call for
    // the same section therefore adds to the first, which is how the tapered sections get their
    // bottom values. Columns left out are expected to read as zero.
    for (auto [c, v] : values) XS().XSEC_ELASTIC(j, c) = v;
}
void set_real(int j, std::initializer_list<std::pair<int, double>> values) {
    // The column numbers here have their own meaning and do not match XSEC_ELASTIC: flange and web
    // thickness are columns 7 and 8 there, but 7 and 6 here.
    for (auto [c, v] : values) XS().XSEC_NL_REAL(j, c) = v;
}

TEST_F(CrossSectionEcho, ElasticSectionsEnglish2d) {
    run(1, 2);
    CrossSectionInput& x = XS();
    x.NUM_CROSS_SECTIONS = 3;
    x.XSEC_NAME(1) = "GENERAL 24 IN";
    x.XSEC_SHAPE(1) = 0;
    // Column 9 is the shear modulus. It is filled in although the 2D echo must not print it, so a
    // stray SHEAR line would break the comparison. Columns 10, 11, 15 and 16 feed the table as
    // area, I, Mn and Vn.
    set_elastic(1, {{1, 24.0}, {9, 11.2e6}, {10, 452.0}, {11, 16286.0}, {15, 4.5e6}, {16, 90000.0}, {17, 29e6}});
    x.XSEC_NAME(2) = "PIPE 24 X 0.5";
    x.XSEC_SHAPE(2) = 1;
    set_elastic(2, {{1, 24.0}, {2, 23.0}, {9, 11.2e6}, {10, 36.9}, {11, 2549.2}, {15, 2.4e6}, {16, 3.2e5}, {17, 29e6}});
    x.XSEC_NAME(3) = "TAPERED I";
    x.XSEC_SHAPE(3) = 3;
    // This flag turns on the TOP/BOTTOM captions, the second value on each line and the second
    // table row. The two pipes and general sections without it print one value and one row each.
    x.XSEC_TAPERED(3) = 1;
    // Top values. Each one has its bottom counterpart 18 columns further on: the diameter is in
    // column 1 and 19, the area in 10 and 28, Young's modulus in 17 and 35.
    set_elastic(3, {{1, 13.5}, {3, 10.0}, {4, 14.0}, {7, 0.75}, {8, 0.5}, {10, 20.0}, {11, 800.0}, {15, 3.6e6},
                    {16, 1.5e5}, {17, 29e6}});
    set_elastic(3, {{19, 11.5}, {21, 8.0}, {22, 12.0}, {25, 0.625}, {26, 0.375}, {28, 15.5}, {29, 450.0},
                    {33, 2.5e6}, {34, 1.1e5}, {35, 28e6}});

    const std::string stress = "LBS/IN**2";
    // All section descriptions come first in input order, then one table for all of them. In these
    // fields 90000 still prints as 90000.0, while 110000 turns into 1.10000E+05. The BOT row opens
    // with 11 blanks because it replaces the 5 blanks, the 5-wide section number and the blank of
    // the TOP row.
    const std::string expected =
        ECHO_TITLE +                                                                       //
        heading(1, "GENERAL 24 IN", false) + type_line(" GENERAL SECTION  ") +            //
        V(EQUIV, {"24.0000"}, "IN") + V(YOUNG, {"2.90000E+07"}, stress) +                 // no shear in 2D
        heading(2, "PIPE 24 X 0.5", false) + type_line(" CIRCULAR PIPE    ") +            //
        V(EXT_DIAM, {"24.0000"}, "IN") + V(INT_DIAM, {"23.0000"}, "IN") +                  //
        V(YOUNG, {"2.90000E+07"}, stress) +                                                //
        heading(3, "TAPERED I", false) + type_line(" I SECTION        ") + TAPERED +      //
        V(EQUIV, {"13.5000", "11.5000"}, "IN") + V(EXT_WIDTH, {"10.0000", "8.00000"}, "IN") +
        V(EXT_DEPTH, {"14.0000", "12.0000"}, "IN") + V(FLANGE, {"0.75000", "0.62500"}, "IN") +
        V(WEB, {"0.50000", "0.37500"}, "IN") + V(YOUNG, {"2.90000E+07", "2.80000E+07"}, stress) +
        PROPERTIES_TITLE + ELASTIC_TITLE +                                                 //
        "\n" + B(5) + "  SECT" + B(11) + "DIAM,IN" + B(5) + "AREA,IN**2" + B(4) + "  I,IN**4" + B(4) +
        " Mn,LBS-IN" + B(5) + " Vn,LBS\n" +                                                //
        B(5) + R(5, "1") + B(1) + B(5) + R(14, "24.0000") + R(14, "452.000") + R(14, "16286.0") +
        R(14, "4.50000E+06") + R(14, "90000.0") + " \n" +                                  //
        B(5) + R(5, "2") + B(1) + B(5) + R(14, "24.0000") + R(14, "36.9000") + R(14, "2549.20") +
        R(14, "2.40000E+06") + R(14, "3.20000E+05") + " \n" +                              //
        B(5) + R(5, "3") + B(1) + " TOP " + R(14, "13.5000") + R(14, "20.0000") + R(14, "800.000") +
        R(14, "3.60000E+06") + R(14, "1.50000E+05") + " \n" +                              //
        B(11) + " BOT " + R(14, "11.5000") + R(14, "15.5000") + R(14, "450.000") + R(14, "2.50000E+06") +
        R(14, "1.10000E+05") + " \n";
    EXPECT_EQ(echo(), expected);
}

// SI input in millimetres, converted to metres and back for printing; the
// wall thickness of the AISC pipe prints in millimetres like the diameters.
TEST_F(CrossSectionEcho, ElasticSectionsSi3dAfterTheConversion) {
    run(2, 3);
    CrossSectionInput& x = XS();
    x.NUM_CROSS_SECTIONS = 2;
    x.XSEC_NAME(1) = "TAPERED PIPE";
    x.XSEC_SHAPE(1) = 1;
    x.XSEC_TAPERED(1) = 1;
    // Iz (column 11) and Iy (column 12) differ, 3.1e9 against 2.9e9, as do Mn and Vn, so
    // exchanging two columns shows up in the result. The area follows from the diameters: pi/4 *
    // (600^2 - 500^2) = 86394 mm2.
    set_elastic(1, {{1, 600.0}, {2, 500.0}, {9, 7.7e7}, {10, 86394.0}, {11, 3.1e9}, {12, 2.9e9}, {14, 4.8e5},
                    {15, 2500.0}, {16, 3000.0}, {17, 2e8}});
    set_elastic(1, {{19, 400.0}, {20, 300.0}, {27, 7.6e7}, {28, 54978.0}, {29, 9.0e8}, {30, 8.5e8}, {32, 1.4e5},
                    {33, 1200.0}, {34, 1800.0}, {35, 2e8}});
    x.XSEC_NAME(2) = "PIPE6STD";
    x.XSEC_SHAPE(2) = 5;
    // Shape 5 is the AISC case, and family 12 goes with the "(PIPE)" wording and the pipe lines
    // for diameters and thickness. The name line comes from XSEC_AISC_NAME, while the heading
    // shows XSEC_NAME; both hold the same text here.
    x.XSEC_AISC_FAMILY(2) = 12;
    x.XSEC_ITEM_E4(2) = 1;
    x.XSEC_AISC_NAME(2) = "PIPE6STD";
    // Column 37 holds the wall thickness of the AISC pipe. The value agrees with the diameters:
    // (168.3 - 154.08) / 2 = 7.11.
    set_elastic(2, {{1, 168.3}, {2, 154.08}, {37, 7.11}, {9, 7.7e7}, {10, 3600.0}, {11, 1.17e7}, {12, 1.05e7},
                    {14, 1800.0}, {15, 60.5}, {16, 350.0}, {17, 2e8}});
    // Has to stand after the last input assignment and before echo(). A value stored later would
    // still be in millimetres when the echo scales metres back, so 600 would no longer print as
    // 600.000.
    CONVERT_INPUT_UNITS();

    const std::string stress = " KN/ M**2";
    // The 3D table adds Iy and GJ and narrows its fields to 12, with one significant digit fewer
    // than in 2D. The change to exponent form comes earlier too: 3600 prints as 3600.0, but 54978
    // as 5.4978E+04. Only lengths, areas and inertias are in millimetres; moduli, GJ and Mn stay
    // in metre units.
    const std::string expected =
        ECHO_TITLE +                                                                           //
        heading(1, "TAPERED PIPE", false) + type_line(" CIRCULAR PIPE    ") + TAPERED +       //
        V(EXT_DIAM, {"600.000", "400.000"}, "MM") + V(INT_DIAM, {"500.000", "300.000"}, "MM") +
        V(YOUNG, {"2.00000E+08", "2.00000E+08"}, stress) + V(SHEAR, {"7.70000E+07", "7.60000E+07"}, stress) +
        heading(2, "PIPE6STD", false) + type_line(" AISC SECTION (PIPE)") + aisc_name_line("PIPE6STD") +
        V(EXT_DIAM, {"168.300"}, "MM") + V(INT_DIAM, {"154.080"}, "MM") +
        V(" THICKNESS           : ", {"7.11000"}, "MM") +                                      //
        V(YOUNG, {"2.00000E+08"}, stress) + V(SHEAR, {"7.70000E+07"}, stress) +                //
        PROPERTIES_TITLE + ELASTIC_TITLE +                                                     //
        "\n" + B(2) + "  SECT" + B(9) + "DIAM,MM" + B(3) + "AREA,MM**2" + B(2) + " Iz,MM**4" + B(3) + " Iy,MM**4" +
        B(2) + " GJ, KN- M**2" + B(2) + " Mn, KN- M" + B(3) + " Vn, KN\n" +                    //
        B(2) + R(5, "1") + B(1) + " TOP" + R(12, "600.00") + R(12, "8.6394E+04") + R(12, "3.1000E+09") +
        R(12, "2.9000E+09") + B(1) + R(12, "4.8000E+05") + R(12, "2500.0") + R(12, "3000.0") + " \n" +
        B(8) + " BOT" + R(12, "400.00") + R(12, "5.4978E+04") + R(12, "9.0000E+08") + R(12, "8.5000E+08") + B(1) +
        R(12, "1.4000E+05") + R(12, "1200.0") + R(12, "1800.0") + " \n" +                      //
        B(2) + R(5, "2") + B(1) + B(4) + R(12, "168.30") + R(12, "3600.0") + R(12, "1.1700E+07") +
        R(12, "1.0500E+07") + B(1) + R(12, "1800.0") + R(12, "60.500") + R(12, "350.00") + " \n";
    EXPECT_EQ(echo(), expected);
}

// Concrete with rebars, a cased shaft with a steel pipe inside, a square
// prestressed pile with strands and two user-defined EI sections; SI input in
// millimetres through the conversion.
TEST_F(CrossSectionEcho, NonlinearSectionsSi2d) {
    run(2, 2);
    CrossSectionInput& x = XS();
    x.NUM_CROSS_SECTIONS = 5;
    // The flag moves a section to the nonlinear block of the table and makes its heading the
    // nonlinear one. Its description then follows XSEC_NL_KIND instead of XSEC_SHAPE.
    for (int j = 1; j <= 5; ++j) x.XSEC_NONLINEAR(j) = 1;

    x.XSEC_NAME(1) = "RECT 600X400";
    x.XSEC_NL_KIND(1) = 1;
    // Column 11 gets an inertia, yet the expected row shows 0.00000 for it. The equivalent
    // diameter is an input, not worked out by the echo; 553 is the circle with the area of 600 x
    // 400, sqrt(4 * 240000 / pi) = 552.8. Column 17 prints as the equivalent modulus for concrete
    // kinds.
    set_elastic(1, {{1, 553.0}, {10, 240000.0}, {11, 7.2e9}, {15, 350.0}, {16, 420.0}, {17, 2.5e7}});
    set_real(1, {{1, 600.0}, {2, 400.0}, {12, 28000.0}, {17, 491.0}, {18, 25.0}, {20, 2e8}, {21, 4.2e5}});
    x.XSEC_NL_INT(1, 9) = 8;
    x.XSEC_NL_INT(1, 27) = 5;  // its own set: the table shows neither I nor the set

    x.XSEC_NAME(2) = "CASED SHAFT";
    x.XSEC_NL_KIND(2) = 3;
    set_elastic(2, {{1, 900.0}, {10, 636000.0}, {15, 4200.0}, {16, 2600.0}, {17, 3.1e7}});
    // Columns 13 and 14 are a single pair of steel properties that the echo prints twice, once for
    // the casing and once for the inner steel pipe. Sizes are separate: columns 8 and 9 for the
    // casing, 10 and 11 for the pipe. The rebar count stays zero, which drops the whole
    // reinforcement group.
    set_real(2, {{3, 900.0}, {8, 914.0}, {9, 12.7}, {10, 610.0}, {11, 19.0}, {12, 30000.0}, {13, 2e8}, {14, 2.5e5}});
    x.XSEC_NL_INT(2, 1) = 1;

    x.XSEC_NAME(3) = "SQUARE PRESTRESSED";
    x.XSEC_NL_KIND(3) = 5;
    set_elastic(3, {{1, 402.0}, {10, 126000.0}, {15, 280.0}, {16, 310.0}, {17, 3.3e7}});
    // The square pile gives its width only, so no depth line is expected. The void diameter is not
    // given either, but its line still prints, as 0.00000.
    set_real(3, {{1, 356.0}, {5, 25.0}, {12, 41400.0}, {26, 140.0}, {27, 15.2}, {29, 1.86e6}, {30, 1950.0}});
    x.XSEC_NL_INT(3, 21) = 12;

    for (int j : {4, 5}) {
        x.XSEC_NL_KIND(j) = 10;
        set_elastic(j, {{1, 500.0}, {10, 196350.0}, {11, 3.07e9}, {15, 900.0}, {16, 650.0}, {17, 2.8e7}});
    }
    x.XSEC_NAME(4) = "USER EI";
    x.XSEC_NAME(5) = "USER EI SET 3";
    x.XSEC_NL_INT(5, 27) = 3;
    CONVERT_INPUT_UNITS();

    const std::string stress = " KN/ M**2";
    auto row = [](const char* j, const char* d, const char* a, const char* i, const char* idx, const char* mn,
                  const char* vn) {
        return B(5) + R(5, j) + B(1) + B(5) + R(14, d) + R(14, a) + R(14, i) + B(5) + R(5, idx) + R(14, mn) +
               R(14, vn) + " \n";
    };
    const std::string expected =
        ECHO_TITLE +                                                                       //
        heading(1, "RECT 600X400", true) + type_line(" RECTANGULAR CONCRETE PILE  ") +    //
        V(EQUIV, {"553.000"}, "MM") + V(EXT_WIDTH, {"600.000"}, "MM") + V(EXT_DEPTH, {"400.000"}, "MM") +
        V(FC, {"28000.0"}, stress) +                                                       //
        B(5) + " NUMBER REBARS       : " + R(13, "8") + " \n" +                            //
        V(" DIAMETER REINF.     : ", {"25.0000"}, "MM") + V(" AREA REINFORCEMENT  : ", {"491.000"}, "MM**2") +
        V(" ES REINFORCEMENT    : ", {"2.00000E+08"}, stress) +
        V(" FY REINFORCEMENT    : ", {"4.20000E+05"}, stress) + V(EQ_YOUNG, {"2.50000E+07"}, stress) +
        heading(2, "CASED SHAFT", true) + type_line(" ROUND CONC. SHAFT, CASING (AND STEEL SECTION)") +
        V(" CONCRETE DIAMETER   : ", {"900.000"}, "MM") + V(FC, {"30000.0"}, stress) +
        V(" DIAMETER CASING     : ", {"914.000"}, "MM") + V(" THICKNESS CASING    : ", {"12.7000"}, "MM") +
        V(" ES CASING           : ", {"2.00000E+08"}, stress) +
        V(" FY CASING           : ", {"2.50000E+05"}, stress) +
        V(" DIAMETER STEEL      : ", {"610.000"}, "MM") + V(" THICKNESS STEEL     : ", {"19.0000"}, "MM") +
        V(ES_STEEL, {"2.00000E+08"}, stress) + V(FY_STEEL, {"2.50000E+05"}, stress) +
        V(EQ_YOUNG, {"3.10000E+07"}, stress) +                                             // no rebars
        heading(3, "SQUARE PRESTRESSED", true) + type_line(" SQUARE PRESTRESSED PILE    ") +
        V(EQUIV, {"402.000"}, "MM") + V(EXT_WIDTH, {"356.000"}, "MM") +
        V(" CORNER CHAMFER      : ", {"25.0000"}, "MM") + V(" VOID DIAMETER       : ", {"0.00000"}, "MM") +
        V(FC, {"41400.0"}, stress) +                                                       //
        B(5) + " NUMBER STRANDS      : " + R(13, "12") + " \n" +                           //
        V(" DIAMETER STRAND     : ", {"15.2000"}, "MM") + V(" AREA STRAND         : ", {"140.000"}, "MM**2") +
        V(" FU STRAND           : ", {"1.86000E+06"}, stress) +
        V(" INITIAL PRESS. FORCE: ", {"1950.00"}, " KN") + V(EQ_YOUNG, {"3.30000E+07"}, stress) +
        heading(4, "USER EI", true) + type_line(" USER DEFINED EI            ") +         //
        V(EQUIV, {"500.000"}, "MM") + V(YOUNG, {"2.80000E+07"}, stress) +                  //
        heading(5, "USER EI SET 3", true) + type_line(" USER DEFINED EI            ") +   //
        V(EQUIV, {"500.000"}, "MM") +                                                      //
        PROPERTIES_TITLE + NONLINEAR_TITLE +                                               //
        "\n" + B(5) + "  SECT" + B(11) + "DIAM,MM" + B(5) + "AREA,MM**2" + B(4) + "  I,MM**4" + B(4) +
        " EI INDEX " + B(4) + " Mn, KN- M" + B(5) + " Vn, KN\n" +                          //
        row("1", "553.000", "2.40000E+05", "0.00000", "0", "350.000", "420.000") +
        row("2", "900.000", "6.36000E+05", "0.00000", "0", "4200.00", "2600.00") +
        row("3", "402.000", "1.26000E+05", "0.00000", "0", "280.000", "310.000") +
        row("4", "500.000", "1.96350E+05", "3.07000E+09", "0", "900.000", "650.000") +
        row("5", "500.000", "1.96350E+05", "0.00000", "3", "900.000", "650.000");
    EXPECT_EQ(echo(), expected);
}

// Steel sections and a user-defined EI section in 3D, English units with
// forces in kips (stresses, GJ and capacities divided by 1000).
TEST_F(CrossSectionEcho, SteelAndUserEiSectionsEnglishKips3d) {
    // The third argument switches the printed forces to kips. Input stays in pounds: the modulus
    // 29e6 prints as 29000.0 and Mn 7.2e6 as 7200.0, while lengths and areas are not scaled.
    run(1, 3, 1);
    CrossSectionInput& x = XS();
    x.NUM_CROSS_SECTIONS = 4;
    for (int j = 1; j <= 4; ++j) x.XSEC_NONLINEAR(j) = 1;

    x.XSEC_NAME(1) = "HP14X89";
    x.XSEC_NL_KIND(1) = 8;
    x.XSEC_NL_INT(1, 2) = 1;
    // Both inertias are set, but a steel kind shows neither: the row expects 0.0000 under Iz and
    // Iy, with index 0 for both axes.
    set_elastic(1, {{1, 15.93}, {10, 26.1}, {11, 904.0}, {12, 326.0}, {14, 3.48e8}, {15, 7.2e6}, {16, 3.1e5}});
    // Web thickness is column 6 and flange thickness column 7, though the echo prints the flange
    // first. The different values 0.505 and 0.615 reveal a mix-up.
    set_real(1, {{1, 14.7}, {2, 13.8}, {6, 0.505}, {7, 0.615}, {13, 29e6}, {14, 50000.0}});

    x.XSEC_NAME(2) = "W14X90";
    x.XSEC_NL_KIND(2) = 9;
    x.XSEC_NL_NAME(2) = "W14X90";
    x.XSEC_NL_INT(2, 3) = 0;
    x.XSEC_NL_INT(2, 29) = 1;  // no equivalent diameter line
    // The diameter is still needed: dropping the description line does not remove it from the
    // table, where 16.800 appears under DIAM.
    set_elastic(2, {{1, 16.8}, {10, 26.5}, {14, 4.1e8}, {15, 1.25e7}, {16, 2.2e5}});
    set_real(2, {{1, 14.5}, {2, 14.0}, {6, 0.44}, {7, 0.71}, {13, 29e6}, {14, 36000.0}});

    x.XSEC_NAME(3) = "PIPE 16";
    x.XSEC_NL_KIND(3) = 7;
    set_elastic(3, {{1, 16.0}, {10, 24.35}, {14, 8.5e8}, {15, 5.1e6}, {16, 1.9e5}});
    set_real(3, {{10, 16.0}, {11, 0.5}, {13, 29e6}, {14, 35000.0}});

    x.XSEC_NAME(4) = "USER EI Z SET";
    x.XSEC_NL_KIND(4) = 10;
    // Columns 27 and 28 are the EI sets about z and y, judged separately. Set 2 about z blanks Iz
    // to 0.0000, and set 0 about y keeps Iy at 5153.0. One axis with constant EI is enough for the
    // modulus line.
    x.XSEC_NL_INT(4, 27) = 2;
    x.XSEC_NL_INT(4, 28) = 0;  // constant EI about y: the modulus is printed
    set_elastic(4, {{1, 18.0}, {10, 254.5}, {11, 5153.0}, {12, 5153.0}, {14, 1.0e9}, {15, 6.0e6}, {16, 4.0e5},
                    {17, 4.0e6}});

    const std::string stress = "KIP/IN**2";
    auto row = [](const char* j, const char* d, const char* a, const char* iz, const char* iy, const char* gj,
                  const char* zi, const char* yi, const char* mn, const char* vn) {
        // Five fewer digits of room than the 2D row would allow do not fit here, so fields are 11
        // wide with five significant digits: 7200 stays 7200.0 and 12500 becomes 1.2500E+04.
        return B(2) + R(5, j) + B(1) + R(11, d) + R(11, a) + R(11, iz) + R(11, iy) + B(2) + R(11, gj) + B(2) +
               R(5, zi) + B(4) + R(5, yi) + B(4) + R(11, mn) + R(11, vn) + " \n";
    };
    const std::string expected =
        ECHO_TITLE +                                                                     //
        heading(1, "HP14X89", true) + type_line(" STEEL H SECTION PILE       ") +       //
        V(EQUIV, {"15.9300"}, "IN") + V(EXT_WIDTH, {"14.7000"}, "IN") + V(EXT_DEPTH, {"13.8000"}, "IN") +
        V(FLANGE, {"0.61500"}, "IN") + V(WEB, {"0.50500"}, "IN") +                       //
        V(ES_STEEL, {"29000.0"}, stress) + V(FY_STEEL, {"50.0000"}, stress) +            //
        heading(2, "W14X90", true) + type_line(" STEEL AISC SECTION PILE    ") + aisc_name_line("W14X90") +
        V(EXT_WIDTH, {"14.5000"}, "IN") + V(EXT_DEPTH, {"14.0000"}, "IN") + V(FLANGE, {"0.71000"}, "IN") +
        V(WEB, {"0.44000"}, "IN") + V(ES_STEEL, {"29000.0"}, stress) + V(FY_STEEL, {"36.0000"}, stress) +
        heading(3, "PIPE 16", true) + type_line(" STEEL PIPE PILE            ") +       //
        V(" DIAMETER STEEL      : ", {"16.0000"}, "IN") + V(" THICKNESS STEEL     : ", {"0.50000"}, "IN") +
        V(ES_STEEL, {"29000.0"}, stress) + V(FY_STEEL, {"35.0000"}, stress) +            //
        heading(4, "USER EI Z SET", true) + type_line(" USER DEFINED EI            ") + //
        V(EQUIV, {"18.0000"}, "IN") + V(YOUNG, {"4000.00"}, stress) +                    //
        PROPERTIES_TITLE + NONLINEAR_TITLE +                                             //
        "\n" + B(2) + "  SECT" + B(4) + "DIAM,IN" + B(2) + "AREA,IN**2" + B(1) + " Iz,IN**4" + B(2) + " Iy,IN**4" +
        B(1) + " GJ,KIP-IN**2" + B(2) + " EIz IND " + " EIy IND " + B(1) + " Mn,KIP-IN" + B(3) + " Vn,KIP\n" +
        row("1", "15.930", "26.100", "0.0000", "0.0000", "3.4800E+05", "0", "0", "7200.0", "310.00") +
        row("2", "16.800", "26.500", "0.0000", "0.0000", "4.1000E+05", "0", "0", "1.2500E+04", "220.00") +
        row("3", "16.000", "24.350", "0.0000", "0.0000", "8.5000E+05", "0", "0", "5100.0", "190.00") +
        row("4", "18.000", "254.50", "0.0000", "5153.0", "1.0000E+06", "2", "0", "6000.0", "400.00");
    EXPECT_EQ(echo(), expected);
}

// Elastic and nonlinear sections together: both blocks of the table, the
// elastic one first, each with its own rows.
TEST_F(CrossSectionEcho, MixedSectionsGiveBothTableBlocks) {
    run(1, 2);
    CrossSectionInput& x = XS();
    x.NUM_CROSS_SECTIONS = 2;
    x.XSEC_NAME(1) = "USER EI";
    // The nonlinear section is number 1 on purpose of order: descriptions follow the input, but
    // the table lists the elastic section 2 first. A table in plain input order would fail.
    x.XSEC_NONLINEAR(1) = 1;
    x.XSEC_NL_KIND(1) = 10;
    x.XSEC_NL_INT(1, 27) = 1;
    set_elastic(1, {{1, 30.0}, {10, 706.9}, {11, 39760.8}, {15, 2.2e7}, {16, 4.1e5}, {17, 4.0e6}});
    x.XSEC_NAME(2) = "ROD";
    // Neither the shape nor the nonlinear flag is set for this section. The expected output relies
    // on both reading as zero, which gives a general elastic section.
    set_elastic(2, {{1, 2.5}, {10, 4.9}, {11, 1.9}, {15, 35000.0}, {16, 6200.0}, {17, 29e6}});

    // PROPERTIES_TITLE occurs once, ahead of both blocks, while each block has its own title and
    // column header. The first column holds the section number, not the row position, so the
    // elastic block starts with 2.
    const std::string expected =
        ECHO_TITLE + heading(1, "USER EI", true) + type_line(" USER DEFINED EI            ") +
        V(EQUIV, {"30.0000"}, "IN") +                                                    // set 1: no modulus
        heading(2, "ROD", false) + type_line(" GENERAL SECTION  ") + V(EQUIV, {"2.50000"}, "IN") +
        V(YOUNG, {"2.90000E+07"}, "LBS/IN**2") + PROPERTIES_TITLE + ELASTIC_TITLE +     //
        "\n" + B(5) + "  SECT" + B(11) + "DIAM,IN" + B(5) + "AREA,IN**2" + B(4) + "  I,IN**4" + B(4) +
        " Mn,LBS-IN" + B(5) + " Vn,LBS\n" +                                              //
        B(5) + R(5, "2") + B(1) + B(5) + R(14, "2.50000") + R(14, "4.90000") + R(14, "1.90000") + R(14, "35000.0") +
        R(14, "6200.00") + " \n" + NONLINEAR_TITLE +                                     //
        "\n" + B(5) + "  SECT" + B(11) + "DIAM,IN" + B(5) + "AREA,IN**2" + B(4) + "  I,IN**4" + B(4) +
        " EI INDEX " + B(4) + " Mn,LBS-IN" + B(5) + " Vn,LBS\n" +                        //
        B(5) + R(5, "1") + B(1) + B(5) + R(14, "30.0000") + R(14, "706.900") + R(14, "0.00000") + B(5) + R(5, "1") +
        R(14, "2.20000E+07") + R(14, "4.10000E+05") + " \n";
    EXPECT_EQ(echo(), expected);
}

}  // namespace
