// Reading sections 9 to 20 of the input data file: the soil layers, the
// optional sections switched on by the control record, and the checks of
// their counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_sections.h"
#include "model/cross_section_input.h"
#include "model/curve_file_options.h"
#include "model/curve_gen_lists.h"
#include "model/input_control_record.h"
#include "model/input_py_curves.h"
#include "model/pile_group_input.h"
#include "model/py_modifier_table.h"
#include "model/py_requests.h"
#include "model/section_mphi_input.h"
#include "model/soil_layer_input.h"
#include "model/soil_movement_input.h"
#include "model/user_ls_curves.h"
#include "model/user_mphi_curves.h"
#include "model/user_tr_curves.h"
#include "support/input_fixture.h"
#include "zorva.h"

namespace {

// What the earlier sections leave behind that decides which of these
// sections are present.
struct Present {
    // A value of 3 adds the TR GEN section and the second direction of each SECTION MPHI set; with
    // 2 neither may be in the text.
    int dim = 2;
    int py_print = 0;
    int py_input = 0;
    int user_ls = 0;
    int user_tr = 0;
    // Not limited to 1: the test of the separate conditions uses 2 and expects the USER MPHI
    // section to be read.
    int user_mphi = 0;
    // A count, not a flag. Any number of cross sections used here, 1, 2 or 3, makes the SECTION
    // MPHI section present.
    int ncross = 0;
    int py_mod = 0;
    int soil_move = 0;
    int curve_file = 0;
};

// Applies the setup (after the fixture has cleared the storage) with three
// group rows in either layout, and reads the sections.
int read_sections(const Present& s) {
    InputControlRecord& c = INPUT_CONTROL_RECORD;
    c.ANALYSIS_DIM = s.dim;
    c.PY_PRINT_FLAG = s.py_print;
    c.PY_INPUT_FLAG = s.py_input;
    c.USER_LS_FLAG = s.user_ls;
    c.USER_TR_FLAG = s.user_tr;
    c.USER_MPHI_FLAG = s.user_mphi;
    c.PY_MODIFIER_FLAG = s.py_mod;
    c.SOIL_MOVEMENT_FLAG = s.soil_move;
    c.CURVE_FILE_FLAG = s.curve_file;
    // This condition comes from the cross section block, not from the control record, so it is set
    // apart from the flags.
    CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS = s.ncross;
    // The pile numbers in P-Y PRINT, LS GEN and TR GEN are checked against the group count of the
    // current dimension. With 3 in both, pile 3 is accepted and pile 4 stops the run in 2D and 3D
    // alike.
    PILE_GROUP_INPUT.NUM_GROUPS_2D = 3;
    PILE_GROUP_INPUT.NUM_GROUPS_3D = 3;
    int status = 0;
    READ_SOIL_SECTIONS(status);
    return status;
}

// The "READING" lines of the runtime log, trimmed.
std::vector<std::string> reading_lines(const std::string& log) {
    // Cuts the log at line ends and keeps the header of each matching line in order, so one
    // comparison checks both which sections were read and in what sequence.
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < log.size()) {
        std::size_t end = log.find('\n', pos);
        // A last line without a line end runs to the end of the log. pos then becomes size + 1 and
        // the loop stops.
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(pos, end - pos);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // The prefix has 13 characters, five blanks and "READING ", and substr(13) leaves the bare
        // header.
        if (line.rfind("     READING ", 0) == 0) out.push_back(line.substr(13));
        pos = end + 1;
    }
    return out;
}

// The smallest valid form of a section that is read in every run: a header and a count of 0, with
// no records after it.
const std::string NO_LAYERS = "SOIL LAYERS\n0\n";
const std::string NO_LS_GEN = "LS GEN\n0\n";

// Every section present, in a three-dimensional model.
const std::string FULL_3D =
    "SOIL LAYERS\n"
    "2\n"
    "1 4\n"
    "0.0 10.0\n"
    "2 3\n"
    "0.07 0.5 30\n"
    "0.08 0.6 32\n"
    "2 1\n"
    "10.0 25.0\n"
    "1 2\n"
    "0.06, 1.5\n"
    "P-Y PRINT\n"
    "2\n"
    "3 12.5\n"
    "2\n"
    "0.1 0.2\n"
    "1 4.0\n"
    "0\n"
    "USER P-Y\n"
    "1\n"
    "7 2\n"
    "5.0\n"
    "2\n"
    "0 0\n"
    "100 0.5\n"
    "15.0\n"
    "1\n"
    "200 1.0\n"
    "LS GEN\n"
    "2\n"
    "1\n"
    "3\n"
    "TR GEN\n"
    "1\n"
    "2\n"
    "USER LS\n"
    "1\n"
    "11 2\n"
    "10 0.1\n"
    "20 0.4\n"
    "USER TR\n"
    "1\n"
    "12 1\n"
    "5 0.01\n"
    "USER MPHI\n"
    "1\n"
    "21 1\n"
    "-50.0\n"
    "99 2\n"
    "1000 0.001\n"
    "2000 0.003\n"
    "SECTION MPHI\n"
    "1\n"
    "31 1\n"
    "-10.0\n"
    "-11.0\n"
    "0 2\n"
    "500 0.002\n"
    "650 0.005\n"
    "32 1\n"
    "-20.0\n"
    "-21.0\n"
    "0 2\n"
    "600 0.004\n"
    "700 0.006\n"
    "P-Y MODIFIERS\n"
    "1\n"
    "41 2\n"
    "0.0 0.5 1.0\n"
    "10.0 0.8 1.2\n"
    "SOIL MOVEMENT\n"
    "2\n"
    "0.0 1.5 -0.5\n"
    "10.0 0.25 0.75\n"
    "CURVE FILE\n"
    "10 1 1\n"
    "2\n"
    "0.5\n"
    "1.0\n"
    "1\n"
    "7.5\n"
    "THIS LINE AND THE NEXT ARE NOT READ\n"
    "X Y Z\n";

// Designated initialisers must follow the order of the members in Present. The flags have to agree
// with FULL_3D: one switched off would leave the reader at a header it does not expect, with every
// later section out of step.
const Present ALL_ON_3D{.dim = 3, .py_print = 1, .py_input = 1, .user_ls = 1, .user_tr = 1, .user_mphi = 1,
                      .ncross = 2, .py_mod = 1, .soil_move = 1, .curve_file = 1};

// Follows one value or more from each of the twelve sections to its slot. Several arrays use slot
// 0 of an index for a count or a leading value and start the data at 1, so a shift by one is what
// these checks are most likely to catch.
TEST(ReadSoilSections, EverySectionPresentLandsInItsSlots) {
    // The two lines after the last list are not valid data. A status of 0 with them in place shows
    // that reading ended with the single value of the second list.
    InputFixture fx(FULL_3D);
    ASSERT_EQ(read_sections(ALL_ON_3D), 0) << InputFixture::error_detail();

    const SoilLayerInput& s = SOIL_LAYER_INPUT;
    EXPECT_EQ(s.NUM_SOIL_LAYERS_IN, 2);
    EXPECT_EQ(s.LAYER_ITEM_1(1), 1);
    EXPECT_EQ(s.LAYER_SOIL_MODEL(1), 4);
    EXPECT_EQ(s.LAYER_NROWS(1), 2);
    EXPECT_EQ(s.LAYER_NVALS(1), 3);
    // Columns 1 and 2 hold the two depths of the layer, so its values start at column 3.
    EXPECT_EQ(s.LAYER_DATA(1, 2), 10.0);
    // Row 1 in the odd columns, row 2 in the even ones.
    const double layer1[] = {0.07, 0.08, 0.5, 0.6, 30.0, 32.0, 0.0};
    // Value k of row r goes to column 2k + r. The second value of row 2, 0.6, is thus in column 6.
    // Three values a row end at column 8, and column 9 must still be 0.
    for (int c = 3; c <= 9; ++c) EXPECT_EQ(s.LAYER_DATA(1, c), layer1[c - 3]) << "column " << c;
    EXPECT_EQ(s.LAYER_SOIL_MODEL(2), 1);
    EXPECT_EQ(s.LAYER_DATA(2, 1), 10.0);
    // The text has "0.06, 1.5" here, so a comma must separate two values as a blank does.
    EXPECT_EQ(s.LAYER_DATA(2, 3), 0.06);
    EXPECT_EQ(s.LAYER_DATA(2, 5), 1.5);
    // This layer has one row, so the even columns, which belong to row 2, stay 0.
    EXPECT_EQ(s.LAYER_DATA(2, 4), 0.0);

    const PyRequests& q = PY_REQUESTS;
    EXPECT_EQ(q.NUM_PY_REQUESTS, 2);
    EXPECT_EQ(q.PYREQ_PILE(1), 3);
    EXPECT_EQ(q.PYREQ_DEPTH(1), 12.5);
    EXPECT_EQ(q.PYREQ_NY(1), 2);
    EXPECT_EQ(q.PYREQ_Y(1, 1), 0.1);
    EXPECT_EQ(q.PYREQ_Y(1, 2), 0.2);
    EXPECT_EQ(q.PYREQ_PILE(2), 1);
    EXPECT_EQ(q.PYREQ_DEPTH(2), 4.0);
    // A count of 0 is followed by no deflection record; the next line of the text is already the
    // USER P-Y header.
    EXPECT_EQ(q.PYREQ_NY(2), 0);

    const InputPyCurves& p = INPUT_PY_CURVES;
    EXPECT_EQ(p.NUM_PY_SETS, 1);
    EXPECT_EQ(p.PYSET_ITEM_1(1), 7);
    // Slot 0 of PYSET_NCURVE holds the number of curves in the set, and slots 1 and up the number
    // of points of each curve. Here that gives 2 curves, with 2 points and 1 point.
    EXPECT_EQ(p.PYSET_NCURVE(1, 0), 2);
    // The single value that precedes a curve's points is kept in slot 0 of its P array. The
    // matching slot of PYSET_Y has no input and stays 0, as checked below.
    EXPECT_EQ(p.PYSET_P(1, 1, 0), 5.0);
    EXPECT_EQ(p.PYSET_NCURVE(1, 1), 2);
    EXPECT_EQ(p.PYSET_P(1, 1, 2), 100.0);
    EXPECT_EQ(p.PYSET_Y(1, 1, 2), 0.5);
    EXPECT_EQ(p.PYSET_P(1, 2, 0), 15.0);
    EXPECT_EQ(p.PYSET_NCURVE(1, 2), 1);
    EXPECT_EQ(p.PYSET_P(1, 2, 1), 200.0);
    EXPECT_EQ(p.PYSET_Y(1, 2, 1), 1.0);
    EXPECT_EQ(p.PYSET_Y(1, 2, 0), 0.0);

    EXPECT_EQ(CURVE_GEN_LISTS.NUM_LS_GEN, 2);
    EXPECT_EQ(CURVE_GEN_LISTS.LS_GEN_PILE(1), 1);
    EXPECT_EQ(CURVE_GEN_LISTS.LS_GEN_PILE(2), 3);
    // This list is read only because the dimension is 3. It stands directly after LS GEN and has
    // its own count, so the two lists cannot be mixed up when their lengths differ.
    EXPECT_EQ(CURVE_GEN_LISTS.NUM_TR_GEN, 1);
    EXPECT_EQ(CURVE_GEN_LISTS.TR_GEN_PILE(1), 2);

    EXPECT_EQ(USER_LS_CURVES.NUM_USER_LS, 1);
    EXPECT_EQ(USER_LS_CURVES.ULS_ITEM_1(1), 11);
    EXPECT_EQ(USER_LS_CURVES.ULS_NPTS(1), 2);
    EXPECT_EQ(USER_LS_CURVES.ULS_LOAD(1, 2), 20.0);
    EXPECT_EQ(USER_LS_CURVES.ULS_DISP(1, 2), 0.4);
    EXPECT_EQ(USER_TR_CURVES.NUM_USER_TR, 1);
    EXPECT_EQ(USER_TR_CURVES.UTR_ITEM_1(1), 12);
    EXPECT_EQ(USER_TR_CURVES.UTR_NPTS(1), 1);
    EXPECT_EQ(USER_TR_CURVES.UTR_TORQUE(1, 1), 5.0);
    EXPECT_EQ(USER_TR_CURVES.UTR_ROT(1, 1), 0.01);

    const UserMphiCurves& u = USER_MPHI_CURVES;
    EXPECT_EQ(u.NUM_USER_MPHI, 1);
    EXPECT_EQ(u.UMPHI_ITEM_1(1), 21);
    // The same use of slot 0 as in the p-y sets: the number of levels here, and in UMPHI_A the
    // value -50 that stands before the points of level 1.
    EXPECT_EQ(u.UMPHI_NPTS(1, 0), 1);
    EXPECT_EQ(u.UMPHI_A(1, 1, 0), -50.0);
    EXPECT_EQ(u.UMPHI_NPTS(1, 1), 2);  // the discarded integer (99) goes nowhere
    EXPECT_EQ(u.UMPHI_A(1, 1, 1), 1000.0);
    EXPECT_EQ(u.UMPHI_A(1, 1, 2), 2000.0);
    EXPECT_EQ(u.UMPHI_B(1, 1, 2), 0.003);
    EXPECT_EQ(u.UMPHI_B(1, 1, 0), 0.0);

    const SectionMphiInput& m = SECTION_MPHI_INPUT;
    EXPECT_EQ(m.NUM_SEC_MPHI, 1);
    EXPECT_EQ(m.SMPHI_ITEM_1(1), 31);
    EXPECT_EQ(m.SMPHI_NPTS1(1, 0), 1);
    // A level of this section begins with two single values, where a USER MPHI level has one. The
    // first goes to the axial array, the second to slot 0 of the A array.
    EXPECT_EQ(m.SMPHI_AXIAL1(1, 1), -10.0);
    EXPECT_EQ(m.SMPHI_A1(1, 1, 0), -11.0);
    // From the record "0 2": the leading integer is dropped and 2 is the number of points.
    EXPECT_EQ(m.SMPHI_NPTS1(1, 1), 2);
    EXPECT_EQ(m.SMPHI_A1(1, 1, 1), 500.0);
    EXPECT_EQ(m.SMPHI_B1(1, 1, 1), 0.002);
    EXPECT_EQ(m.SMPHI_B1(1, 1, 2), 0.005);
    // In 3D the records of direction 2 follow those of direction 1 within the same set, and go to
    // arrays of their own. Values such as 700 against 650 tell the two directions apart.
    EXPECT_EQ(m.SMPHI_ITEM_2(1), 32);
    EXPECT_EQ(m.SMPHI_NPTS2(1, 0), 1);
    EXPECT_EQ(m.SMPHI_AXIAL2(1, 1), -20.0);
    EXPECT_EQ(m.SMPHI_A2(1, 1, 0), -21.0);
    EXPECT_EQ(m.SMPHI_NPTS2(1, 1), 2);
    EXPECT_EQ(m.SMPHI_A2(1, 1, 2), 700.0);
    EXPECT_EQ(m.SMPHI_B2(1, 1, 2), 0.006);

    const PyModifierTable& t = PY_MODIFIER_TABLE;
    EXPECT_EQ(t.NUM_PYMOD_SETS, 1);
    EXPECT_EQ(t.PYMOD_ITEM_1(1), 41);
    EXPECT_EQ(t.PYMOD_NROWS(1), 2);
    EXPECT_EQ(t.PYMOD_DEPTH(1, 2), 10.0);
    EXPECT_EQ(t.PYMOD_PMULT(1, 2), 0.8);
    EXPECT_EQ(t.PYMOD_YMULT(1, 2), 1.2);

    const SoilMovementInput& v = SOIL_MOVEMENT_INPUT;
    // An assertion, because the loop below makes sense only if both points were read.
    ASSERT_EQ(v.NUM_SOILMOVE_POINTS, 2);
    const double depth[] = {0.0, 10.0}, my[] = {1.5, 0.25}, mz[] = {-0.5, 0.75};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(v.SOILMOVE_DEPTH(i), depth[i - 1]);
        EXPECT_EQ(v.SOILMOVE_Y(i), my[i - 1]);
        EXPECT_EQ(v.SOILMOVE_Z(i), mz[i - 1]);
        // Each movement is stored twice, in the plain array and in the _INPUT one. Right after
        // reading, the two must be equal.
        EXPECT_EQ(v.SOILMOVE_Y_INPUT(i), my[i - 1]);
        EXPECT_EQ(v.SOILMOVE_Z_INPUT(i), mz[i - 1]);
    }

    // Both lists: the deflection list first, its count kept in CURVE_FILE_NY.
    const CurveFileOptions& o = CURVE_FILE_OPTIONS;
    // The record "10 1 1" gives the parameter and the two list flags. Both lists follow in that
    // order, each with its own count, so taking them in the wrong order would put 7.5 among the
    // deflections.
    EXPECT_EQ(o.CURVE_FILE_PARAM, 10);
    EXPECT_EQ(o.CURVE_FILE_YLIST_FLAG, 1);
    EXPECT_EQ(o.CURVE_FILE_LIST2_FLAG, 1);
    EXPECT_EQ(o.CURVE_FILE_NY, 2);
    EXPECT_EQ(o.CURVE_FILE_Y(1), 0.5);
    EXPECT_EQ(o.CURVE_FILE_Y(2), 1.0);
    EXPECT_EQ(o.CURVE_FILE_N2, 1);
    EXPECT_EQ(o.CURVE_FILE_LIST2(1), 7.5);

    // LS GEN stands between the optional sections: P-Y PRINT and USER P-Y come before it, the
    // others after it.
    const std::vector<std::string> expected = {"SOIL LAYERS", "P-Y PRINT",     "USER P-Y",      "LS GEN",
                                               "TR GEN",      "USER LS",       "USER TR",       "USER MPHI",
                                               "SECTION MPHI", "P-Y MODIFIERS", "SOIL MOVEMENT", "CURVE FILE"};
    EXPECT_EQ(reading_lines(fx.runtime_log()), expected);
}

TEST(ReadSoilSections, OnlyTheAlwaysPresentSectionsWhenEverythingIsOff) {
    // Whatever follows section 12 would fail if it were read.
    InputFixture fx("SOIL LAYERS\n"
                    "1\n"
                    "5 1\n"
                    "0 20\n"
                    "1 2\n"
                    "0.05 2.0\n"
                    "LS GEN\n"
                    "0\n"
                    "NOT A SECTION\n"
                    "X Y\n");
    SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS = 4;  // set to 0 even without the section
    // A default Present is a 2D model with every flag and the cross section count at 0.
    ASSERT_EQ(read_sections(Present{}), 0) << InputFixture::error_detail();
    EXPECT_EQ(SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS, 0);
    EXPECT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 3), 0.05);
    EXPECT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 5), 2.0);
    EXPECT_EQ(CURVE_GEN_LISTS.NUM_LS_GEN, 0);
    // The whole list is compared, so an extra section fails the test just as a missing one does.
    EXPECT_EQ(reading_lines(fx.runtime_log()), (std::vector<std::string>{"SOIL LAYERS", "LS GEN"}));
}

// Each optional section alone, switched on by its own condition: a reader
// wired to the wrong flag reads the wrong number of sections or fails.
TEST(ReadSoilSections, EachOptionalSectionFollowsItsOwnCondition) {
    struct Case {
        const char* name;
        Present present;
        // The place of the section relative to LS GEN, which decides how the text is put together
        // and which order is expected in the log.
        bool after_ls_gen;
        std::string text;
    };
    // A designated initialiser leaves the other members at their defaults, so each case turns on a
    // single condition. TR GEN has no flag and is reached through the dimension, SECTION MPHI
    // through the cross section count.
    const Case cases[] = {
        {"P-Y PRINT", {.py_print = 1}, false, "P-Y PRINT\n1\n2 5.0\n0\n"},
        {"USER P-Y", {.py_input = 1}, false, "USER P-Y\n0\n"},
        {"TR GEN", {.dim = 3}, true, "TR GEN\n0\n"},
        {"USER LS", {.user_ls = 1}, true, "USER LS\n0\n"},
        {"USER TR", {.user_tr = 1}, true, "USER TR\n0\n"},
        {"USER MPHI", {.user_mphi = 2}, true, "USER MPHI\n0\n"},
        {"SECTION MPHI", {.ncross = 1}, true, "SECTION MPHI\n0\n"},
        {"P-Y MODIFIERS", {.py_mod = 1}, true, "P-Y MODIFIERS\n0\n"},
        {"SOIL MOVEMENT", {.soil_move = 1}, true, "SOIL MOVEMENT\n0\n"},
        {"CURVE FILE", {.curve_file = 1}, true, "CURVE FILE\n4 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line END gives a section read by mistake a header but no data, so such a read ends
        // in an error instead of passing unseen.
        const std::string text =
            c.after_ls_gen ? NO_LAYERS + NO_LS_GEN + c.text + "END\n" : NO_LAYERS + c.text + NO_LS_GEN + "END\n";
        InputFixture fx(text);
        ASSERT_EQ(read_sections(c.present), 0) << InputFixture::error_detail();
        // The log must show the two fixed sections and the one under test, in file order.
        const std::vector<std::string> expected =
            c.after_ls_gen ? std::vector<std::string>{"SOIL LAYERS", "LS GEN", c.name}
                           : std::vector<std::string>{"SOIL LAYERS", c.name, "LS GEN"};
        EXPECT_EQ(reading_lines(fx.runtime_log()), expected);
    }
}

TEST(ReadSoilSections, LayerRowsAndValueCountsDecideTheRecords) {
    // Layer 1: no values at all although two rows are announced; layer 2:
    // the top row only; layer 3: a negative count, which also means no
    // values. The next record after each must still be read right.
    InputFixture fx("SOIL LAYERS\n"
                    "3\n"
                    "1 4\n"
                    "0 5\n"
                    "2 0\n"
                    "2 1\n"
                    "5 9\n"
                    "1 10\n"
                    "1 2 3 4 5 6 7 8 9 10\n"
                    "3 1\n"
                    "9 12\n"
                    "2 -3\n" +
                    NO_LS_GEN);
    ASSERT_EQ(read_sections(Present{}), 0) << InputFixture::error_detail();
    const SoilLayerInput& s = SOIL_LAYER_INPUT;
    for (int c = 3; c <= LAYER_DATA_COLUMNS; ++c) EXPECT_EQ(s.LAYER_DATA(1, c), 0.0) << "column " << c;
    EXPECT_EQ(s.LAYER_DATA(2, 2), 9.0);
    for (int k = 1; k <= 10; ++k) {
        // layer_value_column turns a row and the number of a value into a column, alternating the
        // two rows. Value 10 falls in column 21 for row 1 and 22 for row 2, the last pair checked
        // below.
        EXPECT_EQ(s.LAYER_DATA(2, layer_value_column(1, k)), double(k)) << "value " << k;
        EXPECT_EQ(s.LAYER_DATA(2, layer_value_column(2, k)), 0.0) << "value " << k;
    }
    EXPECT_EQ(layer_value_column(1, 10), 21);
    EXPECT_EQ(layer_value_column(2, 10), 22);
    // The negative count is stored as given, not changed to 0, so code that uses it must treat
    // anything below 1 as no values.
    EXPECT_EQ(s.LAYER_NVALS(3), -3);
    // The depth 12 comes after the ten values of layer 2; finding it here shows that one value row
    // was read for that layer and not two.
    EXPECT_EQ(s.LAYER_DATA(3, 2), 12.0);
    for (int c = 3; c <= LAYER_DATA_COLUMNS; ++c) EXPECT_EQ(s.LAYER_DATA(3, c), 0.0) << "column " << c;
}

TEST(ReadSoilSections, NegativeDeflectionCountReadsNoRecord) {
    // After the -2 the line "3 7.5" must be taken as the pile and depth of request 2. Read as
    // deflections, it would leave the second request without its own data.
    InputFixture fx(NO_LAYERS + "P-Y PRINT\n2\n1 5.0\n-2\n3 7.5\n2\n0.1 0.2\n" + NO_LS_GEN);
    Present p;
    p.py_print = 1;
    ASSERT_EQ(read_sections(p), 0) << InputFixture::error_detail();
    // Kept as read, like the negative value count of a soil layer, and the deflection slots stay
    // 0.
    EXPECT_EQ(PY_REQUESTS.PYREQ_NY(1), -2);
    EXPECT_EQ(PY_REQUESTS.PYREQ_Y(1, 1), 0.0);
    EXPECT_EQ(PY_REQUESTS.PYREQ_PILE(2), 3);
    EXPECT_EQ(PY_REQUESTS.PYREQ_Y(2, 2), 0.2);
}

TEST(ReadSoilSections, TopRowOnlyLeavesTheBottomRowZeroInTheNextRun) {
    const std::string layer_head = "SOIL LAYERS\n1\n1 4\n0 10\n";
    {
        // The first run fills both rows, which puts 0.08 and 34 in columns 4 and 6. The braces end
        // this fixture before the second one is built.
        InputFixture fx(layer_head + "2 2\n0.07 30\n0.08 34\n" + NO_LS_GEN);
        ASSERT_EQ(read_sections(Present{}), 0) << InputFixture::error_detail();
        // Confirms that the columns tested at the end were really filled once; without this, the
        // zeros found there would prove nothing.
        ASSERT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 4), 0.08);
        ASSERT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 6), 34.0);
    }
    InputFixture fx(layer_head + "1 2\n0.06 28\n" + NO_LS_GEN);
    ASSERT_EQ(read_sections(Present{}), 0) << InputFixture::error_detail();
    EXPECT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 3), 0.06);
    EXPECT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 5), 28.0);
    // The second run gives one row only, so row 2 has no input and must not show the 0.08 of the
    // run before.
    EXPECT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 4), 0.0);
    EXPECT_EQ(SOIL_LAYER_INPUT.LAYER_DATA(1, 6), 0.0);
}

TEST(ReadSoilSections, TwoDimensionalSectionSetsHaveDirectionOneOnly) {
    // The records of set 2 start right after the points of direction 1. If direction 2 were read
    // in a 2D model, "33 0" would be taken for the second direction of set 1 and the file would
    // end too soon.
    InputFixture fx(NO_LAYERS + NO_LS_GEN +
                    "SECTION MPHI\n"
                    "2\n"
                    "31 1\n-10.0\n-11.0\n0 2\n500 0.002\n900 0.004\n"
                    "33 0\n");
    // Direction-2 words of an earlier run must not show through.
    SECTION_MPHI_INPUT.SMPHI_ITEM_2(1) = 9;
    // Written after the fixture is built so that it is still there when reading starts. A count of
    // 3 left in place would announce three levels that this input never gave.
    SECTION_MPHI_INPUT.SMPHI_NPTS2(1, 0) = 3;
    ASSERT_EQ(read_sections(Present{.ncross = 3}), 0) << InputFixture::error_detail();
    const SectionMphiInput& m = SECTION_MPHI_INPUT;
    EXPECT_EQ(m.NUM_SEC_MPHI, 2);
    EXPECT_EQ(m.SMPHI_ITEM_1(1), 31);
    EXPECT_EQ(m.SMPHI_B1(1, 1, 1), 0.002);
    EXPECT_EQ(m.SMPHI_ITEM_1(2), 33);
    // A set with no levels is accepted, and its item is still stored.
    EXPECT_EQ(m.SMPHI_NPTS1(2, 0), 0);
    EXPECT_EQ(m.SMPHI_ITEM_2(1), 0);
    EXPECT_EQ(m.SMPHI_NPTS2(1, 0), 0);
}

TEST(ReadSoilSections, CurveFileListsFollowTheirFlags) {
    struct Case {
        std::string text;
        // The expected counts; a list whose flag is not 1 has a count of 0 and no count record in
        // the text.
        int ny, n2;
        double y1, list2_1;
    };
    // The four cases cover no list, either list alone, and flags with another value. With "5 0 1"
    // the line after the flags is the count of the second list, so it must not be stored as the
    // count of the first.
    const Case cases[] = {
        {"5 0 0\n", 0, 0, 0.0, 0.0},
        {"5 1 0\n2\n0.25\n0.5\n", 2, 0, 0.25, 0.0},
        {"5 0 1\n1\n3.5\n", 0, 1, 0.0, 3.5},  // the second list may hold one value
        {"5 2 2\n", 0, 0, 0.0, 0.0},  // only a flag of 1 announces a list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The X after the section is not a number, so a list read without being announced would
        // fail at it.
        InputFixture fx(NO_LAYERS + NO_LS_GEN + "CURVE FILE\n" + c.text + "X\n");
        ASSERT_EQ(read_sections(Present{.curve_file = 1}), 0) << InputFixture::error_detail();
        EXPECT_EQ(CURVE_FILE_OPTIONS.CURVE_FILE_NY, c.ny);
        EXPECT_EQ(CURVE_FILE_OPTIONS.CURVE_FILE_N2, c.n2);
        EXPECT_EQ(CURVE_FILE_OPTIONS.CURVE_FILE_Y(1), c.y1);
        EXPECT_EQ(CURVE_FILE_OPTIONS.CURVE_FILE_LIST2(1), c.list2_1);
    }
}

TEST(ReadSoilSections, MalformedInputStopsWithALocatedMessage) {
    struct Case {
        const char* name;
        Present present;
        std::string text;
        // Written as numbers: 42 for a file that ends early, 43 for a value that cannot be read,
        // 44 for a count outside its limits, 46 for a value the later code cannot use.
        int code;
        std::string section;  // header named in the message
        std::string detail;   // the line that says what is wrong
    };
    // The two sections that are in every file, for cases whose fault lies after LS GEN. P-Y PRINT
    // and USER P-Y cases cannot use it, because those sections come between the two.
    const std::string sections_9_12 = NO_LAYERS + NO_LS_GEN;
    // A single layer whose fourth record holds the two counts under test. The value rows can be
    // left out when the counts themselves are at fault, since reading stops there.
    auto layer = [](const std::string& counts, const std::string& rows = "") {
        return "SOIL LAYERS\n1\n1 4\n0 10\n" + counts + "\n" + rows;
    };
    // The lines of one SECTION MPHI level up to its number of points. The caller adds the points,
    // in the number it passed.
    auto mphi_level = [](const std::string& npts) { return "-10.0\n-11.0\n0 " + npts + "\n"; };
    // Several cases put a valid entry before the faulty one, so that the number in the message is
    // tested too: in "request pile beyond the rows" request 1 names pile 3 and passes, and request
    // 2 names pile 4 and is reported. Curvatures must rise from point to point, and the second
    // must be above 0: the pair -0.01 and 0 rises but is still rejected.
    const Case cases[] = {
        // The file ends early, or a value cannot be read.
        {"file ends in a layer", {}, "SOIL LAYERS\n1\n1 4\n0 10\n", 42, "SOIL LAYERS",
         "THE FILE ENDS WHERE AN INTEGER WAS EXPECTED"},
        {"file ends in a value row", {}, layer("2 3", "1 2 3\n4 5\n"), 42, "SOIL LAYERS",
         "THE FILE ENDS WHERE A REAL NUMBER WAS EXPECTED"},
        {"switched-on section missing", {.py_print = 1}, NO_LAYERS, 42, "SOIL LAYERS",
         "THE FILE ENDS WHERE A SECTION HEADER LINE WAS EXPECTED, THAT OF SECTION 10, PRINTED P-Y CURVES (PRESENT "
         "BECAUSE ITEM 11 OF THE CONTROL RECORD IS 1)"},
        {"layer count not an integer", {}, "SOIL LAYERS\n2.5\n", 43, "SOIL LAYERS",
         "EXPECTED AN INTEGER, FOUND \"2.5\""},
        {"p-y point not a number", {.py_input = 1}, NO_LAYERS + "USER P-Y\n1\n1 1\n5.0\n1\n10 abc\n", 43, "USER P-Y",
         "EXPECTED A REAL NUMBER, FOUND \"abc\""},
        // Counts beyond their arrays, or negative.
        {"soil layers", {}, "SOIL LAYERS\n21\n", 44, "SOIL LAYERS",
         "NUMBER OF SOIL LAYERS IS 21; IT MUST BE FROM 0 TO 20"},
        {"negative soil layers", {}, "SOIL LAYERS\n-1\n", 44, "SOIL LAYERS",
         "NUMBER OF SOIL LAYERS IS -1; IT MUST BE FROM 0 TO 20"},
        {"rows per layer", {}, layer("3 1"), 44, "SOIL LAYERS",
         "NUMBER OF VALUE ROWS OF SOIL LAYER 1 IS 3; IT MUST BE FROM 0 TO 2"},
        {"values per row", {}, layer("1 11"), 44, "SOIL LAYERS",
         "NUMBER OF VALUES PER ROW OF SOIL LAYER 1 IS 11; IT MUST BE FROM 0 TO 10"},
        {"print requests", {.py_print = 1}, NO_LAYERS + "P-Y PRINT\n51\n", 44, "P-Y PRINT",
         "NUMBER OF PRINTED P-Y CURVES IS 51; IT MUST BE FROM 0 TO 50"},
        {"deflections per request", {.py_print = 1}, NO_LAYERS + "P-Y PRINT\n1\n1 5.0\n26\n", 44, "P-Y PRINT",
         "NUMBER OF DEFLECTIONS OF PRINTED P-Y CURVE 1 IS 26; IT MUST BE FROM 0 TO 25"},
        {"p-y sets", {.py_input = 1}, NO_LAYERS + "USER P-Y\n51\n", 44, "USER P-Y",
         "NUMBER OF P-Y CURVE SETS IS 51; IT MUST BE FROM 0 TO 50"},
        {"curves per p-y set", {.py_input = 1}, NO_LAYERS + "USER P-Y\n1\n7 21\n", 44, "USER P-Y",
         "NUMBER OF CURVES OF P-Y CURVE SET 1 IS 21; IT MUST BE FROM 0 TO 20"},
        {"points per p-y curve", {.py_input = 1}, NO_LAYERS + "USER P-Y\n1\n7 1\n5.0\n50\n", 44, "USER P-Y",
         "NUMBER OF POINTS OF CURVE 1 OF P-Y CURVE SET 1 IS 50; IT MUST BE FROM 0 TO 49"},
        {"load-settlement list", {}, NO_LAYERS + "LS GEN\n2502\n", 44, "LS GEN",
         "NUMBER OF GENERATED LOAD-SETTLEMENT CURVES IS 2502; IT MUST BE FROM 0 TO 2501"},
        {"torque-rotation list", {.dim = 3}, sections_9_12 + "TR GEN\n-2\n", 44, "TR GEN",
         "NUMBER OF GENERATED TORQUE-ROTATION CURVES IS -2; IT MUST BE FROM 0 TO 2501"},
        {"user load-settlement curves", {.user_ls = 1}, sections_9_12 + "USER LS\n51\n", 44, "USER LS",
         "NUMBER OF USER LOAD-SETTLEMENT CURVES IS 51; IT MUST BE FROM 0 TO 50"},
        {"load-settlement points", {.user_ls = 1}, sections_9_12 + "USER LS\n1\n11 51\n", 44, "USER LS",
         "NUMBER OF POINTS OF USER LOAD-SETTLEMENT CURVE 1 IS 51; IT MUST BE FROM 0 TO 50"},
        {"user torque-rotation curves", {.user_tr = 1}, sections_9_12 + "USER TR\n51\n", 44, "USER TR",
         "NUMBER OF USER TORQUE-ROTATION CURVES IS 51; IT MUST BE FROM 0 TO 50"},
        {"torque-rotation points", {.user_tr = 1}, sections_9_12 + "USER TR\n1\n12 51\n", 44, "USER TR",
         "NUMBER OF POINTS OF USER TORQUE-ROTATION CURVE 1 IS 51; IT MUST BE FROM 0 TO 50"},
        {"user moment-curvature sets", {.user_mphi = 1}, sections_9_12 + "USER MPHI\n151\n", 44, "USER MPHI",
         "NUMBER OF USER MOMENT-CURVATURE SETS IS 151; IT MUST BE FROM 0 TO 150"},
        {"user moment-curvature levels", {.user_mphi = 1}, sections_9_12 + "USER MPHI\n1\n21 26\n", 44, "USER MPHI",
         "NUMBER OF LEVELS OF USER MOMENT-CURVATURE SET 1 IS 26; IT MUST BE FROM 0 TO 25"},
        {"user moment-curvature points", {.user_mphi = 1}, sections_9_12 + "USER MPHI\n1\n21 1\n-50\n0 200\n", 44,
         "USER MPHI", "NUMBER OF POINTS OF LEVEL 1 OF USER MOMENT-CURVATURE SET 1 IS 200; IT MUST BE FROM 0 TO 199"},
        {"section moment-curvature sets", {.ncross = 1}, sections_9_12 + "SECTION MPHI\n101\n", 44, "SECTION MPHI",
         "NUMBER OF SECTION MOMENT-CURVATURE SETS IS 101; IT MUST BE FROM 0 TO 100"},
        {"section levels", {.ncross = 1}, sections_9_12 + "SECTION MPHI\n1\n31 26\n", 44, "SECTION MPHI",
         "NUMBER OF LEVELS OF SECTION MOMENT-CURVATURE SET 1, DIRECTION 1 IS 26; IT MUST BE FROM 0 TO 25"},
        {"section points", {.ncross = 1}, sections_9_12 + "SECTION MPHI\n1\n31 1\n" + mphi_level("200"), 44,
         "SECTION MPHI",
         "NUMBER OF POINTS OF LEVEL 1 OF SECTION MOMENT-CURVATURE SET 1, DIRECTION 1 IS 200; IT MUST BE FROM 0 TO 199"},
        {"section levels, direction 2", {.dim = 3, .ncross = 1},
         sections_9_12 + "TR GEN\n0\nSECTION MPHI\n1\n31 1\n" + mphi_level("0") + "32 26\n", 44, "SECTION MPHI",
         "NUMBER OF LEVELS OF SECTION MOMENT-CURVATURE SET 1, DIRECTION 2 IS 26; IT MUST BE FROM 0 TO 25"},
        {"section points, direction 2", {.dim = 3, .ncross = 1},
         sections_9_12 + "TR GEN\n0\nSECTION MPHI\n1\n31 0\n32 1\n" + mphi_level("-1"), 44, "SECTION MPHI",
         "NUMBER OF POINTS OF LEVEL 1 OF SECTION MOMENT-CURVATURE SET 1, DIRECTION 2 IS -1; IT MUST BE FROM 0 TO 199"},
        // Moment-curvature levels the bending stiffness cannot be taken from.
        {"user level of one point", {.user_mphi = 1},
         sections_9_12 + "USER MPHI\n1\n21 2\n-50\n0 2\n0 0\n5 0.1\n60\n0 1\n9 0.2\n", 46, "USER MPHI",
         "LEVEL 2 OF USER MOMENT-CURVATURE SET 1: IT HAS ONE POINT; A LEVEL NEEDS AT LEAST 2 POINTS"},
        {"user curvatures repeat", {.user_mphi = 1},
         sections_9_12 + "USER MPHI\n2\n21 1\n-50\n0 2\n0 0\n5 0.1\n22 1\n-50\n0 3\n0 0\n5 0.1\n6 0.1\n", 46,
         "USER MPHI",
         "LEVEL 1 OF USER MOMENT-CURVATURE SET 2: THE CURVATURE OF POINT 3 (0.1) IS NOT ABOVE THAT OF POINT 2 (0.1); "
         "THE CURVATURES MUST INCREASE"},
        {"user curvatures decrease", {.user_mphi = 1},
         sections_9_12 + "USER MPHI\n1\n21 1\n-50\n0 3\n0 0\n5 0.2\n6 0.1\n", 46, "USER MPHI",
         "LEVEL 1 OF USER MOMENT-CURVATURE SET 1: THE CURVATURE OF POINT 3 (0.1) IS NOT ABOVE THAT OF POINT 2 (0.2); "
         "THE CURVATURES MUST INCREASE"},
        {"user second curvature zero", {.user_mphi = 1},
         sections_9_12 + "USER MPHI\n1\n21 1\n-50\n0 2\n-1 -0.01\n0 0\n", 46, "USER MPHI",
         "LEVEL 1 OF USER MOMENT-CURVATURE SET 1: THE CURVATURE OF POINT 2 IS 0; IT MUST BE ABOVE 0"},
        {"section level of one point", {.ncross = 1},
         sections_9_12 + "SECTION MPHI\n1\n31 1\n" + mphi_level("1") + "500 0.002\n", 46, "SECTION MPHI",
         "LEVEL 1 OF SECTION MOMENT-CURVATURE SET 1, DIRECTION 1: IT HAS ONE POINT; A LEVEL NEEDS AT LEAST 2 POINTS"},
        {"section curvatures do not increase", {.ncross = 1},
         sections_9_12 + "SECTION MPHI\n1\n31 1\n" + mphi_level("2") + "500 0.002\n600 0.002\n", 46,
         "SECTION MPHI",
         "LEVEL 1 OF SECTION MOMENT-CURVATURE SET 1, DIRECTION 1: THE CURVATURE OF POINT 2 (0.002) IS NOT ABOVE THAT "
         "OF POINT 1 (0.002); THE CURVATURES MUST INCREASE"},
        {"section level of one point, direction 2", {.dim = 3, .ncross = 1},
         sections_9_12 + "TR GEN\n0\nSECTION MPHI\n2\n31 0\n32 0\n41 0\n42 2\n" + mphi_level("2") +
             "0 0\n400 0.001\n" + mphi_level("1") + "0 0\n",
         46, "SECTION MPHI",
         "LEVEL 2 OF SECTION MOMENT-CURVATURE SET 2, DIRECTION 2: IT HAS ONE POINT; A LEVEL NEEDS AT LEAST 2 POINTS"},
        {"modification sets", {.py_mod = 1}, sections_9_12 + "P-Y MODIFIERS\n101\n", 44, "P-Y MODIFIERS",
         "NUMBER OF P-Y MODIFICATION SETS IS 101; IT MUST BE FROM 0 TO 100"},
        {"modification rows", {.py_mod = 1}, sections_9_12 + "P-Y MODIFIERS\n1\n41 51\n", 44, "P-Y MODIFIERS",
         "NUMBER OF ROWS OF P-Y MODIFICATION SET 1 IS 51; IT MUST BE FROM 0 TO 50"},
        {"soil movement points", {.soil_move = 1}, sections_9_12 + "SOIL MOVEMENT\n26\n", 44, "SOIL MOVEMENT",
         "NUMBER OF SOIL MOVEMENT POINTS IS 26; IT MUST BE FROM 0 TO 25"},
        {"curve file deflections", {.curve_file = 1}, sections_9_12 + "CURVE FILE\n4 1 0\n26\n", 44, "CURVE FILE",
         "NUMBER OF VALUES OF THE CURVE FILE DEFLECTION LIST IS 26; IT MUST BE FROM 0 TO 25"},
        {"curve file second list", {.curve_file = 1}, sections_9_12 + "CURVE FILE\n4 0 1\n26\n", 44, "CURVE FILE",
         "NUMBER OF VALUES OF THE CURVE FILE SECOND LIST IS 26; IT MUST BE FROM 0 TO 25"},
        // Values that later code would divide by or index with.
        {"request pile 0", {.py_print = 1}, NO_LAYERS + "P-Y PRINT\n1\n0 5.0\n", 46, "P-Y PRINT",
         "PILE AND DEPTH OF PRINTED P-Y CURVE 1: IT IS 0; IT MUST NAME A GROUP ROW FROM 1 TO 3"},
        {"request pile beyond the rows", {.py_print = 1}, NO_LAYERS + "P-Y PRINT\n2\n3 5.0\n0\n4 5.0\n", 46,
         "P-Y PRINT", "PILE AND DEPTH OF PRINTED P-Y CURVE 2: IT IS 4; IT MUST NAME A GROUP ROW FROM 1 TO 3"},
        {"load-settlement list pile", {}, NO_LAYERS + "LS GEN\n2\n3\n0\n", 46, "LS GEN",
         "PILE OF GENERATED LOAD-SETTLEMENT CURVE 2: IT IS 0; IT MUST NAME A GROUP ROW FROM 1 TO 3"},
        {"torque-rotation list pile", {.dim = 3}, sections_9_12 + "TR GEN\n1\n4\n", 46, "TR GEN",
         "PILE OF GENERATED TORQUE-ROTATION CURVE 1: IT IS 4; IT MUST NAME A GROUP ROW FROM 1 TO 3"},
        {"load-settlement curve without points", {.user_ls = 1}, sections_9_12 + "USER LS\n1\n11 0\n", 46, "USER LS",
         "NUMBER OF POINTS OF USER LOAD-SETTLEMENT CURVE 1: IT IS 0; IT MUST BE AT LEAST 1"},
        {"torque-rotation curve without points", {.user_tr = 1}, sections_9_12 + "USER TR\n1\n12 0\n", 46, "USER TR",
         "NUMBER OF POINTS OF USER TORQUE-ROTATION CURVE 1: IT IS 0; IT MUST BE AT LEAST 1"},
        {"modification set without rows", {.py_mod = 1}, sections_9_12 + "P-Y MODIFIERS\n1\n41 0\n", 46,
         "P-Y MODIFIERS", "NUMBER OF ROWS OF P-Y MODIFICATION SET 1: IT IS 0; IT MUST BE AT LEAST 1"},
        {"curve file without depth steps", {.curve_file = 1}, sections_9_12 + "CURVE FILE\n0 0 0\n", 46, "CURVE FILE",
         "NUMBER OF DEPTH STEPS OF THE CURVE FILE: IT IS 0; IT MUST BE AT LEAST 1"},
        {"curve file deflection list of one value", {.curve_file = 1},
         sections_9_12 + "CURVE FILE\n4 1 0\n1\n0.5\n", 46, "CURVE FILE",
         "NUMBER OF VALUES OF THE CURVE FILE DEFLECTION LIST: IT IS 1; IT MUST BE 0 OR AT LEAST 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, as it supplies the input text and clears what the last case
        // stored.
        InputFixture fx(c.text);
        // An expectation, so that a wrong code does not hide the message comparisons of the same
        // case or stop the cases after it.
        EXPECT_EQ(read_sections(c.present), c.code);
        const std::string detail = InputFixture::error_detail();
        EXPECT_NE(detail.find("SECTION: " + c.section + "\n"), std::string::npos) << detail;
        // The line end is part of the search, so the detail must reach the end of its line.
        // Without it a wrong limit could pass: "FROM 0 TO 2" is also found in "FROM 0 TO 20".
        EXPECT_NE(detail.find(c.detail + "\n"), std::string::npos) << detail;
    }
}

// The position lines of a message: section header, record within the
// section, its name and the line of the file.
TEST(ReadSoilSections, MessageNamesSectionRecordAndLine) {
    InputFixture fx("SOIL LAYERS\n1\n1 4\n0 10\n1 12\n");
    EXPECT_EQ(read_sections(Present{}), ZORVA_STATUS_INPUT_COUNT);
    // The full text is compared here, not a part of it, so an added, missing or reordered line in
    // the message fails the test.
    EXPECT_EQ(InputFixture::error_detail(),
              "SECTION: SOIL LAYERS\n"
              "RECORD 4 OF THE SECTION (NUMBER OF VALUES PER ROW OF SOIL LAYER 1), LINE 5 OF THE FILE\n"
              "NUMBER OF VALUES PER ROW OF SOIL LAYER 1 IS 12; IT MUST BE FROM 0 TO 10\n");
}

}  // namespace
